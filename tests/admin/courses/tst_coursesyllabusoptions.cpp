// The course syllabus options form on courses in memory: the close that
// accepts it, the override flag and the options it stores into the course,
// the help page of each course type, and a saved course's drill, which the
// course runner runs with the options the form gave it.

#include "admin/courses/coursesyllabusoptions.h"
#include "core/base/taskresult.h"
#include "core/helpsystem.h"
#include "data/courses/course.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/drilloptions.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "drill/runners/courserunner.h"
#include "support/courserunnerfixture.h"
#include "support/helpviewerstandin.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/sampletopic.h"
#include "support/screenshot.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/mididrum.h"
#include "theory/catalogues/midiinstrument.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// The sample topic under interval comparison, whose levels the seed ships.
TTestGlobal<SampleTopic> intervalTopic(__FILE__, 201, "V_INTCOM");

// The longest wait for a modal form to appear as well as for a help command to arrive.
constexpr int helpWaitMs = 30000;

// Closes the form that runs modally, with its window's close button.
void closeWhenShown()
{
    // Has to be called before exec(), which blocks its caller: the check then runs from the form's
    // own event loop and repeats until it returns true or the time is up.
    onEveryTickUntil(
        [] {
            // Null until exec() has made the form modal, so early ticks just try again.
            QWidget *form = QApplication::activeModalWidget();
            if (!form || !form->isVisible())
                return false;
            form->close();
            return true;
        },
        helpWaitMs);
}

// UK rhythm names on and US names off, clicked as a person clicks.
// The US names, the opposite of the Standard Syllabus's British ones.
void chooseUsRhythmNames(QWidget *form)
{
    // Found by object name, so renaming a box in the form makes this null and the click below
    // fail.
    auto *uk = form->findChild<QCheckBox *>(QStringLiteral("cbRhythmUK"));
    auto *us = form->findChild<QCheckBox *>(QStringLiteral("cbRhythmUS"));
    // A click toggles, so each box is clicked only when it is not yet as wanted. US goes on before
    // UK goes off, which means the two are at no time both off.
    if (!us->isChecked())
        clickIndicator(us);
    if (uk->isChecked())
        clickIndicator(uk);
}

} // namespace

// Most tests take the same path: a course in memory gets the default syllabus's options, the form
// loads it, is shown, clicked and closed, and storeCourse() then writes the form's state back. The
// course is examined only after that last call. What it should hold depends on the options it
// began with, so these are set before the form loads it.
class TestCourseSyllabusOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void closingAcceptsAndKeepsAnUntouchedCourse();
    void overrideFlag_data();
    void overrideFlag();
    void optionsReachTheCourse();
    void helpPageOfTheType_data();
    void helpPageOfTheType();
    void helpHiddenWithoutHelp();
    void courseDrillRunsWithTheOptions_data();
    void courseDrillRunsWithTheOptions();
    void pictureOnScreen();

private:
    std::unique_ptr<TCourseSyllabusOptions> openForm(const TCourse &course);

    TProgramSettings m_savedSettings;
    // Installed once for the whole class, so a test that counts commands has to compare with the
    // count before its own click.
    HelpViewerStandIn m_helpViewer;
    std::unique_ptr<SeedDatabase> m_seed;
    // Read once from the seed and copied into each test's course, so that no test sees the options
    // another one changed.
    TDrillOptions m_syllabusOptions;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
};

void TestCourseSyllabusOptions::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    // Put in place before any test can press a help button.
    QVERIFY(m_helpViewer.install());
    // The chords and sounds the option widgets offer, as after a login.
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    const QSqlDatabase database = m_seed->database();
    TTaskResult result;
    // The chord catalogue, the drums and the instruments are shared by the whole program, so one
    // load serves all tests.
    QVERIFY2(TChordCatalogue::instance()->load(result, database), qPrintable(result.fullText()));
    QVERIFY2(loadMidiDrums(midiDrums(), result, database), qPrintable(result.fullText()));
    QVERIFY2(loadMidiInstruments(midiInstruments(), result, database),
             qPrintable(result.fullText()));
    // A course starts from the options of the default syllabus.
    auto manager = QSharedPointer<TTopicManager>::create();
    QVERIFY2(manager->load(result, database, 1, false), qPrintable(result.fullText()));
    TSyllabusList syllabi;
    // The syllabus list is given the topic manager, which is why the topics are loaded first.
    QVERIFY2(syllabi.read(result, database, manager, false, TSyllabusList::AllSyllabi,
                          TDrill::defaultSyllabusNum),
             qPrintable(result.fullText()));
    const TSyllabus *syllabus = syllabi.findSyllabus(TDrill::defaultSyllabusNum);
    QVERIFY(syllabus);
    // A copy, because the list that holds the syllabus ends with this function.
    m_syllabusOptions = syllabus->drillOptions;
}

