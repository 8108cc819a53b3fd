/*
 * Keeps the shared list of melodic intervals and draws from a given list, collecting the matches
 * first so that one draw chooses among them.
 */
#include "theory/generators/melody/melinterval.h"

#include "core/base/random.h"

#include <QList>

TMel_IntervalList &melodicIntervals()
{
    static TMel_IntervalList list(true);
    return list;
}

TMel_Interval *randomMelodicInterval(const TMel_IntervalList &list,
                                     TIntervalNameClass::Type intervalType, int direction,
                                     bool startMel, int tonality)
{
    QList<TMel_Interval *> matching;
    for (TMel_Interval *item : list) {
        if (item->intervalType == intervalType && item->direction == direction
            && item->startMel == startMel && item->tonality == tonality) {
            matching.append(item);
        }
    }
    // Returning here avoids a draw from an empty range; otherwise the result is the list's own
    // item, not a copy.
    if (matching.isEmpty())
        return nullptr;
    return matching.at(randomInt(matching.size()));
}
