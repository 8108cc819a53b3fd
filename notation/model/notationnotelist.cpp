/*
 * Adds notes to an event's list and completes the signs of notes that share a line or space.
 */
#include "notation/model/notationnotelist.h"

TNotationNote *TNotationNoteList::addNote(TNoteName name, int octave, bool tied)
{
    auto *note = new TNotationNote;
    note->noteName = name;
    note->octave = octave;
    note->tieState = tied ? TNotationNote::TiedInSystem : TNotationNote::NotTied;
    append(note);
    return note;
}

void TNotationNoteList::showSameLetterAccidentals()
{
    for (int i = 1; i < count(); ++i) {
        TNotationNote *lower = noteAt(i - 1);
        TNotationNote *upper = noteAt(i);
        // F and F sharp in the same octave both get a sign; two F sharps, or F sharps an octave
        // apart, are left alone.
        if (upper->noteName == TNoteNameClass::nnNone || lower->octave != upper->octave
            || letterIndex(lower->noteName) != letterIndex(upper->noteName)
            || lower->noteName == upper->noteName)
            continue;
        for (TNotationNote *note : {lower, upper}) {
            // A sign already chosen is kept.
            if (note->accidentalType == 0)
                note->accidentalType = accidentalTypeOf(note->noteName);
        }
    }
}