void TestCourseSyllabusOptions::cleanupTestCase()
{
    THelpSystem::destroyInstance();
    TProgramSettings::setInstance(m_savedSettings);
}

void TestCourseSyllabusOptions::init()
{
    m_boxes = std::make_unique<TMessageBoxRecorder>();
    // Set again for each test, because helpHiddenWithoutHelp() turns it off.
    TProgramSettings::instance()->helpCollectionInstalled = true;
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
}

void TestCourseSyllabusOptions::cleanup()
{
    // The form shows no message of its own on these courses.
    QCOMPARE(m_boxes->count(), 0);
    m_boxes.reset();
}

std::unique_ptr<TCourseSyllabusOptions>
TestCourseSyllabusOptions::openForm(const TCourse &course)
{
    auto form = std::make_unique<TCourseSyllabusOptions>(nullptr);
    form->loadCourse(&course);
    form->show();
    // QVERIFY returns without a value and so cannot be used here. A window that does not appear
    // gives null instead, which each caller checks before it uses the form.
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

void TestCourseSyllabusOptions::closingAcceptsAndKeepsAnUntouchedCourse()
{
    TCourse course;
    course.drillOptions = m_syllabusOptions;
    course.COURSE_NAME = QStringLiteral("Ear basics");
    // Run with exec() further down and so not opened through openForm(), which only shows the
    // form: the dialog result is part of what is tested.
    TCourseSyllabusOptions form(nullptr);
    form.loadCourse(&course);
    // The window title is a single space; the name of the course stands in the form's own caption
    // label.
    QCOMPARE(form.windowTitle(), QStringLiteral(" "));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("windowCaption"))->text(),
             QStringLiteral("Options - Ear basics"));
    auto *useSyllabus = form.findChild<QCheckBox *>(QStringLiteral("useSyllabus"));
    // The syllabus box is on and locked, so it can be read here but not changed.
    QVERIFY(useSyllabus->isChecked());
    QVERIFY(!useSyllabus->isEnabled());

    // Escape does not close it; the window's close button does.
    QTimer::singleShot(0, [&form] { QTest::keyClick(&form, Qt::Key_Escape); });
    closeWhenShown();
    QCOMPARE(form.exec(), int(QDialog::Accepted));
    QVERIFY(form.storeCourse(&course));
    // Storing succeeds and still leaves the course unmodified, since nothing differs from what was
    // loaded.
    QVERIFY(!course.modified);
}

void TestCourseSyllabusOptions::overrideFlag_data()
{
    QTest::addColumn<bool>("stored");
    // Two clicks bring the box back to where it began, which must not count as a change.
    QTest::addColumn<int>("clicks");
    QTest::newRow("off, clicked once") << false << 1;
    QTest::newRow("off, clicked twice") << false << 2;
    QTest::newRow("on, clicked once") << true << 1;
}

void TestCourseSyllabusOptions::overrideFlag()
{
    QFETCH(bool, stored);
    QFETCH(int, clicks);
    TCourse course;
    course.drillOptions = m_syllabusOptions;
    course.USE_OPTIONS_FOR_NON_FIXED = stored;
    const auto form = openForm(course);
    QVERIFY(form);
    auto *box = form->findChild<QCheckBox *>(QStringLiteral("useOptionsForNonFixed"));
    QCOMPARE(box->isChecked(), stored);
    for (int i = 0; i < clicks; ++i)
        clickIndicator(box);
    QVERIFY(form->close());
    // Closing only hides the form: openForm() handed over ownership, so it can still be asked to
    // store.
    QVERIFY(form->storeCourse(&course));
    // An odd number of clicks flips the box. Stored on with 1 click gives true != true, so the
    // flag ends off and the course is modified; stored off with 2 clicks gives false != false, so
    // it stays off and unmodified.
    const bool changed = clicks % 2 == 1;
    QCOMPARE(course.USE_OPTIONS_FOR_NON_FIXED, stored != changed);
    QCOMPARE(course.modified, changed);
}

void TestCourseSyllabusOptions::optionsReachTheCourse()
{
    TCourse course;
    course.drillOptions = m_syllabusOptions;
    // The start must be without US names, or the clicks would change nothing and the checks below
    // would pass anyway.
    QVERIFY(!course.drillOptions.rhythmUS());
    const auto form = openForm(course);
    QVERIFY(form);
    chooseUsRhythmNames(form.get());
    QVERIFY(form->close());
    QVERIFY(form->storeCourse(&course));
    QVERIFY(course.drillOptions.rhythmUS());
    QVERIFY(!course.drillOptions.rhythmUk);
    // Changed drill options are asked for through isDirty(), where the override flag above shows
    // in modified.
    QVERIFY(course.isDirty());
}

