/*
 * Gives notation symbols their shared tools for highlighting, stacking, measuring and drawing.
 * Glyphs, circles, texts and lines each keep a rectangle relative to the symbol, and the functions
 * that set or add an item also unite that rectangle into the symbol's bounds. The placing
 * functions then use those bounds to set symbols under or beside each other. Drawing adds the
 * caller's origin to the stored offsets and leaves the items unchanged.
 */
#include "notation/model/notationsymbol.h"

#include "notation/geometry/canvas.h"
#include "notation/geometry/notationfonts.h"
#include "notation/geometry/notationtextstyles.h"
#include "notation/model/notationlines.h"
#include "notation/model/notationsymbollist.h"

namespace {

constexpr int dotGlyph = 31;
constexpr int dotShiftX = 3;
constexpr int dotShiftY = -4;
constexpr int dotSpacing = 7;
constexpr int itemBoxPen = 1;

void drawItemRect(TCanvas *canvas, int x, int y, const TNotationRect &rect, const QColor &colour)
{
    canvas->drawRect(x + rect.left, y + rect.top, rect.width(), rect.height(), itemBoxPen,
                     colour, colour);
}

} // namespace

void TNotationSymbol::setCurrentColour(const QColor &colour) { currentColour = colour; }

// Only the background is painted here, and a transparent one is skipped; bounds are relative to
// the symbol, so its position is added first.
void TNotationSymbol::draw(TCanvas *canvas, int x, int y)
{
    if (backgroundColour != QColor(Qt::transparent))
        fillRectAt(canvas, x + position.x, y + position.y, bounds, backgroundColour);
}

// The base symbol has no content, so its bounds are simply emptied.
void TNotationSymbol::layout(bool) { bounds = TNotationRect(); }

void TNotationSymbol::setHighlighted(bool on, bool byColour, const QColor &colour,
                                     TNotationSymbolList *highlightList)
{
    highlighted = on;
    if (on) {
        // Each mode also resets the colour the other one uses, so switching from a background
        // highlight to a coloured symbol leaves no trace of the first.
        backgroundColour = byColour ? QColor(Qt::transparent) : colour;
        currentColour = byColour ? colour : normalColour;
        // The search keeps a symbol highlighted twice from entering the list twice, so the single
        // removal below is enough.
        if (highlightList && highlightList->indexOf(this) < 0)
            highlightList->append(this);
        return;
    }
    backgroundColour = Qt::transparent;
    currentColour = normalColour;
    if (highlightList) {
        const int index = highlightList->indexOf(this);
        if (index >= 0)
            highlightList->takeAt(index);
    }
}

void TNotationSymbol::placeBelow(const TNotationSymbol *above, int gap)
{
    // Subtracting bounds.top puts the top edge, not the origin, at the gap. With above at y 10 and
    // its bottom at 40, a gap of 5 and an own top of -8, position.y goes from 0 to 63 and the top
    // edge lies at 55. An existing position.y is added to the result, and without above the
    // distance counts from 0.
    position.y += gap + (above ? above->position.y + above->bounds.bottom : 0) - bounds.top;
}

// The same rule sideways: the left edge ends up gap pixels right of the other symbol's right edge,
// plus any position.x already set.
void TNotationSymbol::placeRightOf(const TNotationSymbol *left, int gap)
{
    position.x += gap + (left ? left->position.x + left->bounds.right : 0) - bounds.left;
}

TNotationRect TNotationSymbol::glyphItemRect(const TNotationGlyph &item)
{
    return notationGlyphRect(item.glyph).translated(item.x, item.y);
}

void TNotationSymbol::setGlyphItem(TNotationGlyph &item, int gx, int gy, int glyph)
{
    item.x = gx;
    item.y = gy;
    item.glyph = glyph;
    addGlyphItemBounds(item);
}

// The rectangle is worked out afresh from the glyph and its offset, so this also suits an item
// whose fields were changed directly.
void TNotationSymbol::addGlyphItemBounds(TNotationGlyph &item)
{
    item.rect = glyphItemRect(item);
    uniteBounds(item.rect);
}

// Item and rectangle move together and stay in step, but the symbol's bounds are not touched; a
// caller that needs them current has to unite them again.
void TNotationSymbol::moveItem(TNotationGlyph &item, int dx, int dy)
{
    item.x += dx;
    item.y += dy;
    item.rect.translate(dx, dy);
}

void TNotationSymbol::moveItem(TNotationText &item, int dx, int dy)
{
    item.x += dx;
    item.y += dy;
    item.rect.translate(dx, dy);
}

void TNotationSymbol::moveItem(TNotationCircle &item, int dx, int dy)
{
    item.x += dx;
    item.y += dy;
    item.rect.translate(dx, dy);
}

