#ifndef DATA_TOPICS_TOPICLEVELLIST_H
#define DATA_TOPICS_TOPICLEVELLIST_H

#include "data/db/ownedpointerlist.h"
#include "data/topics/topiclevel.h"

// The topic levels a drill works with, deleted with the list when it owns
// them.
class TTopicLevelList : public TOwnedPointerList<TTopicLevel>
{
public:
    TTopicLevelList() = default;

    // The first level with that number; -1 when none.
    int indexOfLevel(int levelDefNum) const;
    bool isDirty() const;
};

#endif // DATA_TOPICS_TOPICLEVELLIST_H
