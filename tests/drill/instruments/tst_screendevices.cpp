/*
 * Feeds TScreenDevices the controllers of a level and checks what follows: which tool windows are
 * on screen, which marks they carry, where they stand beside the drill form, and what the toolbar
 * signal and the shared MIDI hub receive. Most tests call setControllers as a new question would,
 * then selectController as the student would, and read the result through the helpers, which give
 * short texts or key numbers. init makes a new parent and a new TScreenDevices for each test, but
 * the program settings and the hub are single instances that all tests share.
 */
#include "core/base/applicationidentity.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "drill/form/drillform.h"
#include "drill/instruments/guitarwidgetdesktop.h"
#include "drill/instruments/pianowidgetdesktop.h"
#include "drill/instruments/screendevices.h"
#include "drill/instruments/solfegewidget.h"
#include "drill/instruments/toolwindow.h"
#include "sound/audiosystem.h"
#include "support/sampledrill.h"
#include "support/sampletopic.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// The smallest form that can be created: the two overrides do nothing, as the tests need the form
// only for its activation and its place on the screen.
class PlainForm : public TDrillForm
{
public:
    explicit PlainForm(TDrill *drill) : TDrillForm(drill, nullptr) {}

protected:
    void showQuestion() override {}
    void retranslate() override {}
};

// Controllers from the enabled flags piano, guitar, solfege, MIDI in, the
// default and whether they are shown, take input and are sticky.
TLevelControllers controllersOf(const QString &enabled, int defaultController, bool shown = true,
                                bool inputEnabled = true, bool sticky = false)
{
    // The text is read by position and needs a character for every controller: "0011" enables 2
    // (solfege) and 3 (MIDI in). Characters other than '1' switch a controller off.
    TLevelControllers controllers;
    for (int i = 0; i < TLevelControllers::ControllerCount; ++i)
        controllers.enabled[i] = enabled.at(i) == QLatin1Char('1');
    controllers.defaultController = defaultController;
    controllers.showControllers = shown;
    controllers.inputEnabled = inputEnabled;
    controllers.sticky = sticky;
    return controllers;
}

// C4, E4 and G4 (middle C is octave 5 here).
const QList<TPitch> cMajorTriad{TPitch(TNoteNameClass::nnC, 5), TPitch(TNoteNameClass::nnE, 5),
                                TPitch(TNoteNameClass::nnG, 5)};

// Two octaves of C major from middle C, spelled.
TSolfegeSyllables cMajorSyllables()
{
    TSolfegeSyllables syllables;
    syllables.doNote = TNoteNameClass::nnC;
    syllables.doOctave = 5;
    syllables.octaveCount = 2;
    // The notes are worked out from the three fields above, so those have to be set first.
    syllables.computeNotes();
    return syllables;
}

// Reduces pitches to key numbers, so that a comparison depends on the keys and not on how an
// instrument spells them: C sharp and D flat are both 61 in octave 5.
QList<int> midiNumbers(const QList<TPitch> &pitches)
{
    QList<int> numbers;
    for (const TPitch &pitch : pitches)
        numbers << pitch.midiNumber();
    return numbers;
}

template <class Mark>
QList<bool> removableFlags(const QList<Mark> &marks)
{
    QList<bool> flags;
    for (const Mark &mark : marks)
        flags << mark.removable;
    return flags;
}

// A window that was not made yet counts as one without marks. The list starts empty, so its order
// is that of the window's own marks.
QList<int> pianoMarks(const TScreenDevices &devices)
{
    QList<TPitch> marked;
    if (devices.pianoWindow())
        devices.pianoWindow()->markedNotes(marked);
    return midiNumbers(marked);
}

QList<int> ladderMarks(const TScreenDevices &devices)
{
    QList<TPitch> marked;
    if (devices.solfegeWindow())
        devices.solfegeWindow()->markedNotes(marked);
    return midiNumbers(marked);
}

// A null window counts as not shown. Qt still calls a minimised window visible, so a change here
// means that the window was really hidden.
bool shown(const QWidget *window)
{
    return window && window->isVisible();
}

