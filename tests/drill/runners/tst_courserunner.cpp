/*
 * Runs courses through the real windows and checks the traces they leave: the message boxes shown,
 * the number of times the runner reports its finish, and the rows in the G_COURSE tables. A
 * typical test writes its course to the database, puts up the box recorder, starts the runner,
 * then clicks, closes windows or ticks the timer. A hook for a box or dialog must be set before
 * the action that opens it. Much of the runner's response comes through the event loop, so checks
 * wait with the QTRY macros. The fixture is rebuilt for each test and gives access to the runner,
 * the form and the counts.
 */
#include "admin/courses/coursedrillactionform.h"
#include "data/content/lessonlist.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/session/class.h"
#include "drill/runners/courserunner.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/coursetestrunner.h"
#include "drill/runners/coursetimer.h"
#include "drill/runners/runnerclock.h"
#include "student/lessonviewer.h"
#include "student/retryform.h"
#include "support/courserunnerfixture.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/sampledrill.h"
#include "support/sampledrillform.h"
#include "support/sampletopic.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

// Courses of drill, display and test entries run by the course runner on a
// copy of the seed database, answered through the sample form's Submit,
// with boxes answered by the recorder and the course timer driven through
// its tick slot.
class TestCourseRunner : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after each test function and each of its data rows, so
    // no course or runner is carried from one to the next.
    void init();
    void cleanup();

    void runsACourseToItsEnd();
    // QtTest pairs a test with the slot of the same name ending in _data and runs the test once
    // for each row made there.
    void timeOutsDuringAnEndWriteAndCloseOnce_data();
    void timeOutsDuringAnEndWriteAndCloseOnce();
    void courseTimeOutDuringTheEntryTimeOutBox();
    void nextQuestionFailingClosesTheCourse();
    void courseWarningTexts_data();
    void courseWarningTexts();
    void courseTimeOutEndsTheOpenQuestion();
    void navigatorCannotJumpBeyondTheFurthestEntry();
    void previousOnEntryTwoStartsEntryOne();
    void lastLessonButtonFinishesTheCourse();
    void closingTheLessonWindowAsksTheExitQuestion();
    void mediaPromptTexts_data();
    void mediaPromptTexts();
    void cancellingTheNestedResumeEndsWithoutAnErrorBox();
    void timedOutNestedTestClosesTheCourse();
    void retryOfAWrongAnswerCountsOnce();
    void reviewLessonsReturnsToTheFirstLessonOfTheRun();
    void timeOutsDuringTheResultChoice_data();
    void timeOutsDuringTheResultChoice();

private:
    // Valid between init and cleanup, while m_fixture is set.
    CourseRunnerFixture &fixture() { return *m_fixture; }
    // Ticks the course timer once, as its QTimer would.
    void tick();
    // Asks the current runner on each call, since a test can replace the runner. The result can be
    // null before a page has been shown, so tests check it before using it.
    TLessonViewer *viewer() const { return m_fixture->runner->lessonWindow(); }
    // Makes the next answer of the form's drill wrong.
    static void answerWrongly();
    // Answers the next choice dialog of an assessed drill with the named
    // button, first running during it what the test asks.
    static void chooseAfterDrill(const QString &buttonName,
                                 const std::function<void()> &during = {});

    std::unique_ptr<CourseRunnerFixture> m_fixture;
};

namespace {
// The sample topic under interval comparison, whose levels the seed ships.
TTestGlobal<SampleTopic> intervalTopic(__FILE__, 201, "V_INTCOM");

// Given in UTC, so that the time zone of the machine does not move the start time.
const QDateTime clockStart(QDate(2027, 2, 1), QTime(9, 0), Qt::UTC);
} // namespace

