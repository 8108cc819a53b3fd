#ifndef THEORY_ANACRUSISDURATIONS_H
#define THEORY_ANACRUSISDURATIONS_H

#include "theory/duration.h"

#include <QList>

// Replaces out by the note values a pick-up bar of the time signature (a
// TTimeSigClass code) may last: whole note to sixteenth, undotted values up
// to half the bar, withLonger up to just under a full bar, each also with
// up to dots dots where it still fits; with withRests a rest of every value
// follows its note.
void anacrusisDurations(QList<TDuration> &out, int timeSig, bool withRests, bool withLonger,
                        int dots);

#endif // THEORY_ANACRUSISDURATIONS_H
