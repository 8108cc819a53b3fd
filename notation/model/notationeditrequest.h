#ifndef NOTATION_MODEL_NOTATIONEDITREQUEST_H
#define NOTATION_MODEL_NOTATIONEDITREQUEST_H

#include "theory/notename.h"

class QWidget;
class TNotationEvent;

// One rhythmic value to place in a voice (TNotationVoice::placeValue),
// filled by the caller; the operation advances index and clears the tuplet
// fields after completing a new tuplet with rests.
struct TNotationEditRequest
{
    // The score's edit option bits.
    enum Option : int {
        CheckBarLength = 1,
        FillWithRests = 2,
        DottedTuplets = 4,
        MixedTuplets = 8,
        AllowDelete = 16,
        ChordBaseNotes = 32,
        SplitSubsequent = 64,
        SingleNote = 128
    };

    // Owns the warning boxes; without it a refusal shows none.
    QWidget *parent = nullptr;
    // The event at which the value goes; the event count appends.
    int index = 0;
    int stemDirection = 0;
    int duration = 4;
    int dots = 0;
    bool rest = false;
    int octave = 5;
    TNoteName noteName = TNoteNameClass::nnNone;
    // A value equal to the event there edits its chord.
    bool chordEdit = false;
    // Cuts the filler rests outside tuplets.
    int beatUnit = 4;
    int barLength = 0;
    int offset = 0;
    int options = 0;
    bool tie = false;
    int tupletBase = -1;
    int tupletLeft = 0;
    int tupletRight = 0;
    // Notes copied from here make a fixed event; not owned.
    const TNotationEvent *source = nullptr;

    bool has(Option option) const { return (options & option) != 0; }
};

#endif // NOTATION_MODEL_NOTATIONEDITREQUEST_H
