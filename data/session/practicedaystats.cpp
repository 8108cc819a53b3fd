/*
 * Reads and adds up practice totals per level, user and day in V_STATS, and records the questions
 * asked in V_STATS_QUESTION. The single-record methods wrap their key in a list of one and hand it
 * to the static methods, which hold the SQL and split long lists into batches. Writing goes
 * through merge statements, so the engine decides between adding to a row and inserting it, and no
 * read is needed first. Binds in a batch carry the row's position as a suffix, and the text and
 * the binding loops must agree on it. The caller supplies the query, which is prepared anew for
 * each statement.
 */
#include "data/session/practicedaystats.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/topics/drillscore.h"

#include <QPair>
#include <QStringList>

#include <limits>

namespace {
// Ends in "where" because readRows appends the key conditions. The three key columns are selected
// too, since sameKey needs them to tell which record a fetched row belongs to.
const QString readColumns = QStringLiteral(
    "select LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, PRAC_CORRECT, "
    "COMPLEX_EXPECTED, COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS from V_STATS where ");

// The key's columns of a source row, its binds named after the row.
QString keySource(const QString &row)
{
    // For row 3 the binds are :L3, :U3 and :D3. The casts give each parameter a type, which the
    // engine cannot infer from a bare parameter in a select list.
    return QStringLiteral("cast(:L%1 as integer) as LEVEL_DEF_NUM, cast(:U%1 as integer) as "
                          "USER_NUM, cast(:D%1 as date) as STATS_DATE")
        .arg(row);
}

// The names must match those made by keySource and by the conditions in readRows.
void bindRowKey(TSqlQuery &query, const QString &row, const TPracticeDayStats &key)
{
    query.bindInt(QStringLiteral("L%1").arg(row), key.LEVEL_DEF_NUM);
    query.bindInt(QStringLiteral("U%1").arg(row), key.USER_NUM);
    query.bindDate(QStringLiteral("D%1").arg(row), key.STATS_DATE);
}

// Compares with the row the query stands on at the moment.
bool sameKey(const TPracticeDayStats &row, const TSqlQuery &query)
{
    return row.LEVEL_DEF_NUM == query.valueInt(QStringLiteral("LEVEL_DEF_NUM"))
        && row.USER_NUM == query.valueInt(QStringLiteral("USER_NUM"))
        && row.STATS_DATE == query.valueDate(QStringLiteral("STATS_DATE"));
}
} // namespace

bool TPracticeDayStats::read(TTaskResult &result, TSqlQuery &query, bool &found)
{
    // Working on a copy leaves this record untouched when the read fails.
    QList<TPracticeDayStats> rows{*this};
    found = false;
    if (!readRows(result, query, rows))
        return false;
    *this = rows.first();
    // readRows marks each record new at first and clears the mark when it meets a stored row.
    found = !isNew;
    return true;
}

// Only the score and the time matter here; questions of a practice are written separately by
// writeQuestions.
bool TPracticeDayStats::addPractice(TTaskResult &result, TSqlQuery &query,
                                    const TDrillScore &score, qint64 elapsedMsecs) const
{
    Practice practice;
    practice.score = score;
    practice.elapsedMsecs = elapsedMsecs;
    return addPractices(result, query, {*this}, {practice});
}

bool TPracticeDayStats::writeQuestions(TTaskResult &result, TSqlQuery &query,
                                       const QList<int> &questionNums) const
{
    Practice practice;
    practice.questionNums = questionNums;
    return writeQuestionRows(result, query, {*this}, {practice});
}

