/*
 * Tests how TCourseRunnerState writes a course run to the database and finds the restart point
 * again. For every test row, init makes a new seed database, a user, a session and a fixed clock,
 * and cleanup takes them down. makeState saves a course and builds a state over it, startEntry
 * puts the state at an entry, and the test then calls writeResults or loadUserRestart. Rows are
 * checked with plain SQL and not through the classes under test. Time moves when a test advances
 * the clock, so stored times can be compared exactly.
 */
#include "core/base/taskresult.h"
#include "data/content/lesson.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/ltitask.h"
#include "data/session/user.h"
#include "data/topics/topic.h"
#include "drill/runners/courserunnerbase.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/courserunnerstate.h"
#include "drill/runners/runnerclock.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <limits>
#include <memory>

namespace {

// A session over the test's seed copy with one logged-in user.
class SeedSession : public TAppSession
{
public:
    // QSqlDatabase is a handle, so this copy shares the seed's connection and does not open
    // another. The session must therefore be released before the seed database, as cleanup does.
    SeedSession(QSqlDatabase database, int userNum)
        : TAppSession(false), m_database(database), m_user(new TUser)
    {
        // The number must be that of the G_USER row inserted by init, because results are stored
        // under it and the user's first result time is read back from that row.
        m_user->USER_NUM = userNum;
    }

    // Returns the member by reference, so the code under test and the checks work on the same
    // connection.
    QSqlDatabase &database() override { return m_database; }
    QSharedPointer<TUser> currentUser() const override { return m_user; }

private:
    QSqlDatabase m_database;
    QSharedPointer<TUser> m_user;
};

class StateUnderTest : public TCourseRunnerState
{
public:
    StateUnderTest(TAppSession *session, TLtiTask *ltiTask)
        : TCourseRunnerState(session, ltiTask, true, nullptr)
    {
    }
    // Empty because the tests call the state's methods directly and show no entry window.
    void activateEntryWindow() override {}
};

// The nested run of a test entry.
class NestedRun : public TCourseRunnerBase
{
public:
    // The anchor is a widget of the test object, which outlives the nested run.
    NestedRun(TAppSession *session, QWidget *anchor)
        : TCourseRunnerBase(session, nullptr, anchor, nullptr, false)
    {
    }
    void activateEntryWindow() override {}
};

// The defaults let a test name just what matters: {LessonEntry} sets the type and
// {LevelDrillEntry, 4} also the question count. Entries without a drill part ignore the count.
struct EntryPlan
{
    int type = LevelDrillEntry;
    int questions = 5;
    // In seconds, with 0 for no limit. A limit makes writeResults store even an unanswered drill.
    int timeLimitSecs = 0;
};

const int studentNum = 5;
// The expected times are computed from this moment, as in clockStart.addMSecs(120000) for a run of
// two minutes.
const QDateTime clockStart(QDate(2026, 3, 2), QTime(9, 0, 0));

} // namespace

// Qt Test runs init and cleanup around every data row, not just around every function. No row
// therefore sees the results of another, and course user number 900 can be inserted again and
// again.
class TestCourseRunnerState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writeResults_data();
    void writeResults();
    void courseUserOwnerColumns_data();
    void courseUserOwnerColumns();
    void rowsTakeTheirTimesFromTheClock();
    void testEntryUpdatesItsOwnRow();
    void runTimeLimits_data();
    void runTimeLimits();
    void restartPointRestoresTheAttempt();
    void restartPointEdges_data();
    void restartPointEdges();
    void resultQuestionsOutOfSequence();
    void restoredPlansOfLevelDrillsArePadded();
    void planLengthMustMatchTheDrill();
    void ltiRestart_data();
    void ltiRestart();
    void staleLtiRowsGoBeforeTheFirstWrite();
    void ltiRowWrittenOncePerRun();
    void attemptStatus_data();
    void attemptStatus();
    void entryTreeItems();

private:
    // Valid between init and cleanup, while m_seed exists.
    QSqlDatabase database() const { return m_seed->database(); }
    // A course or test saved through the course records, with one entry
    // per plan, and a state over it.
    std::unique_ptr<StateUnderTest> makeState(int courseType, const QList<EntryPlan> &plans,
                                              int timeLimit = 0, TLtiTask *ltiTask = nullptr);
    void loadCourse(StateUnderTest &state, int courseNum);
    // Entry numbers start at 1, like those in the database.
    void startEntry(StateUnderTest &state, int number, int entryAttempt = 1);
    QStringList rows(const QString &sql) const { return queryRows(database(), sql); }
    int count(const QString &table) const;
    // QCOMPARE returns from this helper when it fails, not from the calling test. The failure is
    // recorded, and the caller runs on.
    void exec(const QString &sql) const { QCOMPARE(m_seed->exec(sql), QString()); }
    // The statement with {user} and {course} filled in.
    QString withNumbers(QString sql, const StateUnderTest &state) const
    {
        // Data rows are written before the course exists, so they cannot know its number. The
        // placeholders are filled in once makeState has assigned one.
        return sql.replace(QLatin1String("{user}"), QString::number(m_userNum))
            .replace(QLatin1String("{course}"), QString::number(state.course->COURSE_NUM));
    }

    // Declared before m_session, so that it is also destroyed after it if cleanup has not released
    // the two.
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<SeedSession> m_session;
    TTaskResult m_result;
    int m_userNum = 0;
    // A level from the seed data that all level drills of a test share.
    int m_levelDefNum = 0;
    // Number for the next course that makeState creates. It lets one test save several courses
    // without asking the database each time.
    int m_nextCourseNum = 0;
    QWidget m_anchor;
};

