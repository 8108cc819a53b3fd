#ifndef NOTATION_MODEL_NOTATIONCLEF_H
#define NOTATION_MODEL_NOTATIONCLEF_H

#include "notation/model/notationsymbol.h"
#include "theory/cleftype.h"

// The clef at the start of a measure, with the small number of octaves
// above or below that a transposing clef shows.
class TNotationClef : public TNotationSymbol
{
public:
    // The clef table's glyph, then the octave mark.
    void layout(bool children) override;
    void draw(TCanvas *canvas, int x, int y) override;

    TNotationGlyph glyph;
    TNotationText octaveMark;
    TClefTypeClass::Type clefType = TClefTypeClass::ctTreble;
    // Octaves the clef transposes: above when positive.
    int octaveShift = 0;
};

#endif // NOTATION_MODEL_NOTATIONCLEF_H