bool TPracticeDayStats::readRows(TTaskResult &result, TSqlQuery &query,
                                 QList<TPracticeDayStats> &rows)
{
    // Records without a stored row are not visited again below, so their zeros and the new mark
    // must be set beforehand. After a failure some records may hold stored totals and the rest
    // these zeros.
    for (TPracticeDayStats &row : rows) {
        row.PRAC_ATTEMPTED = row.PRAC_CORRECT = 0;
        row.COMPLEX_EXPECTED = row.COMPLEX_CORRECT = row.COMPLEX_INCORRECT = 0;
        row.TIME_SPENT_MSECS = 0;
        row.isNew = true;
        row.modified = false;
    }
    // With 40 records the batches start at 0, 16 and 32 and hold 16, 16 and 8 keys. An empty list
    // runs no statement and succeeds.
    for (int first = 0; first < rows.size(); first += rowsAStatement) {
        const int count = qMin(rowsAStatement, int(rows.size()) - first);
        QStringList keys;
        for (int row = 0; row < count; ++row)
            keys << QStringLiteral("(LEVEL_DEF_NUM = :L%1 and USER_NUM = :U%1 and STATS_DATE = "
                                   ":D%1)")
                        .arg(row);
        if (!query.prepare(result, readColumns + keys.join(QLatin1String(" or "))))
            return false;
        for (int row = 0; row < count; ++row)
            bindRowKey(query, QString::number(row), rows.at(first + row));
        if (!query.exec(result))
            return false;
        // Rows arrive in no promised order and missing ones leave no gap, so each is matched by
        // its key and not by its position.
        while (query.next()) {
            // The search goes on after a match, so that a key listed twice in the batch fills both
            // records.
            for (int row = first; row < first + count; ++row) {
                TPracticeDayStats &stats = rows[row];
                if (!sameKey(stats, query))
                    continue;
                stats.PRAC_ATTEMPTED = query.valueInt(QStringLiteral("PRAC_ATTEMPTED"));
                stats.PRAC_CORRECT = query.valueInt(QStringLiteral("PRAC_CORRECT"));
                stats.COMPLEX_EXPECTED = query.valueInt(QStringLiteral("COMPLEX_EXPECTED"));
                stats.COMPLEX_CORRECT = query.valueInt(QStringLiteral("COMPLEX_CORRECT"));
                stats.COMPLEX_INCORRECT = query.valueInt(QStringLiteral("COMPLEX_INCORRECT"));
                stats.TIME_SPENT_MSECS = query.valueInt(QStringLiteral("TIME_SPENT_MSECS"));
                stats.isNew = false;
            }
        }
    }
    return true;
}

bool TPracticeDayStats::addPractices(TTaskResult &result, TSqlQuery &query,
                                     const QList<TPracticeDayStats> &keys,
                                     const QList<Practice> &practices)
{
    // The two lists are parallel: practices at index i belongs to the key at index i. Release
    // builds usually drop this check, so callers must keep the sizes equal.
    Q_ASSERT(keys.size() == practices.size());
    for (int first = 0; first < keys.size(); first += rowsAStatement) {
        const int count = qMin(rowsAStatement, int(keys.size()) - first);
        // Each source row is a select from RDB$DATABASE, which holds a single row; joined by union
        // all they form the table that the merge compares with V_STATS. In its update part,
        // coalesce counts a stored NULL as 0, as a sum with NULL would itself be NULL.
        QStringList sources;
        for (int row = 0; row < count; ++row)
            sources << keySource(QString::number(row))
                           + QStringLiteral(
                                 ", cast(:A%1 as integer) as PRAC_ATTEMPTED, cast(:C%1 as "
                                 "integer) as PRAC_CORRECT, cast(:E%1 as integer) as "
                                 "COMPLEX_EXPECTED, cast(:K%1 as integer) as COMPLEX_CORRECT, "
                                 "cast(:I%1 as integer) as COMPLEX_INCORRECT, cast(:T%1 as "
                                 "integer) as TIME_SPENT_MSECS from RDB$DATABASE")
                                 .arg(row);
        // The engine adds to the rows it holds; integer sums are 64-bit
        // there, so the time is capped after the addition.
        bool written = query.prepare(
            result,
            QStringLiteral("merge into V_STATS s using (select ")
                + sources.join(QLatin1String(" union all select "))
                + QStringLiteral(
                    ") n on s.LEVEL_DEF_NUM = n.LEVEL_DEF_NUM and s.USER_NUM = n.USER_NUM and "
                    "s.STATS_DATE = n.STATS_DATE "
                    "when matched then update set "
                    "PRAC_ATTEMPTED = coalesce(s.PRAC_ATTEMPTED, 0) + n.PRAC_ATTEMPTED, "
                    "PRAC_CORRECT = coalesce(s.PRAC_CORRECT, 0) + n.PRAC_CORRECT, "
                    "COMPLEX_EXPECTED = coalesce(s.COMPLEX_EXPECTED, 0) + n.COMPLEX_EXPECTED, "
                    "COMPLEX_CORRECT = coalesce(s.COMPLEX_CORRECT, 0) + n.COMPLEX_CORRECT, "
                    "COMPLEX_INCORRECT = coalesce(s.COMPLEX_INCORRECT, 0) + "
                    "n.COMPLEX_INCORRECT, "
                    "TIME_SPENT_MSECS = minvalue(coalesce(s.TIME_SPENT_MSECS, 0) + "
                    "n.TIME_SPENT_MSECS, 2147483647) "
                    "when not matched then insert (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
                    "PRAC_ATTEMPTED, PRAC_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, "
                    "COMPLEX_INCORRECT, TIME_SPENT_MSECS) values (n.LEVEL_DEF_NUM, n.USER_NUM, "
                    "n.STATS_DATE, n.PRAC_ATTEMPTED, n.PRAC_CORRECT, n.COMPLEX_EXPECTED, "
                    "n.COMPLEX_CORRECT, n.COMPLEX_INCORRECT, n.TIME_SPENT_MSECS)"));
        QStringList keyTexts;
        // Skipped when the prepare failed, and the error text below then lists no keys.
        for (int row = 0; written && row < count; ++row) {
            const TPracticeDayStats &key = keys.at(first + row);
            const Practice &practice = practices.at(first + row);
            bindRowKey(query, QString::number(row), key);
            query.bindInt(QStringLiteral("A%1").arg(row), practice.score.attempted);
            query.bindInt(QStringLiteral("C%1").arg(row), practice.score.correct);
            query.bindInt(QStringLiteral("E%1").arg(row), practice.score.complexExpected);
            query.bindInt(QStringLiteral("K%1").arg(row), practice.score.complexCorrect);
            query.bindInt(QStringLiteral("I%1").arg(row), practice.score.complexIncorrect);
            // Limited while still 64-bit, before the cast to int: -5 becomes 0 and 3000000000
            // becomes 2147483647. The merge applies the same upper limit to the sum, so 2147483000
            // stored plus 1000 also ends at 2147483647.
            query.bindInt(QStringLiteral("T%1").arg(row),
                          int(qBound<qint64>(0, practice.elapsedMsecs,
                                             std::numeric_limits<int>::max())));
            keyTexts << key.keyText();
        }
        if (!written || !query.exec(result)) {
            // Adds the table and the keys of the failed batch to the message, keeping code and
            // detail as they were. Batches before this one have already run, and nothing here
            // takes them back.
            result.setError(result.message() + QLatin1Char('\n') + keys.first().tableName()
                                + QLatin1String(" key=") + keyTexts.join(QLatin1Char(';')),
                            result.code(), result.detail());
            return false;
        }
    }
    return true;
}