// Which windows are on screen: "p" piano (capital when it takes input),
// "g" guitar, "s" solfege.
QString windowsOnScreen(const TScreenDevices &devices)
{
    // The letters come in a fixed order, piano, guitar, solfege, whichever window was shown first.
    // Only the piano's letter tells whether it takes input.
    QString text;
    if (shown(devices.pianoWindow()))
        text += devices.pianoWindow()->isEnabled() ? QLatin1Char('P') : QLatin1Char('p');
    if (shown(devices.guitarWindow()))
        text += QLatin1Char('g');
    if (shown(devices.solfegeWindow()))
        text += QLatin1Char('s');
    return text;
}

} // namespace

// Which instrument window each question's controllers bring up, how the
// student's choice carries over, and what reaches the toolbar and the hub.
class TestScreenDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void choosesTheWindow_data();
    void choosesTheWindow();
    void studentsChoiceCarriesOver();
    void windowsAreToolWindowsMadeOnce();
    void onlyTheShownInstrumentFeedsTheHub();
    void hidingKeepsTheChoice();
    void formIsActiveAgainAfterASelection();
    void formKeepsRoomForTheShownWindow();
    void instrumentTakesTheLevelsFlags_data();
    void instrumentTakesTheLevelsFlags();
    void marksMoveWithTheStudent();
    void markNoteReachesTheAlongsidePiano_data();
    void markNoteReachesTheAlongsidePiano();
    void newQuestionClearsTheMarks();
    void minimiseAndRestoreBringBackTheShownWindows();
    void instrumentsUnderTheFormOnTheTestScreens();

private:
    // A copy of the settings from before the first test, put back after the last one, because init
    // and choosesTheWindow write to the shared instance.
    TProgramSettings m_savedSettings;
    QWidget *m_windowParent = nullptr;
    TScreenDevices *m_devices = nullptr;
};

void TestScreenDevices::initTestCase()
{
    // A QSignalSpy can record an argument only if its type is registered, so this comes before the
    // first spy.
    qRegisterMetaType<TNoteName>("TNoteName");
    m_savedSettings = *TProgramSettings::instance();
}

void TestScreenDevices::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

// The tool windows are children of m_windowParent, so deleting it takes the last test's windows
// along; before the first test the pointer is null and the delete does nothing. The application is
// set again because choosesTheWindow changes it.
void TestScreenDevices::init()
{
    TProgramSettings::instance()->setApplication(TApplicationIdentity::velmoraApplication);
    delete m_windowParent;
    m_windowParent = new QWidget;
    m_devices = new TScreenDevices(m_windowParent, m_windowParent);
}

void TestScreenDevices::choosesTheWindow_data()
{
    QTest::addColumn<int>("application");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<int>("defaultController");
    QTest::addColumn<bool>("controllersShown");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("buttons");

    // A current controller of -1 means none. The buttons text holds the arguments of
    // setControllerButtons: piano, guitar and solfege enabled, then the selected controller. The
    // first row shows that the buttons follow the enabled flags even when no window may come up.
    const int velmora = TApplicationIdentity::velmoraApplication;
    const int dravenix = TApplicationIdentity::dravenixApplication;
    QTest::newRow("controllers not shown")
        << velmora << "1110" << 0 << false << -1 << "" << "true|true|true|-1";
    QTest::newRow("piano by default") << velmora << "1100" << 0 << true << 0 << "P"
                                      << "true|true|false|0";
    // A default that the level doesn't enable is not replaced by another one: the guitar is
    // allowed here, yet nothing is selected until the student chooses.
    QTest::newRow("default not enabled: none") << velmora << "0100" << 0 << true << -1 << ""
                                               << "false|true|false|-1";
    // MIDI in has no window of its own. One application shows a piano that takes no clicks in its
    // place, the other shows nothing, while the current controller is 3 in both.
    QTest::newRow("only MIDI in: a disabled piano beside it")
        << velmora << "0001" << 3 << true << 3 << "p" << "false|false|false|3";
    QTest::newRow("only MIDI in, sibling product: no piano")
        << dravenix << "0001" << 3 << true << 3 << "" << "false|false|false|3";
    QTest::newRow("solfege and MIDI in: ladder with a disabled piano")
        << velmora << "0011" << 2 << true << 2 << "ps" << "false|false|true|2";
    QTest::newRow("solfege and MIDI in, sibling product: ladder alone")
        << dravenix << "0011" << 2 << true << 2 << "s" << "false|false|true|2";
    // MIDI in as the default gives way to an on-screen instrument if the level has one: "1101"
    // selects the piano (0) and "0011" the ladder (2). The piano beside the ladder is then there
    // for the MIDI keyboard, hence the small p.
    QTest::newRow("MIDI in default with piano and guitar: the piano, nothing beside")
        << velmora << "1101" << 3 << true << 0 << "P" << "true|true|false|0";
    QTest::newRow("MIDI in default with the ladder first: ladder and piano")
        << velmora << "0011" << 3 << true << 2 << "ps" << "false|false|true|2";
}

