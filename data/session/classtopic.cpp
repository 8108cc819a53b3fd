/*
 * Binds and names a class's topic rule by class and topic number, and tells whether the rule
 * differs from the defaults.
 */
#include "data/session/classtopic.h"

#include "data/db/sqlquery.h"

bool TClassTopic::isDefault() const
{
    // The key numbers do not count. 80, 30, 15, active, no time and 1 retry is a default rule;
    // changing PERC_UP alone to 85 makes it one worth keeping.
    return PERC_UP == defaultPercUp && PERC_DOWN == defaultPercDown
           && MIN_ATTEMPTED == defaultMinAttempted && TOPIC_ACTIVE && TIME_ALLOWED == 0
           && NUMRETRIES == defaultNumRetries;
}

QString TClassTopic::keyText() const
{
    return QStringLiteral("%1,%2").arg(CLASS_NUM).arg(TOPIC_NUM);
}

QString TClassTopic::tableName() const
{
    return QStringLiteral("G_CLASSTOPIC");
}

void TClassTopic::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("CLASS_NUM"), CLASS_NUM);
    query.bindInt(QStringLiteral("TOPIC_NUM"), TOPIC_NUM);
    if (keyOnly)
        return;
    query.bindInt(QStringLiteral("PERC_UP"), PERC_UP);
    query.bindInt(QStringLiteral("PERC_DOWN"), PERC_DOWN);
    query.bindInt(QStringLiteral("MIN_ATTEMPTED"), MIN_ATTEMPTED);
    query.bindBool(QStringLiteral("TOPIC_ACTIVE"), TOPIC_ACTIVE);
    query.bindInt(QStringLiteral("TIME_ALLOWED"), TIME_ALLOWED);
    query.bindInt(QStringLiteral("NUMRETRIES"), NUMRETRIES);
}
