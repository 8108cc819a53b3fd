/*
 * Drives the activity toolbar through its setters, its signals and real mouse clicks, and checks
 * which parts show, which form hears the student and how the strip is drawn. The routing tests
 * build a RunningQuestion, whose drill runs in a TempoForm, and hand its runner to the toolbar; a
 * tempo sent from the toolbar must then end up in that form's list. The product in the shared
 * program settings is set again before each test and the original settings return at the end.
 */
#include "core/base/applicationidentity.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "drill/form/drillform.h"
#include "drill/instruments/guitarwidget.h"
#include "drill/instruments/pianowidget.h"
#include "drill/instruments/screendevices.h"
#include "drill/instruments/toolbartempo.h"
#include "drill/runners/activitytoolbar.h"
#include "drill/runners/questionrunner.h"
#include "support/referenceimage.h"
#include "support/sampledrill.h"
#include "support/sampletopic.h"
#include "support/stylesheetinforce.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/buttongroup.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <memory>

namespace {

// A drill form that counts the tempos the toolbar sends it.
class TempoForm : public TDrillForm
{
public:
    TempoForm(TDrill *drill, QWidget *parent) : TDrillForm(drill, parent) {}

    // Records the tempo before passing it on, so the base form still acts on it as usual.
    void userSetTempo(int tempo) override
    {
        tempos << tempo;
        TDrillForm::userSetTempo(tempo);
    }

    // Holds the tempos in order of arrival. Tests compare the whole list, so a tempo delivered
    // twice shows as well as one that is missing.
    QList<int> tempos;

protected:
    void showQuestion() override {}
    void retranslate() override {}
};

// Registered as a product topic is, for the life of the program.
class TempoFormTopic : public SampleTopic
{
public:
    // The topic exists to make the runner build a TempoForm, which lets a test look inside the
    // form.
    TempoFormTopic() : SampleTopic(902, "V_TOOLBARTEMPO") {}

    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override
    {
        return new TempoForm(drill, parent);
    }
};

TTestGlobal<TempoFormTopic> tempoFormTopic(__FILE__);

// A question runner whose drill has run one question in its form.
struct RunningQuestion
{
    // The runner gets the drill's address, so the drill has to outlive it. Declaring the drill
    // first ensures that, because members are destroyed in reverse order.
    RunningQuestion(TAppSession *session, TRegisteredTopic *topic)
        : drill(topic, nullptr), runner(session, nullptr, nullptr, nullptr)
    {
        runner.setDrill(&drill);
    }

    // Empty when the question runs, else why not.
    QString run()
    {
        TTaskResult result;
        return runner.run(result) ? QString() : result.fullText();
    }

    // The cast is unchecked: it holds only for a topic that creates a TempoForm, and the form is
    // there to use only after run() has returned an empty string.
    TempoForm *form() const { return static_cast<TempoForm *>(runner.currentForm()); }

    SampleDrill drill;
    TQuestionRunner runner;
};

// Looks the button up by object name among all descendants. A name that is missing, or that
// belongs to another kind of widget, gives null.
QToolButton *button(const TActivityToolBar &toolBar, const char *name)
{
    return toolBar.findChild<QToolButton *>(QLatin1String(name));
}

// Does the same for widgets of any class, such as boxes and separator lines.
QWidget *child(const TActivityToolBar &toolBar, const char *name)
{
    return toolBar.findChild<QWidget *>(QLatin1String(name));
}

} // namespace

// The activity toolbar: its groups' visibility, the instrument buttons
// the screen devices report, the icons of each product, the routing to the
// question runner's form, and how the whole strip looks.
class TestActivityToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void startsWithTheSpeakerAndTheTextBox();
    void controllerButtons_data();
    void controllerButtons();
    void metronomeFollowsTheTempoBox();
    void iconsOfEachProduct_data();
    void iconsOfEachProduct();
    void sameRunnerConnectsOnce();
    void switchingRunnersRoutesToTheNewForm();
    void instrumentButtonsFollowTheScreenDevices();
    void everyGroupShown();
    void longNameNeverWidensTheStrip();

private:
    // A copy by value, so later changes to the shared settings do not reach it.
    TProgramSettings m_savedSettings;
};

void TestActivityToolBar::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
}

// Qt Test calls this before each test function and each data row, so the product chosen by
// iconsOfEachProduct() does not carry over into the next one.
void TestActivityToolBar::init()
{
    TProgramSettings::instance()->setApplication(TApplicationIdentity::velmoraApplication);
}