void TestCourseRunner::init()
{
    // The clock is fixed before the fixture is built, so whatever reads the time during the set-up
    // already gets 9:00 on this day. A failed check here keeps QtTest from running the test
    // function.
    TRunnerClock::setTime(clockStart);
    m_fixture = std::make_unique<CourseRunnerFixture>(intervalTopic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
}

void TestCourseRunner::cleanup()
{
    // The fixture goes first, so that its teardown still runs under the fixed clock; in the other
    // order it would see the system time.
    m_fixture.reset();
    TRunnerClock::useSystemClock();
}

void TestCourseRunner::tick()
{
    // The course needs a time limit for this, as a runner without one can have no timer. A failed
    // check returns from tick alone: the caller goes on, with the test already marked as failed.
    QVERIFY(fixture().runner->timer());
    // Called by name through the meta-object, which gives false if there is no such slot. One call
    // takes one second off the countdown, so a limit of 2 is used up by two calls.
    QVERIFY(QMetaObject::invokeMethod(fixture().runner->timer(), "timerTick"));
}

void TestCourseRunner::runsACourseToItsEnd()
{
    using Fixture = CourseRunnerFixture;
    // The test is written before the course because its number goes into the course's third entry.
    const int test = fixture().writeCourse({Fixture::drillEntry(1)}, TCourse::TestType);
    QVERIFY2(test > 0, qPrintable(fixture().errorText()));
    const int course = fixture().writeCourse(
        {Fixture::drillEntry(2), Fixture::displayEntry(QStringLiteral("Listen")),
         Fixture::testEntry(test), Fixture::drillEntry(1)});
    QVERIFY2(course > 0, qPrintable(fixture().errorText()));

    TMessageBoxRecorder boxes;
    QVERIFY2(fixture().start(course), qPrintable(fixture().runner->taskResult.fullText()));
    // Entry 1 asks two questions, hence two answers before the page is awaited; the second is
    // given at a later clock time.
    QVERIFY(fixture().submitAnswer());
    TRunnerClock::advance(1500);
    QVERIFY(fixture().submitAnswer());
    QTRY_VERIFY(viewer() && viewer()->isVisible());
    QCOMPARE(viewer()->windowTitle(), QStringLiteral("Listen"));
    QTest::mouseClick(viewer()->nextButton(), Qt::LeftButton);
    // The nested test's only question, then the last drill.
    QVERIFY(fixture().submitAnswer());
    // The course moves to entry 4 once the nested test is over. An answer sent sooner could still
    // reach the nested question.
    QTRY_COMPARE(fixture().runner->entryNum, 4);
    QVERIFY(fixture().submitAnswer());

    QTRY_COMPARE(fixture().finishedCount, 1);
    // One box in all: a nested test that is completed adds no message of its own.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("You have finished the course!"));
    const int user = fixture().userNum();
    // A null entry number marks the course's own row. The empty places between the bars are its
    // null entry and test numbers.
    QCOMPARE(fixture().rows(QStringLiteral("select USER_NUM, COURSE_NUM, COURSE_ENTRY_NUM, "
                                           "TEST_NUM, LAST_ATTEMPT_NUM from G_COURSE_USER where "
                                           "COURSE_ENTRY_NUM is null")),
             QStringList{QStringLiteral("%1|%2|||1").arg(user).arg(course)});
    // Read as entry, attempt, questions attempted and action. Entry 1 gives 1|1|2|0 for its two
    // questions, the page counts as one attempted, and the last entry ends with action 4 where the
    // others have 0.
    QCOMPARE(fixture().rows(QStringLiteral("select r.ENTRY_NUM, r.ENTRY_ATTEMPT_NUM, "
                                           "r.DRILL_ATTEMPTED, r.ENTRY_ACTION from "
                                           "G_COURSE_RESULT r join G_COURSE_USER u on "
                                           "u.COURSE_USER_NUM = r.COURSE_USER_NUM where "
                                           "u.COURSE_ENTRY_NUM is null order by 1")),
             QStringList({"1|1|2|0", "2|1|1|0", "3|1|1|0", "4|1|1|4"}));
    // The nested test files its rows under the course and the entry.
    QCOMPARE(fixture().rows(QStringLiteral("select COURSE_NUM, COURSE_ENTRY_NUM, TEST_NUM from "
                                           "G_COURSE_USER where COURSE_ENTRY_NUM is not null")),
             QStringList{QStringLiteral("%1|3|%2").arg(course).arg(test)});
    // Two rows after a course of four entries, so attempt times are not filed by entry.
    QCOMPARE(fixture().rows(QStringLiteral("select count(*) from G_COURSE_ATTEMPT_TIME")),
             QStringList{"2"});
}

void TestCourseRunner::timeOutsDuringAnEndWriteAndCloseOnce_data()
{
    // The enum values travel as int, which QFETCH can read back without a metatype for the enums.
    QTest::addColumn<int>("entryType");
    QTest::addColumn<int>("answer");

    // The student closes the form, and while the exit question is open the
    // whole course runs out of time: whatever the answer, it stays out of
    // time.
    QTest::newRow("drill, continue") << int(LevelDrillEntry) << int(QMessageBox::No);
    QTest::newRow("drill, exit") << int(LevelDrillEntry) << int(QMessageBox::Yes);
    // The same for a display entry, whose window asks the runner to end the
    // entry again when the time runs out.
    QTest::newRow("display, continue") << int(DisplayEntry) << int(QMessageBox::No);
    QTest::newRow("display, exit") << int(DisplayEntry) << int(QMessageBox::Yes);
}

// Lets the course run out inside the box that reports the entry's own time-out. With limits of 1
// for the page and 3 for the course, the first tick ends the page and opens the box, and two more
// ticks while it is open use up the course. The entry's result has to stand, and the course then
// has to close instead of repeating the page.
void TestCourseRunner::courseTimeOutDuringTheEntryTimeOutBox()
{
    using Fixture = CourseRunnerFixture;
    Fixture::Entry page = Fixture::displayEntry(QStringLiteral("Timed"));
    page.timeLimitSecs = 1;
    const int course = fixture().writeCourse({page, Fixture::drillEntry(1)}, TCourse::CourseType,
                                             [](TCourse &c) { c.TIME_LIMIT = 3; });
    QVERIFY(course > 0);
    TMessageBoxRecorder boxes;
    // The text is compared so that the two ticks fall inside the entry's box and not inside the
    // course's closing box.
    boxes.onShow([this](QMessageBox *box) {
        if (box->text() == QStringLiteral("The entry has timed-out, and needs to be repeated.")) {
            tick();
            tick();
        }
    });
    QVERIFY(fixture().start(course));
    QTRY_VERIFY(viewer() && viewer()->isVisible());
    tick();
    QTRY_COMPARE(fixture().finishedCount, 1);
    // A second finish could still be waiting in the event queue, so the events are run once more
    // before the count is compared again.
    QCoreApplication::processEvents();
    QCOMPARE(fixture().finishedCount, 1);
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.boxes().first().text,
             QStringLiteral("The entry has timed-out, and needs to be repeated."));
    QCOMPARE(boxes.last().text, QStringLiteral("The course has timed-out, and will now finish."));
    // Written once, as the entry's time-out.
    QCOMPARE(fixture().rows(QStringLiteral("select ENTRY_NUM, ENTRY_ACTION from "
                                           "G_COURSE_RESULT")),
             QStringList{"1|6"});
}

