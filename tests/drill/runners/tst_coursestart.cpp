/*
 * Writes courses and hand-made restart data into a fixture's database, starts the course runner on
 * them and checks whether it starts, where it then stands and which texts it reports. Each test
 * function and each data row gets its own fixture from init(), so stored attempts do not carry
 * over into the next case. Refused starts are read from the runner's taskResult, accepted ones
 * from its attempt, entry and timer state. Cases that need earlier attempts write the course first
 * and then pass its number to writeRestartPoint(); the last test gets its restart point by playing
 * and leaving the course.
 */
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "drill/runners/courserunner.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/coursetimer.h"
#include "drill/runners/runnerclock.h"
#include "support/courserunnerfixture.h"
#include "support/messageboxrecorder.h"
#include "support/sampledrillform.h"
#include "support/sampletopic.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

// The start of a course: entry numbering, levels without content, the
// restart point, attempt and time limits, and leaving and resuming.
class TestCourseStart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entryGapsAreRefused_data();
    void entryGapsAreRefused();
    void levelsWithoutContentListTenProblems();
    void restartPointPastTheEntryCountIsRefused();
    void attemptLimit_data();
    void attemptLimit();
    void timeLeft_data();
    void timeLeft();
    void leavingAndStartingAgainResumes();

private:
    CourseRunnerFixture &fixture() { return *m_fixture; }
    // Stores a restart point: attempts 1..attempts, the last one at entry.
    void writeRestartPoint(int courseNum, int attempts, int entryNum, int spentMs);

    // Set only between init() and cleanup(). fixture() dereferences it unchecked, so it can be
    // used only from within a test.
    std::unique_ptr<CourseRunnerFixture> m_fixture;
};

namespace {
TTestGlobal<SampleTopic> startTopic(__FILE__, 201, "V_INTCOM");
// Interval imitation keeps range ends in its level table: a bottom note
// without a top note leaves a level without enough content.
TTestGlobal<SampleTopic> rangeTopic(__FILE__, 208, "V_INTIMI");
// Ties the G_COURSE_USER row to its attempt and result rows. It is fixed, so a second
// writeRestartPoint() in one test would use the same number again.
constexpr int courseUserNum = 500;
} // namespace

void TestCourseStart::init()
{
    // The clock is set before the fixture is built, so the fixture never sees the system time. The
    // day lies after the February dates that writeRestartPoint() stores, which keeps stored
    // attempts in the past.
    TRunnerClock::setTime(QDateTime(QDate(2027, 3, 1), QTime(10, 0), Qt::UTC));
    m_fixture = std::make_unique<CourseRunnerFixture>(startTopic);
    // When a check fails in init(), QTest does not run the test function, so no test works on an
    // invalid fixture.
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
}

void TestCourseStart::cleanup()
{
    // The fixture goes first, while the set time still holds; the system clock comes back once it
    // is gone.
    m_fixture.reset();
    TRunnerClock::useSystemClock();
}