void TestActivityToolBar::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestActivityToolBar::startsWithTheSpeakerAndTheTextBox()
{
    TActivityToolBar toolBar;
    QCOMPARE(toolBar.objectName(), QStringLiteral("TActivityToolbar"));
    // The toolbar is not shown in this test, so isVisible() would be false for every child.
    // isHidden() tells the children that were hidden on purpose from those that would appear with
    // the toolbar.
    for (const char *name : {"btnNextLevel", "btnPreviousLevel", "levelUpDownBox", "textBox1",
                             "textBox1Line", "textBox2", "textBox2Line", "tempoBox",
                             "tempoBoxLine", "metronomeButton", "show_piano", "show_guitar",
                             "show_solfege", "controllersBox", "controllersBoxLine"})
        QVERIFY2(child(toolBar, name)->isHidden(), name);
    for (const char *name : {"levelBox", "textBox3", "textBox3Line", "speakerButton",
                             "speakersLine"})
        QVERIFY2(!child(toolBar, name)->isHidden(), name);
    // Button 0, the piano, is checked from the start even though its box is hidden.
    QCOMPARE(toolBar.controllerGroup()->checkedId(), 0);
    QCOMPARE(toolBar.findChild<QLabel *>(QStringLiteral("activityLine1"))->text(),
             QStringLiteral("Syllabus placeholder"));
    QCOMPARE(child(toolBar, "textBox2Line")->property("style").toString(), QStringLiteral("vline"));
    QVERIFY(!toolBar.tempo()->labelVisible());
}

void TestActivityToolBar::controllerButtons_data()
{
    QTest::addColumn<bool>("piano");
    QTest::addColumn<bool>("guitar");
    QTest::addColumn<bool>("solfege");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("boxShown");
    // A list rather than one id, so that "nothing checked" is simply an empty list.
    QTest::addColumn<QList<int>>("checked");

    QTest::newRow("none") << false << false << false << -1 << false << QList<int>();
    QTest::newRow("piano and solfege, solfege chosen")
        << true << false << true << 2 << true << QList<int>{2};
    QTest::newRow("guitar alone") << false << true << false << 1 << true << QList<int>{1};
    // The ids run piano 0, guitar 1, solfege 2. No button has id 3, so the box shows two
    // instruments with neither of them checked.
    QTest::newRow("MIDI in current: nothing checked")
        << true << true << false << 3 << true << QList<int>();
}

void TestActivityToolBar::controllerButtons()
{
    QFETCH(bool, piano);
    QFETCH(bool, guitar);
    QFETCH(bool, solfege);
    QFETCH(int, selected);
    QFETCH(bool, boxShown);
    QFETCH(QList<int>, checked);

    TActivityToolBar toolBar;
    // From a state with everything shown and another button checked.
    toolBar.setControllerButtons(true, true, true, 0);
    // The call before this one left button 0 checked and all three shown, so this one has to hide
    // and uncheck as well as show. In the "none" row the checked list must go from 0 to empty.
    toolBar.setControllerButtons(piano, guitar, solfege, selected);
    QCOMPARE(!button(toolBar, "show_piano")->isHidden(), piano);
    QCOMPARE(!button(toolBar, "show_guitar")->isHidden(), guitar);
    QCOMPARE(!button(toolBar, "show_solfege")->isHidden(), solfege);
    QCOMPARE(!child(toolBar, "controllersBox")->isHidden(), boxShown);
    QCOMPARE(!child(toolBar, "controllersBoxLine")->isHidden(), boxShown);
    QCOMPARE(toolBar.controllerGroup()->checkedIds(), checked);
}

void TestActivityToolBar::metronomeFollowsTheTempoBox()
{
    TActivityToolBar toolBar;
    QToolButton *metronome = button(toolBar, "metronomeButton");
    // With the tempo box hidden, the request has no effect and is not remembered: showing the
    // tempo box afterwards leaves the metronome hidden until it is asked for again. Callers
    // therefore have to show the tempo box first.
    toolBar.setMetronomeVisible(true);
    QVERIFY(metronome->isHidden());

    toolBar.setTempoVisible(true);
    QVERIFY(metronome->isHidden());
    toolBar.setMetronomeVisible(true);
    QVERIFY(!metronome->isHidden());

    // Hiding the tempo box takes the metronome and the separator line with it, and showing the box
    // again does not bring the metronome back.
    toolBar.setTempoVisible(false);
    QVERIFY(metronome->isHidden());
    QVERIFY(child(toolBar, "tempoBoxLine")->isHidden());
    toolBar.setTempoVisible(true);
    QVERIFY(metronome->isHidden());

    // Checking it by code reports nothing.
    QSignalSpy toggles(&toolBar, &TActivityToolBar::metronomeToggled);
    // The signal stands for a click by the student, so setting the button from code must change
    // its state without emitting it.
    toolBar.setMetronomeChecked(true);
    QVERIFY(metronome->isChecked());
    QCOMPARE(toggles.count(), 0);
}

