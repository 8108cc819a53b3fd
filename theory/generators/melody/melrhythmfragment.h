#ifndef THEORY_GENERATORS_MELODY_MELRHYTHMFRAGMENT_H
#define THEORY_GENERATORS_MELODY_MELRHYTHMFRAGMENT_H

#include "data/db/ownedpointerlist.h"
#include "theory/timesig.h"

#include <QString>

// One bar of melody rhythm, or the pickup or the rest of a bar, for a
// rhythm level and time signature (a row of c_melody_rhythm).
class TMel_RhythmFragment
{
public:
    enum Type : int { AnacrusisStart = 1, AnacrusisEnd = 2, RegularEnd = 3, Regular = 4 };

    int number = 0;
    int type = Regular;
    int level = 0;
    // Rhythm text.
    QString rhythm;
    // tsNone for a time signature the catalogue does not know.
    TTimeSigClass::Type timeSig = TTimeSigClass::tsNone;
    bool triplets = false;
    bool rest = false;
};

using TMel_RhythmFragmentList = TOwnedPointerList<TMel_RhythmFragment>;

// The melody rhythm fragments read at start-up, owned until exit.
TMel_RhythmFragmentList &melodyRhythmFragments();

// Fills out, which then owns nothing, with the fragments of that type,
// level and time signature in catalogue order, leaving out those with
// rests or triplets unless allowed.
void selectMelodyRhythms(const TMel_RhythmFragmentList &fragments, TMel_RhythmFragmentList &out,
                         int type, int level, int timeSig, bool tripletsAllowed,
                         bool restsAllowed);

#endif // THEORY_GENERATORS_MELODY_MELRHYTHMFRAGMENT_H
