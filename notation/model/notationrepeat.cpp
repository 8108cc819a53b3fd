/*
 * Sets two repeat dots evenly around the middle line and draws them slightly higher than they were
 * laid out.
 */
#include "notation/model/notationrepeat.h"

namespace {

constexpr int repeatDotGlyph = 31;
constexpr int repeatDotOffset = 5;
constexpr int repeatDrawLift = 4;

} // namespace

void TNotationRepeat::layout(bool)
{
    bounds = TNotationRect();
    setGlyphItem(upperDot, 0, -repeatDotOffset, repeatDotGlyph);
    setGlyphItem(lowerDot, 0, repeatDotOffset, repeatDotGlyph);
}

void TNotationRepeat::draw(TCanvas *canvas, int x, int y)
{
    TNotationSymbol::draw(canvas, x, y);
    const int ox = x + position.x;
    // The lift is applied at drawing alone, so the stored dots stay at -5 and 5 while they appear
    // at -9 and 1.
    const int oy = y + position.y - repeatDrawLift;
    drawGlyphItem(canvas, ox, oy, upperDot, currentColour);
    drawGlyphItem(canvas, ox, oy, lowerDot, currentColour);
}
