#ifndef NOTATION_MODEL_NOTATIONACCIDENTAL_H
#define NOTATION_MODEL_NOTATIONACCIDENTAL_H

#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationpitch.h"

// A pitch with the accidental sign shown before it.
class TNotationAccidental : public TNotationPitch
{
public:
    // The sign, when one is shown.
    void draw(TCanvas *canvas, int x, int y) override;
    void layout(bool children) override;
    int setClef(TClefTypeClass::Type clef, int clefShift, bool unpitched) override;

    TNotationAccidental *clone() const;
    // The type's glyph at the staff position; x is the caller's.
    void placeSign();
    // Decides the sign shown in a bar and updates the bar's state. A note
    // outside the octaves the state holds neither reads nor changes it and
    // shows its accidental unless it is natural.
    void resolveInBar(TNotationAccidentalState &state, bool force);

    TNotationGlyph sign;
    // TNotationAccidentalType of the sign shown; 0 shows nothing.
    int accidentalType = 0;
    // Stacking column among a chord's signs.
    int column = 0;

protected:
    void copyAccidentalFrom(const TNotationAccidental &source);
};

#endif // NOTATION_MODEL_NOTATIONACCIDENTAL_H
