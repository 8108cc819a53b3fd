/*
 * Checks what TCourse does to stored courses: copying, deleting and moving entries, clearing
 * results and giving a class. init builds a new database with one course of four entries before
 * each test and cleanup drops it, so a test may drop a procedure or add a trigger without undoing
 * it. The tests call TCourse and then read the tables back through entriesOf or plain queries, so
 * they judge the rows rather than the return value alone. deleteEntries works inside a transaction
 * that the test opens; the other calls are given just the database.
 */
#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

class TestCourseMaintenance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyTakesEverythingButResults();
    void copyWithoutKeySourceRunsNothing();
    void deletingAnEntryClosesTheGap();
    void movingEntriesSwapsNeighbours();
    void deleteEntriesFromTheLast();
    void clearResults();
    void defaultClassAssignedOnce();

private:
    QSqlDatabase database() const { return m_seed->database(); }
    void addRows(const QStringList &statements);
    // Every entry row of the course with its drill and question rows, by
    // entry: "number|type|title|drill questions|question numbers".
    QStringList entriesOf(int courseNum) const;

    std::unique_ptr<SeedDatabase> m_seed;
    TTaskResult m_result;
    QString m_userNum;
};

namespace {

const int courseNum = 1000001;
const int optionsNum = 1000500;

} // namespace

void TestCourseMaintenance::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_result.clear();
    m_userNum = QStringLiteral("1000001");
    // Four entries: a level drill, a library drill of two questions, a
    // display and a library drill of one question.
    addRows({QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (%1, 'pat')")
                 .arg(m_userNum),
             QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM) values (101)"),
             QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM) values (102)"),
             QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM) values (103)"),
             QStringLiteral("insert into G_DRILL_OPTIONS (DRILL_OPTIONS_NUM) values (%1)")
                 .arg(optionsNum),
             QStringLiteral("insert into G_DRILL_CHORD_SYMBOL (DRILL_OPTIONS_NUM, SYMBOL_NUM, "
                            "ENABLED) values (%1, 3, 1)")
                 .arg(optionsNum),
             QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_NAME, CAN_DELETE, IMPORTED, "
                            "DRILL_OPTIONS_NUM) values (%1, 'Ears', 0, 1, %2)")
                 .arg(courseNum)
                 .arg(optionsNum),
             QStringLiteral("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (%1, 1)")
                 .arg(courseNum),
             QStringLiteral("insert into G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) values (%1, 'US')")
                 .arg(courseNum),
             QStringLiteral("insert into G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, "
                            "TIMESLOT_TYPE, DAY_OF_WEEK, START_TIME_FROM, TIME_ZONE_NUM) values "
                            "(%1, 1, 2, 3, '2026-12-15 09:00', 4)")
                 .arg(courseNum)});
    // One line for each entry: number, type, title, count of drill questions and library question
    // numbers. A count of 0 means that no drill row is written, and an empty list that no question
    // rows are.
    const struct
    {
        int entry;
        int type;
        const char *title;
        int questions;
        QList<int> library;
    } entries[] = {{1, 0, "Intervals", 10, {}},
                   {2, 4, "Library", 2, {101, 102}},
                   {3, 3, "Read this", 0, {}},
                   {4, 4, "More", 1, {103}}};
    for (const auto &entry : entries) {
        addRows({QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                                "ENTRY_TITLE) values (%1, %2, %3, '%4')")
                     .arg(courseNum)
                     .arg(entry.entry)
                     .arg(entry.type)
                     .arg(QLatin1String(entry.title))});
        if (entry.questions > 0)
            addRows({QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, "
                                    "QUESTIONS) values (%1, %2, %3)")
                         .arg(courseNum)
                         .arg(entry.entry)
                         .arg(entry.questions)});
        // The insert names no columns, so the values must follow the column order of the table.
        // The third is the position from 1: entry 2 gets 1 for question 101 and 2 for 102.
        for (int i = 0; i < entry.library.size(); ++i)
            addRows({QStringLiteral("insert into G_COURSE_ENTRY_QUESTION values (%1, %2, %3, %4)")
                         .arg(courseNum)
                         .arg(entry.entry)
                         .arg(i + 1)
                         .arg(entry.library.at(i))});
    }
}