// Closing the window opens the exit question, and two ticks during it use up the limit of 2. The
// answer then reaches a course that is already out of time: No does not continue it and Yes does
// not file an exit, so the row is 1|5 in all four cases. With time left, Yes files action 3, as
// closingTheLessonWindowAsksTheExitQuestion shows.
void TestCourseRunner::timeOutsDuringAnEndWriteAndCloseOnce()
{
    QFETCH(int, entryType);
    QFETCH(int, answer);

    using Fixture = CourseRunnerFixture;
    const Fixture::Entry first = entryType == DisplayEntry
        ? Fixture::displayEntry(QStringLiteral("Read"))
        : Fixture::drillEntry(2);
    const int course = fixture().writeCourse({first, Fixture::drillEntry(1)}, TCourse::CourseType,
                                             [](TCourse &c) { c.TIME_LIMIT = 2; });
    QVERIFY(course > 0);

    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::StandardButton(answer)});
    boxes.onShow([this](QMessageBox *box) {
        if (box->text().contains(QStringLiteral("Are you sure that you wish to exit?"))) {
            tick();
            tick();
        }
    });
    QVERIFY(fixture().start(course));
    // A page and a drill stand in different windows, and closing the one in use is what raises the
    // exit question.
    if (entryType == DisplayEntry) {
        QTRY_VERIFY(viewer() && viewer()->isVisible());
        viewer()->close();
    } else {
        QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
        fixture().form()->close();
    }
    QTRY_COMPARE(fixture().finishedCount, 1);
    QCoreApplication::processEvents();
    QCOMPARE(fixture().finishedCount, 1);
    // The exit question and the time-out message; the question must not come a second time.
    QCOMPARE(boxes.count(), 2);
    QVERIFY2(boxes.last().text == QStringLiteral("The course has timed-out, and will now finish."),
             qPrintable(boxes.last().text + boxes.last().detail));
    QCOMPARE(fixture().rows(QStringLiteral("select ENTRY_NUM, ENTRY_ACTION from "
                                           "G_COURSE_RESULT")),
             QStringList{"1|5"});
    // The runner is finished while still on entry 1, so the second entry was not started.
    QVERIFY(fixture().runner->isFinished());
    QCOMPARE(fixture().runner->entryNum, 1);
}