void TestActivityToolBar::iconsOfEachProduct_data()
{
    QTest::addColumn<int>("application");
    QTest::addColumn<QString>("folder");
    // The other product's folder, used to show that the two sets of icons really differ.
    QTest::addColumn<QString>("other");
    QTest::newRow("application 1") << int(TApplicationIdentity::velmoraApplication) << "velmora"
                                   << "dravenix";
    QTest::newRow("application 2") << int(TApplicationIdentity::dravenixApplication)
                                   << "dravenix" << "velmora";
}

void TestActivityToolBar::iconsOfEachProduct()
{
    QFETCH(int, application);
    QFETCH(QString, folder);
    QFETCH(QString, other);

    // The product is set before the toolbar is built, so this test covers the icons picked at
    // construction and not a change of product in a living toolbar.
    TProgramSettings::instance()->setApplication(application);
    TActivityToolBar toolBar;
    struct IconState
    {
        const char *button;
        const char *file;
        QIcon::Mode mode;
        QIcon::State state;
    };
    // Each line picks one button in one mode and state. In the first data row, the first line
    // expects :/images/toolbaricons/velmora/btn_levelup_normal.png for the unchecked, idle button.
    const IconState states[] = {
        {"btnNextLevel", "btn_levelup_normal", QIcon::Normal, QIcon::Off},
        {"btnPreviousLevel", "btn_leveldown_click", QIcon::Normal, QIcon::On},
        {"metronomeButton", "btn_metronome_over", QIcon::Active, QIcon::Off},
        {"show_piano", "btn_piano_on", QIcon::Normal, QIcon::On},
        {"show_guitar", "btn_guitar_disabled", QIcon::Disabled, QIcon::Off},
        {"show_solfege", "btn_solfege_off", QIcon::Normal, QIcon::Off},
        {"speakerButton", "btn_speaker_over", QIcon::Active, QIcon::Off},
    };
    for (const IconState &expected : states) {
        QToolButton *owner = button(toolBar, expected.button);
        const QString path = QStringLiteral(":/images/toolbaricons/%1/%2.png");
        // Both sides are brought to one pixel format, so that the comparison turns on the picture
        // and not on how it is held in memory.
        const QImage wanted = QImage(path.arg(folder, QLatin1String(expected.file)))
                                  .convertToFormat(QImage::Format_ARGB32);
        const QImage unwanted = QImage(path.arg(other, QLatin1String(expected.file)))
                                    .convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!wanted.isNull(), expected.file);
        // The file must have exactly the button's icon size; a scaled icon could not match it
        // pixel by pixel.
        QCOMPARE(wanted.size(), owner->iconSize());
        // Qt derives a greyed picture when an icon has none for the disabled mode, so an exact
        // match for the guitar also shows that its own disabled file was loaded.
        const QImage shown = owner->icon()
                                 .pixmap(owner->iconSize(), expected.mode, expected.state)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(shown == wanted, expected.file);
        // Without this, two folders holding the same picture would let an icon from the wrong
        // product pass.
        QVERIFY2(shown != unwanted, expected.file);
    }
}

void TestActivityToolBar::sameRunnerConnectsOnce()
{
    TAppSession session(true);
    RunningQuestion question(&session, &*tempoFormTopic);
    QCOMPARE(question.run(), QString());

    TActivityToolBar toolBar;
    toolBar.setQuestionRunner(&question.runner);
    // Setting the same runner again must not add a second connection. If it did, the one signal
    // below would reach the form twice and the list would read 132, 132.
    toolBar.setQuestionRunner(&question.runner);
    QCOMPARE(toolBar.questionRunner(), &question.runner);
    // Emitting the tempo box's own signal stands in for the student changing the tempo.
    emit toolBar.tempo()->userSetTempo(132);
    QCOMPARE(question.form()->tempos, QList<int>{132});
}