void TestScreenDevices::choosesTheWindow()
{
    QFETCH(int, application);
    QFETCH(QString, enabled);
    QFETCH(int, defaultController);
    QFETCH(bool, controllersShown);
    QFETCH(int, current);
    QFETCH(QString, windows);
    QFETCH(QString, buttons);

    // Replaces the application set in init, and has to come before setControllers, whose choice of
    // windows depends on it.
    TProgramSettings::instance()->setApplication(application);
    QSignalSpy buttonSignals(m_devices, &TScreenDevices::setControllerButtons);
    m_devices->setControllers(controllersOf(enabled, defaultController, controllersShown),
                              TSolfegeSyllables());
    QCOMPARE(m_devices->currentController(), current);
    QCOMPARE(windowsOnScreen(*m_devices), windows);
    // One call of setControllers sends the toolbar its state once, with no passing state before
    // the final one.
    QCOMPARE(buttonSignals.count(), 1);
    const QList<QVariant> &signal = buttonSignals.first();
    QCOMPARE(QStringLiteral("%1|%2|%3|%4")
                 .arg(signal.at(0).toBool() ? "true" : "false",
                      signal.at(1).toBool() ? "true" : "false",
                      signal.at(2).toBool() ? "true" : "false")
                 .arg(signal.at(3).toInt()),
             buttons);
}

// The student's selection outranks the default of later levels as long as they enable it. With
// "1110" and default 0 the guitar stays; with "1010" it is no longer allowed, so the default 2
// brings the ladder.
void TestScreenDevices::studentsChoiceCarriesOver()
{
    m_devices->setControllers(controllersOf("1100", 0), TSolfegeSyllables());
    m_devices->selectController(TLevelControllers::Guitar);
    QCOMPARE(windowsOnScreen(*m_devices), QStringLiteral("g"));

    // The next level allows the guitar too: it stays.
    m_devices->setControllers(controllersOf("1110", 0), TSolfegeSyllables());
    QCOMPARE(m_devices->currentController(), int(TLevelControllers::Guitar));
    QCOMPARE(windowsOnScreen(*m_devices), QStringLiteral("g"));

    // One without the guitar brings its default back.
    m_devices->setControllers(controllersOf("1010", 2), TSolfegeSyllables());
    QCOMPARE(m_devices->currentController(), int(TLevelControllers::Solfege));
    QCOMPARE(windowsOnScreen(*m_devices), QStringLiteral("s"));
}

void TestScreenDevices::windowsAreToolWindowsMadeOnce()
{
    // Visits all three instruments and returns to the guitar, so that a window made anew on a
    // second visit would show up in the child counts at the end.
    m_devices->setControllers(controllersOf("1110", 0), TSolfegeSyllables());
    m_devices->selectController(TLevelControllers::Guitar);
    m_devices->selectController(TLevelControllers::Solfege);
    m_devices->selectController(TLevelControllers::Piano);
    m_devices->selectController(TLevelControllers::Guitar);

    const QList<QWidget *> windows{m_devices->pianoWindow(), m_devices->guitarWindow(),
                                   m_devices->solfegeWindow()};
    const QStringList titles{"Piano", "Guitar", "Solfege"};
    for (int i = 0; i < windows.size(); ++i) {
        QWidget *window = windows.at(i);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), titles.at(i));
        QCOMPARE(window->parentWidget(), m_windowParent);
        // The mask is compared as a whole because one matching bit would not do: every flag in
        // TScreenDevices::windowFlags has to be set.
        QCOMPARE(window->windowFlags() & TScreenDevices::windowFlags, TScreenDevices::windowFlags);
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    }
    // The desktop forms, which size themselves to the screen.
    QVERIFY(qobject_cast<TPianoWidgetDesktop *>(m_devices->pianoWindow()));
    QVERIFY(qobject_cast<TGuitarWidgetDesktop *>(m_devices->guitarWindow()));
    QCOMPARE(m_windowParent->findChildren<TPianoWidget *>().size(), 1);
    QCOMPARE(m_windowParent->findChildren<TGuitarWidget *>().size(), 1);
    QCOMPARE(m_windowParent->findChildren<TSolfegeWidget *>().size(), 1);
}

