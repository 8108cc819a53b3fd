#include "data/session/practicedaystats.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/topics/drillscore.h"

#include <limits>

bool TPracticeDayStats::read(TTaskResult &result, TSqlQuery &query, bool &found)
{
    found = false;
    if (!query.prepare(result, QStringLiteral("select PRAC_ATTEMPTED, PRAC_CORRECT, "
                                              "COMPLEX_EXPECTED, COMPLEX_CORRECT, "
                                              "COMPLEX_INCORRECT, TIME_SPENT_MSECS from V_STATS "
                                              "where LEVEL_DEF_NUM = :LEVEL_DEF_NUM and "
                                              "USER_NUM = :USER_NUM and STATS_DATE = :STATS_DATE")))
        return false;
    bindKey(query);
    if (!query.exec(result))
        return false;
    found = query.next();
    PRAC_ATTEMPTED = found ? query.valueInt(QStringLiteral("PRAC_ATTEMPTED")) : 0;
    PRAC_CORRECT = found ? query.valueInt(QStringLiteral("PRAC_CORRECT")) : 0;
    COMPLEX_EXPECTED = found ? query.valueInt(QStringLiteral("COMPLEX_EXPECTED")) : 0;
    COMPLEX_CORRECT = found ? query.valueInt(QStringLiteral("COMPLEX_CORRECT")) : 0;
    COMPLEX_INCORRECT = found ? query.valueInt(QStringLiteral("COMPLEX_INCORRECT")) : 0;
    TIME_SPENT_MSECS = found ? query.valueInt(QStringLiteral("TIME_SPENT_MSECS")) : 0;
    isNew = !found;
    modified = false;
    return true;
}

bool TPracticeDayStats::addPractice(TTaskResult &result, TSqlQuery &query,
                                    const TDrillScore &score, qint64 elapsedMsecs) const
{
    // The engine adds to the row it holds; integer sums are 64-bit there,
    // so the time is capped after the addition.
    if (query.prepare(
            result,
            QStringLiteral(
                "merge into V_STATS s using (select cast(:LEVEL_DEF_NUM as integer) as "
                "LEVEL_DEF_NUM, cast(:USER_NUM as integer) as USER_NUM, cast(:STATS_DATE as "
                "date) as STATS_DATE, cast(:PRAC_ATTEMPTED as integer) as PRAC_ATTEMPTED, "
                "cast(:PRAC_CORRECT as integer) as PRAC_CORRECT, cast(:COMPLEX_EXPECTED as "
                "integer) as COMPLEX_EXPECTED, cast(:COMPLEX_CORRECT as integer) as "
                "COMPLEX_CORRECT, cast(:COMPLEX_INCORRECT as integer) as COMPLEX_INCORRECT, "
                "cast(:TIME_SPENT_MSECS as integer) as TIME_SPENT_MSECS from RDB$DATABASE) n "
                "on s.LEVEL_DEF_NUM = n.LEVEL_DEF_NUM and s.USER_NUM = n.USER_NUM and "
                "s.STATS_DATE = n.STATS_DATE "
                "when matched then update set "
                "PRAC_ATTEMPTED = coalesce(s.PRAC_ATTEMPTED, 0) + n.PRAC_ATTEMPTED, "
                "PRAC_CORRECT = coalesce(s.PRAC_CORRECT, 0) + n.PRAC_CORRECT, "
                "COMPLEX_EXPECTED = coalesce(s.COMPLEX_EXPECTED, 0) + n.COMPLEX_EXPECTED, "
                "COMPLEX_CORRECT = coalesce(s.COMPLEX_CORRECT, 0) + n.COMPLEX_CORRECT, "
                "COMPLEX_INCORRECT = coalesce(s.COMPLEX_INCORRECT, 0) + n.COMPLEX_INCORRECT, "
                "TIME_SPENT_MSECS = minvalue(coalesce(s.TIME_SPENT_MSECS, 0) + "
                "n.TIME_SPENT_MSECS, 2147483647) "
                "when not matched then insert (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
                "PRAC_ATTEMPTED, PRAC_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, "
                "COMPLEX_INCORRECT, TIME_SPENT_MSECS) values (n.LEVEL_DEF_NUM, n.USER_NUM, "
                "n.STATS_DATE, n.PRAC_ATTEMPTED, n.PRAC_CORRECT, n.COMPLEX_EXPECTED, "
                "n.COMPLEX_CORRECT, n.COMPLEX_INCORRECT, n.TIME_SPENT_MSECS)"))) {
        bindKey(query);
        query.bindInt(QStringLiteral("PRAC_ATTEMPTED"), score.attempted);
        query.bindInt(QStringLiteral("PRAC_CORRECT"), score.correct);
        query.bindInt(QStringLiteral("COMPLEX_EXPECTED"), score.complexExpected);
        query.bindInt(QStringLiteral("COMPLEX_CORRECT"), score.complexCorrect);
        query.bindInt(QStringLiteral("COMPLEX_INCORRECT"), score.complexIncorrect);
        query.bindInt(QStringLiteral("TIME_SPENT_MSECS"),
                      int(qBound<qint64>(0, elapsedMsecs, std::numeric_limits<int>::max())));
        if (query.exec(result))
            return true;
    }
    result.setError(result.message() + QLatin1Char('\n') + tableName() + QLatin1String(" key=")
                        + keyText(),
                    result.code(), result.detail());
    return false;
}

bool TPracticeDayStats::writeQuestions(TTaskResult &result, TSqlQuery &query,
                                       const QList<int> &questionNums) const
{
    if (questionNums.isEmpty())
        return true;
    if (!query.prepare(result, QStringLiteral("update or insert into V_STATS_QUESTION "
                                              "(LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
                                              "QUESTION_NUM) values (:LEVEL_DEF_NUM, "
                                              ":USER_NUM, :STATS_DATE, :QUESTION_NUM) matching "
                                              "(LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
                                              "QUESTION_NUM)")))
        return false;
    bindKey(query);
    for (int questionNum : questionNums) {
        query.bindInt(QStringLiteral("QUESTION_NUM"), questionNum);
        if (!query.exec(result))
            return false;
    }
    return true;
}

bool TPracticeDayStats::readLevelTotals(TTaskResult &result, TSqlQuery &query, int userNum,
                                        const QDate &first, const QDate &last,
                                        QMap<int, TDrillScore> &totals)
{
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
        TDrillScore &score = totals[query.valueInt(QStringLiteral("LEVEL_DEF_NUM"))];
        score.attempted = query.valueInt(QStringLiteral("PRAC_ATTEMPTED"));
        score.correct = query.valueInt(QStringLiteral("PRAC_CORRECT"));
        score.complexExpected = query.valueInt(QStringLiteral("COMPLEX_EXPECTED"));
        score.complexCorrect = query.valueInt(QStringLiteral("COMPLEX_CORRECT"));
        score.complexIncorrect = query.valueInt(QStringLiteral("COMPLEX_INCORRECT"));
    }
    return true;
}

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

void TPracticeDayStats::bindKey(TSqlQuery &query) const
{
    query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), LEVEL_DEF_NUM);
    query.bindInt(QStringLiteral("USER_NUM"), USER_NUM);
    query.bindDate(QStringLiteral("STATS_DATE"), STATS_DATE);
}
