/*
 * Stores and reads back the results of single entry attempts, together with the questions drawn
 * for them. A result is identified by four numbers: course user, course attempt, entry and entry
 * attempt. The reads take the first two and return every entry attempt below them, while the
 * writes and the existence check bind all four from the record. The caller finds out with the
 * existence check whether a row is stored and passes the answer on to the write. Each call
 * prepares its own statement on the query it is given, so one query object can serve several calls
 * in turn.
 */
#include "data/courses/entryattemptresult.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

// The ordering keeps the attempts at one entry together with rising numbers, so the last row of an
// entry is its latest attempt.
bool TEntryAttemptResult::readAttempt(TTaskResult &result, TSqlQuery &query, int courseUserNum,
                                      int attemptNum, QList<TEntryAttemptResult> &results)
{
    // Cleared before anything can fail, so rows from an earlier call are never mistaken for this
    // one's.
    results.clear();
    if (!query.prepare(result, QStringLiteral("select ENTRY_NUM, ENTRY_ATTEMPT_NUM, "
                                              "RESULT_DATE, DRILL_CORRECT, DRILL_ATTEMPTED, "
                                              "COMPLEX_EXPECTED, COMPLEX_CORRECT, "
                                              "COMPLEX_INCORRECT, ENTRY_ATTEMPT_STARTED, "
                                              "TIME_SPENT_MSECS, ENTRY_ACTION from "
                                              "V_COURSE_RESULT where COURSE_USER_NUM = "
                                              ":COURSE_USER_NUM and COURSE_ATTEMPT_NUM = "
                                              ":COURSE_ATTEMPT_NUM order by ENTRY_NUM, "
                                              "ENTRY_ATTEMPT_NUM")))
        return false;
    query.bindInt(QStringLiteral("COURSE_USER_NUM"), courseUserNum);
    query.bindInt(QStringLiteral("COURSE_ATTEMPT_NUM"), attemptNum);
    if (!query.exec(result))
        return false;
    while (query.next()) {
        TEntryAttemptResult row;
        // The two numbers in the condition are the same for all rows, so they are taken from the
        // arguments and left out of the select.
        row.COURSE_USER_NUM = courseUserNum;
        row.COURSE_ATTEMPT_NUM = attemptNum;
        // Columns are fetched by name, so the order of the select list does not matter here,
        // unlike in readQuestions.
        row.ENTRY_NUM = query.valueInt(QStringLiteral("ENTRY_NUM"));
        row.ENTRY_ATTEMPT_NUM = query.valueInt(QStringLiteral("ENTRY_ATTEMPT_NUM"));
        row.RESULT_DATE = query.valueDateTime(QStringLiteral("RESULT_DATE"));
        row.DRILL_CORRECT = query.valueInt(QStringLiteral("DRILL_CORRECT"));
        row.DRILL_ATTEMPTED = query.valueInt(QStringLiteral("DRILL_ATTEMPTED"));
        row.COMPLEX_EXPECTED = query.valueInt(QStringLiteral("COMPLEX_EXPECTED"));
        row.COMPLEX_CORRECT = query.valueInt(QStringLiteral("COMPLEX_CORRECT"));
        row.COMPLEX_INCORRECT = query.valueInt(QStringLiteral("COMPLEX_INCORRECT"));
        row.ENTRY_ATTEMPT_STARTED = query.valueDateTime(QStringLiteral("ENTRY_ATTEMPT_STARTED"));
        row.TIME_SPENT_MSECS = query.valueInt(QStringLiteral("TIME_SPENT_MSECS"));
        row.ENTRY_ACTION = query.valueInt(QStringLiteral("ENTRY_ACTION"));
        results.append(row);
    }
    return true;
}

// Returns the questions of all entry attempts in one flat list, sorted by entry, entry attempt and
// position; a caller finds those of one attempt by its first two numbers.
bool TEntryAttemptResult::readQuestions(TTaskResult &result, TSqlQuery &query, int courseUserNum,
                                        int attemptNum, QList<Question> &questions)
{
    questions.clear();
    if (!query.prepare(result, QStringLiteral("select ENTRY_NUM, ENTRY_ATTEMPT_NUM, "
                                              "DRILL_QUESTION_NUM, QUESTION_NUM from "
                                              "V_COURSE_RESULT_QUESTION where COURSE_USER_NUM = "
                                              ":COURSE_USER_NUM and COURSE_ATTEMPT_NUM = "
                                              ":COURSE_ATTEMPT_NUM order by ENTRY_NUM, "
                                              "ENTRY_ATTEMPT_NUM, DRILL_QUESTION_NUM")))
        return false;
    query.bindInt(QStringLiteral("COURSE_USER_NUM"), courseUserNum);
    query.bindInt(QStringLiteral("COURSE_ATTEMPT_NUM"), attemptNum);
    if (!query.exec(result))
        return false;
    // The four values fill a Question by position, so the select list and the fields of Question
    // must keep the same order.
    while (query.next())
        questions.append({query.valueIntAt(0), query.valueIntAt(1), query.valueIntAt(2),
                          query.valueIntAt(3)});
    return true;
}