// The first question is made at the start, so an error set afterwards strikes when the runner
// wants the second of three. The answer already given still counts: the row is 1|1|8, for entry 1,
// one question attempted and action 8.
void TestCourseRunner::nextQuestionFailingClosesTheCourse()
{
    const int course = fixture().writeCourse(
        {CourseRunnerFixture::drillEntry(3), CourseRunnerFixture::drillEntry(1)});
    QVERIFY(course > 0);
    TMessageBoxRecorder boxes;
    QVERIFY(fixture().start(course));
    QTRY_VERIFY(fixture().form());
    // The form holds its drill as a const base class pointer, so two casts are needed to reach the
    // sample drill's own fields. The qobject_cast gives null if the drill is of another class.
    auto *drill = qobject_cast<SampleDrill *>(
        const_cast<TDrill *>(intervalTopic->formDrill));
    QVERIFY(drill);
    // Has to be set while the first question is open, after the form exists and before the submit
    // that asks for the next question.
    drill->generationError = QStringLiteral("No question today.");
    QVERIFY(fixture().submitAnswer());

    QTRY_COMPARE(fixture().finishedCount, 1);
    QCoreApplication::processEvents();
    QCOMPARE(fixture().finishedCount, 1);
    // One error box for the question, none for closing the course.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Course question error"));
    QCOMPARE(fixture().rows(QStringLiteral("select ENTRY_NUM, DRILL_ATTEMPTED, ENTRY_ACTION from "
                                           "G_COURSE_RESULT")),
             QStringList{"1|1|8"});
    QVERIFY(fixture().runner->isFinished());
}

void TestCourseRunner::courseWarningTexts_data()
{
    QTest::addColumn<int>("warningSecs");
    QTest::addColumn<QString>("text");

    // Whole minutes, rounded down: 30 gives 0, 119 gives 1 and 150 gives 2. The singular is used
    // for 1, the plural for 0 as well.
    QTest::newRow("30 s") << 30 << "You have 0 minutes remaining to complete the course!";
    QTest::newRow("60 s") << 60 << "You have 1 minute remaining to complete the course!";
    QTest::newRow("119 s") << 119 << "You have 1 minute remaining to complete the course!";
    QTest::newRow("150 s") << 150 << "You have 2 minutes remaining to complete the course!";
}

// The limit lies two seconds above the warning time. For 30 the countdown starts at 32: the first
// tick leaves 31 and shows nothing, the second leaves 30 and brings the warning, and the third
// leaves 29 and must not bring another.
void TestCourseRunner::courseWarningTexts()
{
    QFETCH(int, warningSecs);
    QFETCH(QString, text);

    const int course = fixture().writeCourse(
        {CourseRunnerFixture::drillEntry(2)}, TCourse::CourseType, [warningSecs](TCourse &c) {
            c.TIME_LIMIT = warningSecs + 2;
            c.WARNING_TIME_SECS = warningSecs;
            c.TIMER_ALERT_TYPE = 2;
        });
    QVERIFY(course > 0);
    TMessageBoxRecorder boxes;
    QVERIFY(fixture().start(course));
    tick();
    // Runs a warning that may be queued before the count is compared, as one raised a tick too
    // soon would be missed otherwise.
    QCoreApplication::processEvents();
    QCOMPARE(boxes.count(), 0);
    tick();
    tick();
    // The warning comes through the event queue, once.
    QTRY_COMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Course timer"));
    QCOMPARE(boxes.last().text, text);
}

// The text is typed but not submitted when the single second runs out. The open question is still
// closed and counted, so the row reads 5|1: action 5 and one question attempted, though the entry
// has two.
void TestCourseRunner::courseTimeOutEndsTheOpenQuestion()
{
    const int course = fixture().writeCourse({CourseRunnerFixture::drillEntry(2)},
                                             TCourse::CourseType,
                                             [](TCourse &c) { c.TIME_LIMIT = 1; });
    QVERIFY(course > 0);
    TMessageBoxRecorder boxes;
    QVERIFY(fixture().start(course));
    QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
    fixture().form()->answerEdit()->setText(QStringLiteral("x"));
    tick();
    QTRY_COMPARE(fixture().finishedCount, 1);
    QCOMPARE(boxes.last().text, QStringLiteral("The course has timed-out, and will now finish."));
    QCOMPARE(fixture().rows(QStringLiteral("select ENTRY_ACTION, DRILL_ATTEMPTED from "
                                           "G_COURSE_RESULT")),
             QStringList{"5|1"});
}

