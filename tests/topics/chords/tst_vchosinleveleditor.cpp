/*
 * Drives TVChoSinLevelEditor through its widgets and its load and store calls. Before each test
 * init() builds a fresh level, hands it to a drill and the drill to an editor, which then works on
 * that same level object, so results are read straight from m_level. Tests that click must queue
 * the dialog canceller first, because a modal dialog holds up the click until it closes. The
 * picture test uses a seeded level instead and checks the layout on a real screen.
 */
#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "data/topics/registeredtopic.h"
#include "editors/selectors/selectcontrollers.h"
#include "student/frminputrangestartnote.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/chordcatalogue.h"
#include "topics/chords/vchosindrill.h"
#include "topics/chords/vchosinlevel.h"
#include "topics/chords/vchosinleveleditor.h"
#include "topics/chords/vchosintopic.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Catalogue numbers, so the chords and contexts exist only once the catalogue is loaded from the
// seed.
constexpr int majorTriad = 17;
constexpr int dominantSeventh = 11;
constexpr int majorTonic = 1;
constexpr int majorDominant = 5;
// The dominant seventh spans a minor seventh.
constexpr int seventhSpan = 10;

// Seeded levels: the primary chords of major keys, and the five seventh
// chords by their jazz names.
constexpr int primaryChordsLevel = 21207;
constexpr int seventhChordsLevel = 21603;

// False under Qt's offscreen platform, where the picture test is skipped.
bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// A classical chord singing topic kept out of the registry.
class ChoSinEditorTopic : public TRegisteredTopic
{
public:
    // Constructed directly as a member of the test class; init() copies the topic number from it
    // into each level.
    ChoSinEditorTopic() : TRegisteredTopic(212, nullptr) {}

    TDrill *createDrill(QObject *parent) override { return new TVChoSinDrill(this, parent); }
    TTopicLevel *createLevel() override { return new TVChoSinLevel; }
    // None of the tests opens a drill form through this topic.
    TDrillForm *createDrillForm(TDrill *, QWidget *) override { return nullptr; }
    // The parent is ignored, so the editor has no parent and m_editor alone owns it.
    TLevelEditor *createLevelEditor(QWidget *) override { return new TVChoSinLevelEditor(nullptr); }
};

// The click goes 5 pixels in from the left edge at half height. A layout may stretch a radio
// button well beyond its text, and a click in the middle could then miss the part that reacts.
void clickRadio(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

// Cancels the range dialog once it shows; records the span it was given.
void cancelWhenShown(int *span)
{
    // The timer fires in whichever event loop runs next. If the click opens a modal dialog, that
    // is the dialog's own loop, and rejecting it lets the click return. The int behind the pointer
    // must outlive the timer.
    QTimer::singleShot(0, [span] {
        // Writes 0 if a dialog was up and -1 if there was none. Callers start from -2, so a timer
        // that has not fired differs from both.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        *span = dialog ? 0 : -1;
        if (dialog)
            dialog->reject();
    });
}

// Chord numbers with their context numbers, "chord:context,context".
QStringList chordContexts(const TChordList &chords)
{
    // The chords from init() give "17:1,5" and "11:5". Being text, the result stays as it was when
    // the level is changed later.
    QStringList out;
    for (const TChord *chord : chords) {
        QStringList contexts;
        for (const TChordContext *context : chord->contexts)
            contexts << QString::number(context->CHORD_CONTEXT_NUM);
        out << QStringLiteral("%1:%2").arg(chord->CHORD_NUM).arg(contexts.join(','));
    }
    return out;
}

} // namespace

// The chord-singing level editor over a level of the major triad and the
// dominant seventh: what it loads it stores back, it never stores MIDI
// input or shutting out other answers, and the starting-note buttons
// switch between keys and the range dialog.
class TestVChoSinLevelEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // QTest calls init() and cleanup() around every test and every data row, so no level or editor
    // carries over.
    void init();
    void cleanup();

    void storesWhatItLoaded_data();
    void storesWhatItLoaded();
    void neverStoresMidiInputOrShutsOutOtherAnswers();
    void keysModeEnablesKeysAndContextsWithoutDialog();
    void checkedRandomButtonReopensTheRangeDialog();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    QRadioButton *radio(const char *name) const;

    std::unique_ptr<SeedDatabase> m_seed;
    // Declared before the level, drill and editor, so it outlives them; the drill keeps being
    // built on its address.
    ChoSinEditorTopic m_topic;
    std::unique_ptr<TVChoSinLevel> m_level;
    std::unique_ptr<TVChoSinDrill> m_drill;
    std::unique_ptr<TVChoSinLevelEditor> m_editor;
};

void TestVChoSinLevelEditor::initTestCase()
{
    initResourceSearchPaths();
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
}

