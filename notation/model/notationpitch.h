#ifndef NOTATION_MODEL_NOTATIONPITCH_H
#define NOTATION_MODEL_NOTATIONPITCH_H

#include "notation/model/notationsymbol.h"
#include "theory/cleftype.h"
#include "theory/pitch.h"

struct TNotationCompare;

// A pitch: note name and octave with its staff position in a clef. Under a
// clef that moves by octaves (an 8 or 15 above or below it) the pitch is the
// one the clef makes of its place, so it stands clefShift octaves from the
// plain clef's place of the same name and octave.
class TNotationPitch : public TNotationSymbol
{
public:
    // Position 0 when unpitched (percussive voices use the middle line).
    virtual int setClef(TClefTypeClass::Type clef, int clefShift, bool unpitched);

    // Keeps current colour, highlight, name, octave and position.
    TNotationPitch *clone() const;

    TPitch pitch() const { return TPitch(noteName, octave); }
    int diatonicStep() const;
    bool isOnSpace() const;
    // By sounding pitch or by spelling, with or without the octave.
    bool matches(const TNotationPitch &other, const TNotationCompare &settings) const;

    int staffPosition = 0;
    TNoteName noteName = TNoteNameClass::nnC;
    int octave = 5;

protected:
    void copyPitchFrom(const TNotationPitch &source);
};

#endif // NOTATION_MODEL_NOTATIONPITCH_H