void TestScreenDevices::onlyTheShownInstrumentFeedsTheHub()
{
    TMidiHub &hub = TAudioSystem::instance()->midiHub;
    QSignalSpy notes(&hub, &TMidiHub::noteOn);
    m_devices->setControllers(controllersOf("1100", 0), TSolfegeSyllables());
    TPianoWidget *piano = m_devices->pianoWindow();
    // The signal is emitted directly instead of by a click, since a hidden window gets no clicks.
    // That way the test sees whether the piano is still connected to the hub after the guitar took
    // over.
    emit piano->pianoEvent(TNoteNameClass::nnC, 5, 100);
    QCOMPARE(notes.count(), 1);

    m_devices->selectController(TLevelControllers::Guitar);
    emit piano->pianoEvent(TNoteNameClass::nnC, 5, 100);
    QCOMPARE(notes.count(), 1);
    emit m_devices->guitarWindow()->guitarEvent(TNoteNameClass::nnC, 5, true);
    QCOMPARE(notes.count(), 2);

    // No instrument: nothing attached.
    m_devices->setControllers(controllersOf("1100", 0, false), TSolfegeSyllables());
    emit m_devices->guitarWindow()->guitarEvent(TNoteNameClass::nnC, 5, true);
    QCOMPARE(notes.count(), 2);
}

void TestScreenDevices::hidingKeepsTheChoice()
{
    m_devices->setControllers(controllersOf("0110", 1), TSolfegeSyllables());
    QCOMPARE(windowsOnScreen(*m_devices), QStringLiteral("g"));
    // Hiding touches only the windows. The current controller stays the guitar, which is how
    // reselectController knows what to bring back without being told.
    m_devices->hideToolWindows();
    QCOMPARE(windowsOnScreen(*m_devices), QString());
    QCOMPARE(m_devices->currentController(), int(TLevelControllers::Guitar));
    m_devices->reselectController();
    QCOMPARE(windowsOnScreen(*m_devices), QStringLiteral("g"));
}

void TestScreenDevices::formIsActiveAgainAfterASelection()
{
    SampleTopic topic(901, nullptr);
    SampleDrill drill(&topic, nullptr);
    PlainForm form(&drill);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    m_devices->setDrillForm(&form);
    QCOMPARE(m_devices->drillForm(), &form);

    m_devices->setControllers(controllersOf("1100", 0), TSolfegeSyllables());
    // Takes the activation away from the form first; otherwise the form might be active all along
    // and the check would prove nothing.
    m_devices->pianoWindow()->activateWindow();
    m_devices->selectController(TLevelControllers::Guitar);
    // The window system hands over activation some time after the call, so the comparison is
    // repeated until it holds or times out.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&form));
}

void TestScreenDevices::formKeepsRoomForTheShownWindow()
{
    // The instruments size themselves to the screen of a shown parent.
    m_windowParent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_windowParent));
    SampleTopic topic(902, nullptr);
    SampleDrill drill(&topic, nullptr);
    QWidget anchor;
    anchor.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    anchor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anchor));
    PlainForm form(&drill);
    // Tall enough to overlap the keyboard unless it makes room for it.
    form.setMinimumSize(200, 400);
    form.setAnchorWidget(&anchor);
    TTaskResult result;
    // The form gets its place from startQuestion, before the devices know of it. Room for the
    // piano has to be made by a form that already stands.
    QVERIFY(form.startQuestion(result));
    QVERIFY(form.isPlaced());

    m_devices->setDrillForm(&form);
    m_devices->setControllers(controllersOf("1110", 0), TSolfegeSyllables());
    // The full keyboard, sized to the screen.
    QVERIFY(!m_devices->pianoWindow()->isOneOctave());
    QCOMPARE(m_devices->pianoWindow()->lowestKey(), int(TPianoWidget::LowestKey));
    const QRect piano = m_devices->pianoWindow()->frameGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On a screen 800 high, bottom() is 799. A piano 79 high, frame included, then starts at 799 -
    // 20 - 79 = 700, and the form has to end above 680.
    QCOMPARE(piano.top(), screen.bottom() - 20 - piano.height());
    QVERIFY2(form.frameGeometry().bottom() < piano.top() - 20,
             qPrintable(QStringLiteral("form ends at %1, piano starts at %2")
                            .arg(form.frameGeometry().bottom())
                            .arg(piano.top())));

    // The ladder stands at the form's left, 20 pixels from it, level with the
    // form's top unless that would take it below the anchor's bottom margin.
    m_devices->selectController(TLevelControllers::Solfege);
    m_devices->selectController(TLevelControllers::Guitar);
    m_devices->selectController(TLevelControllers::Solfege);
    const QRect ladder = m_devices->solfegeWindow()->frameGeometry();
    // right() is the last column inside the rectangle, hence the - 1: a ladder ending at column
    // 149 beside a form starting at 170 leaves 170 - 149 - 1 = 20 free.
    QCOMPARE(form.frameGeometry().left() - ladder.right() - 1, 20);
    // With a limit of 779, a ladder 500 high can start at 279 at the lowest; a form top of 300 is
    // cut to that. The outer qMax keeps the top of a very tall ladder on the screen.
    const int bottomLimit = anchor.geometry().bottom() - 20;
    QCOMPARE(ladder.top(), qMax(qMin(form.geometry().top(), bottomLimit - ladder.height()),
                                screen.top()));
}