void TestCourseMaintenance::cleanup()
{
    m_seed.reset();
}

void TestCourseMaintenance::addRows(const QStringList &statements)
{
    // exec returns an empty text on success. A failed QCOMPARE marks the running test as failed
    // and leaves this helper, so the later statements are not run.
    for (const QString &sql : statements)
        QCOMPARE(m_seed->exec(sql), QString());
}

QStringList TestCourseMaintenance::entriesOf(int course) const
{
    // The left join and coalesce keep entries without a drill row, with 0 questions; an entry
    // without library questions ends in an empty field. Entry 2 reads "2|4|Library|2|101 102" and
    // entry 3 "3|3|Read this|0|". The order by entry number makes renumbering visible.
    return queryRows(database(),
                     QStringLiteral("select e.ENTRY_NUM, e.ENTRY_TYPE, e.ENTRY_TITLE, "
                                    "coalesce(d.QUESTIONS, 0), (select list(q.QUESTION_NUM, ' ') "
                                    "from G_COURSE_ENTRY_QUESTION q where q.COURSE_NUM = "
                                    "e.COURSE_NUM and q.ENTRY_NUM = e.ENTRY_NUM) from "
                                    "G_COURSE_ENTRY e left join G_COURSE_ENTRY_DRILL d on "
                                    "d.COURSE_NUM = e.COURSE_NUM and d.ENTRY_NUM = e.ENTRY_NUM "
                                    "where e.COURSE_NUM = %1 order by e.ENTRY_NUM")
                         .arg(course));
}

void TestCourseMaintenance::copyTakesEverythingButResults()
{
    // Gives the source a result, so that the count of 0 at the end shows it was left out of the
    // copy.
    addRows({QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) "
                            "values (1, %1, %2)")
                 .arg(m_userNum)
                 .arg(courseNum)});
    const int copyNum = TCourse::copyCourse(m_result, courseNum, database());
    // A copy gets a number in the school's own range, from 1000000; a failed call gives -1, which
    // this check also catches.
    QVERIFY2(copyNum >= 1000000 && copyNum != courseNum, qPrintable(m_result.fullText()));

    const QStringList source = entriesOf(courseNum);
    // Without this, two empty lists would compare equal below.
    QCOMPARE(source.size(), 4);
    QCOMPARE(entriesOf(copyNum), source);
    // The source has CAN_DELETE 0 and IMPORTED 1; the copy has both turned round, and its name has
    // 'Copy of ' in front.
    QCOMPARE(queryRows(database(), QStringLiteral("select COURSE_NAME, CAN_DELETE, IMPORTED from "
                                                  "G_COURSE where COURSE_NUM = %1")
                                       .arg(copyNum)),
             QStringList{"Copy of Ears|1|0"});
    QCOMPARE(queryRows(database(), QStringLiteral("select c.CLASS_NUM, n.COUNTRY from "
                                                  "G_COURSE_CLASS c join G_COURSE_COUNTRY n on "
                                                  "n.COURSE_NUM = c.COURSE_NUM where "
                                                  "c.COURSE_NUM = %1")
                                       .arg(copyNum)),
             QStringList{"1|US"});
    const QString timeslots = QStringLiteral("select TIMESLOT_SEQ, TIMESLOT_TYPE, DAY_OF_WEEK, "
                                             "START_TIME_FROM, TIME_ZONE_NUM from "
                                             "G_COURSE_TIMESLOT where COURSE_NUM = %1");
    QCOMPARE(queryRows(database(), timeslots.arg(copyNum)).size(), 1);
    QCOMPARE(queryRows(database(), timeslots.arg(copyNum)),
             queryRows(database(), timeslots.arg(courseNum)));
    // The join goes through the chord symbol rows, so a result needs copied options and their
    // symbols. The number must differ from the source's: a shared set would let a change to one
    // course alter the other.
    const QStringList options = queryColumn(database(), QStringLiteral("select o.DRILL_OPTIONS_NUM "
                                                                       "from G_COURSE c join "
                                                                       "G_DRILL_CHORD_SYMBOL o "
                                                                       "on o.DRILL_OPTIONS_NUM = "
                                                                       "c.DRILL_OPTIONS_NUM where "
                                                                       "c.COURSE_NUM = %1")
                                                            .arg(copyNum));
    QCOMPARE(options.size(), 1);
    QVERIFY(options.first().toInt() != optionsNum);
    QCOMPARE(queryColumn(database(), QStringLiteral("select count(*) from G_COURSE_USER where "
                                                    "COURSE_NUM = %1")
                                         .arg(copyNum)),
             QStringList{"0"});
}

