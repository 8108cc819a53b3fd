#ifndef NOTATION_MODEL_NOTATIONHOVER_H
#define NOTATION_MODEL_NOTATIONHOVER_H

#include "theory/notename.h"

class TNotationEvent;
class TNotationSymbol;

// What lies under the mouse in a score: filled by the hit tests of its
// symbols, from the measure down to the note.
struct TNotationHover
{
    // The score's mouse mode; mode 5 selects divisions by their midpoints.
    int mouseMode = 0;
    int verticalMargin = 0;
    bool singleStaff = false;

    int time = 0;
    TNotationSymbol *division = nullptr;
    int divisionIndex = -1;
    bool divisionAfter = false;
    TNotationSymbol *measure = nullptr;
    int staffIndex = -1;
    TNotationSymbol *column = nullptr;
    TNotationSymbol *child = nullptr;
    int childIndex = -1;

    TNotationEvent *event = nullptr;
    int voiceIndex = -1;
    int eventIndex = -1;
    int noteIndex = -1;
    // The natural note the plain clef has at the mouse's height: a clef
    // that moves by octaves makes a note its shift away (TNotationPitch).
    int octave = 0;
    TNoteName noteName = TNoteNameClass::nnNone;

    TNotationSymbol *symbol = nullptr;
    int accidentalIndex = -1;
    bool accidentalAfter = false;
    TNotationSymbol *owner = nullptr;
};

#endif // NOTATION_MODEL_NOTATIONHOVER_H