void TestVChoSinLevelEditor::cleanupTestCase()
{
    m_seed.reset();
}

void TestVChoSinLevelEditor::init()
{
    m_level = std::make_unique<TVChoSinLevel>();
    m_level->topicNum = m_topic.topicNum;
    const TChordContextList &contexts = TChordCatalogue::instance()->chordContexts;
    // The chords differ in width and in number of contexts, so a mix-up between them would show.
    TChord *triad = m_level->chords.addChord(majorTriad);
    QVERIFY(triad);
    triad->addContext(contexts.findContext(majorTonic));
    triad->addContext(contexts.findContext(majorDominant));
    TChord *seventh = m_level->chords.addChord(dominantSeventh);
    QVERIFY(seventh);
    seventh->addContext(contexts.findContext(majorDominant));
    // C4 to C6 is 24 semitones, enough for the seventh's 10 both up and down.
    m_level->startNoteRange.range.bottom = TPitch(TNoteNameClass::nnC, 4);
    m_level->startNoteRange.range.top = TPitch(TNoteNameClass::nnC, 6);
    m_drill = std::make_unique<TVChoSinDrill>(&m_topic, nullptr);
    // Only a plain pointer is passed on; m_level stays the owner and must outlast the drill.
    m_drill->setTopicLevel(m_level.get(), {});
    // The cast gives null for any other editor class, which the next check catches.
    m_editor.reset(qobject_cast<TVChoSinLevelEditor *>(m_topic.createLevelEditor(nullptr)));
    QVERIFY(m_editor);
    m_editor->setTopic(m_drill.get());
    // Having the very same object is what lets the tests look in m_level for what the editor
    // stored.
    QCOMPARE(m_editor->level(), m_level.get());
}

void TestVChoSinLevelEditor::cleanup()
{
    // Taken down against the order of building: the editor was given the drill, and the drill the
    // level.
    m_editor.reset();
    m_drill.reset();
    m_level.reset();
}

QRadioButton *TestVChoSinLevelEditor::radio(const char *name) const
{
    // Looks the button up by object name and type; the result is null if there is none.
    return m_editor->findChild<QRadioButton *>(QLatin1String(name));
}

void TestVChoSinLevelEditor::storesWhatItLoaded_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("keysMode");
    QTest::newRow("up, in the range") << true << false << false;
    QTest::newRow("down, in the range") << false << true << false;
    QTest::newRow("both ways, in keys") << true << true << true;
}

void TestVChoSinLevelEditor::storesWhatItLoaded()
{
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, keysMode);
    m_level->chords.chordUp = up;
    m_level->chords.chordDown = down;
    m_level->startKeys = keysMode;
    // Two keys are set in every row, also outside keys mode, where storing must empty the list.
    m_level->keys = {TKey::cMajor(), TKey(TTonalityClass::tonMajor, 2, false)};
    m_level->controllers.setController(TLevelControllers::Piano, true);
    m_level->controllers.defaultController = TLevelControllers::Piano;
    // Taken before loading, since loading and storing may rewrite the contexts in place.
    const QStringList chords = chordContexts(m_level->chords);

    // Nothing is touched between the two calls, so any difference comes from the round trip
    // itself.
    m_editor->loadLevel();
    m_editor->storeLevel();
    // Out of keys mode the chords stand in their default contexts.
    if (keysMode)
        QCOMPARE(chordContexts(m_level->chords), chords);
    QCOMPARE(m_level->chords.chordNumbers(), (QList<int>{majorTriad, dominantSeventh}));
    QCOMPARE(m_level->chords.chordUp, up);
    QCOMPARE(m_level->chords.chordDown, down);
    QCOMPARE(m_level->startKeys, keysMode);
    QCOMPARE(m_level->keys.count(), keysMode ? 2 : 0);
    QVERIFY(m_level->controllers.enabled[TLevelControllers::Piano]);
    QCOMPARE(m_level->controllers.defaultController, int(TLevelControllers::Piano));
    // Beyond the stored data, the key selector has to be usable in keys mode only.
    QCOMPARE(m_editor->findChild<QWidget *>(QStringLiteral("selectKeys"))->isEnabled(), keysMode);
}

void TestVChoSinLevelEditor::neverStoresMidiInputOrShutsOutOtherAnswers()
{
    m_level->controllers.setController(TLevelControllers::Piano, true);
    // Both settings are planted in the level itself: the editor must hide their choices on loading
    // and clear them on storing, while the piano survives.
    m_level->controllers.setController(TLevelControllers::MidiIn, true);
    m_level->controllers.disableOtherEntry = true;
    m_editor->loadLevel();
    auto *controllers = m_editor->findChild<TSelectControllers *>(QStringLiteral("selectControllers"));
    QVERIFY(!controllers->showMidiIn());
    QVERIFY(!controllers->showDisable());
    m_editor->storeLevel();
    QVERIFY(m_level->controllers.enabled[TLevelControllers::Piano]);
    QVERIFY(!m_level->controllers.enabled[TLevelControllers::MidiIn]);
    QVERIFY(!m_level->controllers.disableOtherEntry);
}

