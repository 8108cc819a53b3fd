/*
 * Checks TCourseUser against a SeedDatabase that init makes anew for every test function and every
 * data row. The read test looks up the rows inserted by init and compares them as text made by
 * placeOf. The write tests commit through a TDbTransaction and then inspect the tables with plain
 * SQL. The numbers in init's inserts and in the expected texts belong together and have to change
 * together.
 */
#include "core/base/taskresult.h"
#include "data/courses/courseuser.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

// A user's place in a course or test: the row of each owner found with the
// time of the timed attempt, a new row inserted and then updated, the
// attempt times, and the failures with the runner's messages.
class TestCourseUser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readFindsTheOwnersRow_data();
    void readFindsTheOwnersRow();
    void newRowInsertedThenUpdated();
    void attemptTimeWrittenOnce();
    void failedWriteNamesTheStep();

private:
    QSqlDatabase database() const { return m_seed->database(); }

    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

// These have to match the numbers written out in init's SQL: the first owns rows 11, 12 and 13,
// the second row 14.
constexpr int pupilNum = 1000001;
constexpr int otherPupilNum = 1000002;

// The row and its time as "number|attempt|entry|entry attempt|time".
QString placeOf(const TCourseUser &user)
{
    // Each arg fills the lowest marker left, so the order of the calls is the order of the fields.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(user.COURSE_USER_NUM)
        .arg(user.LAST_ATTEMPT_NUM)
        .arg(user.LAST_ENTRY_NUM)
        .arg(user.LAST_ENTRY_ATTEMPT_NUM)
        .arg(user.attemptTimeMs);
}

// The user is not const because write puts the number of a newly inserted row into it. A failed
// write skips the commit, and its message stays in result for the caller.
bool writeCommitted(TTaskResult &result, const QSqlDatabase &database, TCourseUser &user)
{
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    return user.write(result, query) && transaction.commit(result);
}

} // namespace

void TestCourseUser::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Course 7, test 9 on its own and test 9 as entry 4 of course 7, and
    // another pupil's row of course 7.
    for (const char *sql :
         {"insert into G_USER (USER_NUM, LOGIN_NAME) values (1000001, 'pupil')",
          "insert into G_USER (USER_NUM, LOGIN_NAME) values (1000002, 'other')",
          "insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (7, 0, 1, "
          "'Warm-up')",
          "insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (9, 1, 1, "
          "'Unit test')",
          "insert into G_COURSE_USER values (11, 1000001, 7, null, null, 2, 3, 1)",
          "insert into G_COURSE_USER values (12, 1000001, null, null, 9, 1, 1, 1)",
          "insert into G_COURSE_USER values (13, 1000001, 7, 4, 9, 3, 2, 2)",
          "insert into G_COURSE_USER values (14, 1000002, 7, null, null, 5, 5, 5)",
          "insert into G_COURSE_ATTEMPT_TIME values (11, 2, '2026-01-01 10:00', null, 1000)",
          "insert into G_COURSE_ATTEMPT_TIME values (11, 2, '2026-01-02 10:00', null, 500)",
          "insert into G_COURSE_ATTEMPT_TIME values (11, 1, '2025-12-01 10:00', null, 9000)",
          "insert into G_COURSE_ATTEMPT_TIME values (13, 3, '2026-01-01 10:00', null, 250)",
          "insert into G_COURSE_ATTEMPT_TIME values (14, 5, '2026-01-01 10:00', null, 70)"})
        QCOMPARE(m_seed->exec(QLatin1String(sql)), QString());
}

void TestCourseUser::cleanup()
{
    m_seed.reset();
}

void TestCourseUser::readFindsTheOwnersRow_data()
{
    QTest::addColumn<int>("courseNum");
    QTest::addColumn<int>("entryNum");
    QTest::addColumn<int>("testNum");
    QTest::addColumn<int>("timedAttempt");
    QTest::addColumn<QString>("place");

    const int last = TCourseUser::lastAttempt;
    // Rows 11 and 13 both belong to this pupil and name course 7; zero for entry and test picks
    // row 11, where those columns are null. Its last attempt is 2, whose two time rows add up:
    // 1000 + 500 = 1500.
    QTest::newRow("course") << 7 << 0 << 0 << last << "11|2|3|1|1500";
    QTest::newRow("course, an earlier attempt timed") << 7 << 0 << 0 << 1 << "11|2|3|1|9000";
    // Attempt 6 has no time row, which gives time 0 and not a missing place.
    QTest::newRow("course, an attempt without time") << 7 << 0 << 0 << 6 << "11|2|3|1|0";
    QTest::newRow("test on its own") << 0 << 0 << 9 << last << "12|1|1|1|0";
    QTest::newRow("test in a course") << 7 << 4 << 9 << last << "13|3|2|2|250";
    // An empty place means that no row is expected: course 7 holds test 9 at entry 4, not 5.
    QTest::newRow("test in another entry") << 7 << 5 << 9 << last << QString();
    QTest::newRow("another course") << 8 << 0 << 0 << last << QString();
}