// Writes one user row, then for each attempt one time row and one result per entry up to entryNum:
// 2 attempts up to entry 2 make two time rows and four results. A failed check leaves only this
// helper; the calling test runs on, already marked as failed.
void TestCourseStart::writeRestartPoint(int courseNum, int attempts, int entryNum, int spentMs)
{
    const SeedDatabase &seed = fixture().seed;
    // exec() is expected to give back an empty string. Comparing it with QString() makes QTest
    // print whatever text came back instead.
    QCOMPARE(seed.exec(QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, "
                                      "COURSE_NUM, LAST_ATTEMPT_NUM, LAST_ENTRY_NUM, "
                                      "LAST_ENTRY_ATTEMPT_NUM) values (%1, %2, %3, %4, %5, 1)")
                           .arg(courseUserNum)
                           .arg(fixture().userNum())
                           .arg(courseNum)
                           .arg(attempts)
                           .arg(entryNum)),
             QString());
    // Only the last attempt carries spentMs; earlier ones are stored with 0 ms.
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        // The attempt number is also the day of February, so attempt 2 starts on 2027-02-02. With
        // the fixed 0 in front, the dates work for up to nine attempts.
        QCOMPARE(seed.exec(QStringLiteral("insert into G_COURSE_ATTEMPT_TIME (COURSE_USER_NUM, "
                                          "COURSE_ATTEMPT_NUM, ATTEMPT_STARTED, ATTEMPT_LATEST, "
                                          "TIME_SPENT_MSECS) values (%1, %2, '2027-02-0%2 "
                                          "09:00:00', '2027-02-0%2 09:30:00', %3)")
                               .arg(courseUserNum)
                               .arg(attempt)
                               .arg(attempt == attempts ? spentMs : 0)),
                 QString());
        // Entries before the last get 1 correct of 1 attempted and action 0, the last one 0 of 0
        // and action 3. For entryNum 2 that is entry 1 answered and entry 2 with no question
        // attempted.
        for (int entry = 1; entry <= entryNum; ++entry)
            QCOMPARE(seed.exec(QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, "
                                              "COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, "
                                              "RESULT_DATE, DRILL_CORRECT, DRILL_ATTEMPTED, "
                                              "ENTRY_ACTION) values (%1, %2, %3, 1, "
                                              "'2027-02-0%2 09:10:00', %4, %4, %5)")
                                   .arg(courseUserNum)
                                   .arg(attempt)
                                   .arg(entry)
                                   .arg(entry < entryNum ? 1 : 0)
                                   .arg(entry < entryNum ? 0 : 3)),
                     QString());
    }
}

void TestCourseStart::entryGapsAreRefused_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("found");

    // The position counts from 1 and is the first place whose number differs from it: in 1, 2, 4
    // the third place holds 4.
    QTest::newRow("1, 2, 4") << QList<int>{1, 2, 4} << 3 << 4;
    QTest::newRow("first numbered 2") << QList<int>{2} << 1 << 2;
}

void TestCourseStart::entryGapsAreRefused()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, position);
    QFETCH(int, found);

    QList<CourseRunnerFixture::Entry> entries;
    for (int number : numbers) {
        CourseRunnerFixture::Entry entry = CourseRunnerFixture::displayEntry("Page");
        // The number is set by hand before the course is written, which is how the gap gets into
        // the stored course.
        entry.entryNum = number;
        entries << entry;
    }
    const int course = fixture().writeCourse(entries);
    QVERIFY(course > 0);
    TMessageBoxRecorder boxes;
    QVERIFY(!fixture().start(course));
    const TTaskResult &result = fixture().runner->taskResult;
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    // The doubled word is the message's own "Course" followed by the name of the course, which is
    // "Course" and its number.
    QCOMPARE(result.message(),
             QStringLiteral("Course Course %1 has gaps in the sequence of entries at %2, found %3.")
                 .arg(course)
                 .arg(position)
                 .arg(found));
    // The refusal is reported through the return value and taskResult alone: no box is shown and
    // no finish is counted.
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(fixture().finishedCount, 0);
}

void TestCourseStart::levelsWithoutContentListTenProblems()
{
    const SeedDatabase &seed = fixture().seed;
    QList<CourseRunnerFixture::Entry> entries;
    // Eleven bad levels are one more than the ten problems listed, so the closing line has to
    // appear. Levels run from 2080001 to 2080011, their sequence numbers from 101 to 111.
    for (int i = 1; i <= 11; ++i) {
        const int level = 2080000 + i;
        QCOMPARE(seed.exec(QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, "
                                          "TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) values (%1, 15, "
                                          "208, %2, 'Empty %2')")
                               .arg(level)
                               .arg(100 + i)),
                 QString());
        QCOMPARE(seed.exec(QStringLiteral("insert into V_INTIMI (LEVEL_DEF_NUM, RANGE, "
                                          "RANGE_START) values (%1, 'C', 'N60')")
                               .arg(level)),
                 QString());
        entries << CourseRunnerFixture::drillEntry(1, level);
    }
    const int course = fixture().writeCourse(entries);
    QVERIFY2(course > 0, qPrintable(fixture().errorText()));
    QVERIFY(!fixture().start(course));
    const TTaskResult &result = fixture().runner->taskResult;
    QCOMPARE(result.code(), int(TTaskResult::CannotRun));
    QVERIFY(result.message().startsWith(
        QStringLiteral("Course Course %1 has one or more drills with levels that do not have "
                       "enough content.")
            .arg(course)));
    const QStringList lines = result.detail().split(QLatin1Char('\n'));
    // Ten problem lines and the closing line. The size is checked before at() and last() rely on
    // it.
    QCOMPARE(lines.size(), 11);
    for (int i = 0; i < 10; ++i)
        QVERIFY2(lines.at(i).startsWith(QStringLiteral("Entry %1: ").arg(i + 1)),
                 qPrintable(lines.at(i)));
    QCOMPARE(lines.last(),
             QStringLiteral("Too many problems in the entries, not checking the remainder."));
}

