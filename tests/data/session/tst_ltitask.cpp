/*
 * Checks TLtiTask and TLtiTaskList, from the target held in memory to the rows in G_LTI_TASK and
 * G_LTI_RESULT. Tests that need a database create their own SeedDatabase and call addTargets()
 * before storing tasks, so that the courses and levels they name exist. Tasks are then written
 * through save() or plain SQL and checked by reading them into a list or by querying the tables.
 * Methods that touch the database return success or failure and put the reason in a TTaskResult,
 * while what they found comes back through reference arguments. The list holds pointers to tasks,
 * and reading or clearing it does not destroy them.
 */
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/ltitask.h"
#include "data/session/ltitasklist.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

// Tasks of learning platforms: targets and kinds, saving and reading them
// on a seed copy, the look-up of their results and the task list.
class TestLtiTask : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with targets() by the _data suffix and runs that slot once for each row.
    void targets_data();
    void targets();
    void kindsOfReadRows();
    void retargetedTaskWritesNulls();
    void hasResults_data();
    void hasResults();
    void otherKindsAskNothing();
    void attemptsThroughTheLink();
    void failedAttemptWritesNameTheStep();
    void readOneTask();
    void findByResourceLinkId();
    void failedReadLeavesListEmpty();
    void clearingKeepsTasksAlive();
};

namespace {

// The commit is reached only if the save succeeded; otherwise the transaction object goes out of
// scope uncommitted. The caller sets isNew or modified beforehand, which decides how the task is
// written.
bool saveCommitted(TTaskResult &result, const QSqlDatabase &database, TLtiTask &task)
{
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    return task.save(result, query) && transaction.commit(result);
}

// The five numbers in column order course, test, level, topic, lesson.
QList<int> numbersOf(const TLtiTask &task)
{
    // The expected lists in targets_data() use the same order: {-1, -1, 7, -1, -1} is a task for
    // level 7.
    return {task.COURSE_NUM, task.TEST_NUM, task.LEVEL_DEF_NUM, task.TOPIC_NUM,
            task.LESSON_NUM};
}

// The courses, tests and levels that the tasks here name.
QString addTargets(const SeedDatabase &seed)
{
    // RDB$DATABASE has exactly one row, so each SELECT in the unions yields one number. Rows that
    // the seed already holds are left alone, which avoids duplicate keys. The new levels hang on
    // topic 201, so the seed has to contain it. An empty return value means success.
    return seed.exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE N INTEGER; BEGIN "
        "FOR SELECT N FROM (SELECT 3 N FROM RDB$DATABASE UNION SELECT 4 FROM RDB$DATABASE "
        "UNION SELECT 5 FROM RDB$DATABASE UNION SELECT 8 FROM RDB$DATABASE) INTO :N DO "
        "IF (NOT EXISTS (SELECT 1 FROM G_COURSE WHERE COURSE_NUM = :N)) THEN "
        "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
        "VALUES (:N, 0, 1, 'Course ' || :N); "
        "FOR SELECT N FROM (SELECT 3 N FROM RDB$DATABASE UNION SELECT 7 FROM RDB$DATABASE "
        "UNION SELECT 42 FROM RDB$DATABASE) INTO :N DO "
        "IF (NOT EXISTS (SELECT 1 FROM G_LEVEL WHERE LEVEL_DEF_NUM = :N)) THEN "
        "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, TOPIC_NUM) VALUES (:N, 201); END"));
}

} // namespace