bool TPracticeDayStats::writeQuestionRows(TTaskResult &result, TSqlQuery &query,
                                          const QList<TPracticeDayStats> &keys,
                                          const QList<Practice> &practices)
{
    Q_ASSERT(keys.size() == practices.size());
    // Every key gets statements of its own, and a key without questions gets none.
    for (int key = 0; key < keys.size(); ++key) {
        // A question asked again on the key's day stays one row.
        QList<int> questions;
        // Questions 5, 9, 5 become 5, 9. The merge source must not repeat a number, because each
        // source row stands for one row to insert.
        for (int questionNum : practices.at(key).questionNums) {
            if (!questions.contains(questionNum))
                questions << questionNum;
        }
        // 250 questions make statements of 100, 100 and 50. The cross join pairs the one key row
        // with each question row, so a full statement has 3 + 100 = 103 binds instead of 400.
        // There is no update part, so a question already stored is left alone.
        for (int first = 0; first < questions.size(); first += questionsAStatement) {
            const int count = qMin(questionsAStatement, int(questions.size()) - first);
            QStringList sources;
            for (int row = 0; row < count; ++row)
                sources << QStringLiteral("cast(:Q%1 as integer) as QUESTION_NUM from RDB$DATABASE")
                               .arg(row);
            // The key bound once, beside each question.
            if (!query.prepare(
                    result,
                    QStringLiteral("merge into V_STATS_QUESTION q using (select k.LEVEL_DEF_NUM, "
                                   "k.USER_NUM, k.STATS_DATE, a.QUESTION_NUM from (select ")
                        + keySource(QString())
                        + QStringLiteral(" from RDB$DATABASE) k cross join (select ")
                        + sources.join(QLatin1String(" union all select "))
                        + QStringLiteral(
                            ") a) n on q.LEVEL_DEF_NUM = n.LEVEL_DEF_NUM and q.USER_NUM = "
                            "n.USER_NUM and q.STATS_DATE = n.STATS_DATE and q.QUESTION_NUM = "
                            "n.QUESTION_NUM when not matched then insert (LEVEL_DEF_NUM, USER_NUM, "
                            "STATS_DATE, QUESTION_NUM) values (n.LEVEL_DEF_NUM, n.USER_NUM, "
                            "n.STATS_DATE, n.QUESTION_NUM)")))
                return false;
            // The key's binds have no suffix here, matching the keySource call above, as one key
            // serves the whole statement.
            bindRowKey(query, QString(), keys.at(key));
            for (int row = 0; row < count; ++row)
                query.bindInt(QStringLiteral("Q%1").arg(row), questions.at(first + row));
            if (!query.exec(result))
                return false;
        }
    }
    return true;
}