void TestCourseMaintenance::copyWithoutKeySourceRunsNothing()
{
    // The procedure supplies the numbers for new courses. Without it copyCourse has to return -1,
    // report the failure in the result and leave no copy behind.
    QCOMPARE(m_seed->exec(QStringLiteral("drop procedure ID_G_COURSE")), QString());
    QCOMPARE(TCourse::copyCourse(m_result, courseNum, database()), -1);
    QVERIFY(!m_result.isOk());
    // The school's course alone, no copy of it.
    QCOMPARE(queryColumn(database(), QStringLiteral("select count(*) from G_COURSE where "
                                                    "COURSE_NUM >= 1000000")),
             QStringList{"1"});
}

void TestCourseMaintenance::deletingAnEntryClosesTheGap()
{
    TDbTransaction transaction(database());
    TSqlQuery query(database());
    // deleteEntries does not commit; that is left to the owner of the transaction. The && lets
    // commit run only after a successful delete, and m_result carries the error of whichever
    // failed.
    QVERIFY2(TCourse::deleteEntries(m_result, courseNum, {2}, query)
                 && transaction.commit(m_result),
             qPrintable(m_result.fullText()));
    // Entries 3 and 4 become 2 and 3, and their drill and question rows move with them: question
    // 103 now stands under 3, while 101 and 102 are gone with the old entry 2.
    QCOMPARE(entriesOf(courseNum),
             QStringList({"1|0|Intervals|10|", "2|3|Read this|0|", "3|4|More|1|103"}));
}

void TestCourseMaintenance::movingEntriesSwapsNeighbours()
{
    const QStringList before = entriesOf(courseNum);
    // Up means towards 1: entry 3 changes places with 2, and the drill and question rows follow,
    // so 101 and 102 turn up under 3.
    QVERIFY2(TCourse::moveEntryUp(m_result, courseNum, 3, database()),
             qPrintable(m_result.fullText()));
    QCOMPARE(entriesOf(courseNum),
             QStringList({"1|0|Intervals|10|", "2|3|Read this|0|", "3|4|Library|2|101 102",
                          "4|4|More|1|103"}));
    QVERIFY(TCourse::moveEntryDown(m_result, courseNum, 2, database()));
    QCOMPARE(entriesOf(courseNum), before);
    // The first cannot move up, the last not down.
    QVERIFY(TCourse::moveEntryUp(m_result, courseNum, 1, database()));
    // At either end the call succeeds and changes nothing, so a caller needs no range check for
    // it.
    QVERIFY(TCourse::moveEntryDown(m_result, courseNum, 4, database()));
    QCOMPARE(entriesOf(courseNum), before);
}

