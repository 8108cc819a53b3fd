/*
 * Compares two sets of choices by value, the order of the texts included.
 */
#include "data/topics/drillchoices.h"

bool TDrillChoices::operator==(const TDrillChoices &other) const
{
    return list == other.list && fill == other.fill && fixed == other.fixed
        && wordWrap == other.wordWrap && title == other.title;
}
