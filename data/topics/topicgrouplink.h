#ifndef DATA_TOPICS_TOPICGROUPLINK_H
#define DATA_TOPICS_TOPICGROUPLINK_H

#include "data/db/datarecord.h"

// A topic's place in a group: one row of G_TOPIC_GROUPS. Positions that the
// program gives step by 10.
class TTopicGroupLink : public TDataRecord
{
public:
    TTopicGroupLink() = default;
    TTopicGroupLink(int appNum, int groupNum, int topicNum, int topicIndex);

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int appNum = 0;
    int groupNum = 0;
    int topicNum = 0;
    int topicIndex = 0;
};

#endif // DATA_TOPICS_TOPICGROUPLINK_H
