#ifndef NOTATION_MODEL_NOTATIONNOTELIST_H
#define NOTATION_MODEL_NOTATIONNOTELIST_H

#include "notation/model/notationaccidentallist.h"
#include "notation/model/notationnote.h"

// An owning list of the notes of an event.
class TNotationNoteList : public TNotationAccidentalList
{
public:
    // At the count a new default note is appended.
    TNotationNote *at(int i) { return static_cast<TNotationNote *>(TNotationPitchList::at(i)); }
    TNotationNote *noteAt(int i) const { return static_cast<TNotationNote *>(pitchAt(i)); }
    TNotationNote *takeAt(int i) { return static_cast<TNotationNote *>(TNotationPitchList::takeAt(i)); }

    TNotationNote *addNote(TNoteName name, int octave, bool tied);
    // In a list sorted by height: neighbours on the same line or space with
    // different alterations both show their sign.
    void showSameLetterAccidentals();

protected:
    TNotationPitch *createChild() const override { return new TNotationNote; }
};

#endif // NOTATION_MODEL_NOTATIONNOTELIST_H