void TestLtiTask::targets_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("resultKind");
    QTest::addColumn<QList<int>>("numbers");

    // Expected values are those after targets() has first set level 7, so the -1 in the third
    // place shows that the earlier target was cleared.
    QTest::newRow("course") << 1 << 12 << 1 << QList<int>{12, -1, -1, -1, -1};
    QTest::newRow("test") << 2 << 13 << 2 << QList<int>{-1, 13, -1, -1, -1};
    QTest::newRow("lesson") << 5 << 4 << 5 << QList<int>{-1, -1, -1, -1, 4};
    // Kind 0 ignores the number: the 9 appears nowhere and the level is cleared as well.
    QTest::newRow("none clears") << 0 << 9 << 0 << QList<int>{-1, -1, -1, -1, -1};
    // Valid kinds run from 0 to 5. For 6 and -1 the level target set before stays, so the kind is
    // still 3 and the level still 7.
    QTest::newRow("unknown kind changes nothing") << 6 << 9 << 3 << QList<int>{-1, -1, 7, -1, -1};
    QTest::newRow("negative kind changes nothing") << -1 << 9 << 3
                                                   << QList<int>{-1, -1, 7, -1, -1};
}

void TestLtiTask::targets()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(int, resultKind);
    QFETCH(QList<int>, numbers);

    TLtiTask task;
    QCOMPARE(task.kind(), 0);
    // Gives the task an earlier target, so that the next call has something to replace, clear or
    // leave alone.
    task.setTarget(TLtiTask::LevelKind, 7);
    task.setTarget(kind, number);
    QCOMPARE(task.kind(), resultKind);
    QCOMPARE(numbersOf(task), numbers);
    QCOMPARE(task.tableName(), QString("G_LTI_TASK"));
}

// Rows written by hand, as another installation may leave them: NULL and 0
// both mean no target, and the first positive number decides the kind.
void TestLtiTask::kindsOfReadRows()
{
    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(addTargets(seed), QString());
    // The zeros are kept as a school held them before the keys refused them.
    for (const char *key : {"FK_G_LTI_TASK_COURSE", "FK_G_LTI_TASK_TEST", "FK_G_LTI_TASK_LEVEL"})
        QCOMPARE(seed.exec(QStringLiteral("ALTER TABLE G_LTI_TASK DROP CONSTRAINT %1")
                               .arg(QLatin1String(key))),
                 QString());
    // Two targets in one row: course comes before lesson in the column order, so the task counts
    // as a course task although lesson 7 is set too.
    QCOMPARE(seed.exec("insert into G_LTI_TASK (LTI_RESOURCE_LINK_ID, COURSE_NUM, LESSON_NUM) "
                       "values ('both', 5, 7)"),
             QString());
    QCOMPARE(seed.exec("insert into G_LTI_TASK (LTI_RESOURCE_LINK_ID, LESSON_NUM) "
                       "values ('lesson', 7)"),
             QString());
    QCOMPARE(seed.exec("insert into G_LTI_TASK (LTI_RESOURCE_LINK_ID) values ('nulls')"),
             QString());
    // Fills the link id and the five numbers by position. With the three keys still in place, the
    // zeros for course, test and level would be refused.
    QCOMPARE(seed.exec("insert into G_LTI_TASK values ('zeros', 0, 0, 0, 0, 0)"), QString());

    TLtiTaskList list;
    TTaskResult result;
    // An empty link id reads the whole table instead of a single task.
    QVERIFY2(list.read(result, seed.database(), QString()), qPrintable(result.fullText()));
    QCOMPARE(list.count(), 4);
    QCOMPARE(list.findByResourceLinkId("both")->kind(), int(TLtiTask::CourseKind));
    QCOMPARE(list.findByResourceLinkId("lesson")->kind(), int(TLtiTask::LessonKind));
    // NULL is read back as 0, while setTarget() clears to -1. Code that looks for a missing target
    // must therefore test for a positive number, not for one of these values.
    QCOMPARE(numbersOf(*list.findByResourceLinkId("lesson")), (QList<int>{0, 0, 0, 0, 7}));
    QCOMPARE(list.findByResourceLinkId("nulls")->kind(), int(TLtiTask::NoKind));
    QCOMPARE(list.findByResourceLinkId("zeros")->kind(), int(TLtiTask::NoKind));
}

