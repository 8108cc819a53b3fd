/*
 * Checks how TCoursesStore writes courses to the database: saving only when something changed, and
 * converting a test for the browser. Each test starts from a fresh seed database with two tests of
 * the same shape, one to work on and one that must stay untouched. The outcome returned by the
 * store is compared first, then the stored rows and the record in memory, which have to agree
 * after a success as well as after a failure.
 */
#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/courses/courselist.h"
#include "data/courses/coursesstore.h"
#include "data/db/dbtransaction.h"
#include "data/session/ltitasklist.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

class TestCoursesStore : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, since the tests change rows and one even
    // closes the connection.
    void init();
    void cleanup();

    void savesOnlyWhatChanged();
    void conversionKeepsOnlyWhatTheBrowserRuns();
    void failedConversionLeavesTheTestAsItWas_data();
    void failedConversionLeavesTheTestAsItWas();

private:
    QSqlDatabase database() const { return m_seed->database(); }
    std::unique_ptr<TCourse> loadTest() const;
    // Each stored entry of the course as "number:time limit".
    QStringList entries(int course) const;

    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

const int testNum = 1000001;
const int otherTestNum = 1000002;
const int testTimeLimit = 600;

} // namespace

// Lets the outcome be a column of test data.
Q_DECLARE_METATYPE(TCoursesStore::Outcome)

// Two tests of three timed display entries each.
void TestCoursesStore::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    for (int course : {testNum, otherTestNum}) {
        QCOMPARE(m_seed->exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, "
                                             "COURSE_NAME, TIME_LIMIT) values (%1, 1, 'Test %1', "
                                             "%2)")
                                  .arg(course)
                                  .arg(testTimeLimit)),
                 QString());
        // The limit of 30 seconds on each entry differs from 0, so that a cleared limit can be
        // told from an untouched one.
        for (int entry = 1; entry <= 3; ++entry)
            QCOMPARE(m_seed->exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, "
                                                 "ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, "
                                                 "TIME_LIMIT_SECS) values (%1, %2, 3, 'E%2', 30)")
                                      .arg(course)
                                      .arg(entry)),
                     QString());
    }
}

void TestCoursesStore::cleanup()
{
    m_seed.reset();
}

std::unique_ptr<TCourse> TestCoursesStore::loadTest() const
{
    TTaskResult result;
    // Takes ownership of the raw pointer that loadCourse() returns. It is null after a failure,
    // which the tests check themselves.
    std::unique_ptr<TCourse> test(
        TCourseList::loadCourse(result, database(), testNum, QStringLiteral("US")));
    if (!test)
        qWarning("%s", qPrintable(result.fullText()));
    return test;
}

QStringList TestCoursesStore::entries(int course) const
{
    // Joining number and limit in SQL gives one text per entry, such as "1:30", so a single
    // comparison covers count, order and limits.
    return queryRows(database(), QStringLiteral("select ENTRY_NUM || ':' || TIME_LIMIT_SECS from "
                                                "G_COURSE_ENTRY where COURSE_NUM = %1 order by "
                                                "ENTRY_NUM")
                                     .arg(course));
}

void TestCoursesStore::savesOnlyWhatChanged()
{
    const TCoursesStore store(database());
    TCourseList courses;
    TTaskResult result;
    // Here the course number is given and the user is 0, so the test is read for itself and not
    // for a student.
    QVERIFY2(courses.read(result, database(), 0, QStringLiteral("US"), testNum, 0, 0),
             qPrintable(result.fullText()));
    TLtiTaskList tasks;
    // A test read without drill options gets its row with the first save.
    QCOMPARE(store.saveChanged(result, courses, tasks), TCoursesStore::Written);
    QCOMPARE(store.saveChanged(result, courses, tasks), TCoursesStore::Unchanged);
    TCourse *test = courses.findCourse(testNum);
    QVERIFY(test);
    test->COURSE_NAME = QStringLiteral("Renamed");
    // The new name alone is not enough for this check: the flag is set along with it, as direct
    // assignment to a field cannot set it.
    test->modified = true;
    QCOMPARE(store.saveChanged(result, courses, tasks), TCoursesStore::Written);
    QCOMPARE(queryRows(database(), QStringLiteral("select COURSE_NAME from G_COURSE where "
                                                  "COURSE_NUM = %1")
                                       .arg(testNum)),
             QStringList{"Renamed"});
    // The save must also have reset the changed state, or the same record would be written again.
    QCOMPARE(store.saveChanged(result, courses, tasks), TCoursesStore::Unchanged);
}

void TestCoursesStore::conversionKeepsOnlyWhatTheBrowserRuns()
{
    const std::unique_ptr<TCourse> test = loadTest();
    QVERIFY(test);
    TTaskResult result;
    // Entry 2 is the one to drop. Entry 3 then moves up to number 2, and the limits of the test
    // and of its entries become 0.
    QCOMPARE(TCoursesStore(database()).convertToBrowser(result, *test, {2}, true),
             TCoursesStore::Written);
    // The later entry closes the gap; the other test keeps its limits.
    QCOMPARE(entries(testNum), QStringList({"1:0", "2:0"}));
    QCOMPARE(entries(otherTestNum), QStringList({"1:30", "2:30", "3:30"}));
    QCOMPARE(queryRows(database(), QStringLiteral("select TARGET_PLATFORM || ':' || TIME_LIMIT "
                                                  "from G_COURSE where COURSE_NUM = %1")
                                       .arg(testNum)),
             QStringList{"1:0"});
    // The record already matches the stored rows, so a later save has nothing to write for it.
    QVERIFY(!test->modified);
}

// A conversion inside a transaction that is open already cannot commit its
// own; on a closed connection the first write fails. Either way neither
// the rows nor the record change, so that no later save of the record
// writes the browser for a test that still holds what it cannot run.
void TestCoursesStore::failedConversionLeavesTheTestAsItWas_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<TCoursesStore::Outcome>("outcome");
    QTest::newRow("in a transaction") << false << TCoursesStore::CommitFailed;
    QTest::newRow("closed") << true << TCoursesStore::EntriesFailed;
}

void TestCoursesStore::failedConversionLeavesTheTestAsItWas()
{
    QFETCH(bool, closed);
    const std::unique_ptr<TCourse> test = loadTest();
    QVERIFY(test);
    TTaskResult result;
    {
        // Opened before the conversion and ended with this block, so the rows are compared after
        // the outer transaction is over.
        const TDbTransaction outer(database());
        // The temporary handle shares its connection with all the others, so this closes it for
        // the store too.
        if (closed)
            database().close();
        // QTEST compares with the column "outcome" of the current data row.
        QTEST(TCoursesStore(database()).convertToBrowser(result, *test, {2}, true), "outcome");
        QVERIFY(!result.fullText().isEmpty());
    }
    QCOMPARE(test->TARGET_PLATFORM, 0);
    QCOMPARE(test->TIME_LIMIT, testTimeLimit);
    // A closed connection cannot be queried, so the rows are compared only in the other case.
    if (!closed)
        QCOMPARE(entries(testNum), QStringList({"1:30", "2:30", "3:30"}));
}

KORVEL_TEST_GUILESS_MAIN(TestCoursesStore)
#include "tst_coursesstore.moc"