TNotationRect TNotationSymbol::circleItemRect(const TNotationCircle &item)
{
    // A circle at (10, 20) with radius 3 gives 7, 17, 13, 23.
    return {item.x - item.radius, item.y - item.radius, item.x + item.radius,
            item.y + item.radius};
}

void TNotationSymbol::addCircleItemBounds(TNotationCircle &item)
{
    item.rect = circleItemRect(item);
    uniteBounds(item.rect);
}

void TNotationSymbol::drawItemBox(TCanvas *canvas, int x, int y, const TNotationGlyph &item,
                                  const QColor &colour)
{
    drawItemRect(canvas, x, y, item.rect, colour);
}

void TNotationSymbol::drawItemBox(TCanvas *canvas, int x, int y, const TNotationCircle &item,
                                  const QColor &colour)
{
    drawItemRect(canvas, x, y, item.rect, colour);
}

void TNotationSymbol::drawItemBox(TCanvas *canvas, int x, int y, const TNotationText &item,
                                  const QColor &colour)
{
    drawItemRect(canvas, x, y, item.rect, colour);
}

void TNotationSymbol::drawGlyphItem(TCanvas *canvas, int x, int y, const TNotationGlyph &item,
                                    const QColor &colour)
{
    canvas->drawGlyph(x + item.x, y + item.y, item.glyph, colour);
}

void TNotationSymbol::updateTextItemRect(TNotationText &item)
{
    // The extent is measured without the item's place and then moved there, so this has to run
    // again after a change of text or style.
    notationTextExtent(item.text, item.textStyle, item.rect, item.textDx, item.textDy);
    item.rect.translate(item.x, item.y);
}

void TNotationSymbol::setTextItemBounds(TNotationText &item, bool unite)
{
    // Without unite only the item's rectangle is refreshed, and the symbol's bounds stay as they
    // were.
    updateTextItemRect(item);
    if (unite)
        uniteBounds(item.rect);
}

void TNotationSymbol::drawTextItem(TCanvas *canvas, int x, int y, const TNotationText &item,
                                   const QColor &colour)
{
    // Unlike a glyph's, the text's own offset is not added here; the origin and the whole item go
    // to the canvas.
    canvas->drawLabel(x, y, item, colour);
}

void TNotationSymbol::setHorizontalLine(TNotationHLine &line, int y, int x1, int x2,
                                        int thickness)
{
    line.x1 = x1;
    line.x2 = x2;
    line.y = y;
    line.thickness = thickness;
    updateHorizontalLineBounds(line, true);
}

void TNotationSymbol::updateHorizontalLineBounds(TNotationHLine &line, bool unite)
{
    line.updateRect();
    if (unite)
        uniteBounds(line.rect);
}

void TNotationSymbol::setVerticalLine(TNotationVLine &line, int x, int top, int bottom,
                                      int thickness)
{
    line.x = x;
    line.top = top;
    line.bottom = bottom;
    line.thickness = thickness;
    updateVerticalLineBounds(line);
}

void TNotationSymbol::updateVerticalLineBounds(TNotationVLine &line)
{
    line.updateRect();
    uniteBounds(line.rect);
}

void TNotationSymbol::drawCross(TCanvas *canvas, int x, int y, int size, int thickness,
                                const QColor &colour)
{
    // size is the reach from the centre, so the cross is twice as wide and high as size.
    canvas->drawLine(x - size, y - size, x + size, y + size, thickness, colour);
    canvas->drawLine(x - size, y + size, x + size, y - size, thickness, colour);
}

void TNotationSymbol::fillRectAt(TCanvas *canvas, int x, int y, const TNotationRect &rect,
                                 const QColor &colour)
{
    canvas->fillRect(x + rect.left, y + rect.top, rect.width(), rect.height(), colour);
}

void TNotationSymbol::drawDots(TCanvas *canvas, int x, int y, int count, int dotsX, int dotsY,
                               const QColor &colour)
{
    // Three dots start at dotsX + 3, + 10 and + 17. dotsRect uses the same shifts and spacing, so
    // a change here has to be made there too.
    for (int i = 0; i < count; ++i)
        canvas->drawGlyph(x + dotsX + dotShiftX + dotSpacing * i, y + dotsY + dotShiftY,
                          dotGlyph, colour);
}

TNotationRect TNotationSymbol::dotsRect(int count, int dotsX, int dotsY)
{
    TNotationRect rect = notationGlyphRect(dotGlyph).translated(dotsX + dotShiftX,
                                                                dotsY + dotShiftY);
    // Each dot after the first widens the rectangle by one spacing, so three dots add 14. A count
    // of 0 still gives the rectangle of one dot.
    if (count > 1)
        rect.right += dotSpacing * (count - 1);
    return rect;
}
