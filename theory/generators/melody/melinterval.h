#ifndef THEORY_GENERATORS_MELODY_MELINTERVAL_H
#define THEORY_GENERATORS_MELODY_MELINTERVAL_H

#include "data/db/ownedpointerlist.h"
#include "theory/direction.h"
#include "theory/generators/melody/melscadeg.h"
#include "theory/interval.h"
#include "theory/tonality.h"

// A pair of degrees in C major or C minor that form an interval up or
// down, for the melodic setting of interval questions (a row of
// C_INTREC_MEL_INTERVALS).
class TMel_Interval
{
public:
    // Semitones.
    int interval = 0;
    TIntervalNameClass::Type intervalType = TIntervalNameClass::intNone;
    TDirectionClass::Type direction = TDirectionClass::dirUp;
    // The pair may open a melody.
    bool startMel = false;
    TTonalityClass::Type tonality = TTonalityClass::tonMajor;
    TMel_ScaDeg note1;
    TMel_ScaDeg note2;
};

using TMel_IntervalList = TOwnedPointerList<TMel_Interval>;

// The melodic intervals read at start-up, owned until exit.
TMel_IntervalList &melodicIntervals();

// One of the pairs matching all four, drawn at random; null when none does.
TMel_Interval *randomMelodicInterval(const TMel_IntervalList &list,
                                     TIntervalNameClass::Type intervalType, int direction,
                                     bool startMel, int tonality);

#endif // THEORY_GENERATORS_MELODY_MELINTERVAL_H