void TestCourseRunnerState::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The result object is a member, so a message left over from the previous test has to be
    // cleared.
    m_result.clear();
    m_userNum = studentNum;
    // TAppSession here takes its user from memory, but the first result time is written to the
    // user's row, so that row must exist.
    exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (%1, 'student')")
             .arg(m_userNum));
    m_session = std::make_unique<SeedSession>(database(), m_userNum);
    // Any level with a syllabus will do. Ordering by number makes the choice the same in every
    // run.
    const QStringList levels = queryColumn(database(), "select first 1 LEVEL_DEF_NUM from "
                                                       "G_LEVEL where SYLLABUS_NUM is not null "
                                                       "order by 1");
    QCOMPARE(levels.size(), 1);
    m_levelDefNum = levels.first().toInt();
    // Asked once per test. Later numbers come from counting up in makeState.
    m_nextCourseNum = TCourse::newCourseNumber(m_result, database());
    QVERIFY(m_nextCourseNum > 0);
    // From here on the runner clock stands still until a test advances it.
    TRunnerClock::setTime(clockStart);
}

void TestCourseRunnerState::cleanup()
{
    // The clock is static and shared by the whole process, so it must not stay fixed after the
    // test.
    TRunnerClock::useSystemClock();
    // Nested runs go from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The session goes first, because its handle refers to the connection that belongs to the seed
    // database.
    m_session.reset();
    m_seed.reset();
}

// Builds the course in memory, saves it with its entries and appends one runner entry for each.
// The ltiTask is passed on as a pointer, so it must outlive the state. A time limit of 0 leaves
// the course untimed.
std::unique_ptr<StateUnderTest> TestCourseRunnerState::makeState(int courseType,
                                                                 const QList<EntryPlan> &plans,
                                                                 int timeLimit, TLtiTask *ltiTask)
{
    auto state = std::make_unique<StateUnderTest>(m_session.get(), ltiTask);
    // The state brings its own empty course, which is filled in here and not replaced.
    TCourse *course = state->course;
    course->COURSE_NUM = m_nextCourseNum++;
    course->COURSE_TYPE = courseType;
    course->COURSE_NAME = QStringLiteral("Course %1").arg(course->COURSE_NUM);
    course->TIME_LIMIT = timeLimit;
    course->isNew = true;
    // The entries are allocated below with new. Owning them, the list deletes them together with
    // the course.
    course->entries.setOwns(true);
    int number = 0;
    for (const EntryPlan &plan : plans) {
        auto *entry = new TCourseEntry;
        entry->COURSE_NUM = course->COURSE_NUM;
        // Counts from 1, so entry n of the plan list has ENTRY_NUM n + 1 and is found with
        // entryAt(n + 1).
        entry->ENTRY_NUM = ++number;
        entry->setEntryType(plan.type);
        entry->ENTRY_TITLE = QStringLiteral("Entry %1").arg(number);
        entry->TIME_LIMIT_SECS = plan.timeLimitSecs;
        entry->isNew = true;
        // drill() gives null for types without a drill part, such as lessons and test entries.
        if (TCourseEntryDrill *part = entry->drill()) {
            part->COURSE_NUM = course->COURSE_NUM;
            part->ENTRY_NUM = number;
            part->QUESTIONS = plan.questions;
            part->isNew = true;
            // Library drills take their questions from their own list, so they get no level
            // number.
            if (plan.type == LevelDrillEntry)
                part->LEVEL_DEF_NUM = m_levelDefNum;
        }
        course->entries.append(entry);
    }
    // The course and its entries are saved in one transaction, so a half-saved course is not
    // committed.
    TDbTransaction transaction(database());
    TSqlQuery query(database());
    // The course is saved before the entries that carry its number. After a failure the && skips
    // the remaining saves and the commit, so m_result keeps the first error.
    bool saved = course->save(m_result, query);
    for (TCourseEntry *entry : course->entries)
        saved = saved && entry->save(m_result, query);
    saved = saved && transaction.commit(m_result);
    // A warning and not QVERIFY, because that macro returns without a value and cannot be used in
    // a function that returns one. The test fails later, at its own checks.
    if (!saved)
        qWarning("course not saved: %s", qPrintable(m_result.fullText()));
    // One runner entry per course entry in the same order, so that positions in the two lists
    // agree. The reset gives each a fresh score.
    for (TCourseEntry *entry : course->entries) {
        auto *runnerEntry = new TCourseRunnerEntry(entry);
        runnerEntry->resetScore();
        state->entries.append(runnerEntry);
    }
    // Kept apart from the list's own size, so it has to be set whenever entries are appended by
    // hand.
    state->entryCount = state->entries.count();
    return state;
}

// Call it after attemptNum is set and before any writeResults. It moves the state to the entry and
// notes the start time, from which the time spent is measured.
void TestCourseRunnerState::startEntry(StateUnderTest &state, int number, int entryAttempt)
{
    state.entryNum = number;
    state.entryAttemptNum = entryAttempt;
    state.currentEntry = state.entryAt(number);
    // The attempt number is kept in the state and in the entry, and both must agree.
    state.currentEntry->attemptNum = entryAttempt;
    // Comes last because it stamps the current entry, which has to be set by then. Advancing the
    // clock before this call would not count as time in the entry.
    state.markEntryStarted();
}

// An empty query result counts as 0.
int TestCourseRunnerState::count(const QString &table) const
{
    return queryColumn(database(), QStringLiteral("select count(*) from %1").arg(table))
        .value(0)
        .toInt();
}

