#ifndef NOTATION_MODEL_NOTATIONBARLINE_H
#define NOTATION_MODEL_NOTATIONBARLINE_H

#include "notation/model/notationlines.h"
#include "notation/model/notationsymbol.h"

class TNotationBar;

// The line or lines that close a bar. Inside a bar it draws one line per
// run of staves of the same part group; alone, between top and bottom.
class TNotationBarLine : public TNotationSymbol
{
public:
    TNotationBarLine();

    // Twice as wide while highlighted; nothing when top equals bottom.
    void layout(bool children) override;
    void draw(TCanvas *canvas, int x, int y) override;

    TNotationVLine line1;
    TNotationVLine line2;
    // The bar whose measures the line joins; not owned.
    TNotationBar *owner = nullptr;
    // TNotationBarLineType.
    int type = 0;
    int top = 0;
    int bottom = 0;

private:
    void drawLines(TCanvas *canvas, int x, int y, int from, int to) const;
};

#endif // NOTATION_MODEL_NOTATIONBARLINE_H
