/*
 * Writes a pupil's practice totals for one level and one day into a seed database and checks what
 * is stored. A test builds a TPracticeDayStats from the key of level, user and date, hands it a
 * score, and then looks at the rows through SQL or through the record's own read. init has to
 * insert the user first, because a row of an unknown user is refused. The local helpers put the
 * score and its questions into one transaction and turn a stored row into a list that can be
 * compared in one step.
 */
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/practicedaystats.h"
#include "data/topics/drillscore.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <limits>

// A user's practice of a level on one day: the totals written and read back
// on a seed copy, added to on a later practice, and the failures returned.
class TestPracticeDayStats : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writtenRowReadsBack();
    void laterPracticeAddsToTheRow();
    void addedTime_data();
    void addedTime();
    void failuresAreReturned();

private:
    const QDate m_day{2026, 3, 14};
    SeedDatabase *m_seed = nullptr;
};

namespace {

constexpr int pupilNum = 1000001;
// A level of the Standard Syllabus.
constexpr int levelNum = 20101;

// All five arguments are int, so a swapped pair still compiles: attempted and correct come first,
// then the complex counts expected, correct and incorrect. The last two need not add up to the
// expected count: practiceScore(4, 3, 8, 6, 1) has 6 + 1 = 7 of 8.
TDrillScore practiceScore(int attempted, int correct, int expected, int right, int wrong)
{
    TDrillScore score;
    score.attempted = attempted;
    score.correct = correct;
    score.complexExpected = expected;
    score.complexCorrect = right;
    score.complexIncorrect = wrong;
    return score;
}

// Adds the practice to the row and writes its questions in one committed
// transaction, as the practice runner does.
bool addPractice(TTaskResult &result, const QSqlDatabase &database,
                 const TPracticeDayStats &stats, const TDrillScore &score, qint64 elapsedMsecs,
                 const QList<int> &questions)
{
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    // The chain stops at the first call that returns false, so after a refused row the questions
    // are not written and commit is not reached. The transaction then leaves scope uncommitted,
    // and the reason stays in result.
    return stats.addPractice(result, query, score, elapsedMsecs)
        && stats.writeQuestions(result, query, questions) && transaction.commit(result);
}

// The totals of the key as stored.
QList<int> storedTotals(const QSqlDatabase &database, TPracticeDayStats &stats)
{
    TTaskResult result;
    TSqlQuery query(database);
    bool found = false;
    // An empty list stands for a failed read as well as for a missing row. A found row gives six
    // numbers, so neither case can pass for a row of zeros.
    if (!stats.read(result, query, found) || !found)
        return {};
    return {stats.PRAC_ATTEMPTED, stats.PRAC_CORRECT, stats.COMPLEX_EXPECTED,
            stats.COMPLEX_CORRECT, stats.COMPLEX_INCORRECT, stats.TIME_SPENT_MSECS};
}

} // namespace

void TestPracticeDayStats::init()
{
    m_seed = new SeedDatabase;
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values "
                                         "(%1, 'pupil')")
                              .arg(pupilNum)),
             QString());
}

void TestPracticeDayStats::cleanup()
{
    delete m_seed;
    m_seed = nullptr;
}

void TestPracticeDayStats::writtenRowReadsBack()
{
    TTaskResult result;
    TPracticeDayStats written(levelNum, pupilNum, m_day);
    QVERIFY2(addPractice(result, m_seed->database(), written, practiceScore(4, 3, 8, 6, 1), 2500,
                         {301, 302}),
             qPrintable(result.fullText()));
    QVERIFY(!written.isDirty());

    // Nothing is read back into the record that wrote.
    QCOMPARE(written.PRAC_ATTEMPTED, 0);
    // A second record with the same key does the reading, so the totals compared here must come
    // from the database and not from the record that wrote them.
    TPracticeDayStats read(levelNum, pupilNum, m_day);
    QCOMPARE(storedTotals(m_seed->database(), read), (QList<int>{4, 3, 8, 6, 1, 2500}));
    QVERIFY(!read.isNew);
    TSqlQuery query(m_seed->database());
    bool found = false;
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select LEVEL_DEF_NUM, USER_NUM, STATS_DATE, QUESTION_NUM "
                                      "from G_STATS_QUESTION order by QUESTION_NUM")),
             (QStringList{"20101|1000001|2026-03-14|301", "20101|1000001|2026-03-14|302"}));

    // Another day of the same level is another row, not there yet.
    TPracticeDayStats nextDay(levelNum, pupilNum, m_day.addDays(1));
    // A missing row is not an error: read returns true and tells the absence through found, so a
    // caller has to look at both.
    QVERIFY2(nextDay.read(result, query, found), qPrintable(result.fullText()));
    QVERIFY(!found);
    QVERIFY(nextDay.isNew);
    QCOMPARE(nextDay.PRAC_ATTEMPTED + nextDay.TIME_SPENT_MSECS, 0);
}

