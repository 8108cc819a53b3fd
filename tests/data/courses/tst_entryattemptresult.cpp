/*
 * Writes entry attempt results and their questions through TEntryAttemptResult and reads them
 * back, each test on a new SeedDatabase. Rows built by resultAt are stored by writeCommitted in
 * one transaction, and textOf turns what is read into text to compare. They hang on one course
 * user, which init inserts after the user and the course it names. Plain SQL checks what the reads
 * alone would not show, such as doubled rows and stored nulls.
 */
#include "core/base/taskresult.h"
#include "data/courses/entryattemptresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

// The results of entry attempts: written, found and read back by attempt,
// updated in place, their questions, and the failures with the runner's
// messages.
class TestEntryAttemptResult : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writtenResultsReadBack();
    void storedResultUpdated();
    void questionsReadBackInOrder();
    void failedWriteNamesTheStep();

private:
    QSqlDatabase database() const { return m_seed->database(); }

    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

// init inserts this course user; the number after it, 22, serves as one that does not exist.
constexpr int courseUserNum = 21;

// The fixed counts, time and action all differ from one another, so two of them swapped on the way
// would show in the text.
TEntryAttemptResult resultAt(int attemptNum, int entryNum, int entryAttemptNum, int correct)
{
    TEntryAttemptResult row;
    row.COURSE_USER_NUM = courseUserNum;
    row.COURSE_ATTEMPT_NUM = attemptNum;
    row.ENTRY_NUM = entryNum;
    row.ENTRY_ATTEMPT_NUM = entryAttemptNum;
    row.RESULT_DATE = QDateTime(QDate(2026, 4, 2), QTime(11, 0));
    row.DRILL_CORRECT = correct;
    row.DRILL_ATTEMPTED = 5;
    row.COMPLEX_EXPECTED = 9;
    row.COMPLEX_CORRECT = 7;
    row.COMPLEX_INCORRECT = 2;
    row.ENTRY_ATTEMPT_STARTED = QDateTime(QDate(2026, 4, 2), QTime(10, 58));
    row.TIME_SPENT_MSECS = 120000;
    row.ENTRY_ACTION = 6;
    return row;
}

// "entry|entry attempt|correct|attempted|expected|right|wrong|started|time|action"
QString textOf(const TEntryAttemptResult &row)
{
    // Leaves out the course user, the attempt and the result date; the date has its own comparison
    // in writtenResultsReadBack.
    return QStringList{QString::number(row.ENTRY_NUM), QString::number(row.ENTRY_ATTEMPT_NUM),
                       QString::number(row.DRILL_CORRECT), QString::number(row.DRILL_ATTEMPTED),
                       QString::number(row.COMPLEX_EXPECTED), QString::number(row.COMPLEX_CORRECT),
                       QString::number(row.COMPLEX_INCORRECT),
                       row.ENTRY_ATTEMPT_STARTED.toString(QStringLiteral("hh:mm")),
                       QString::number(row.TIME_SPENT_MSECS), QString::number(row.ENTRY_ACTION)}
        .join(QLatin1Char('|'));
}

bool writeCommitted(TTaskResult &result, const QSqlDatabase &database,
                    const QList<TEntryAttemptResult> &rows)
{
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    for (const TEntryAttemptResult &row : rows) {
        // Filled by exists and handed on to write, so that a row stored before is updated and not
        // added again.
        bool stored = false;
        // The first failure returns before the commit, also for the rows already written in this
        // call.
        if (!row.exists(result, query, stored) || !row.write(result, query, stored))
            return false;
    }
    return transaction.commit(result);
}

} // namespace

void TestEntryAttemptResult::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values "
                                         "(1000001, 'pupil')")),
             QString());
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, "
                                         "COURSE_NAME) values (7, 0, 1, 'Warm-up')")),
             QString());
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, "
                                         "COURSE_NUM) values (%1, 1000001, 7)")
                              .arg(courseUserNum)),
             QString());
}

void TestEntryAttemptResult::cleanup()
{
    m_seed.reset();
}

void TestEntryAttemptResult::writtenResultsReadBack()
{
    TTaskResult result;
    // The rows go in unsorted, and one belongs to attempt 3. Reading attempt 2 has to give them by
    // entry, then entry attempt; the correct counts 1, 3 and 4 tell them apart.
    QVERIFY2(writeCommitted(result, database(),
                            {resultAt(2, 2, 1, 4), resultAt(2, 1, 2, 3), resultAt(2, 1, 1, 1),
                             resultAt(3, 1, 1, 5)}),
             qPrintable(result.fullText()));

    QList<TEntryAttemptResult> rows;
    TSqlQuery query(database());
    QVERIFY2(TEntryAttemptResult::readAttempt(result, query, courseUserNum, 2, rows),
             qPrintable(result.fullText()));
    QStringList texts;
    for (const TEntryAttemptResult &row : qAsConst(rows))
        texts << textOf(row);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(texts, (QStringList{"1|1|1|5|9|7|2|10:58|120000|6", "1|2|3|5|9|7|2|10:58|120000|6",
                                 "2|1|4|5|9|7|2|10:58|120000|6"}));
    QCOMPARE(rows.first().RESULT_DATE, QDateTime(QDate(2026, 4, 2), QTime(11, 0)));

    int lastAttempt = 0;
    QVERIFY2(TEntryAttemptResult::readLastAttemptNum(result, query, courseUserNum, lastAttempt),
             qPrintable(result.fullText()));
    QCOMPARE(lastAttempt, 3);
    // A course user without results is no failure: the call returns true and puts 0 over the 3
    // left from the call before.
    QVERIFY(TEntryAttemptResult::readLastAttemptNum(result, query, courseUserNum + 1,
                                                    lastAttempt));
    QCOMPARE(lastAttempt, 0);
}

