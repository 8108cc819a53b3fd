#ifndef DATA_LEVELS_LEVELINTERVALITEM_H
#define DATA_LEVELS_LEVELINTERVALITEM_H

#include "theory/interval.h"

// One interval a level asks, in one group (1 ascending, 2 descending,
// 3 harmonic, ...). The default item, group 0 and no interval, is also what
// a random choice gives when there is nothing to choose from.
struct TLevelIntervalItem
{
    TLevelIntervalItem() = default;
    TLevelIntervalItem(int group, TIntervalNameClass::Type interval)
        : group(group), interval(interval)
    {
    }

    bool operator==(const TLevelIntervalItem &other) const
    {
        return group == other.group && interval == other.interval;
    }
    bool operator!=(const TLevelIntervalItem &other) const { return !(*this == other); }

    int group = 0;
    TIntervalNameClass::Type interval = TIntervalNameClass::intNone;
};

#endif // DATA_LEVELS_LEVELINTERVALITEM_H