void TestCourseUser::readFindsTheOwnersRow()
{
    QFETCH(int, courseNum);
    QFETCH(int, entryNum);
    QFETCH(int, testNum);
    QFETCH(int, timedAttempt);
    QFETCH(QString, place);

    TCourseUser user;
    user.USER_NUM = pupilNum;
    user.COURSE_NUM = courseNum;
    user.COURSE_ENTRY_NUM = entryNum;
    user.TEST_NUM = testNum;
    TTaskResult result;
    TSqlQuery query(database());
    // Starts as the opposite of the expected answer, so the comparison below fails if read leaves
    // it untouched.
    bool found = place.isEmpty();
    // Finding no row is not an error: read still returns true and reports it through found.
    QVERIFY2(user.read(result, query, timedAttempt, found), qPrintable(result.fullText()));
    QCOMPARE(found, !place.isEmpty());
    if (found)
        QCOMPARE(placeOf(user), place);
}

void TestCourseUser::newRowInsertedThenUpdated()
{
    TCourseUser user;
    user.USER_NUM = otherPupilNum;
    user.TEST_NUM = 9;
    user.LAST_ATTEMPT_NUM = 1;
    user.LAST_ENTRY_NUM = 1;
    user.LAST_ENTRY_ATTEMPT_NUM = 1;
    TTaskResult result;
    QVERIFY2(writeCommitted(result, database(), user), qPrintable(result.fullText()));
    // The first write inserted the row and set its number; with that number the second write has
    // to update the same row.
    const int number = user.COURSE_USER_NUM;
    QVERIFY(number > 0);

    user.LAST_ATTEMPT_NUM = 2;
    user.LAST_ENTRY_NUM = 3;
    user.LAST_ENTRY_ATTEMPT_NUM = 4;
    QVERIFY2(writeCommitted(result, database(), user), qPrintable(result.fullText()));
    QCOMPARE(user.COURSE_USER_NUM, number);
    // The coalesce shows null as -1, which tells it from a stored 0: the course and entry left
    // unset are null in the table.
    QCOMPARE(queryRows(database(),
                       QStringLiteral("select USER_NUM, coalesce(COURSE_NUM, -1), "
                                      "coalesce(COURSE_ENTRY_NUM, -1), TEST_NUM, "
                                      "LAST_ATTEMPT_NUM, LAST_ENTRY_NUM, LAST_ENTRY_ATTEMPT_NUM "
                                      "from G_COURSE_USER where COURSE_USER_NUM = %1")
                           .arg(number)),
             QStringList{"1000002|-1|-1|9|2|3|4"});

    TCourseUser read;
    read.USER_NUM = otherPupilNum;
    read.TEST_NUM = 9;
    TSqlQuery query(database());
    bool found = false;
    QVERIFY2(read.read(result, query, TCourseUser::lastAttempt, found),
             qPrintable(result.fullText()));
    QVERIFY(found);
    QCOMPARE(placeOf(read), QStringLiteral("%1|2|3|4|0").arg(number));
}

void TestCourseUser::attemptTimeWrittenOnce()
{
    TCourseUser user;
    // The attempt time is tied to its owner by this number alone. Row 12 has no time rows in init,
    // so the query below sees just what this test wrote.
    user.COURSE_USER_NUM = 12;
    const QDateTime started(QDate(2026, 2, 1), QTime(9, 0));
    TTaskResult result;
    TDbTransaction transaction(database());
    TSqlQuery query(database());
    QVERIFY2(user.writeAttemptTime(result, query, 2, started, started.addSecs(60), 60000),
             qPrintable(result.fullText()));
    // Same course user, attempt and start, so the first call's row is updated: the latest time
    // moves from 60 to 90 seconds after the start, and the time spent is replaced, not added
    // (90000, not 150000).
    QVERIFY2(user.writeAttemptTime(result, query, 2, started, started.addSecs(90), 90000),
             qPrintable(result.fullText()));
    QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    QCOMPARE(queryRows(database(), QStringLiteral("select COURSE_ATTEMPT_NUM, datediff(second "
                                                  "from ATTEMPT_STARTED to ATTEMPT_LATEST), "
                                                  "TIME_SPENT_MSECS from G_COURSE_ATTEMPT_TIME "
                                                  "where COURSE_USER_NUM = 12")),
             QStringList{"2|90|90000"});
}

void TestCourseUser::failedWriteNamesTheStep()
{
    TCourseUser stranger;
    // init adds no user with this number, so the statement is prepared but fails when executed.
    stranger.USER_NUM = 1000009;
    stranger.COURSE_NUM = 7;
    TTaskResult result;
    QVERIFY(!writeCommitted(result, database(), stranger));
    QCOMPARE(result.message(), QStringLiteral("execute insert/update on course user"));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));

    TCourseUser known;
    known.COURSE_USER_NUM = 11;
    TTaskResult closedResult;
    // The braces matter: with parentheses this line would declare a function. The connection is
    // invalid, so write already fails while preparing, and the row number set above makes the
    // update the step that is named.
    TSqlQuery closed{QSqlDatabase()};
    QVERIFY(!known.write(closedResult, closed));
    QCOMPARE(closedResult.message(), QStringLiteral("prepare update on course user"));
}

KORVEL_TEST_MAIN(TestCourseUser)
#include "tst_courseuser.moc"