void TestCourseStart::restartPointPastTheEntryCountIsRefused()
{
    const int course = fixture().writeCourse(
        {CourseRunnerFixture::drillEntry(1), CourseRunnerFixture::drillEntry(1)},
        TCourse::CourseType, [](TCourse &c) { c.RESUME = true; });
    QVERIFY(course > 0);
    // Starts from a valid point at entry 2, the last of the course, and then moves both tables to
    // entry 3. Moving them together keeps the user row and the result row in agreement, so it is
    // the number past the count of 2 that gets refused.
    writeRestartPoint(course, 1, 2, 0);
    QCOMPARE(fixture().seed.exec(QStringLiteral("update G_COURSE_USER set LAST_ENTRY_NUM = 3")),
             QString());
    QCOMPARE(fixture().seed.exec(QStringLiteral("update G_COURSE_RESULT set ENTRY_NUM = 3 where "
                                                "ENTRY_NUM = 2")),
             QString());
    QVERIFY(!fixture().start(course, 1));
    const TTaskResult &result = fixture().runner->taskResult;
    QCOMPARE(result.code(), int(TTaskResult::CannotRun));
    QCOMPARE(result.message(),
             QStringLiteral("Course 'Course %1' has changed since your last attempt, and the "
                            "current entry number 3 is invalid.")
                 .arg(course));
}

void TestCourseStart::attemptLimit_data()
{
    // Passed on as the second argument of start(): 0 asks for a new attempt, 1 for going on with
    // the stored one.
    QTest::addColumn<int>("resume");
    QTest::addColumn<bool>("started");

    // RETAKE 2 and two attempts made: no third, but the second goes on.
    QTest::newRow("new attempt") << 0 << false;
    QTest::newRow("resume") << 1 << true;
}

void TestCourseStart::attemptLimit()
{
    QFETCH(int, resume);
    QFETCH(bool, started);

    const int course = fixture().writeCourse(
        {CourseRunnerFixture::drillEntry(1), CourseRunnerFixture::drillEntry(1),
         CourseRunnerFixture::drillEntry(1)},
        TCourse::CourseType, [](TCourse &c) {
            c.RESUME = true;
            c.RETAKE = 2;
        });
    QVERIFY(course > 0);
    // Attempt 2 stands at entry 2 of 3, so the limit is used up while the attempt itself is
    // unfinished.
    writeRestartPoint(course, 2, 2, 0);
    // Resuming shows a message box, as the last test checks, so the recorder has to be in place
    // before start().
    TMessageBoxRecorder boxes;
    QCOMPARE(fixture().start(course, resume), started);
    const TTaskResult &result = fixture().runner->taskResult;
    if (started) {
        QCOMPARE(fixture().runner->attemptNum, 2);
        QCOMPARE(fixture().runner->entryNum, 2);
    } else {
        QCOMPARE(result.code(), int(TTaskResult::CannotRun));
        QCOMPARE(result.message(),
                 QStringLiteral("You have already attempted 'Course %1' the maximum number of "
                                "times!\n\nYou may not repeat it again unless the number of times "
                                "you may take the test is increased, or the results are reset.")
                     .arg(course));
    }
}