void TestCourseMaintenance::deleteEntriesFromTheLast()
{
    for (int entry = 5; entry <= 7; ++entry)
        addRows({QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TITLE) "
                                "values (%1, %2, 'e%2')")
                     .arg(courseNum)
                     .arg(entry)});
    TDbTransaction transaction(database());
    TSqlQuery query(database());
    // The numbers are those before the call, which only works from the highest down: 7, then 5,
    // then 2. From the lowest up, deleting 2 would turn e6 into entry 5, and e6 would go in place
    // of e5.
    QVERIFY2(TCourse::deleteEntries(m_result, courseNum, {2, 5, 7}, query),
             qPrintable(m_result.fullText()));
    QCOMPARE(queryColumn(database(), QStringLiteral("select ENTRY_TITLE from G_COURSE_ENTRY "
                                                    "where COURSE_NUM = %1 order by ENTRY_NUM")
                                         .arg(courseNum)),
             QStringList({"Intervals", "Read this", "More", "e6"}));

    QVERIFY2(transaction.commit(m_result), qPrintable(m_result.fullText()));

    // The trigger goes by title because numbers shift while entries are deleted.
    addRows({"create exception E_KEEP_ENTRY 'Entry kept'",
             "create trigger T_KEEP_ENTRY for G_COURSE_ENTRY before delete as begin if "
             "(old.ENTRY_TITLE = 'More') then exception E_KEEP_ENTRY; end"});
    // What the failed call left, seen inside its transaction.
    TDbTransaction failing(database());
    TSqlQuery failingQuery(database());
    // The entries are now Intervals, Read this, More and e6. Going down from 4, e6 is deleted, the
    // trigger stops 3, and 1 is not tried. The call itself rolls nothing back, so e6 is still
    // missing when the table is read below.
    QVERIFY(!TCourse::deleteEntries(m_result, courseNum, {1, 3, 4}, failingQuery));
    QCOMPARE(m_result.message(), QStringLiteral("Unable to delete entry number 3"));
    QVERIFY(m_result.detail().contains(QLatin1String("Entry kept")));
    QCOMPARE(queryColumn(database(), QStringLiteral("select ENTRY_TITLE from G_COURSE_ENTRY "
                                                    "where COURSE_NUM = %1 order by ENTRY_NUM")
                                         .arg(courseNum)),
             QStringList({"Intervals", "Read this", "More"}));
}

void TestCourseMaintenance::clearResults()
{
    // Three results: course 1000001 by COURSE_NUM, the same number by TEST_NUM, and course
    // 1000002. The first two must go, so clearResults has to look at both columns; row 3 must
    // stay. The G_COURSE_RESULT row hangs on result 1 and must go with it.
    addRows({"insert into G_COURSE (COURSE_NUM, COURSE_NAME) values (1000002, 'Other')",
             QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) "
                            "values (1, %1, %2)")
                 .arg(m_userNum)
                 .arg(courseNum),
             QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM) "
                            "values (2, %1, %2)")
                 .arg(m_userNum)
                 .arg(courseNum),
             QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) "
                            "values (3, %1, 1000002)")
                 .arg(m_userNum),
             "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, "
             "ENTRY_ATTEMPT_NUM) values (1, 1, 1, 1)"});
    QVERIFY2(TCourse::clearResults(m_result, courseNum, database()),
             qPrintable(m_result.fullText()));
    QCOMPARE(queryColumn(database(), QStringLiteral("select COURSE_USER_NUM from G_COURSE_USER")),
             QStringList{"3"});
    QCOMPARE(queryColumn(database(), QStringLiteral("select count(*) from G_COURSE_RESULT")),
             QStringList{"0"});
}

void TestCourseMaintenance::defaultClassAssignedOnce()
{
    const QString links = QStringLiteral("select CLASS_NUM from G_COURSE_CLASS where COURSE_NUM = "
                                         "1000003");
    addRows({"insert into G_COURSE (COURSE_NUM, COURSE_NAME) values (1000003, 'New course')"});
    QVERIFY(TCourse::assignDefaultClass(m_result, 1000003, database()));
    QVERIFY(TCourse::assignDefaultClass(m_result, 1000003, database()));
    QCOMPARE(queryColumn(database(), links), QStringList{"1"});
    // init adds no G_COURSE_USER rows, so this is the first number given out.
    QCOMPARE(TCourse::nextCourseUserNumber(m_result, database()), 1000000);
}

KORVEL_TEST_GUILESS_MAIN(TestCourseMaintenance)
#include "tst_coursemaintenance.moc"