// A jump is limited to the furthest entry reached so far. Next is clicked on pages 1 to 3, which
// makes 4 the furthest, and a jump to 7 then lands on 4.
void TestCourseRunner::navigatorCannotJumpBeyondTheFurthestEntry()
{
    QList<CourseRunnerFixture::Entry> entries;
    for (int i = 1; i <= 8; ++i)
        entries << CourseRunnerFixture::displayEntry(QStringLiteral("Page %1").arg(i));
    const int course = fixture().writeCourse(entries);
    QVERIFY(course > 0);
    TMessageBoxRecorder boxes;
    QVERIFY(fixture().start(course));
    for (int i = 1; i < 4; ++i) {
        QTRY_VERIFY(viewer() && viewer()->isVisible());
        QTest::mouseClick(viewer()->nextButton(), Qt::LeftButton);
        // Waits for the move before the next click, which could otherwise fall on the page being
        // left.
        QTRY_COMPARE(fixture().runner->entryNum, i + 1);
    }
    QCOMPARE(fixture().runner->furthestEntryNum, 4);
    // The runner lives in the test's own thread, so this is a direct call and its effects can be
    // compared at once.
    QVERIFY(QMetaObject::invokeMethod(fixture().runner.get(), "gotoEntry", Q_ARG(int, 7)));
    QCOMPARE(fixture().runner->entryNum, 4);
    // The shortened jump does not leave the open page alone: attempt 1 of entry 4 ends with action
    // 7 and attempt 2 begins.
    QCOMPARE(fixture().runner->currentEntry->attemptNum, 2);
    QCOMPARE(viewer()->windowTitle(), QStringLiteral("Page 4"));
    QCOMPARE(fixture().rows(QStringLiteral("select ENTRY_NUM, ENTRY_ATTEMPT_NUM, ENTRY_ACTION "
                                           "from G_COURSE_RESULT order by 1, 2")),
             QStringList({"1|1|0", "2|1|0", "3|1|0", "4|1|7"}));
    QCOMPARE(boxes.count(), 0);
}

// Going back from a page to a drill also changes the window in use: the question form has to
// return and the lesson window has to hide.
void TestCourseRunner::previousOnEntryTwoStartsEntryOne()
{
    const int course = fixture().writeCourse(
        {CourseRunnerFixture::drillEntry(1), CourseRunnerFixture::displayEntry("Two")});
    QVERIFY(course > 0);
    TMessageBoxRecorder boxes;
    QVERIFY(fixture().start(course));
    QVERIFY(fixture().submitAnswer());
    QTRY_VERIFY(viewer() && viewer()->isVisible());
    QVERIFY(viewer()->previousButton()->isEnabled());
    QTest::mouseClick(viewer()->previousButton(), Qt::LeftButton);
    QTRY_COMPARE(fixture().runner->entryNum, 1);
    QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
    QVERIFY(viewer()->isHidden());
}

// One button serves both pages, with a text that depends on the position in the course. Previous
// is disabled on the first page, which has nothing before it.
void TestCourseRunner::lastLessonButtonFinishesTheCourse()
{
    const int course = fixture().writeCourse(
        {CourseRunnerFixture::displayEntry("One"), CourseRunnerFixture::displayEntry("Two")});
    QVERIFY(course > 0);
    TMessageBoxRecorder boxes;
    QVERIFY(fixture().start(course));
    QTRY_VERIFY(viewer() && viewer()->isVisible());
    QCOMPARE(viewer()->nextButton()->text(), QStringLiteral("&Next"));
    QVERIFY(!viewer()->previousButton()->isEnabled());
    QTest::mouseClick(viewer()->nextButton(), Qt::LeftButton);
    // The text is read after the move, since on entry 1 the button still says Next.
    QTRY_COMPARE(fixture().runner->entryNum, 2);
    QCOMPARE(viewer()->nextButton()->text(), QStringLiteral("&Finish Course"));
    QTest::mouseClick(viewer()->nextButton(), Qt::LeftButton);
    QTRY_COMPARE(fixture().finishedCount, 1);
    QCOMPARE(boxes.last().text, QStringLiteral("You have finished the course!"));
}

// The first close is answered with No, the second with Yes. No files attempt 1 with action 1 and
// opens attempt 2; Yes files attempt 2 with action 3 and ends the course.
void TestCourseRunner::closingTheLessonWindowAsksTheExitQuestion()
{
    const int course = fixture().writeCourse(
        {CourseRunnerFixture::displayEntry("One"), CourseRunnerFixture::displayEntry("Two")},
        TCourse::CourseType, [](TCourse &c) { c.RETAKE = 3; });
    QVERIFY(course > 0);
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::No, QMessageBox::Yes});
    QVERIFY(fixture().start(course));
    QTRY_VERIFY(viewer() && viewer()->isVisible());
    viewer()->close();
    // "Continue Course" repeats the entry.
    QTRY_COMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.startsWith(QStringLiteral("You CANNOT resume this course")));
    QVERIFY(boxes.last().text.endsWith(QStringLiteral("Are you sure that you wish to exit?")));
    // The second close is meant for the repeated page, so the new attempt is awaited first.
    QTRY_COMPARE(fixture().runner->currentEntry->attemptNum, 2);
    QTRY_VERIFY(viewer() && viewer()->isVisible());
    // "Exit" leaves the course without a further message.
    viewer()->close();
    QTRY_COMPARE(fixture().finishedCount, 1);
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(fixture().rows(QStringLiteral("select ENTRY_ATTEMPT_NUM, ENTRY_ACTION from "
                                           "G_COURSE_RESULT order by 1")),
             QStringList({"1|1", "2|3"}));
}