void TestActivityToolBar::switchingRunnersRoutesToTheNewForm()
{
    TAppSession session(true);
    RunningQuestion first(&session, &*tempoFormTopic);
    RunningQuestion second(&session, &*tempoFormTopic);
    QCOMPARE(first.run(), QString());
    QCOMPARE(second.run(), QString());

    TActivityToolBar toolBar;
    // The tempo box comes first because the metronome stays hidden without it, and the click below
    // needs a button on screen.
    toolBar.setTempoVisible(true);
    toolBar.setMetronomeVisible(true);
    toolBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolBar));
    toolBar.setQuestionRunner(&first.runner);
    toolBar.setQuestionRunner(&second.runner);

    emit toolBar.tempo()->userSetTempo(100);
    QTest::mouseClick(button(toolBar, "metronomeButton"), Qt::LeftButton);
    // The second runner alone gets the tempo and the click. The first must show an empty list and
    // a metronome that is off, which proves that its connections were cut.
    QCOMPARE(second.form()->tempos, QList<int>{100});
    QVERIFY(second.drill.metronomeOn);
    QCOMPARE(first.form()->tempos, QList<int>());
    QVERIFY(!first.drill.metronomeOn);

    // A runner that is gone leaves nothing to disconnect.
    {
        // The third question dies at the end of this block while the toolbar still holds its
        // runner. The toolbar has to fall back to null by itself, or the next setQuestionRunner()
        // would work on a destroyed object.
        RunningQuestion third(&session, &*tempoFormTopic);
        QCOMPARE(third.run(), QString());
        toolBar.setQuestionRunner(&third.runner);
    }
    QCOMPARE(toolBar.questionRunner(), nullptr);
    toolBar.setQuestionRunner(&first.runner);
    // After the detour, the first form hears 80 and the second still has only its 100, so going
    // back to an earlier runner connects that one and no other.
    emit toolBar.tempo()->userSetTempo(80);
    QCOMPARE(first.form()->tempos, QList<int>{80});
    QCOMPARE(second.form()->tempos, QList<int>{100});
}

void TestActivityToolBar::instrumentButtonsFollowTheScreenDevices()
{
    TAppSession session(true);
    RunningQuestion question(&session, &*tempoFormTopic);
    TScreenDevices *devices = question.runner.screenDevices();
    QVERIFY(devices);

    TActivityToolBar toolBar;
    toolBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolBar));
    // Connected before the controllers are set, so the buttons below have to follow a change
    // reported by the devices rather than a state read at connection time.
    toolBar.setQuestionRunner(&question.runner);

    TLevelControllers controllers;
    controllers.setController(TLevelControllers::Piano, true);
    controllers.setController(TLevelControllers::Guitar, true);
    // The default controller decides which button is checked: the piano gives id 0. Solfege is not
    // switched on, so its button must stay hidden.
    controllers.defaultController = TLevelControllers::Piano;
    controllers.showControllers = true;
    controllers.inputEnabled = true;
    devices->setControllers(controllers, TSolfegeSyllables());
    QVERIFY(!button(toolBar, "show_piano")->isHidden());
    QVERIFY(!button(toolBar, "show_guitar")->isHidden());
    QVERIFY(button(toolBar, "show_solfege")->isHidden());
    QCOMPARE(toolBar.controllerGroup()->checkedId(), 0);

    // The student switches to the guitar on the toolbar.
    QTest::mouseClick(button(toolBar, "show_guitar"), Qt::LeftButton);
    // The route now runs the other way, from the toolbar to the devices: one click has to change
    // the current controller, swap the visible instrument window and move the checked button from
    // 0 to 1.
    QCOMPARE(devices->currentController(), int(TLevelControllers::Guitar));
    QVERIFY(devices->guitarWindow() && devices->guitarWindow()->isVisible());
    QVERIFY(!devices->pianoWindow()->isVisible());
    QCOMPARE(toolBar.controllerGroup()->checkedId(), 1);
}

