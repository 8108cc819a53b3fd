#include "data/session/practicedaystats.h"

#include "data/db/sqlquery.h"
#include "data/topics/drillscore.h"

#include <limits>

bool TPracticeDayStats::read(TTaskResult &result, TSqlQuery &query, bool &found)
{
    found = false;
    if (!query.prepare(result, QStringLiteral("select PRAC_ATTEMPTED, PRAC_CORRECT, "
                                              "COMPLEX_EXPECTED, COMPLEX_CORRECT, "
                                              "COMPLEX_INCORRECT, TIME_SPENT_MSECS from G_STATS "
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

void TPracticeDayStats::add(const TDrillScore &score, qint64 elapsedMsecs)
{
    PRAC_ATTEMPTED += score.attempted;
    PRAC_CORRECT += score.correct;
    COMPLEX_EXPECTED += score.complexExpected;
    COMPLEX_CORRECT += score.complexCorrect;
    COMPLEX_INCORRECT += score.complexIncorrect;
    const qint64 spent = qint64(TIME_SPENT_MSECS) + qMax<qint64>(0, elapsedMsecs);
    TIME_SPENT_MSECS = int(qBound<qint64>(0, spent, std::numeric_limits<int>::max()));
    modified = true;
}

bool TPracticeDayStats::writeQuestions(TTaskResult &result, TSqlQuery &query,
                                       const QList<int> &questionNums) const
{
    if (questionNums.isEmpty())
        return true;
    if (!query.prepareInsert(result, QStringLiteral("G_STATS_QUESTION"), true))
        return false;
    bindKey(query);
    for (int questionNum : questionNums) {
        query.bindInt(QStringLiteral("QUESTION_NUM"), questionNum);
        if (!query.exec(result))
            return false;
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
    return QStringLiteral("G_STATS");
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