void TestCourseRunner::mediaPromptTexts_data()
{
    QTest::addColumn<int>("kb");
    QTest::addColumn<QString>("first");

    // Up to 1024 the size is given in kB, above that in MB of 1024 kB, rounded up: 1025 gives 2,
    // 2048 is exactly 2 and 2049 gives 3.
    QTest::newRow("1024 kB") << 1024 << "The next entry needs to download 1,024kB of media content.";
    QTest::newRow("1025 kB") << 1025 << "The next entry needs to download 2MB of media content.";
    QTest::newRow("2048 kB") << 2048 << "The next entry needs to download 2MB of media content.";
    QTest::newRow("2049 kB") << 2049 << "The next entry needs to download 3MB of media content.";
}

void TestCourseRunner::mediaPromptTexts()
{
    QFETCH(int, kb);
    QFETCH(QString, first);

    // The comma in 1,024kB comes from the locale. The default is set for the whole process and
    // stays in force for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The text comes from a static function, so no course has to be written or started for it.
    QCOMPARE(TCourseTestRunner::mediaPromptText(kb),
             first + QStringLiteral("  Depending on the speed of your internet connection, this "
                                    "may take some time.  You will not be able to begin the task "
                                    "until all the media has downloaded."));
}

// The first run answers one of the nested test's two questions and closes the form, which leaves
// the course to be resumed. The second run is refused at its first box, and the refusal has to
// come back from start as Cancelled, with no error box after it.
void TestCourseRunner::cancellingTheNestedResumeEndsWithoutAnErrorBox()
{
    using Fixture = CourseRunnerFixture;
    const int test = fixture().writeCourse({Fixture::drillEntry(2)}, TCourse::TestType);
    QVERIFY(test > 0);
    const int course = fixture().writeCourse({Fixture::testEntry(test), Fixture::drillEntry(1)},
                                             TCourse::CourseType,
                                             [](TCourse &c) { c.RESUME = true; });
    QVERIFY(course > 0);
    TMessageBoxRecorder boxes;
    QVERIFY(fixture().start(course));
    QVERIFY(fixture().submitAnswer());
    // Leaving the test halfway leaves the course, resumable.
    QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
    fixture().form()->close();
    QTRY_COMPARE(fixture().finishedCount, 1);
    QVERIFY(boxes.last().text.startsWith(
        QStringLiteral("You have exited the course before completing it, and you can resume")));

    fixture().newRunner();
    boxes.setAnswers({QMessageBox::No});
    // The recorder still holds the boxes of the first run, so new ones are counted from here.
    const int before = boxes.count();
    QVERIFY(!fixture().start(course, 1));
    QCOMPARE(fixture().runner->taskResult.code(), int(TTaskResult::Cancelled));
    QCOMPARE(boxes.count(), before + 1);
    QVERIFY(boxes.last().text.startsWith(QStringLiteral("You have already started")));
    // One finish for each run: the fixture goes on counting across the change of runner, and a
    // cancelled start reports its finish too.
    QCOMPARE(fixture().finishedCount, 2);
}

// The limit of 1 belongs to the test and not to the course, so one tick of the nested runner's
// timer ends the test. The course must neither go on to its second entry nor add a box of its own.
void TestCourseRunner::timedOutNestedTestClosesTheCourse()
{
    using Fixture = CourseRunnerFixture;
    const int test = fixture().writeCourse({Fixture::drillEntry(2)}, TCourse::TestType,
                                           [](TCourse &c) { c.TIME_LIMIT = 1; });
    QVERIFY(test > 0);
    const int course = fixture().writeCourse({Fixture::testEntry(test), Fixture::drillEntry(1)});
    QVERIFY(course > 0);
    TMessageBoxRecorder boxes;
    QVERIFY(fixture().start(course));
    QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
    // Only the nested test keeps time; its second runs out.
    QVERIFY(!fixture().runner->timer());
    QVERIFY(fixture().runner->currentEntry->testRunner);
    // The nested runner's timer is looked up among its child objects, since tick reaches the outer
    // runner's timer alone.
    const QList<TCourseTimer *> timers =
        fixture().runner->currentEntry->testRunner->findChildren<TCourseTimer *>();
    QCOMPARE(timers.size(), 1);
    QVERIFY(QMetaObject::invokeMethod(timers.first(), "timerTick"));

    // The test ended out of time, unfinished but not running: the course
    // closes after the test's own box, without one of its own.
    QTRY_COMPARE(fixture().finishedCount, 1);
    QCoreApplication::processEvents();
    QCOMPARE(fixture().finishedCount, 1);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("You have run out of time!"));
    // The join keeps to the course's own attempt, whose entry number is null, and leaves the
    // nested test's attempt out. Entry 1 ends with action 9, and the second entry has no row
    // because it was not started.
    QCOMPARE(fixture().rows(QStringLiteral("select r.ENTRY_NUM, r.ENTRY_ACTION from "
                                           "G_COURSE_RESULT r join G_COURSE_USER u on "
                                           "u.COURSE_USER_NUM = r.COURSE_USER_NUM where "
                                           "u.COURSE_ENTRY_NUM is null")),
             QStringList{"1|9"});
    QVERIFY(fixture().runner->isFinished());
}