void TestActivityToolBar::everyGroupShown()
{
    StyleSheetInForce styleSheet;
    // The main pages' dark strip that holds the toolbar.
    QWidget area;
    // Style sheet rules can address a widget by its object name, and the attribute below asks for
    // the background to be painted from the style sheet.
    area.setObjectName(QStringLiteral("mainPagesToolBarArea"));
    area.setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(&area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *toolBar = new TActivityToolBar;
    // Adding the toolbar to the layout makes the area its parent, which then deletes it.
    layout->addWidget(toolBar);

    toolBar->setActivityText(QStringLiteral("Intervals"), QStringLiteral("Level 3"), true);
    toolBar->setLevelButtonsVisible(true);
    toolBar->setLevelButtonsEnabled(true, false);
    toolBar->setTextBox1(QStringLiteral("Time left"), QStringLiteral("00:04:10"), true);
    toolBar->setTextBox2(QStringLiteral("Questions: 12"), QStringLiteral("Score: 9/12 = 75%"));
    toolBar->setTextBox3(QStringLiteral("Entry 2 of 5"), QStringLiteral("Drill"));
    // The order matters: the metronome request counts only once the tempo box is shown.
    toolBar->setTempoVisible(true);
    toolBar->setMetronomeVisible(true);
    toolBar->setMetronomeChecked(true);
    // Id 1 checks the guitar, whose "on" icon is looked for in the picture below.
    toolBar->setControllerButtons(true, true, true, 1);
    toolBar->setSpeakerVisible(true);
    area.resize(1194, 93);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    // The window is on screen here, so isVisible() can be used. It also fails when a box around
    // the widget is hidden, which isHidden() would not notice.
    for (const char *name : {"levelUpDownBox", "textBox1", "textBox2", "textBox3", "tempoBox",
                             "metronomeButton", "controllersBox", "speakerButton",
                             "activityLine2Timer", "textBox1Line2Timer"})
        QVERIFY2(child(*toolBar, name)->isVisible(), name);

    const WidgetPicture picture(&area, QStringLiteral("activitytoolbar"));
    // The activity line in the product's colour on the dark strip.
    QVERIFY(WidgetPicture::shows(picture.part(child(*toolBar, "activityLine1")),
                                 QColor(0x66, 0xcc, 0x00), 40));
    // The checked guitar button shows its "on" icon.
    QVERIFY(WidgetPicture::shows(picture.part(button(*toolBar, "show_guitar")),
                                 QColor(0x66, 0xcc, 0x00), 24));
    // PGM holds grey levels only, so the reference settles layout and shapes while the two checks
    // above take care of the colours. An empty string means that the picture matches.
    const QString error = TReferenceImage::check(
        picture.image(), QStringLiteral(KORVEL_TEST_SOURCE_DIR "/references/activitytoolbar.pgm"));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// A test's name of 100 characters, which the course editor allows, keeps
// the strip (and the main window around it) at its width: the name is cut
// with an ellipsis and shown whole as its tool tip.
void TestActivityToolBar::longNameNeverWidensTheStrip()
{
    QWidget area;
    auto *layout = new QHBoxLayout(&area);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *toolBar = new TActivityToolBar;
    layout->addWidget(toolBar);
    toolBar->setActivityText(QStringLiteral("Intervals"), QStringLiteral("Level 3"), false);
    // Measured with a short name first, as the width that the long name must not exceed.
    const int shortNameWidth = area.minimumSizeHint().width();
    // 22 characters of title and 78 of filler make the 100.
    const QString name = QStringLiteral("Aural Skills Midterm: ") + QString(78, QLatin1Char('x'));
    QCOMPARE(name.size(), 100);
    toolBar->setActivityLine1(name);
    // A plain label asks for room for its whole text, and the layout would pass that on as the
    // least width of the window.
    QVERIFY(area.minimumSizeHint().width() <= shortNameWidth);
    area.resize(800, 93);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QCOMPARE(area.width(), 800);

    auto *line = toolBar->findChild<QLabel *>(QStringLiteral("activityLine1"));
    QVERIFY(line);
    // The label keeps the full name as its text and is still narrower than that text would need,
    // so the cut happens only in the drawing.
    QCOMPARE(line->text(), name);
    QVERIFY(line->width() < line->fontMetrics().horizontalAdvance(name));
    // The help event goes straight to the label, which spares the test from moving the mouse and
    // waiting for a hover. The comparison is retried because the tip may appear a little later.
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), line->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(line, &tip);
    QTRY_COMPARE(QToolTip::text(), name);
    // The tool tip belongs to the whole program, so it is taken down before the test ends.
    QToolTip::hideText();
}

KORVEL_TEST_MAIN(TestActivityToolBar)
#include "tst_activitytoolbar.moc"
