#ifndef NOTATION_MODEL_NOTATIONLINES_H
#define NOTATION_MODEL_NOTATIONLINES_H

#include "notation/geometry/notationrect.h"

#include <QColor>

class TCanvas;

// A horizontal line of a symbol (ledger lines); its rectangle spans x1 to
// x2 inclusive and thickness pixels down from y.
struct TNotationHLine
{
    int x1 = 0;
    int x2 = 0;
    int y = 0;
    TNotationRect rect;
    int thickness = 1;

    void updateRect() { rect = {x1, y, x2 + 1, y + thickness}; }
    void moveBy(int dx, int dy)
    {
        x1 += dx;
        x2 += dx;
        y += dy;
        rect.translate(dx, dy);
    }
    void draw(TCanvas *canvas, int x, int y, const QColor &colour) const;
};

// A vertical line of a symbol (stems); its rectangle spans thickness pixels
// right of x and top to bottom inclusive.
struct TNotationVLine
{
    int x = 0;
    int top = 0;
    int bottom = 0;
    TNotationRect rect;
    int thickness = 1;

    void updateRect() { rect = {x, top, x + thickness, bottom + 1}; }
    void moveBy(int dx, int dy)
    {
        x += dx;
        top += dy;
        bottom += dy;
        rect.translate(dx, dy);
    }
    void draw(TCanvas *canvas, int x, int y, const QColor &colour) const;
};

#endif // NOTATION_MODEL_NOTATIONLINES_H
