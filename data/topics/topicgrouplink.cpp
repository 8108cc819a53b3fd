/*
 * Gives a link the text key, table name and bound values it is stored by. The application, group
 * and topic numbers make up the key; the position is plain data.
 */
#include "data/topics/topicgrouplink.h"

#include "data/db/sqlquery.h"

TTopicGroupLink::TTopicGroupLink(int appNum, int groupNum, int topicNum, int topicIndex)
    : appNum(appNum), groupNum(groupNum), topicNum(topicNum), topicIndex(topicIndex)
{
}

QString TTopicGroupLink::keyText() const
{
    // Application 1, group 20 and topic 300 give "1,20,300".
    return QStringLiteral("%1,%2,%3").arg(appNum).arg(groupNum).arg(topicNum);
}

QString TTopicGroupLink::tableName() const
{
    return QStringLiteral("G_TOPIC_GROUPS");
}

void TTopicGroupLink::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("APP_NUM"), appNum);
    query.bindInt(QStringLiteral("GROUP_NUM"), groupNum);
    query.bindInt(QStringLiteral("TOPIC_NUM"), topicNum);
    // With keyOnly the position stays unbound, so the query gets the three key values alone.
    if (keyOnly)
        return;
    query.bindInt(QStringLiteral("TOPIC_INDEX"), topicIndex);
}