void TestCourseSyllabusOptions::helpPageOfTheType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("course") << int(TCourse::CourseType)
                            << QByteArray("/doc/admin/course_syllabus_options.html");
    QTest::newRow("test") << int(TCourse::TestType)
                          << QByteArray("/doc/admin/test_syllabus_options.html");
    // An empty page means that a click must send the viewer nothing.
    QTest::newRow("lesson set") << int(TCourse::LessonsType) << QByteArray();
}

void TestCourseSyllabusOptions::helpPageOfTheType()
{
    QFETCH(int, type);
    QFETCH(QByteArray, page);
    TCourse course;
    course.drillOptions = m_syllabusOptions;
    // Set before the form loads the course, as the help page depends on it.
    course.COURSE_TYPE = type;
    const auto form = openForm(course);
    QVERIFY(form);
    auto *help = form->findChild<QToolButton *>(QStringLiteral("btnHelp"));
    QVERIFY(help->isVisible());
    // Taken before the click, so that commands from earlier rows do not count.
    const int before = m_helpViewer.commands().size();
    QTest::mouseClick(help, Qt::LeftButton);
    if (page.isEmpty()) {
        // Gives a command the click might have queued the chance to go out before the count is
        // compared.
        QCoreApplication::processEvents();
        QCOMPARE(m_helpViewer.commands().size(), before);
        return;
    }
    // The command reaches the viewer some time after the click, so this polls and does not check
    // just once.
    QTRY_VERIFY_WITH_TIMEOUT(m_helpViewer.received(page), helpWaitMs);
}

void TestCourseSyllabusOptions::helpHiddenWithoutHelp()
{
    // Turned off before the form is opened, which decides whether the button shows.
    TProgramSettings::instance()->helpCollectionInstalled = false;
    TCourse course;
    course.drillOptions = m_syllabusOptions;
    const auto form = openForm(course);
    QVERIFY(form);
    // A child of a window that is not shown reports itself invisible too, so this means something
    // only because openForm() waited for the window.
    QVERIFY(!form->findChild<QToolButton *>(QStringLiteral("btnHelp"))->isVisible());
}

void TestCourseSyllabusOptions::courseDrillRunsWithTheOptions_data()
{
    QTest::addColumn<bool>("override");
    QTest::addColumn<bool>("rhythmUS");
    // Both rows choose US names in the form. Only with the override do they reach the drill;
    // without it the drill keeps the syllabus's British ones.
    QTest::newRow("the course's options") << true << true;
    QTest::newRow("the syllabus's options") << false << false;
}

// A level drill of a saved course takes the course's options only with the
// override; the runner reads them with the course.
void TestCourseSyllabusOptions::courseDrillRunsWithTheOptions()
{
    QFETCH(bool, override);
    QFETCH(bool, rhythmUS);
    CourseRunnerFixture fixture(intervalTopic);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // The function passed in adjusts the course before it is saved, so the form has to be loaded,
    // worked and stored inside it.
    const int course = fixture.writeCourse(
        {CourseRunnerFixture::drillEntry(1)}, TCourse::CourseType,
        [this, override](TCourse &written) {
            written.drillOptions = m_syllabusOptions;
            TCourseSyllabusOptions form(nullptr);
            form.loadCourse(&written);
            form.show();
            chooseUsRhythmNames(&form);
            auto *overrides = form.findChild<QCheckBox *>(QStringLiteral("useOptionsForNonFixed"));
            if (override)
                clickIndicator(overrides);
            form.close();
            // The last step before the course is written; without it the chosen options would stay
            // in the form.
            form.storeCourse(&written);
        });
    QVERIFY2(course > 0, qPrintable(fixture.errorText()));
    QVERIFY2(fixture.start(course), qPrintable(fixture.runner->taskResult.fullText()));
    // The drill form comes up after start() has returned, and the drill is looked for only once it
    // is there.
    QTRY_VERIFY(fixture.form());
    const TDrill *drill = fixture.runner->findChild<TDrill *>();
    QVERIFY(drill);
    // Read from the running drill and not from the course, so the whole way through the database
    // and the runner is covered.
    QCOMPARE(drill->options.rhythmUS(), rhythmUS);
}

void TestCourseSyllabusOptions::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Created before the form, so that the form is laid out and measured with the style sheet, and
    // kept until the picture is saved.
    const StyleSheetInForce style;
    TCourse course;
    course.drillOptions = m_syllabusOptions;
    course.COURSE_TYPE = TCourse::TestType;
    course.COURSE_NAME = QStringLiteral("Term test");
    const auto form = openForm(course);
    QVERIFY(form);
    // Compared as text, so that a failure prints which widget is cut off.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(form.get())), QString());
    QVERIFY(saveScreenshot(form.get(), QStringLiteral("coursesyllabusoptions")));
}

KORVEL_TEST_MAIN(TestCourseSyllabusOptions)
#include "tst_coursesyllabusoptions.moc"