// A retry puts the same question again: it uses up one retry and generates nothing new, so
// generated stays at 1 even though the entry has two questions.
void TestCourseRunner::retryOfAWrongAnswerCountsOnce()
{
    const int course = fixture().writeCourse({CourseRunnerFixture::drillEntry(2)});
    QVERIFY(course > 0);
    fixture().drillFixture.session.currentClass()->RETRYWRONG = true;
    TMessageBoxRecorder boxes;
    QVERIFY(fixture().start(course));
    QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
    auto *drill = qobject_cast<SampleDrill *>(const_cast<TDrill *>(intervalTopic->formDrill));
    QVERIFY(drill);
    // Checks the set-up and not the runner: the topic's rules have to allow a retry for the dialog
    // to be due.
    QVERIFY(drill->topicRules.numRetries > 0);
    drill->markText = QStringLiteral("Wrong.");
    bool asked = false;
    // Set before the submit that leads to the dialog. The flag proves that the dialog did come up
    // and was answered.
    onNextModal<TRetryForm>([&asked](TRetryForm *form) {
        asked = true;
        QTest::mouseClick(form->buttons()->button(QDialogButtonBox::Yes), Qt::LeftButton);
    });
    QVERIFY(fixture().submitAnswer());
    QTRY_VERIFY(asked);
    QTRY_VERIFY(fixture().form()->isVisible());
    QCOMPARE(drill->retriesUsed, 1);
    QCOMPARE(drill->generated, 1);
}

void TestCourseRunner::answerWrongly()
{
    // A mark text on the drill makes the submitted answer count as wrong. The drill is reached
    // through the topic's form, so callers wait for the form before they call this.
    auto *drill = qobject_cast<SampleDrill *>(const_cast<TDrill *>(intervalTopic->formDrill));
    QVERIFY(drill);
    drill->markText = QStringLiteral("Wrong.");
}

void TestCourseRunner::chooseAfterDrill(const QString &buttonName,
                                        const std::function<void()> &during)
{
    // The name and the function are captured by value because the handler runs after this function
    // has returned.
    onNextModal<TCourseDrillActionForm>([buttonName, during](TCourseDrillActionForm *form) {
        // Runs while the dialog is still open, so a time-out can be raised between the result and
        // the student's choice.
        if (during)
            during();
        QPushButton *button = form->findChild<QPushButton *>(buttonName);
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    });
}