void TestPracticeDayStats::laterPracticeAddsToTheRow()
{
    TTaskResult result;
    TPracticeDayStats first(levelNum, pupilNum, m_day);
    QVERIFY2(addPractice(result, m_seed->database(), first, practiceScore(4, 3, 8, 6, 1), 2500,
                         {301}),
             qPrintable(result.fullText()));
    // This record has not read the row before it writes, so the sum has to start from what is
    // stored: 4 + 2 = 6 attempted, 8 + 3 = 11 expected, 2500 + 700 = 3200 ms. Question 301 is
    // asked in both practices and must remain one row.
    TPracticeDayStats second(levelNum, pupilNum, m_day);
    QVERIFY2(addPractice(result, m_seed->database(), second, practiceScore(2, 1, 3, 2, 1), 700,
                         {301, 303}),
             qPrintable(result.fullText()));

    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select PRAC_ATTEMPTED, PRAC_CORRECT, COMPLEX_EXPECTED, "
                                      "COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS "
                                      "from G_STATS")),
             QStringList{"6|4|11|8|2|3200"});
    QCOMPARE(queryColumn(m_seed->database(),
                         QStringLiteral("select QUESTION_NUM from G_STATS_QUESTION order by 1")),
             (QStringList{"301", "303"}));
}

void TestPracticeDayStats::addedTime_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<int>("total");

    const int most = std::numeric_limits<int>::max();
    QTest::newRow("added") << 1000 << qint64(250) << 1250;
    QTest::newRow("clock set back adds nothing") << 1000 << qint64(-5000) << 1000;
    // The stored time has room for 10 ms more while the practice brings the largest int, so a
    // plain int sum would overflow; the total has to stop at the limit.
    QTest::newRow("stops at the largest count") << most - 10 << qint64(most) << most;
}

void TestPracticeDayStats::addedTime()
{
    QFETCH(int, stored);
    QFETCH(qint64, elapsed);
    QFETCH(int, total);

    // Plain SQL lets the row start from a chosen time, near the limit too. The insert leaves out
    // the other counts, and they must then act as zeros: the one attempted answer added below
    // gives exactly 1.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, "
                                         "STATS_DATE, TIME_SPENT_MSECS) values (%1, %2, '%3', %4)")
                              .arg(levelNum)
                              .arg(pupilNum)
                              .arg(m_day.toString(Qt::ISODate))
                              .arg(stored)),
             QString());
    TTaskResult result;
    TPracticeDayStats stats(levelNum, pupilNum, m_day);
    QVERIFY2(addPractice(result, m_seed->database(), stats, practiceScore(1, 0, 0, 0, 0), elapsed,
                         {}),
             qPrintable(result.fullText()));
    QCOMPARE(storedTotals(m_seed->database(), stats), (QList<int>{1, 0, 0, 0, 0, total}));
}

// A row of a user the database does not know is refused, with the row named;
// the questions fail without their table, and a read without a connection.
void TestPracticeDayStats::failuresAreReturned()
{
    TTaskResult result;
    TPracticeDayStats stranger(levelNum, pupilNum + 1, m_day);
    QVERIFY(!addPractice(result, m_seed->database(), stranger, practiceScore(1, 1, 1, 1, 0), 10,
                         {}));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY2(result.message().endsWith(QStringLiteral("V_STATS key=20101,1000002,2026-03-14")),
             qPrintable(result.message()));
    QCOMPARE(queryColumn(m_seed->database(), QStringLiteral("select count(*) from G_STATS")),
             QStringList{"0"});

    // The asked questions are written through their view.
    QCOMPARE(m_seed->exec(QStringLiteral("drop view V_STATS_QUESTION")), QString());
    TTaskResult writeResult;
    TPracticeDayStats stats(levelNum, pupilNum, m_day);
    TSqlQuery query(m_seed->database());
    QVERIFY(!stats.writeQuestions(writeResult, query, {301}));
    QCOMPARE(writeResult.code(), int(TTaskResult::DatabaseError));

    TTaskResult readResult;
    TSqlQuery closed{QSqlDatabase()};
    // Starts as true, so the check after the call shows that read resets it even when the query
    // cannot run.
    bool found = true;
    QVERIFY(!stats.read(readResult, closed, found));
    QVERIFY(!found);
    QVERIFY(!readResult.isOk());
}

KORVEL_TEST_MAIN(TestPracticeDayStats)
#include "tst_practicedaystats.moc"