void TestScreenDevices::instrumentTakesTheLevelsFlags_data()
{
    QTest::addColumn<int>("controller");
    QTest::addColumn<bool>("inputEnabled");
    QTest::addColumn<bool>("sticky");

    const QList<int> controllers{TLevelControllers::Piano, TLevelControllers::Guitar,
                                 TLevelControllers::Solfege};
    const QStringList names{"piano", "guitar", "solfege"};
    // The two flags have opposite values in each row, so an instrument that mixed them up would
    // fail both of its rows.
    for (int i = 0; i < controllers.size(); ++i) {
        QTest::addRow("%s, input, not sticky", qPrintable(names.at(i)))
            << controllers.at(i) << true << false;
        QTest::addRow("%s, no input, sticky", qPrintable(names.at(i)))
            << controllers.at(i) << false << true;
    }
}

void TestScreenDevices::instrumentTakesTheLevelsFlags()
{
    QFETCH(int, controller);
    QFETCH(bool, inputEnabled);
    QFETCH(bool, sticky);

    TMidiHub &hub = TAudioSystem::instance()->midiHub;
    // The syllables carry the opposite of the level's flags and a hidden window, so the values
    // found on the ladder can only come from the controllers.
    TSolfegeSyllables syllables;
    syllables.windowShown = false;
    syllables.inputEnabled = !inputEnabled;
    syllables.sticky = !sticky;
    m_devices->setControllers(controllersOf("1110", controller, true, inputEnabled, sticky),
                              syllables);
    QCOMPARE(m_devices->currentController(), controller);

    switch (controller) {
    case TLevelControllers::Piano:
        QVERIFY(m_devices->pianoWindow()->isShown());
        QCOMPARE(m_devices->pianoWindow()->isEnabled(), inputEnabled);
        QCOMPARE(m_devices->pianoWindow()->isSticky(), sticky);
        // The hub follows the input flag as well: an instrument that takes no input is neither
        // accepted as a source nor mirrored on.
        QCOMPARE(hub.acceptPiano, inputEnabled);
        QCOMPARE(hub.mirrorOnPiano, inputEnabled);
        break;
    case TLevelControllers::Guitar:
        QVERIFY(m_devices->guitarWindow()->isShown());
        QCOMPARE(m_devices->guitarWindow()->isEnabled(), inputEnabled);
        QCOMPARE(m_devices->guitarWindow()->isSticky(), sticky);
        QCOMPARE(hub.acceptGuitar, inputEnabled);
        QCOMPARE(hub.mirrorOnGuitar, inputEnabled);
        break;
    default: {
        // The ladder gets the drill's syllables with the level's flags.
        const TSolfegeWidget *ladder = m_devices->solfegeWindow();
        QVERIFY(ladder->isShown());
        QVERIFY(ladder->syllables().windowShown);
        QCOMPARE(ladder->syllables().inputEnabled, inputEnabled);
        QCOMPARE(ladder->syllables().sticky, sticky);
        QCOMPARE(ladder->isEnabled(), inputEnabled);
        QCOMPARE(hub.acceptSolfege, inputEnabled);
        QCOMPARE(hub.mirrorOnSolfege, inputEnabled);
        break;
    }
    }
}

