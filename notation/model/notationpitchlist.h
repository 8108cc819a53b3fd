#ifndef NOTATION_MODEL_NOTATIONPITCHLIST_H
#define NOTATION_MODEL_NOTATIONPITCHLIST_H

#include "notation/model/notationpitch.h"
#include "notation/model/notationsymbollist.h"

// An owning list of pitches.
class TNotationPitchList : public TNotationSymbolList
{
public:
    void append(TNotationPitch *pitch) { TNotationSymbolList::append(pitch); }
    // At the count a new default pitch is appended.
    TNotationPitch *at(int i);
    TNotationPitch *pitchAt(int i) const { return static_cast<TNotationPitch *>(TNotationSymbolList::at(i)); }
    TNotationPitch *takeAt(int i) { return static_cast<TNotationPitch *>(TNotationSymbolList::takeAt(i)); }

    bool contains(const TNotationPitch &pitch, const TNotationCompare &settings) const;
    // The first member of the same natural letter and octave.
    int indexOfLetter(TNoteName name, int octave) const;
    int indexOf(TNoteName name, int octave) const;
    int indexOfMidi(int number) const;

protected:
    virtual TNotationPitch *createChild() const { return new TNotationPitch; }
};

#endif // NOTATION_MODEL_NOTATIONPITCHLIST_H
