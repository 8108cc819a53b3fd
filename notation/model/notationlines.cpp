/*
 * Strokes are centred on their coordinates while the stored ones mark the top or left edge, so
 * half the thickness is added: y 10 with thickness 3 is drawn at 11.
 */
#include "notation/model/notationlines.h"

#include "notation/geometry/canvas.h"

void TNotationHLine::draw(TCanvas *canvas, int ox, int oy, const QColor &colour) const
{
    const int yy = oy + y + thickness / 2;
    canvas->drawLine(ox + x1, yy, ox + x2, yy, thickness, colour);
}

void TNotationVLine::draw(TCanvas *canvas, int ox, int oy, const QColor &colour) const
{
    const int xx = ox + x + thickness / 2;
    canvas->drawLine(xx, oy + top, xx, oy + bottom, thickness, colour);
}
