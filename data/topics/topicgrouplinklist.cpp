/*
 * Answers questions about one group's links by scanning them in list order, so the first match
 * wins.
 */
#include "data/topics/topicgrouplinklist.h"

TTopicGroupLink *TTopicGroupLinkList::findTopic(int topicNum) const
{
    const int index = indexOfTopic(topicNum);
    return index < 0 ? nullptr : at(index);
}

int TTopicGroupLinkList::indexOfTopic(int topicNum) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->topicNum == topicNum)
            return i;
    }
    return -1;
}

int TTopicGroupLinkList::maxTopicIndex() const
{
    // Starting at 0 covers the empty list; positions 10, 30 and 20 give 30.
    int largest = 0;
    for (const TTopicGroupLink *link : *this)
        largest = qMax(largest, link->topicIndex);
    return largest;
}