void TestScreenDevices::marksMoveWithTheStudent()
{
    m_devices->setControllers(controllersOf("1110", 0), cMajorSyllables());
    // The flag false fixes the first note only, which gives false, true, true for C, E and G. Each
    // change of instrument has to hand on this pattern and the order of the notes, and leave the
    // old window without marks.
    m_devices->markNotes(cMajorTriad, false);
    QCOMPARE(pianoMarks(*m_devices), midiNumbers(cMajorTriad));

    m_devices->selectController(TLevelControllers::Guitar);
    TGuitarWidget *guitar = m_devices->guitarWindow();
    QList<TPitch> onGuitar;
    guitar->markedNotes(onGuitar);
    QCOMPARE(midiNumbers(onGuitar), midiNumbers(cMajorTriad));
    QCOMPARE(removableFlags(guitar->marks()), (QList<bool>{false, true, true}));
    QVERIFY(!m_devices->pianoWindow()->isVisible());
    QVERIFY(m_devices->pianoWindow()->marks().isEmpty());

    // On to the ladder and back to the piano: the flag goes with the first.
    m_devices->selectController(TLevelControllers::Solfege);
    QCOMPARE(ladderMarks(*m_devices), midiNumbers(cMajorTriad));
    QVERIFY(guitar->marks().isEmpty());
    m_devices->selectController(TLevelControllers::Piano);
    QCOMPARE(pianoMarks(*m_devices), midiNumbers(cMajorTriad));
    QCOMPARE(removableFlags(m_devices->pianoWindow()->marks()), (QList<bool>{false, true, true}));
    QCOMPARE(ladderMarks(*m_devices), QList<int>());

    // A note in the list that isn't marked is removed: A3 goes in, and C, E and G come out.
    QList<TPitch> marked{TPitch(TNoteNameClass::nnA, 3)};
    m_devices->markedNotes(marked);
    QCOMPARE(midiNumbers(marked), midiNumbers(cMajorTriad));
}

void TestScreenDevices::markNoteReachesTheAlongsidePiano_data()
{
    QTest::addColumn<bool>("removable");
    QTest::addColumn<QList<int>>("onThePiano");

    // A fixed mark belongs to the question and is shown on both windows; a removable one goes only
    // to the instrument that the student plays.
    QTest::newRow("fixed mark: ladder and piano") << false << QList<int>{60};
    QTest::newRow("removable mark: ladder only") << true << QList<int>();
}

void TestScreenDevices::markNoteReachesTheAlongsidePiano()
{
    QFETCH(bool, removable);
    QFETCH(QList<int>, onThePiano);

    m_devices->setControllers(controllersOf("0011", 2), cMajorSyllables());
    QVERIFY(m_devices->pianoAlongside());
    m_devices->markNote(TPitch::middleC(), removable);
    QCOMPARE(ladderMarks(*m_devices), QList<int>{60});
    QCOMPARE(pianoMarks(*m_devices), onThePiano);

    // A list goes to the ladder alone.
    m_devices->markNotes(cMajorTriad, false);
    // The triad replaces the single C on the ladder. The piano loses its mark too, so after the
    // fixed row nothing of the earlier markNote is left there.
    QCOMPARE(ladderMarks(*m_devices), midiNumbers(cMajorTriad));
    QCOMPARE(pianoMarks(*m_devices), QList<int>());
}

void TestScreenDevices::newQuestionClearsTheMarks()
{
    m_devices->setControllers(controllersOf("1100", 0), TSolfegeSyllables());
    m_devices->markNotes(cMajorTriad, true);
    m_devices->selectController(TLevelControllers::Guitar);
    QVERIFY(!m_devices->guitarWindow()->marks().isEmpty());

    // The same controllers again still count as a new question: the student's guitar stays
    // selected, but its marks go.
    m_devices->setControllers(controllersOf("1100", 0), TSolfegeSyllables());
    QCOMPARE(m_devices->currentController(), int(TLevelControllers::Guitar));
    QVERIFY(m_devices->guitarWindow()->marks().isEmpty());

    // Without an instrument window nothing is marked.
    m_devices->setControllers(controllersOf("0001", 3), TSolfegeSyllables());
    // A piano may stand on the screen with MIDI in alone, as the rows of choosesTheWindow show,
    // but it isn't the selected instrument. Neither call marks it, nor the guitar that was put
    // away.
    m_devices->markNotes(cMajorTriad, false);
    m_devices->markNote(TPitch::middleC(), true);
    QCOMPARE(pianoMarks(*m_devices), QList<int>());
    QVERIFY(m_devices->guitarWindow()->marks().isEmpty());
}

