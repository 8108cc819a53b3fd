/*
 * Finds a class's topic rules and changes them in memory, leaving the modified, isNew and deleted
 * marks to show what changed.
 */
#include "data/session/classtopiclist.h"

TClassTopic *TClassTopicList::find(int classNum, int topicNum) const
{
    return value(indexOf(classNum, topicNum));
}

int TClassTopicList::indexOf(int classNum, int topicNum) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->CLASS_NUM == classNum && at(i)->TOPIC_NUM == topicNum)
            return i;
    }
    return -1;
}

void TClassTopicList::setActive(int classNum, int topicNum, bool active)
{
    TClassTopic *topic = find(classNum, topicNum);
    if (topic) {
        // A row that already has the wanted state is not marked modified.
        if (topic->TOPIC_ACTIVE != active) {
            topic->TOPIC_ACTIVE = active;
            topic->modified = true;
        }
        return;
    }
    // A topic without a row is active by default, so nothing needs to be stored.
    if (active)
        return;
    topic = new TClassTopic(classNum, topicNum);
    topic->TOPIC_ACTIVE = false;
    topic->isNew = true;
    append(topic);
}

int TClassTopicList::removeDefaults()
{
    for (TClassTopic *topic : *this) {
        if (topic->isDefault())
            topic->deleted = true;
    }
    // Marked rows stay in the list, so they are counted too.
    return count();
}
