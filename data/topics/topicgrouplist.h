#ifndef DATA_TOPICS_TOPICGROUPLIST_H
#define DATA_TOPICS_TOPICGROUPLIST_H

#include "core/base/inttext.h"
#include "data/db/datarecordlist.h"
#include "data/topics/topicgroup.h"

// Topic groups in load order; a group is known by its application and group
// numbers together. Look-ups find the first match.
class TTopicGroupList : public TDataRecordList<TTopicGroup>
{
public:
    TTopicGroupList() = default;

    TTopicGroup *findGroup(int appNum, int groupNum) const;
    int indexOfGroup(int appNum, int groupNum) const;
    // (group number, label form with "&&" read as "&") per group, for the
    // group choosers.
    QList<TIntText> formattedNameList() const;
    // The first group other than (appNum, groupNum), not marked deleted,
    // whose name equals name ignoring case; -1 when none.
    int indexOfGroupName(int appNum, int groupNum, const QString &name) const;
};

#endif // DATA_TOPICS_TOPICGROUPLIST_H