bool TEntryAttemptResult::readLastAttemptNum(TTaskResult &result, TSqlQuery &query,
                                             int courseUserNum, int &attemptNum)
{
    // Set first, so that a failed call leaves 0 and not the value of an earlier one.
    attemptNum = 0;
    if (!query.prepare(result, QStringLiteral("select max(COURSE_ATTEMPT_NUM) from "
                                              "V_COURSE_RESULT where COURSE_USER_NUM = "
                                              ":COURSE_USER_NUM")))
        return result.wrap(tr("getUserRestart: Unable to prepare select on max attempt_num."));
    query.bindInt(QStringLiteral("COURSE_USER_NUM"), courseUserNum);
    if (!query.exec(result))
        return result.wrap(tr("getUserRestart: Unable to execute select on max attempt_num."));
    // An aggregate without grouping gives one row even if no result matches; its value is then
    // NULL.
    if (query.next())
        attemptNum = query.valueIntAt(0);
    return true;
}

// Only the four key fields need to be set for this call. A missing row is a success with found
// false; a false return means the query itself failed.
bool TEntryAttemptResult::exists(TTaskResult &result, TSqlQuery &query, bool &found) const
{
    found = false;
    if (!query.prepare(result, QStringLiteral("select 1 from V_COURSE_RESULT where "
                                              "COURSE_USER_NUM = :COURSE_USER_NUM and "
                                              "COURSE_ATTEMPT_NUM = :COURSE_ATTEMPT_NUM and "
                                              "ENTRY_NUM = :ENTRY_NUM and ENTRY_ATTEMPT_NUM = "
                                              ":ENTRY_ATTEMPT_NUM")))
        return result.wrap(tr("prepare select on course result"));
    bindKey(query);
    if (!query.exec(result))
        return result.wrap(tr("execute select on course result"));
    found = query.next();
    // Only the first row matters, so the select is closed here and the query is free for the write
    // that follows.
    query.finish();
    return true;
}

// The caller's stored flag alone picks the statement; the table is not checked again, so the flag
// must match what exists reports for the same key.
bool TEntryAttemptResult::write(TTaskResult &result, TSqlQuery &query, bool stored) const
{
    const QString table = QStringLiteral("V_COURSE_RESULT");
    if (stored) {
        if (!query.prepareUpdate(result, table))
            return result.wrap(tr("prepare update on course result"));
    } else if (!query.prepareInsert(result, table)) {
        return result.wrap(tr("prepare insert on course result"));
    }
    // The insert and the update take the same parameter names, so everything from here on is
    // shared by both.
    bindKey(query);
    query.bindDateTime(QStringLiteral("RESULT_DATE"), RESULT_DATE);
    query.bindInt(QStringLiteral("DRILL_CORRECT"), DRILL_CORRECT);
    query.bindInt(QStringLiteral("DRILL_ATTEMPTED"), DRILL_ATTEMPTED);
    query.bindInt(QStringLiteral("ENTRY_ACTION"), ENTRY_ACTION);
    query.bindInt(QStringLiteral("COMPLEX_EXPECTED"), COMPLEX_EXPECTED);
    query.bindInt(QStringLiteral("COMPLEX_CORRECT"), COMPLEX_CORRECT);
    query.bindInt(QStringLiteral("COMPLEX_INCORRECT"), COMPLEX_INCORRECT);
    query.bindDateTime(QStringLiteral("ENTRY_ATTEMPT_STARTED"), ENTRY_ATTEMPT_STARTED);
    query.bindInt(QStringLiteral("TIME_SPENT_MSECS"), TIME_SPENT_MSECS);
    if (!query.exec(result))
        return result.wrap(tr("execute insert/update on course result"));
    return true;
}

// Writes one row per question, numbered by its place in the list. Existing rows are updated and
// none are deleted, so rows beyond the end of a shorter list stay as they are.
bool TEntryAttemptResult::writeQuestions(TTaskResult &result, TSqlQuery &query,
                                         const QList<int> &questionNums) const
{
    // Nothing to write counts as success, and no statement is prepared for it.
    if (questionNums.isEmpty())
        return true;
    if (!query.prepareInsert(result, QStringLiteral("V_COURSE_RESULT_QUESTION"), true))
        return result.wrap(tr("prepare insert/update on course result question"));
    // The key is the same for every question, so it is bound once and only the two values that
    // change are bound again in the loop.
    bindKey(query);
    for (int index = 0; index < questionNums.count(); ++index) {
        // Positions count from 1. The list 12, 0, 7 gives row 1 with question 12, row 2 with NULL
        // and row 3 with question 7, so an empty place still keeps its number.
        query.bindInt(QStringLiteral("DRILL_QUESTION_NUM"), index + 1);
        query.bindInt(QStringLiteral("QUESTION_NUM"), questionNums.at(index), true, 0);
        if (!query.exec(result))
            return result.wrap(tr("execute insert/update on course result question"));
    }
    return true;
}

// Shared by the check and both writes, so they always address the same row. It must run after the
// statement is prepared, since the values are bound to that statement.
void TEntryAttemptResult::bindKey(TSqlQuery &query) const
{
    query.bindInt(QStringLiteral("COURSE_USER_NUM"), COURSE_USER_NUM);
    query.bindInt(QStringLiteral("COURSE_ATTEMPT_NUM"), COURSE_ATTEMPT_NUM);
    query.bindInt(QStringLiteral("ENTRY_NUM"), ENTRY_NUM);
    query.bindInt(QStringLiteral("ENTRY_ATTEMPT_NUM"), ENTRY_ATTEMPT_NUM);
}
