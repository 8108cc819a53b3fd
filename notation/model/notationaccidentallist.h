#ifndef NOTATION_MODEL_NOTATIONACCIDENTALLIST_H
#define NOTATION_MODEL_NOTATIONACCIDENTALLIST_H

#include "notation/model/notationaccidental.h"
#include "notation/model/notationpitchlist.h"

// An owning list of accidentals (key signatures derive from it).
class TNotationAccidentalList : public TNotationPitchList
{
public:
    // At the count a new default accidental is appended.
    TNotationAccidental *at(int i) { return static_cast<TNotationAccidental *>(TNotationPitchList::at(i)); }
    TNotationAccidental *accidentalAt(int i) const { return static_cast<TNotationAccidental *>(pitchAt(i)); }
    TNotationAccidental *takeAt(int i) { return static_cast<TNotationAccidental *>(TNotationPitchList::takeAt(i)); }

    // Every member in list order.
    void resolveAllInBar(TNotationAccidentalState &state, bool force);
    int indexOfPlacedSign(int position, int accidentalType) const;

protected:
    TNotationPitch *createChild() const override { return new TNotationAccidental; }
};

#endif // NOTATION_MODEL_NOTATIONACCIDENTALLIST_H
