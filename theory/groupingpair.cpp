/*
 * Looks up one grouping of a time signature by its number and copies its two texts.
 */
#include "theory/groupingpair.h"

#include "theory/timesigdata.h"

TGroupingPair::TGroupingPair(const TTimeSigItem &item, int groupingNum)
{
    const int index = item.indexOfGroupingNum(groupingNum);
    if (index < 0)
        return;
    beam = item.groupings.at(index).beaming;
    beat = item.groupings.at(index).grouping;
}