void TestLtiTask::retargetedTaskWritesNulls()
{
    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(addTargets(seed), QString());
    TTaskResult result;

    TLtiTask task;
    task.LTI_RESOURCE_LINK_ID = QStringLiteral("link-1");
    task.setTarget(TLtiTask::CourseKind, 5);
    task.isNew = true;
    QVERIFY2(saveCommitted(result, seed.database(), task), qPrintable(result.fullText()));

    // The second save changes the row written by the first. In memory the old course becomes -1,
    // but the table must hold NULL there, which the query below checks column by column.
    task.setTarget(TLtiTask::LevelKind, 42);
    QCOMPARE(task.COURSE_NUM, -1);
    QCOMPARE(task.LEVEL_DEF_NUM, 42);
    task.modified = true;
    QVERIFY2(saveCommitted(result, seed.database(), task), qPrintable(result.fullText()));

    TSqlQuery query(seed.database());
    QVERIFY(query.exec(result, "select count(*) from G_LTI_TASK where LTI_RESOURCE_LINK_ID = "
                               "'link-1' and LEVEL_DEF_NUM = 42 and COURSE_NUM is null and "
                               "TEST_NUM is null and TOPIC_NUM is null and LESSON_NUM is null"));
    // count(*) gives one row even when nothing matches, so the value checked next is what shows
    // success.
    QVERIFY(query.next());
    QCOMPARE(query.valueIntAt(0), 1);
}

void TestLtiTask::hasResults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("linkId");
    QTest::addColumn<bool>("found");

    QTest::newRow("course with results") << int(TLtiTask::CourseKind) << "graded" << true;
    QTest::newRow("test with results") << int(TLtiTask::TestKind) << "graded" << true;
    QTest::newRow("course without results") << int(TLtiTask::CourseKind) << "fresh" << false;
    // Link ids are compared with regard to case, so "GRADED" does not find the result stored under
    // "graded".
    QTest::newRow("id differing in case") << int(TLtiTask::TestKind) << "GRADED" << false;
}

void TestLtiTask::hasResults()
{
    QFETCH(int, kind);
    QFETCH(QString, linkId);
    QFETCH(bool, found);

    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(addTargets(seed), QString());
    QCOMPARE(seed.exec("insert into G_USER (USER_NUM, LOGIN_NAME) values (1000001, 'pupil')"),
             QString());
    // The row holds user, link id and attempt number. It does not name the course or test, so the
    // look-up can only go by the link id.
    QCOMPARE(seed.exec("insert into G_LTI_RESULT values (1000001, 'graded', 1)"), QString());

    TLtiTask task;
    task.LTI_RESOURCE_LINK_ID = linkId;
    task.setTarget(kind, 3);
    TTaskResult result;
    // Starts as the opposite of the expected answer, so the check fails if hasResults() does not
    // write it.
    bool hasFound = !found;
    QVERIFY2(task.hasResults(result, seed.database(), hasFound), qPrintable(result.fullText()));
    QCOMPARE(hasFound, found);
}

// Only course and test tasks are looked up: on a connection that cannot run
// any statement the other kinds still answer.
void TestLtiTask::otherKindsAskNothing()
{
    // A default QSqlDatabase is invalid, so a statement run on it would fail. The topic task
    // succeeding shows that it ran none, even though its link id is one that the other test finds.
    TLtiTask topicTask;
    topicTask.LTI_RESOURCE_LINK_ID = QStringLiteral("graded");
    topicTask.setTarget(TLtiTask::TopicKind, 4);
    TTaskResult result;
    bool found = true;
    QVERIFY(topicTask.hasResults(result, QSqlDatabase(), found));
    QVERIFY(!found);
    QVERIFY(result.isOk());

    // The counterpart: a course task has to ask the database, so it fails here, and found is still
    // set to false.
    TLtiTask courseTask;
    courseTask.setTarget(TLtiTask::CourseKind, 4);
    QVERIFY(!courseTask.hasResults(result, QSqlDatabase(), found));
    QVERIFY(!found);
    QVERIFY(!result.isOk());
}

