/*
 * Scans the levels in list order, stopping at the first that fits; an empty list gives -1 and is
 * not dirty.
 */
#include "data/topics/topiclevellist.h"

#include <algorithm>

int TTopicLevelList::indexOfLevel(int levelDefNum) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->levelDefNum == levelDefNum)
            return i;
    }
    return -1;
}

bool TTopicLevelList::isDirty() const
{
    return std::any_of(begin(), end(), [](const TTopicLevel *level) { return level->isDirty(); });
}
