#ifndef THEORY_CATALOGUES_CHORDVOICINGLIST_H
#define THEORY_CATALOGUES_CHORDVOICINGLIST_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/chordvoicing.h"

// A chord's voicings; the chord's own list owns them.
class TChordVoicingList : public TOwnedPointerList<TChordVoicing>
{
public:
    explicit TChordVoicingList(bool owns = true) : TOwnedPointerList<TChordVoicing>(owns) {}

    TChordVoicing *findVoicing(int number) const;
    int indexOfVoicing(int number) const;
    // The enabled voicings, in order, in a list that does not own them.
    void enabledVoicings(TChordVoicingList &out) const;
};

#endif // THEORY_CATALOGUES_CHORDVOICINGLIST_H