void TestEntryAttemptResult::storedResultUpdated()
{
    TTaskResult result;
    TEntryAttemptResult row = resultAt(1, 1, 1, 2);
    // Nothing is stored under this key yet, so this inserts; the same key written again below
    // finds the row.
    QVERIFY2(writeCommitted(result, database(), {row}), qPrintable(result.fullText()));
    TSqlQuery query(database());
    bool stored = false;
    QVERIFY2(row.exists(result, query, stored), qPrintable(result.fullText()));
    QVERIFY(stored);

    row.DRILL_CORRECT = 5;
    row.ENTRY_ACTION = 2;
    QVERIFY2(writeCommitted(result, database(), {row}), qPrintable(result.fullText()));
    // The query has no condition, so a doubled result would appear as a second text; the single
    // 5|2 shows that the row was changed in place.
    QCOMPARE(queryRows(database(), QStringLiteral("select DRILL_CORRECT, ENTRY_ACTION from "
                                                  "G_COURSE_RESULT")),
             QStringList{"5|2"});
}

void TestEntryAttemptResult::questionsReadBackInOrder()
{
    TTaskResult result;
    TDbTransaction transaction(database());
    TSqlQuery query(database());
    // A question's place is its position in the list counted from 1. The 0 at place 2 is stored as
    // null and read back as 0, as the expected texts and the count of nulls show.
    QVERIFY2(resultAt(1, 2, 1, 0).writeQuestions(result, query, {305, 0}),
             qPrintable(result.fullText()));
    QVERIFY2(resultAt(1, 1, 1, 0).writeQuestions(result, query, {301, 302, 303}),
             qPrintable(result.fullText()));
    // Written again the places are updated, not doubled.
    QVERIFY2(resultAt(1, 1, 1, 0).writeQuestions(result, query, {311, 302}),
             qPrintable(result.fullText()));
    // Belongs to attempt 2, so it must not appear when attempt 1 is read below.
    QVERIFY2(resultAt(2, 1, 1, 0).writeQuestions(result, query, {399}),
             qPrintable(result.fullText()));
    QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));

    QList<TEntryAttemptResult::Question> questions;
    QVERIFY2(TEntryAttemptResult::readQuestions(result, query, courseUserNum, 1, questions),
             qPrintable(result.fullText()));
    QStringList texts;
    for (const TEntryAttemptResult::Question &question : qAsConst(questions))
        texts << QStringLiteral("%1|%2|%3|%4")
                     .arg(question.entryNum)
                     .arg(question.entryAttemptNum)
                     .arg(question.drillQuestionNum)
                     .arg(question.questionNum);
    // Entry 1 was written with three questions and then with two: places 1 and 2 now hold 311 and
    // 302, and place 3 keeps 303, since a shorter list removes nothing. Entry 2 comes last though
    // it was written first.
    QCOMPARE(texts, (QStringList{"1|1|1|311", "1|1|2|302", "1|1|3|303", "2|1|1|305",
                                 "2|1|2|0"}));
    QCOMPARE(queryColumn(database(), QStringLiteral("select count(*) from "
                                                    "G_COURSE_RESULT_QUESTION where "
                                                    "QUESTION_NUM is null")),
             QStringList{"1"});
}

void TestEntryAttemptResult::failedWriteNamesTheStep()
{
    TEntryAttemptResult orphan = resultAt(1, 1, 1, 1);
    // There is no course user 22: exists finds no row without failing, and the write fails when
    // its statement is executed.
    orphan.COURSE_USER_NUM = courseUserNum + 1;
    TTaskResult result;
    QVERIFY(!writeCommitted(result, database(), {orphan}));
    QCOMPARE(result.message(), QStringLiteral("execute insert/update on course result"));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));

    TTaskResult closedResult;
    TSqlQuery closed{QSqlDatabase()};
    // Starts as true, so the check below holds only if exists clears it even when it fails.
    bool stored = true;
    QVERIFY(!orphan.exists(closedResult, closed, stored));
    QVERIFY(!stored);
    QCOMPARE(closedResult.message(), QStringLiteral("prepare select on course result"));
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included below for
// the test to link.
KORVEL_TEST_MAIN(TestEntryAttemptResult)
#include "tst_entryattemptresult.moc"