void TestVChoSinLevelEditor::keysModeEnablesKeysAndContextsWithoutDialog()
{
    m_editor->loadLevel();
    m_editor->show();
    // The click needs a window that is really on display.
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    QVERIFY(!m_editor->findChild<QWidget *>(QStringLiteral("selectKeys"))->isEnabled());
    int dialog = -2;
    cancelWhenShown(&dialog);
    clickRadio(radio("startKeys"));
    // Without a dialog no inner loop runs during the click, so the waiting compare has to spin the
    // event loop before the timer can report -1.
    QTRY_COMPARE(dialog, -1);
    // storeLevel() was not called: the click alone must have changed the level.
    QVERIFY(m_level->startKeys);
    QVERIFY(m_editor->findChild<QWidget *>(QStringLiteral("selectKeys"))->isEnabled());
}

// The checked button opens the dialog again, over the span of the widest
// chord selected at that moment.
void TestVChoSinLevelEditor::checkedRandomButtonReopensTheRangeDialog()
{
    m_level->chords.chordDown = true;
    m_editor->loadLevel();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    // Clicking a radio button that is already checked emits clicked but not toggled, so the editor
    // has to respond to the click itself.
    QVERIFY(radio("startRandom")->isChecked());
    int dialog = -2;
    cancelWhenShown(&dialog);
    clickRadio(radio("startRandom"));
    // A plain compare is enough here, as the timer fired in the dialog's loop before the click
    // returned.
    QCOMPARE(dialog, 0);
    // The seventh's 10 semitones, not the triad's 7. The span and both directions are still in the
    // level although the dialog was cancelled.
    QCOMPARE(m_level->startNoteRange.semis, seventhSpan);
    QVERIFY(m_level->startNoteRange.up && m_level->startNoteRange.down);
    QVERIFY(!m_level->startKeys);
}

void TestVChoSinLevelEditor::pictureOnScreen_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("levelDefNum");
    QTest::newRow("primary chords in keys")
        << TVChoSinTopic::classicalTopicNumber << primaryChordsLevel;
    QTest::newRow("jazz seventh chords") << TVChoSinTopic::jazzTopicNumber << seventhChordsLevel;
}

// A seeded level in the editor, saved as korvel-vchosinleveleditor-<topic>
// .png: the groups lie inside the page, and every label and button shows
// its text whole.
void TestVChoSinLevelEditor::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    QFETCH(int, topic);
    QFETCH(int, levelDefNum);
    const std::unique_ptr<TopicFixture> fixture = TopicFixture::onSeededLevel(topic, levelDefNum);
    QVERIFY(fixture);
    // Declared after the fixture and so destroyed before it, while the topic and drill it uses
    // still exist.
    std::unique_ptr<TLevelEditor> editor(fixture->topic->createLevelEditor(nullptr));
    editor->setTopic(fixture->drill.get());
    // The editor must hold the fixture's own level, or the picture would show something else.
    QCOMPARE(editor->level(), fixture->seededLevel(levelDefNum));
    editor->loadLevel();
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    // Brings the window to its preferred size, which is the size the picture and the checks below
    // judge.
    editor->adjustSize();
    const WidgetPicture picture(editor.get(),
                                QStringLiteral("vchosinleveleditor-%1").arg(topic));
    QVERIFY(!picture.image().isNull());
    const QRect page = editor->rect();
    for (const char *name :
         {"selectDirections", "startGroup", "selectControllers", "selectKeys", "selectChords"}) {
        auto *part = editor->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(part && part->isVisible(), name);
        // A widget's position is relative to its parent, and the groups may be nested, so the
        // corner is mapped into the editor before comparing.
        QVERIFY2(page.contains(QRect(part->mapTo(editor.get(), QPoint()), part->size())), name);
    }
    QList<const QWidget *> texts;
    for (const QLabel *label : editor->findChildren<QLabel *>()) {
        // Hidden or empty labels have no text on show that could be cut off.
        if (label->isVisible() && !label->text().isEmpty())
            texts << label;
    }
    for (const QAbstractButton *button : editor->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && !button->text().isEmpty())
            texts << button;
    }
    // Empty when every text fits; otherwise it serves as the failure message.
    const QString clipped = widgetNotShownWhole(texts);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
}

// Widgets need a full QApplication. The moc file is included here because the Q_OBJECT class is
// defined in this source file.
KORVEL_TEST_MAIN(TestVChoSinLevelEditor)
#include "tst_vchosinleveleditor.moc"
