/*
 * Resolves a whole list against one shared bar state, so an earlier member can change the sign a
 * later one shows, and looks up placed signs.
 */
#include "notation/model/notationaccidentallist.h"

void TNotationAccidentalList::resolveAllInBar(TNotationAccidentalState &state, bool force)
{
    for (int i = 0; i < count(); ++i)
        accidentalAt(i)->resolveInBar(state, force);
}

int TNotationAccidentalList::indexOfPlacedSign(int position, int accidentalType) const
{
    for (int i = 0; i < count(); ++i) {
        const TNotationAccidental *item = accidentalAt(i);
        if (item->staffPosition == position && item->accidentalType == accidentalType)
            return i;
    }
    return -1;
}