// Attempts are recorded once each, counted per user and link, and forgotten
// for one user and link only.
void TestLtiTask::attemptsThroughTheLink()
{
    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(addTargets(seed), QString());
    // The two results belong to another link of the same user and to another user of the same
    // link. Both must survive the deletion at the end.
    for (const char *sql : {"insert into G_USER (USER_NUM, LOGIN_NAME) values (1000001, 'pupil')",
                            "insert into G_USER (USER_NUM, LOGIN_NAME) values (1000002, 'other')",
                            "insert into G_LTI_RESULT values (1000001, 'other-link', 7)",
                            "insert into G_LTI_RESULT values (1000002, 'link-7', 9)"})
        QCOMPARE(seed.exec(QLatin1String(sql)), QString());
    TLtiTask task;
    task.LTI_RESOURCE_LINK_ID = QStringLiteral("link-7");
    TTaskResult result;
    TSqlQuery query(seed.database());
    int highest = -1;
    int count = -1;
    // Having no attempts is not an error: the call succeeds and replaces both -1 markers with 0.
    QVERIFY2(task.readAttempts(result, query, 1000001, highest, count),
             qPrintable(result.fullText()));
    QCOMPARE(highest, 0);
    QCOMPARE(count, 0);

    {
        TDbTransaction transaction(seed.database());
        // The second 3 is accepted but stored once, leaving attempts 1 and 3. The highest is
        // therefore 3 and the count 2, so neither value can stand in for the other.
        for (int attempt : {1, 3, 3})
            QVERIFY2(task.recordAttempt(result, query, 1000001, attempt),
                     qPrintable(result.fullText()));
        QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    }
    QVERIFY2(task.readAttempts(result, query, 1000001, highest, count),
             qPrintable(result.fullText()));
    QCOMPARE(highest, 3);
    QCOMPARE(count, 2);

    QVERIFY2(task.deleteAttempts(result, query, 1000001), qPrintable(result.fullText()));
    // Sorted by user and link id so that the order of the rows is fixed for the comparison.
    QCOMPARE(queryRows(seed.database(), QStringLiteral("select USER_NUM, LTI_RESOURCE_LINK_ID, "
                                                       "ATTEMPT_NUM from G_LTI_RESULT order "
                                                       "by 1, 2")),
             (QStringList{"1000001|other-link|7", "1000002|link-7|9"}));
}

// A failed statement names the runner's step.
void TestLtiTask::failedAttemptWritesNameTheStep()
{
    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(addTargets(seed), QString());
    TLtiTask task;
    task.LTI_RESOURCE_LINK_ID = QStringLiteral("link-7");
    TTaskResult unknownUser;
    TSqlQuery query(seed.database());
    // No user 1000009 exists, so the statement can be prepared but fails when executed, and the
    // message names the execute step.
    QVERIFY(!task.recordAttempt(unknownUser, query, 1000009, 1));
    QCOMPARE(unknownUser.message(), QStringLiteral("execute insert/update on lti result"));

    // The braces matter: with round brackets this line would declare a function. Having no valid
    // connection, the query already fails at prepare, which is the step the next two messages
    // name.
    TSqlQuery closed{QSqlDatabase()};
    TTaskResult deleted;
    QVERIFY(!task.deleteAttempts(deleted, closed, 1000001));
    QCOMPARE(deleted.message(), QStringLiteral("prepare delete on lti result"));
    // A fresh result for each failing call, so that each message can come only from its own step.
    TTaskResult read;
    int highest = -1;
    int count = -1;
    QVERIFY(!task.readAttempts(read, closed, 1000001, highest, count));
    QCOMPARE(read.message(),
             QStringLiteral("loadUserRestart: Unable to prepare select on lti result."));
}