bool TPracticeDayStats::readLevelTotals(TTaskResult &result, TSqlQuery &query, int userNum,
                                        const QDate &first, const QDate &last,
                                        QMap<int, TDrillScore> &totals)
{
    // Cleared first, so a failed query leaves no totals of an earlier call.
    totals.clear();
    if (!query.prepare(
            result,
            QStringLiteral(
                "select LEVEL_DEF_NUM, SUM(PRAC_ATTEMPTED) as PRAC_ATTEMPTED, SUM(PRAC_CORRECT) "
                "as PRAC_CORRECT,    SUM(COMPLEX_EXPECTED) as COMPLEX_EXPECTED, "
                "SUM(COMPLEX_CORRECT) as COMPLEX_CORRECT, SUM(COMPLEX_INCORRECT) as "
                "COMPLEX_INCORRECT from V_STATS where USER_NUM = :USER_NUM   and STATS_DATE >= "
                ":DATE_START   and STATS_DATE <= :DATE_END group by LEVEL_DEF_NUM")))
        return false;
    query.bindInt(QStringLiteral("USER_NUM"), userNum);
    query.bindDate(QStringLiteral("DATE_START"), first);
    query.bindDate(QStringLiteral("DATE_END"), last);
    if (!query.exec(result))
        return false;
    while (query.next()) {
        // Indexing the map creates the entry. Levels without a row in the period therefore have no
        // entry at all, rather than one with zeros.
        TDrillScore &score = totals[query.valueInt(QStringLiteral("LEVEL_DEF_NUM"))];
        score.attempted = query.valueInt(QStringLiteral("PRAC_ATTEMPTED"));
        score.correct = query.valueInt(QStringLiteral("PRAC_CORRECT"));
        score.complexExpected = query.valueInt(QStringLiteral("COMPLEX_EXPECTED"));
        score.complexCorrect = query.valueInt(QStringLiteral("COMPLEX_CORRECT"));
        score.complexIncorrect = query.valueInt(QStringLiteral("COMPLEX_INCORRECT"));
    }
    return true;
}

// Commas separate the parts of one key, which lets addPractices join several keys with semicolons.
// Level 12 and user 7 give "12,7," followed by the day in year-month-day form.
QString TPracticeDayStats::keyText() const
{
    return QStringLiteral("%1,%2,%3")
        .arg(LEVEL_DEF_NUM)
        .arg(USER_NUM)
        .arg(STATS_DATE.toString(Qt::ISODate));
}

QString TPracticeDayStats::tableName() const
{
    return QStringLiteral("V_STATS");
}

// The key is bound in either case; keyOnly stops there, for a statement without placeholders for
// the totals.
void TPracticeDayStats::bindValues(TSqlQuery &query, bool keyOnly) const
{
    bindKey(query);
    if (keyOnly)
        return;
    query.bindInt(QStringLiteral("PRAC_ATTEMPTED"), PRAC_ATTEMPTED);
    query.bindInt(QStringLiteral("PRAC_CORRECT"), PRAC_CORRECT);
    query.bindInt(QStringLiteral("COMPLEX_EXPECTED"), COMPLEX_EXPECTED);
    query.bindInt(QStringLiteral("COMPLEX_CORRECT"), COMPLEX_CORRECT);
    query.bindInt(QStringLiteral("COMPLEX_INCORRECT"), COMPLEX_INCORRECT);
    query.bindInt(QStringLiteral("TIME_SPENT_MSECS"), TIME_SPENT_MSECS);
}

// Uses the plain column names for a statement on a single record, unlike the short suffixed names
// of bindRowKey.
void TPracticeDayStats::bindKey(TSqlQuery &query) const
{
    query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), LEVEL_DEF_NUM);
    query.bindInt(QStringLiteral("USER_NUM"), USER_NUM);
    query.bindDate(QStringLiteral("STATS_DATE"), STATS_DATE);
}