// resultRows is expected in three tables alike: the result, the course user and the attempt time
// are written together or not at all. questionRows holds sequence and question number, with NULL
// spelled out.
void TestCourseRunnerState::writeResults_data()
{
    QTest::addColumn<int>("entryType");
    QTest::addColumn<int>("attempted");
    QTest::addColumn<int>("courseTimeLimit");
    QTest::addColumn<int>("entryTimeLimit");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QList<int>>("plan");
    QTest::addColumn<int>("resultRows");
    QTest::addColumn<QStringList>("questionRows");

    const QList<int> noPlan;
    QTest::newRow("preview writes nothing")
        << int(LevelDrillEntry) << 3 << 0 << 0 << true << noPlan << 0 << QStringList();
    // An unanswered drill is normally not worth a row, and no course user or time row is written
    // for it either.
    QTest::newRow("unanswered drill without time limits")
        << int(LevelDrillEntry) << 0 << 0 << 0 << false << noPlan << 0 << QStringList();
    // In a timed course the time used has to survive a restart, so the row is written with no
    // answers.
    QTest::newRow("unanswered drill in a timed course")
        << int(LevelDrillEntry) << 0 << 600 << 0 << false << noPlan << 1 << QStringList();
    QTest::newRow("unanswered drill with an entry time limit")
        << int(LevelDrillEntry) << 0 << 0 << 60 << false << noPlan << 1 << QStringList();
    QTest::newRow("lesson") << int(LessonEntry) << 0 << 0 << 0 << false << noPlan << 1
                            << QStringList();
    // Zeros after the last library number are dropped, so positions 4 and 5 give no rows. The zero
    // at position 2 is stored as NULL, because the sequence must run on without a gap to the 7 at
    // position 3.
    QTest::newRow("plan [12, 0, 7, 0, 0]")
        << int(LibraryDrillEntry) << 5 << 0 << 0 << false << QList<int>{12, 0, 7, 0, 0} << 1
        << QStringList{"1|12", "2|NULL", "3|7"};
    // With no library number in the plan, all of it counts as trailing zeros and no question row
    // is written.
    QTest::newRow("plan of zeros") << int(LevelDrillEntry) << 5 << 0 << 0 << false
                                   << QList<int>{0, 0, 0, 0, 0} << 1 << QStringList();
}

void TestCourseRunnerState::writeResults()
{
    QFETCH(int, entryType);
    QFETCH(int, attempted);
    QFETCH(int, courseTimeLimit);
    QFETCH(int, entryTimeLimit);
    QFETCH(bool, preview);
    QFETCH(QList<int>, plan);
    QFETCH(int, resultRows);
    QFETCH(QStringList, questionRows);

    // One entry of five questions. Its type and both time limits come from the row.
    auto state = makeState(TCourse::CourseType, {{entryType, 5, entryTimeLimit}}, courseTimeLimit);
    state->previewMode = preview;
    state->attemptNum = 1;
    startEntry(*state, 1);
    state->currentEntry->score.attempted = attempted;
    state->currentEntry->questionNumbers = plan;

    QVERIFY2(state->writeResults(0), qPrintable(state->taskResult.fullText()));
    // The argument of writeResults becomes the entry's end reason, here 0.
    QCOMPARE(state->currentEntry->endReason, 0);
    QCOMPARE(count("G_COURSE_RESULT"), resultRows);
    QCOMPARE(count("G_COURSE_USER"), resultRows);
    QCOMPARE(count("G_COURSE_ATTEMPT_TIME"), resultRows);
    // The cast and coalesce turn NULL into the text NULL, so that it cannot be mistaken for a 0 or
    // an empty value.
    QCOMPARE(rows("select DRILL_QUESTION_NUM, coalesce(cast(QUESTION_NUM as varchar(10)), "
                  "'NULL') from G_COURSE_RESULT_QUESTION order by 1"),
             questionRows);
}

// The owners column lists COURSE_NUM, COURSE_ENTRY_NUM and TEST_NUM. The word own stands for the
// number of the saved course, which is not known until the test runs.
void TestCourseRunnerState::courseUserOwnerColumns_data()
{
    QTest::addColumn<int>("courseType");
    QTest::addColumn<int>("parentCourseNum");
    QTest::addColumn<QString>("owners");
    QTest::addColumn<bool>("recordsActivity");

    QTest::newRow("course") << int(TCourse::CourseType) << 0 << "own|NULL|NULL" << true;
    QTest::newRow("stand-alone test") << int(TCourse::TestType) << 0 << "NULL|NULL|own" << true;
    // A test started from entry 3 of course 77 is filed under that course and entry, with its own
    // number as the test.
    QTest::newRow("test of a course entry")
        << int(TCourse::TestType) << 77 << "77|3|own" << false;
}

void TestCourseRunnerState::courseUserOwnerColumns()
{
    QFETCH(int, courseType);
    QFETCH(int, parentCourseNum);
    QFETCH(QString, owners);
    QFETCH(bool, recordsActivity);

    auto state = makeState(courseType, {{LevelDrillEntry, 2, 0}});
    // Course 77 has to exist as a row, because the course user row written below refers to it.
    if (parentCourseNum > 0)
        exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                            "values (%1, 0, 1, 'Warm-up')")
                 .arg(parentCourseNum));
    state->parentCourseNum = parentCourseNum;
    state->parentEntryNum = parentCourseNum > 0 ? 3 : 0;
    state->attemptNum = 1;
    startEntry(*state, 1);
    state->currentEntry->score.attempted = 1;
    QVERIFY2(state->writeResults(0), qPrintable(state->taskResult.fullText()));

    const QString own = QString::number(state->course->COURSE_NUM);
    QCOMPARE(rows("select coalesce(cast(COURSE_NUM as varchar(10)), 'NULL'), "
                  "coalesce(cast(COURSE_ENTRY_NUM as varchar(10)), 'NULL'), "
                  "coalesce(cast(TEST_NUM as varchar(10)), 'NULL') from G_COURSE_USER"),
             QStringList{QString(owners).replace(QLatin1String("own"), own)});
    // A test inside a course records no activity of its own, so the number stays 0. A course or a
    // stand-alone test records its own number.
    QCOMPARE(state->recordedActivityNum, recordsActivity ? state->course->COURSE_NUM : 0);
    QVERIFY(state->courseUserNum > 0);
    // There is exactly one row, and the state remembers the number under which it was stored.
    QCOMPARE(rows("select COURSE_USER_NUM, USER_NUM from G_COURSE_USER"),
             QStringList{QStringLiteral("%1|%2").arg(state->courseUserNum).arg(m_userNum)});
}