// The list read for one link id holds that task only.
void TestLtiTask::readOneTask()
{
    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(addTargets(seed), QString());
    QCOMPARE(seed.exec("insert into G_LTI_TASK (LTI_RESOURCE_LINK_ID, TEST_NUM) values ('a', 3)"),
             QString());
    QCOMPARE(seed.exec("insert into G_LTI_TASK (LTI_RESOURCE_LINK_ID, TEST_NUM) values ('b', 4)"),
             QString());
    TLtiTaskList list;
    TTaskResult result;
    QVERIFY2(list.read(result, seed.database(), QStringLiteral("b")),
             qPrintable(result.fullText()));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.at(0)->LTI_RESOURCE_LINK_ID, QStringLiteral("b"));
    QCOMPARE(list.at(0)->TEST_NUM, 4);
    // An unknown link id is a successful read with nothing in it, and the task from the read
    // before is gone from the list.
    QVERIFY2(list.read(result, seed.database(), QStringLiteral("none")),
             qPrintable(result.fullText()));
    QVERIFY(list.isEmpty());
}

void TestLtiTask::findByResourceLinkId()
{
    TLtiTaskList list;
    QVERIFY(!list.findByResourceLinkId(QStringLiteral("abc")));

    TLtiTask first;
    first.LTI_RESOURCE_LINK_ID = QStringLiteral("abc");
    TLtiTask second;
    second.LTI_RESOURCE_LINK_ID = QStringLiteral("abc");
    // The list keeps the addresses of these local tasks, so it must not be used after they go out
    // of scope.
    list.append(&first);
    list.append(&second);
    // With two tasks under one link id, the one appended first is returned.
    QCOMPARE(list.findByResourceLinkId(QStringLiteral("abc")), &first);
    QVERIFY(!list.findByResourceLinkId(QStringLiteral("ABC")));
    QVERIFY(!list.findByResourceLinkId(QString()));
}

void TestLtiTask::failedReadLeavesListEmpty()
{
    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(addTargets(seed), QString());
    QCOMPARE(seed.exec("insert into G_LTI_TASK (LTI_RESOURCE_LINK_ID, TEST_NUM) values ('a', 3)"),
             QString());
    TLtiTaskList list;
    TTaskResult result;
    // Fills the list first, so that finding it empty later shows that the failed read cleared it.
    QVERIFY(list.read(result, seed.database(), QString()));
    QCOMPARE(list.count(), 1);

    // The order counts: Firebird refuses to drop a table that procedures or triggers still depend
    // on, so those go first.
    for (const char *sql : {"drop procedure PROC_REPLACE_SYLLABUS",
                            "drop procedure PROC_REPLACE_COURSE", "drop trigger G_LTI_RESULT_LINK",
                            "drop trigger G_LEVEL_BD_DEPENDANTS", "drop table G_LTI_TASK"})
        QCOMPARE(seed.exec(sql), QString());
    QVERIFY(!list.read(result, seed.database(), QString()));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY(list.isEmpty());
}

// The main window may still run a task of an earlier load: reading again
// must not destroy it.
void TestLtiTask::clearingKeepsTasksAlive()
{
    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(addTargets(seed), QString());
    QCOMPARE(seed.exec("insert into G_LTI_TASK (LTI_RESOURCE_LINK_ID, COURSE_NUM) "
                       "values ('kept', 8)"),
             QString());
    // The shared instance outlives this test, which is why it is cleared at the end.
    TLtiTaskList &list = TLtiTaskList::instance();
    TTaskResult result;
    QVERIFY(list.read(result, seed.database(), QString()));
    TLtiTask *started = list.findByResourceLinkId(QStringLiteral("kept"));
    QVERIFY(started);

    // A task on the stack: if the read below deleted the list's entries, it would try to free
    // memory that was never allocated with new.
    TLtiTask created;
    list.append(&created);
    QVERIFY(list.read(result, seed.database(), QString()));
    QCOMPARE(list.count(), 1);
    // The same row now has a new object. The caller's pointer still leads to the earlier one,
    // which is no longer in the list.
    QVERIFY(list.at(0) != started);
    // Still readable after the list moved on.
    QCOMPARE(started->LTI_RESOURCE_LINK_ID, QStringLiteral("kept"));
    QCOMPARE(started->kind(), int(TLtiTask::CourseKind));
    list.clear();
}

KORVEL_TEST_MAIN(TestLtiTask)
#include "tst_ltitask.moc"
