#ifndef DATA_TOPICS_TOPICGROUPLINKLIST_H
#define DATA_TOPICS_TOPICGROUPLINKLIST_H

#include "data/db/datarecordlist.h"
#include "data/topics/topicgrouplink.h"

// The member rows of one group, in the group's order; owns its links.
class TTopicGroupLinkList : public TDataRecordList<TTopicGroupLink>
{
public:
    TTopicGroupLinkList() = default;

    TTopicGroupLink *findTopic(int topicNum) const;
    int indexOfTopic(int topicNum) const;
    // The largest position, 0 when there is none above 0; a topic placed in
    // the group goes 10 further.
    int maxTopicIndex() const;
};

#endif // DATA_TOPICS_TOPICGROUPLINKLIST_H