// Two entries are written 90 and 30 seconds after their starts. The result rows hold the time of
// each entry, and the attempt row holds the sum.
void TestCourseRunnerState::rowsTakeTheirTimesFromTheClock()
{
    auto state = makeState(TCourse::CourseType, {{LessonEntry}, {LevelDrillEntry, 4}});
    state->attemptNum = 1;
    startEntry(*state, 1);
    TRunnerClock::advance(90000);
    QVERIFY2(state->writeResults(0), qPrintable(state->taskResult.fullText()));
    // Taken before the clock moves again. It is the result time of entry 1 and at the same time
    // the start of entry 2.
    const QDateTime firstWrite = TRunnerClock::now();

    startEntry(*state, 2);
    TRunnerClock::advance(30000);
    // The values are chosen to differ, so that two columns swapped in the statement would show. 6
    // correct and 2 incorrect make up the 8 expected.
    TDrillScore &score = state->currentEntry->score;
    score.attempted = 4;
    score.correct = 3;
    score.complexExpected = 8;
    score.complexCorrect = 6;
    score.complexIncorrect = 2;
    QVERIFY2(state->writeResults(3), qPrintable(state->taskResult.fullText()));

    // The last column is the argument given to writeResults, 0 for the lesson and 3 for the drill.
    QCOMPARE(rows("select ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_CORRECT, DRILL_ATTEMPTED, "
                  "COMPLEX_EXPECTED, COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS, "
                  "ENTRY_ACTION from G_COURSE_RESULT order by ENTRY_NUM"),
             (QStringList{"1|1|0|0|0|0|0|90000|0", "2|1|3|4|8|6|2|30000|3"}));
    QSqlQuery query(database());
    QVERIFY(query.exec("select RESULT_DATE, ENTRY_ATTEMPT_STARTED from G_COURSE_RESULT "
                       "order by ENTRY_NUM"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toDateTime(), firstWrite);
    QCOMPARE(query.value(1).toDateTime(), clockStart);
    QVERIFY(query.next());
    // 90000 + 30000 = 120000 ms after the start.
    QCOMPARE(query.value(0).toDateTime(), clockStart.addMSecs(120000));
    QCOMPARE(query.value(1).toDateTime(), firstWrite);

    // The second write must extend the existing attempt row: the start stays, the latest time
    // moves and the time spent grows to the full 120000 ms.
    QVERIFY(query.exec("select ATTEMPT_STARTED, ATTEMPT_LATEST, TIME_SPENT_MSECS, "
                       "COURSE_ATTEMPT_NUM from G_COURSE_ATTEMPT_TIME"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toDateTime(), clockStart);
    QCOMPARE(query.value(1).toDateTime(), clockStart.addMSecs(120000));
    QCOMPARE(query.value(2).toInt(), 120000);
    QCOMPARE(query.value(3).toInt(), 1);
    // A second row would mean that the later write had inserted instead of updated.
    QVERIFY(!query.next());
    // Attempt 1, entry 2, entry attempt 1: the course user row follows the latest write.
    QCOMPARE(rows("select LAST_ATTEMPT_NUM, LAST_ENTRY_NUM, LAST_ENTRY_ATTEMPT_NUM from "
                  "G_COURSE_USER"),
             QStringList{"1|2|1"});

    // The user's first result time is the first write's and stays.
    QVERIFY(query.exec(QStringLiteral("select FIRST_RESULT_TIME from G_USER where USER_NUM = %1")
                           .arg(m_userNum)));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toDateTime(), firstWrite);
}

// Calls writeResults three times for one attempt of a test entry: with nothing answered, after the
// first answers, and with the result. The last two calls must share one row.
void TestCourseRunnerState::testEntryUpdatesItsOwnRow()
{
    auto state = makeState(TCourse::CourseType, {{TestEntry}});
    state->attemptNum = 1;
    startEntry(*state, 1);
    auto *nested = new NestedRun(m_session.get(), &m_anchor);
    state->currentEntry->testRunner = nested;
    auto *nestedEntry = new TCourseEntry;
    nestedEntry->setEntryType(LevelDrillEntry);
    // The nested drill has to be in the nested course as well as in the run's entry list, with
    // entryCount to match.
    nested->course->entries.append(nestedEntry);
    nested->entries.append(new TCourseRunnerEntry(nestedEntry));
    nested->entryCount = 1;

    // Nothing answered in the test: no row.
    QVERIFY(state->writeResults(0));
    QCOMPARE(count("G_COURSE_RESULT"), 0);

    // Two questions answered inside the test, while the outer entry counts the test as one
    // attempted question.
    nested->entries.at(0)->score.attempted = 2;
    state->currentEntry->score.attempted = 1;
    QVERIFY2(state->writeResults(0), qPrintable(state->taskResult.fullText()));
    TRunnerClock::advance(5000);
    // Five seconds later the same entry attempt is written again. The single row must then show 1
    // correct, action 4 and 5000 ms.
    state->currentEntry->score.correct = 1;
    QVERIFY2(state->writeResults(4), qPrintable(state->taskResult.fullText()));
    QCOMPARE(rows("select ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_CORRECT, DRILL_ATTEMPTED, "
                  "ENTRY_ACTION, TIME_SPENT_MSECS from G_COURSE_RESULT"),
             QStringList{"1|1|1|1|4|5000"});
}

// Times are counted in 64 bits but stored as 32-bit integers, so values outside that range are cut
// to the nearest end.
void TestCourseRunnerState::runTimeLimits_data()
{
    QTest::addColumn<qint64>("runMsecs");
    QTest::addColumn<int>("stored");

    QTest::newRow("one minute") << qint64(60000) << 60000;
    // A run that seems to end before it began has to be stored as 0 and not as a negative time.
    QTest::newRow("clock set back") << qint64(-5000) << 0;
    QTest::newRow("largest count") << qint64(std::numeric_limits<int>::max())
                                   << std::numeric_limits<int>::max();
    // The cast comes before the addition, so the sum is formed in 64 bits and cannot overflow. The
    // stored value stops at 2147483647.
    QTest::newRow("beyond 32 bits") << qint64(std::numeric_limits<int>::max()) + 1000
                                    << std::numeric_limits<int>::max();
}

void TestCourseRunnerState::runTimeLimits()
{
    QFETCH(qint64, runMsecs);
    QFETCH(int, stored);

    auto state = makeState(TCourse::CourseType, {{LessonEntry}});
    state->attemptNum = 1;
    startEntry(*state, 1);
    TRunnerClock::advance(runMsecs);
    QVERIFY2(state->writeResults(0), qPrintable(state->taskResult.fullText()));
    // The attempt row and the result row are limited separately, so both are checked.
    QCOMPARE(queryColumn(database(), "select TIME_SPENT_MSECS from G_COURSE_ATTEMPT_TIME"),
             QStringList{QString::number(stored)});
    QCOMPARE(queryColumn(database(), "select TIME_SPENT_MSECS from G_COURSE_RESULT"),
             QStringList{QString::number(stored)});
}

// The first run spends 10 seconds on a lesson and 20 on a drill that it leaves after two of three
// questions. A second state over the same course must then find the same place, score, times and
// plan.
void TestCourseRunnerState::restartPointRestoresTheAttempt()
{
    const QList<EntryPlan> plans{{LessonEntry}, {LibraryDrillEntry, 3}, {LevelDrillEntry, 4}};
    auto first = makeState(TCourse::CourseType, plans);
    const int courseNum = first->course->COURSE_NUM;
    first->attemptNum = 1;
    startEntry(*first, 1);
    TRunnerClock::advance(10000);
    QVERIFY(first->writeResults(0));
    startEntry(*first, 2);
    TRunnerClock::advance(20000);
    first->currentEntry->questionNumbers = {31, 32, 33};
    first->currentEntry->score.attempted = 2;
    first->currentEntry->score.correct = 1;
    first->currentEntry->score.complexCorrect = 1;
    first->currentEntry->score.complexIncorrect = 1;
    // End reason 3 is stored with the drill and expected back below.
    QVERIFY2(first->writeResults(3), qPrintable(first->taskResult.fullText()));

    // A later run of the same course by the same user.
    auto second = makeState(TCourse::CourseType, {});
    // Moves the saved course from the first state to the second. The first gets a new empty course
    // in exchange, so that each state still has one of its own and none is shared.
    delete second->course;
    second->course = first->course;
    first->course = new TCourse;
    for (TCourseEntry *entry : second->course->entries) {
        auto *runnerEntry = new TCourseRunnerEntry(entry);
        runnerEntry->resetScore();
        second->entries.append(runnerEntry);
    }
    second->entryCount = 3;
    // Different from the stored {31, 32, 33}, so the check on the stored plan cannot pass by
    // accident. It has three numbers because loadUserRestart refuses a plan whose length differs
    // from the drill's question count.
    second->entryAt(2)->questionNumbers = {40, 41, 42};
    QVERIFY2(second->loadUserRestart(), qPrintable(second->taskResult.fullText()));
    QCOMPARE(second->course->COURSE_NUM, courseNum);
    QCOMPARE(second->attemptNum, 1);
    QCOMPARE(second->attemptsUsed, 1);
    // Attempt 1 can be resumed, while a new attempt would get number 2.
    QCOMPARE(second->nextAttemptNum, 2);
    QCOMPARE(second->entryNum, 2);
    QCOMPARE(second->entryAttemptNum, 1);
    QCOMPARE(second->furthestEntryNum, 2);
    // 10000 ms for the lesson and 20000 ms for the drill.
    QCOMPARE(second->priorTimeMs, 30000);
    const TCourseRunnerEntry *drill = second->entryAt(2);
    QCOMPARE(drill->score.attempted, 2);
    // Two questions were asked so far, while drillQuestions below keeps the full length of three.
    QCOMPARE(drill->score.questions, 2);
    QCOMPARE(drill->score.correct, 1);
    QCOMPARE(drill->score.complexIncorrect, 1);
    QCOMPARE(drill->score.drillQuestions, 3);
    QCOMPARE(drill->timeSpentMs, 20000);
    QCOMPARE(drill->endReason, 3);
    // The drill began when the lesson was written, ten seconds after the clock's start.
    QCOMPARE(drill->attemptStarted, clockStart.addMSecs(10000));
    QCOMPARE(drill->storedQuestionNumbers, (QList<int>{31, 32, 33}));
    QCOMPARE(second->entryAt(1)->timeSpentMs, 10000);

    // Reading the restart point again gives the same plan, not a longer one.
    QVERIFY(second->loadUserRestart());
    QCOMPARE(second->entryAt(2)->storedQuestionNumbers, (QList<int>{31, 32, 33}));
}

// In the G_COURSE_USER rows the last three values are the latest attempt, entry and entry attempt.
// The inserts are run in the order given.
void TestCourseRunnerState::restartPointEdges_data()
{
    QTest::addColumn<QStringList>("rowsBefore");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<int>("entryTwoTime");

    // Expected: attemptNum, attemptsUsed, nextAttemptNum, entryNum,
    // furthestEntryNum, priorTimeMs, entry 2's attempt and action.
    QTest::newRow("no course user") << QStringList() << QList<int>{0, 0, 1, 1, 1, 0, 0, 0} << 0;
    QTest::newRow("attempt 3 over two runs")
        << QStringList{"insert into G_COURSE_USER values (900, {user}, {course}, null, null, 3, 1, 1)",
                       "insert into G_COURSE_ATTEMPT_TIME values (900, 3, '2026-01-01 10:00', "
                       "'2026-01-01 10:01', 1500)",
                       "insert into G_COURSE_ATTEMPT_TIME values (900, 3, '2026-01-02 10:00', "
                       "'2026-01-02 10:01', 2500)",
                       "insert into G_COURSE_ATTEMPT_TIME values (900, 2, '2026-01-01 09:00', "
                       "'2026-01-01 09:01', 7000)"}
        << QList<int>{3, 3, 4, 1, 1, 4000, 0, 0} << 0;
    // A course user without time rows is valid and gives a prior time of 0.
    QTest::newRow("no time rows")
        << QStringList{"insert into G_COURSE_USER values (900, {user}, {course}, null, null, 1, 1, 1)"}
        << QList<int>{1, 1, 2, 1, 1, 0, 0, 0} << 0;
    // The course has entries 1 to 3. Result rows for entries 0 and 4 must neither cause an error
    // nor move the furthest entry.
    QTest::newRow("rows outside the entries are skipped")
        << QStringList{"insert into G_COURSE_USER values (900, {user}, {course}, null, null, 1, 1, 1)",
                       "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                       "ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED) values (900, 1, 0, 1, 5)",
                       "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                       "ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED) values (900, 1, 4, 1, 5)"}
        << QList<int>{1, 1, 2, 1, 1, 0, 0, 0} << 0;
    // Entry 2 was tried twice. Its times add up to 300 + 700 = 1000 ms, while the attempt number
    // and the action come from attempt 2. That attempt is inserted first, so the outcome must not
    // depend on the order of insertion.
    QTest::newRow("latest entry attempt with both times")
        << QStringList{"insert into G_COURSE_USER values (900, {user}, {course}, null, null, 1, 2, 2)",
                       "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                       "ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED, TIME_SPENT_MSECS, "
                       "ENTRY_ACTION) values (900, 1, 2, 2, 3, 700, 1)",
                       "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                       "ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED, TIME_SPENT_MSECS, "
                       "ENTRY_ACTION) values (900, 1, 2, 1, 4, 300, 0)"}
        << QList<int>{1, 1, 2, 2, 2, 0, 2, 1} << 1000;
    // Entry 3 has no answers but ended with action 6, so the furthest entry is 3 although the
    // course user row still names entry 1.
    QTest::newRow("timed-out entry counts as reached")
        << QStringList{"insert into G_COURSE_USER values (900, {user}, {course}, null, null, 1, 1, 1)",
                       "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                       "ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED, ENTRY_ACTION) values "
                       "(900, 1, 3, 1, 0, 6)"}
        << QList<int>{1, 1, 2, 1, 3, 0, 0, 0} << 0;
}

