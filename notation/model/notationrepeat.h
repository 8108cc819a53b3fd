#ifndef NOTATION_MODEL_NOTATIONREPEAT_H
#define NOTATION_MODEL_NOTATIONREPEAT_H

#include "notation/model/notationsymbol.h"

// The two dots of a repeat sign at the start or end of a measure; the bar
// line draws the sign's strokes.
class TNotationRepeat : public TNotationSymbol
{
public:
    // The bounds of dots at -5 and +5 around the middle line.
    void layout(bool children) override;
    // The dots 4 pixels above their bounds, in the spaces of the staff.
    void draw(TCanvas *canvas, int x, int y) override;

    TNotationGlyph upperDot;
    TNotationGlyph lowerDot;
};

#endif // NOTATION_MODEL_NOTATIONREPEAT_H
