#ifndef THEORY_GENERATORS_RHYTHM_RHYTHMCANDIDATE_H
#define THEORY_GENERATORS_RHYTHM_RHYTHMCANDIDATE_H

#include "data/db/ownedpointerlist.h"

#include <QString>

class TRhythmFragment;

// A fragment admitted for the rhythm generator's settings, with its length
// in beat units of the time signature.
class TRhythmCandidate
{
public:
    TRhythmCandidate(TRhythmFragment *fragment, int length) : fragment(fragment), length(length) {}

    // Owned by the fragment list.
    TRhythmFragment *fragment;
    int length;
    // How many groups the candidate covers in the bar being filled.
    int groupsSpanned = 0;
};

using TRhythmCandidateList = TOwnedPointerList<TRhythmCandidate>;

// 0 for an empty list.
int maxCandidateLength(const TRhythmCandidateList &list);
bool anyCandidateHasTuplet(const TRhythmCandidateList &list);
bool anyCandidateSyncopated(const TRhythmCandidateList &list);
// -1 when no candidate's fragment has the number.
int indexOfCandidate(const TRhythmCandidateList &list, int rhythmNum);
// Every candidate's rhythm text and a blank, with its number in brackets
// before the blank when asked.
QString candidatesText(const TRhythmCandidateList &list, bool withNumbers);

#endif // THEORY_GENERATORS_RHYTHM_RHYTHMCANDIDATE_H