void TestCourseRunnerState::restartPointEdges()
{
    QFETCH(QStringList, rowsBefore);
    QFETCH(QList<int>, expected);
    QFETCH(int, entryTwoTime);

    auto state = makeState(TCourse::CourseType,
                           {{LessonEntry}, {LevelDrillEntry, 4}, {LevelDrillEntry, 4}});
    // Run after makeState, because the statements need the number of the saved course.
    for (const QString &sql : rowsBefore)
        exec(withNumbers(sql, *state));
    QVERIFY2(state->loadUserRestart(), qPrintable(state->taskResult.fullText()));
    // The values must stand in the same order as in the expected column.
    const QList<int> actual{state->attemptNum,       state->attemptsUsed,
                            state->nextAttemptNum,   state->entryNum,
                            state->furthestEntryNum, state->priorTimeMs,
                            state->entryAt(2)->attemptNum, state->entryAt(2)->endReason};
    QCOMPARE(actual, expected);
    QCOMPARE(state->entryAt(2)->timeSpentMs, entryTwoTime);
}

// Stored questions must be numbered 1, 2, 3 and so on without a gap. Otherwise a plan rebuilt from
// them would put questions at the wrong positions.
void TestCourseRunnerState::resultQuestionsOutOfSequence()
{
    auto state = makeState(TCourse::CourseType, {{LibraryDrillEntry, 4}});
    // Four numbers for four questions, so that the length check passes and the sequence check is
    // reached.
    state->entryAt(1)->questionNumbers = {5, 6, 7, 8};
    exec(withNumbers("insert into G_COURSE_USER values (900, {user}, {course}, null, null, 1, 1, "
                     "1)",
                     *state));
    exec("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, "
         "ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED) values (900, 1, 1, 1, 3)");
    // Sequence 3 is left out. After 1 and 2 the reader expects 3 but meets 4, and its message must
    // name both numbers.
    for (int sequence : {1, 2, 4})
        exec(QStringLiteral("insert into G_COURSE_RESULT_QUESTION values (900, 1, 1, 1, %1, %2)")
                 .arg(sequence)
                 .arg(sequence + 4));
    QVERIFY(!state->loadUserRestart());
    QCOMPARE(state->taskResult.code(), int(TTaskResult::GeneralError));
    QCOMPARE(state->taskResult.message(),
             QString("loadUserRestart: Unexpected sequence 4 in result questions, expected 3."));
    QVERIFY(state->taskResult.detail().isEmpty());
}