void TestScreenDevices::minimiseAndRestoreBringBackTheShownWindows()
{
    m_windowParent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_windowParent));
    // The guitar is made, then put away: only the ladder and the piano
    // beside it are meant to be seen.
    m_devices->setControllers(controllersOf("0111", 1), TSolfegeSyllables());
    // The guitar window still exists after this, hidden. Restoring must not simply show every
    // window that was made, or a "g" would turn up below.
    m_devices->setControllers(controllersOf("0011", 2), TSolfegeSyllables());
    QCOMPARE(windowsOnScreen(*m_devices), QStringLiteral("ps"));

    m_windowParent->setWindowState(Qt::WindowMinimized);
    // The parent is a plain QWidget that passes no state change on, so the test calls this itself
    // after each change. It reads the state from the window, which therefore has to be set first.
    followMainWindowState(m_windowParent);
    QCOMPARE(windowsOnScreen(*m_devices), QString());
    m_windowParent->setWindowState(Qt::WindowNoState);
    followMainWindowState(m_windowParent);
    QCOMPARE(windowsOnScreen(*m_devices), QStringLiteral("ps"));

    // Hidden between activities, they stay hidden over a minimise.
    m_devices->hideToolWindows();
    // Nothing is on screen when the parent is minimised this time, so the restore has nothing to
    // bring back, although the ladder is still the current controller.
    m_windowParent->setWindowState(Qt::WindowMinimized);
    followMainWindowState(m_windowParent);
    m_windowParent->setWindowState(Qt::WindowNoState);
    followMainWindowState(m_windowParent);
    QCOMPARE(windowsOnScreen(*m_devices), QString());
    QCOMPARE(m_devices->currentController(), int(TLevelControllers::Solfege));
}

// Run under Xvfb on the screens whose figures the instrument tests know;
// skipped elsewhere.
void TestScreenDevices::instrumentsUnderTheFormOnTheTestScreens()
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QSize piano;
    QSize guitar;
    // The sizes are those of the widgets without a window frame; the positions further down use
    // frameGeometry and so include one.
    if (screen == QSize(1280, 1024)) {
        piano = QSize(1250, 88);
        guitar = QSize(807, 150);
    } else if (screen == QSize(1280, 800)) {
        piano = QSize(1100, 79);
        guitar = QSize(630, 117);
    } else {
        QSKIP("no figures for this screen");
    }

    m_windowParent->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    m_windowParent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_windowParent));
    SampleTopic topic(903, nullptr);
    SampleDrill drill(&topic, nullptr);
    PlainForm form(&drill);
    form.setMinimumSize(600, 500);
    form.setAnchorWidget(m_windowParent);
    TTaskResult result;
    QVERIFY(form.startQuestion(result));
    m_devices->setDrillForm(&form);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();

    m_devices->setControllers(controllersOf("1100", 0), TSolfegeSyllables());
    QCOMPARE(m_devices->pianoWindow()->size(), piano);
    QRect window = m_devices->pianoWindow()->frameGeometry();
    // With the whole of a screen 1024 high available and no frame, the piano's top is 1023 - 20 -
    // 88 = 915, and the form has to end above 895.
    QCOMPARE(window.top(), room.bottom() - 20 - window.height());
    QVERIFY(form.frameGeometry().bottom() < window.top() - 20);

    // The form was last fitted to the piano. The guitar is taller, so the form has to give way
    // again for the same distance to hold.
    m_devices->selectController(TLevelControllers::Guitar);
    QCOMPARE(m_devices->guitarWindow()->size(), guitar);
    window = m_devices->guitarWindow()->frameGeometry();
    QCOMPARE(window.top(), room.bottom() - 20 - window.height());
    QVERIFY(form.frameGeometry().bottom() < window.top() - 20);
}

KORVEL_TEST_MAIN(TestScreenDevices)
#include "tst_screendevices.moc"