// The lessons directly before the drill are what is reviewed. Entry 1 is a page that is no lesson,
// put in to mark where the way back from entry 4 has to stop.
void TestCourseRunner::reviewLessonsReturnsToTheFirstLessonOfTheRun()
{
    constexpr int firstLesson = 9101;
    constexpr int secondLesson = 9102;
    // The arg call fills all three places at once: 9101 gives the name Lesson 9101, later compared
    // as the window title, and the file lesson9101.html.
    for (int lesson : {firstLesson, secondLesson})
        QCOMPARE(fixture().seed.exec(QStringLiteral("insert into G_LESSON (LESSON_NUM, "
                                                    "LESSON_NAME, LESSON_FILENAME) values "
                                                    "(%1, 'Lesson %1', 'lesson%1.html')")
                                         .arg(lesson)),
                 QString());
    TTaskResult result;
    // The list is held in memory and does not know rows inserted by SQL, so it is emptied and read
    // again before the course uses the two numbers.
    lessons().clear();
    QVERIFY2(lessons().load(result, fixture().database()), qPrintable(result.fullText()));

    using Fixture = CourseRunnerFixture;
    Fixture::Entry drill = Fixture::drillEntry(1);
    // An assessed drill is followed by the choice dialog that chooseAfterDrill answers.
    drill.assessed = true;
    const int course = fixture().writeCourse({Fixture::displayEntry(QStringLiteral("Intro")),
                                              Fixture::lessonEntry(firstLesson),
                                              Fixture::lessonEntry(secondLesson), drill});
    QVERIFY(course > 0);
    TMessageBoxRecorder boxes;
    QVERIFY(fixture().start(course));
    for (const QString &title : {QStringLiteral("Intro"), QStringLiteral("Lesson 9101"),
                                 QStringLiteral("Lesson 9102")}) {
        QTRY_VERIFY(viewer() && viewer()->isVisible());
        QTRY_COMPARE(viewer()->windowTitle(), title);
        QTest::mouseClick(viewer()->nextButton(), Qt::LeftButton);
    }
    QTRY_COMPARE(fixture().runner->entryNum, 4);
    QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
    // The wrong mark and the dialog's answer both have to be in place before the submit, which
    // leads straight to the dialog.
    answerWrongly();
    chooseAfterDrill(QStringLiteral("btnLessonsReview"));
    QVERIFY(fixture().submitAnswer());

    // The lessons start again at the first of the two, not at the page.
    QTRY_COMPARE(fixture().runner->entryNum, 2);
    QTRY_VERIFY(viewer() && viewer()->isVisible());
    QCOMPARE(viewer()->windowTitle(), QStringLiteral("Lesson 9101"));
    // Entry 2 has a single row because its second attempt is still open. The drill is left with
    // action 2.
    QCOMPARE(fixture().rows(QStringLiteral("select ENTRY_NUM, ENTRY_ACTION from G_COURSE_RESULT "
                                           "order by ENTRY_NUM, ENTRY_ATTEMPT_NUM")),
             QStringList({"1|0", "2|0", "3|0", "4|2"}));
    QCOMPARE(boxes.count(), 0);
}

void TestCourseRunner::timeOutsDuringTheResultChoice_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("lastBox");

    // The entry's time-out yields to the student's choice to repeat it.
    QTest::newRow("entry") << int(TCourseTimer::EntryLevel) << QStringList({"1|1", "1|1"})
                           << QString();
    // The course's does not: the course closes.
    QTest::newRow("course") << int(TCourseTimer::OverallLevel) << QStringList{"1|5"}
                            << QStringLiteral("The course has timed-out, and will now finish.");
}

// Raises a time-out while the choice dialog is open, then presses Repeat. The limits of 60 and 600
// are not ticked down; the expiry is called directly with the level of the data row.
void TestCourseRunner::timeOutsDuringTheResultChoice()
{
    QFETCH(int, level);
    QFETCH(QStringList, results);
    QFETCH(QString, lastBox);

    using Fixture = CourseRunnerFixture;
    Fixture::Entry drill = Fixture::drillEntry(1);
    drill.assessed = true;
    drill.timeLimitSecs = 60;
    const int course = fixture().writeCourse({drill, Fixture::drillEntry(1)}, TCourse::CourseType,
                                             [](TCourse &c) { c.TIME_LIMIT = 600; });
    QVERIFY(course > 0);
    TMessageBoxRecorder boxes;
    QVERIFY(fixture().start(course));
    QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
    answerWrongly();
    // A plain pointer is enough for the lambda, as the fixture keeps this runner until cleanup.
    TCourseRunner *runner = fixture().runner.get();
    chooseAfterDrill(QStringLiteral("btnRepeat"), [runner, level] {
        QVERIFY(QMetaObject::invokeMethod(runner, "countdownExpired", Q_ARG(int, level)));
    });
    QVERIFY(fixture().submitAnswer());

    if (lastBox.isEmpty()) {
        QTRY_COMPARE(fixture().runner->currentEntry->attemptNum, 2);
        QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
        QCOMPARE(fixture().runner->entryNum, 1);
        QCOMPARE(fixture().finishedCount, 0);
        QCOMPARE(boxes.count(), 0);
        // The repeated attempt is still open and has written no row, so one of the two expected
        // rows is dropped before the comparison.
        results.removeLast();
    } else {
        QTRY_COMPARE(fixture().finishedCount, 1);
        QCOMPARE(boxes.last().text, lastBox);
    }
    QCOMPARE(fixture().rows(QStringLiteral("select ENTRY_NUM, ENTRY_ACTION from G_COURSE_RESULT "
                                           "order by ENTRY_NUM, ENTRY_ATTEMPT_NUM")),
             results);
}

// The class with Q_OBJECT stands in a source file, so its moc file has to be included after the
// class.
KORVEL_TEST_MAIN(TestCourseRunner)
#include "tst_courserunner.moc"