// writeResults does not store trailing zeros, so a level drill's plan can come back shorter than
// it was. It is filled up with zeros to the length of the drill, while a library drill's plan
// stays as it was stored.
void TestCourseRunnerState::restoredPlansOfLevelDrillsArePadded()
{
    auto state = makeState(TCourse::CourseType, {{LevelDrillEntry, 10}, {LibraryDrillEntry, 10}});
    state->entryAt(1)->entry->drill()->levelContentPercentage = 30;
    // Each plan has ten numbers to match its drill. Zeros suit the level drill, and 9 is not among
    // the stored numbers, so it would show up if it were mixed in.
    state->entryAt(1)->questionNumbers = QVector<int>(10, 0).toList();
    state->entryAt(2)->questionNumbers = QVector<int>(10, 9).toList();
    exec(withNumbers("insert into G_COURSE_USER values (900, {user}, {course}, null, null, 1, 2, "
                     "1)",
                     *state));
    for (int entry : {1, 2}) {
        exec(QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                            "ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED) values (900, 1, %1, "
                            "1, 4)")
                 .arg(entry));
        // Writes the questions 1, null, 3 and 4. The null at the second position must be read back
        // as 0.
        for (int sequence = 1; sequence <= 4; ++sequence)
            exec(QStringLiteral("insert into G_COURSE_RESULT_QUESTION values (900, 1, %1, 1, %2, "
                                "%3)")
                     .arg(entry)
                     .arg(sequence)
                     .arg(sequence == 2 ? QStringLiteral("null") : QString::number(sequence)));
    }
    QVERIFY2(state->loadUserRestart(), qPrintable(state->taskResult.fullText()));
    // Four stored numbers and six added zeros give the ten questions of the drill.
    QCOMPARE(state->entryAt(1)->storedQuestionNumbers,
             (QList<int>{1, 0, 3, 4, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(state->entryAt(2)->storedQuestionNumbers, (QList<int>{1, 0, 3, 4}));
}

// The check is made although nothing is stored for this user: three planned numbers cannot serve
// five questions, and loadUserRestart says so before any attempt is resumed.
void TestCourseRunnerState::planLengthMustMatchTheDrill()
{
    auto state = makeState(TCourse::CourseType, {{LibraryDrillEntry, 5}});
    state->entryAt(1)->questionNumbers = {1, 2, 3};
    QVERIFY(!state->loadUserRestart());
    QCOMPARE(state->taskResult.message(),
             QString("loadUserRestart: Count of content questions 3 does not match number of "
                     "drill questions 5."));
}

// With a task, the attempts used are those with an LTI row for the link, and not those of the
// course user row.
void TestCourseRunnerState::ltiRestart_data()
{
    QTest::addColumn<QStringList>("rowsBefore");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<bool>("stale");

    // Expected: attemptNum, attemptsUsed, nextAttemptNum, entryNum,
    // entryAttemptNum, priorTimeMs.
    const QString courseUser = QStringLiteral("insert into G_COURSE_USER values (900, {user}, "
                                              "{course}, null, null, 1, 3, 1)");
    // The %1 is left open for the attempt number, which each case fills in with arg().
    const QString ltiRow =
        QStringLiteral("insert into G_LTI_RESULT values ({user}, 'link-7', %1)");
    // The LTI rows make attempt 2 the latest, ahead of the attempt 1 in the course user row. Entry
    // 2 and its attempt 2 come from that attempt's result, and just its own 8000 ms count. The
    // highest attempt with results is 5, so the next number is 6.
    QTest::newRow("attempts 1 and 2 with results in attempt 2")
        << QStringList{courseUser, ltiRow.arg(1), ltiRow.arg(2),
                       "insert into G_COURSE_ATTEMPT_TIME values (900, 2, '2026-01-02 10:00', "
                       "'2026-01-02 10:05', 8000)",
                       "insert into G_COURSE_ATTEMPT_TIME values (900, 1, '2026-01-01 10:00', "
                       "'2026-01-01 10:05', 3000)",
                       "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                       "ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED) values (900, 2, 2, 2, 1)",
                       "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                       "ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED) values (900, 5, 1, 1, 1)"}
        << QList<int>{2, 2, 6, 2, 2, 8000} << false;
    // Attempt 2 has no results, so the run starts at entry 1 with no entry attempt yet and no time
    // used.
    QTest::newRow("attempts 1 and 2 without results in attempt 2")
        << QStringList{courseUser, ltiRow.arg(1), ltiRow.arg(2)}
        << QList<int>{2, 2, 1, 1, 0, 0} << false;
    QTest::newRow("same attempt keeps the row's entry")
        << QStringList{courseUser, ltiRow.arg(1)}
        << QList<int>{1, 1, 1, 1, 0, 0} << false;
    // The course user row alone does not count as a used attempt of this link.
    QTest::newRow("no lti rows") << QStringList{courseUser} << QList<int>{0, 0, 1, 1, 0, 0}
                                 << false;
    // An LTI row with no course user belongs to results that no longer exist. It counts as no
    // attempt, and the state remembers that such rows have to be removed.
    QTest::newRow("lti rows without a course user")
        << QStringList{ltiRow.arg(1)} << QList<int>{0, 0, 1, 1, 1, 0} << true;
}

void TestCourseRunnerState::ltiRestart()
{
    QFETCH(QStringList, rowsBefore);
    QFETCH(QList<int>, expected);
    QFETCH(bool, stale);

    // Declared before the state, which holds a pointer to it, and so destroyed after it.
    TLtiTask task;
    task.LTI_RESOURCE_LINK_ID = QStringLiteral("link-7");
    auto state = makeState(TCourse::CourseType,
                           {{LessonEntry}, {LevelDrillEntry, 4}, {LevelDrillEntry, 4}}, 0, &task);
    for (const QString &sql : rowsBefore)
        exec(withNumbers(sql, *state));
    QVERIFY2(state->loadUserRestart(), qPrintable(state->taskResult.fullText()));
    const QList<int> actual{state->attemptNum, state->attemptsUsed,    state->nextAttemptNum,
                            state->entryNum,   state->entryAttemptNum, state->priorTimeMs};
    QCOMPARE(actual, expected);
    QCOMPARE(state->staleLtiResults, stale);
}

// Finding stale rows just sets a flag, and the rows are deleted at the next writeResults. Opening
// a course without answering anything therefore changes nothing in the table.
void TestCourseRunnerState::staleLtiRowsGoBeforeTheFirstWrite()
{
    TLtiTask task;
    task.LTI_RESOURCE_LINK_ID = QStringLiteral("link-7");
    auto state = makeState(TCourse::CourseType, {{LessonEntry}}, 0, &task);
    exec(QStringLiteral("insert into G_LTI_RESULT values (%1, 'link-7', 1)").arg(m_userNum));
    exec(QStringLiteral("insert into G_LTI_RESULT values (%1, 'link-7', 4)").arg(m_userNum));
    // Belongs to another link of the same user, so it has to survive the deletion.
    exec(QStringLiteral("insert into G_LTI_RESULT values (%1, 'link-8', 4)").arg(m_userNum));
    QVERIFY(state->loadUserRestart());
    QVERIFY(state->staleLtiResults);
    state->attemptNum = 1;
    startEntry(*state, 1);
    QVERIFY2(state->writeResults(0), qPrintable(state->taskResult.fullText()));
    QVERIFY(!state->staleLtiResults);
    QVERIFY(state->ltiResultWritten);
    // The link-7 row with attempt 4 is gone, and the one with attempt 1 is the row written by this
    // run.
    QCOMPARE(rows("select LTI_RESOURCE_LINK_ID, ATTEMPT_NUM from G_LTI_RESULT order by 1, 2"),
             (QStringList{"link-7|1", "link-8|4"}));
}

void TestCourseRunnerState::ltiRowWrittenOncePerRun()
{
    TLtiTask task;
    task.LTI_RESOURCE_LINK_ID = QStringLiteral("link-9");
    auto state = makeState(TCourse::CourseType, {{LessonEntry}, {LessonEntry}}, 0, &task);
    state->attemptNum = 2;
    // Writing at entry 2 first shows that the LTI row is tied to entry 1 and not to the first
    // write of the run.
    startEntry(*state, 2);
    QVERIFY(state->writeResults(0));
    QCOMPARE(count("G_LTI_RESULT"), 0);
    startEntry(*state, 1);
    QVERIFY(state->writeResults(0));
    // The row holds the attempt number of the course, 2, and not the attempt of the entry.
    QCOMPARE(rows("select ATTEMPT_NUM from G_LTI_RESULT"), QStringList{"2"});
    // A later write at entry 1 in the same run leaves the row alone.
    exec("delete from G_LTI_RESULT");
    // A second attempt at entry 1. If the state looked in the table instead of remembering its own
    // write, the deleted row would come back.
    startEntry(*state, 1, 2);
    QVERIFY(state->writeResults(0));
    QCOMPARE(count("G_LTI_RESULT"), 0);
}

// The course has three drills of three questions. Status 0 means that the attempt is still open
// and 2 that it is finished, while 3 and 4 mean that the course or the entry ran out of time.
void TestCourseRunnerState::attemptStatus_data()
{
    QTest::addColumn<int>("entryNum");
    QTest::addColumn<int>("endReason");
    QTest::addColumn<int>("attempted");
    QTest::addColumn<int>("status");

    QTest::newRow("past the last entry") << 4 << 0 << 0 << 2;
    QTest::newRow("entry 0") << 0 << 0 << 0 << 0;
    // Finishing entry 2 of 3 does not finish the attempt, which depends on the last entry.
    QTest::newRow("middle entry done") << 2 << 0 << 3 << 0;
    QTest::newRow("middle entry out of course time") << 2 << 5 << 0 << 3;
    QTest::newRow("middle entry out of its time") << 2 << 6 << 0 << 4;
    QTest::newRow("last entry unfinished") << 3 << 0 << 1 << 0;
    // The last of three questions is answered, so the attempt is finished although the run has not
    // moved past the entry.
    QTest::newRow("last entry finished") << 3 << 0 << 3 << 2;
    // The time limit takes priority over the unanswered questions and gives 4 instead of 0.
    QTest::newRow("last entry out of its time") << 3 << 6 << 1 << 4;
}

void TestCourseRunnerState::attemptStatus()
{
    QFETCH(int, entryNum);
    QFETCH(int, endReason);
    QFETCH(int, attempted);
    QFETCH(int, status);

    auto state = makeState(TCourse::CourseType,
                           {{LevelDrillEntry, 3}, {LevelDrillEntry, 3}, {LevelDrillEntry, 3}});
    state->entryNum = entryNum;
    // entryAt gives null for the numbers 0 and 4, which lie outside the course. Those rows test
    // the entry number alone.
    if (TCourseRunnerEntry *entry = state->entryAt(entryNum)) {
        entry->endReason = endReason;
        entry->score.attempted = attempted;
    }
    QCOMPARE(state->attemptStatus(), status);
}

// Item positions count from 0 while entryAt counts from 1, so item 0 is entry 1. The same item is
// read again after each change, to show that its text is worked out anew.
void TestCourseRunnerState::entryTreeItems()
{
    auto state = makeState(TCourse::TestType, {{LevelDrillEntry, 3}, {LessonEntry}});
    state->entryAt(1)->score.attempted = 2;
    state->entryAt(1)->score.complexCorrect = 3;
    state->entryAt(1)->score.complexIncorrect = 1;
    QString text;
    QIcon icon;
    // This flag lets a test show scores in the tree. 3 correct and 1 incorrect give 3/4, counted
    // from the complex score and not from the 2 questions attempted.
    state->course->TEST_TELLANSWER = true;
    state->entryTreeItem(0, text, icon);
    QCOMPARE(text, QString("Entry 1 - Score: 3/4"));
    state->course->TEST_TELLANSWER = false;
    state->entryTreeItem(0, text, icon);
    QCOMPARE(text, QString("Entry 1"));
    state->entryTreeItem(1, text, icon);
    QCOMPARE(text, QString("Entry 2"));
    // Neither entry is finished, as the drill has two of three answers and the lesson is unread.
    QCOMPARE(state->progressText(), QString("0 / 2"));
    // A drill is its topic's, in the language the topic was loaded in.
    state->entryAt(1)->topic = QSharedPointer<TTopic>::create();
    state->entryAt(1)->topic->topicName = QStringLiteral("Vergleich von Intervallen");
    state->entryTreeItem(0, text, icon);
    QCOMPARE(text, QString("Vergleich von Intervallen"));
    // The tree and the entry's window take their titles from the same source, so the two must
    // agree.
    QCOMPARE(text, state->entryAt(1)->displayTitle(0));
    // A lesson is its lesson's, as its window is titled, not the entry's.
    TLesson lesson;
    lesson.name = QStringLiteral("Intervalle benennen");
    state->entryAt(2)->lesson = &lesson;
    state->entryTreeItem(1, text, icon);
    QCOMPARE(text, QString("Intervalle benennen"));
    // The lesson is a local variable destroyed before the state, so the pointer is cleared while
    // both still exist.
    state->entryAt(2)->lesson = nullptr;
}

// Supplies the program's entry point for this test class. The moc include below it is needed
// because the Q_OBJECT class is declared in this .cpp file.
KORVEL_TEST_MAIN(TestCourseRunnerState)
#include "tst_courserunnerstate.moc"