void TestCourseStart::timeLeft_data()
{
    QTest::addColumn<int>("spentMs");
    // 599001 ms round up to 600 s and leave 0, while 598999 ms round up to 599 s and leave 1.
    QTest::addColumn<int>("secondsLeft");

    // 600 s: a started second counts as spent.
    QTest::newRow("599 001 ms") << 599001 << 0;
    QTest::newRow("598 999 ms") << 598999 << 1;
}

void TestCourseStart::timeLeft()
{
    QFETCH(int, spentMs);
    QFETCH(int, secondsLeft);

    const int course = fixture().writeCourse(
        {CourseRunnerFixture::drillEntry(1), CourseRunnerFixture::drillEntry(2)},
        TCourse::CourseType, [](TCourse &c) {
            c.RESUME = true;
            c.TIME_LIMIT = 600;
            // Well above the one stored attempt, so a refusal here cannot come from the attempt
            // limit.
            c.RETAKE = 5;
        });
    QVERIFY(course > 0);
    writeRestartPoint(course, 1, 2, spentMs);
    TMessageBoxRecorder boxes;
    const bool started = fixture().start(course, 1);
    // With 0 seconds left the course must not start at all, so one column predicts both the result
    // of start() and the countdown.
    QCOMPARE(started, secondsLeft > 0);
    if (!started) {
        QCOMPARE(fixture().runner->taskResult.message(),
                 QStringLiteral("Course 'Course %1' has run out of time.").arg(course));
        return;
    }
    // Ends the test before the next line would dereference a null timer.
    QVERIFY(fixture().runner->timer());
    QCOMPARE(fixture().runner->timer()->overallCountdown().remainingSeconds, secondsLeft);
}

void TestCourseStart::leavingAndStartingAgainResumes()
{
    using Fixture = CourseRunnerFixture;
    const int course = fixture().writeCourse(
        {Fixture::drillEntry(1), Fixture::drillEntry(1), Fixture::drillEntry(3),
         Fixture::drillEntry(1)},
        TCourse::CourseType, [](TCourse &c) {
            c.RESUME = true;
            c.RETAKE = 3;
        });
    QVERIFY(course > 0);
    TMessageBoxRecorder boxes;
    QVERIFY(fixture().start(course));
    QVERIFY(fixture().submitAnswer());
    QVERIFY(fixture().submitAnswer());
    QTRY_COMPARE(fixture().runner->entryNum, 3);
    // Answers one of the three questions of entry 3, which leaves the 2 named in the resume text.
    QVERIFY(fixture().submitAnswer());
    // Gives the attempt some time to store before it is left; the last check looks for it in
    // priorTimeMs.
    TRunnerClock::advance(4000);
    QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
    fixture().form()->close();
    QTRY_COMPARE(fixture().finishedCount, 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("You have exited the course before completing it, and you can "
                            "resume from where you left off at a later date."));

    // The new runner works on the same fixture and so finds what the first one stored. The
    // recorder stays in place too, so last() now means the box shown on resuming.
    fixture().newRunner();
    QVERIFY2(fixture().start(course, 1), qPrintable(fixture().runner->taskResult.fullText()));
    QCOMPARE(fixture().runner->attemptNum, 1);
    QCOMPARE(fixture().runner->entryNum, 3);
    QCOMPARE(fixture().runner->currentEntry->score.attempted, 1);
    QCOMPARE(fixture().runner->currentEntry->score.drillQuestions, 3);
    QCOMPARE(boxes.last().caption, QStringLiteral("Course"));
    QCOMPARE(boxes.last().text,
             QStringLiteral("You are resuming at Interval Comparison (part 3 of 4) and have 2 "
                            "questions to attempt."));
    QVERIFY(fixture().runner->priorTimeMs > 0);
}

// The .moc include that follows is needed because a class with Q_OBJECT is declared in this source
// file.
KORVEL_TEST_MAIN(TestCourseStart)
#include "tst_coursestart.moc"
