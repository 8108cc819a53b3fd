#ifndef NOTATION_MODEL_NOTATIONSYMBOL_H
#define NOTATION_MODEL_NOTATIONSYMBOL_H

#include "notation/geometry/notationrecords.h"

#include <QColor>

class TCanvas;
class TNotationSymbolList;
struct TNotationHLine;
struct TNotationVLine;

// The base of every drawable notation symbol: its place in its parent, its
// bounds relative to that place, its colours and highlight. Plain class:
// owners lay symbols out, place them and draw them with their parent's
// absolute origin.
class TNotationSymbol
{
public:
    TNotationSymbol() = default;
    TNotationSymbol(const TNotationSymbol &) = default;
    TNotationSymbol &operator=(const TNotationSymbol &) = default;
    virtual ~TNotationSymbol() = default;

    virtual void setCurrentColour(const QColor &colour);
    // The background, when there is one; nothing else.
    virtual void draw(TCanvas *canvas, int x, int y);
    virtual void layout(bool children);
    // By colour the symbol draws in colour, otherwise over a background of
    // it; the highlight list gathers the highlighted symbols.
    virtual void setHighlighted(bool on, bool byColour, const QColor &colour,
                                TNotationSymbolList *highlightList);

    // Takes rect when the bounds are not valid, else grows them by it.
    void uniteBounds(const TNotationRect &rect) { bounds.grow(rect); }
    int width() const { return bounds.width(); }
    int height() const { return bounds.height(); }
    void moveBy(int dx, int dy) { position.moveBy(dx, dy); }
    // Puts the top edge gap pixels under above's bottom (or under 0).
    void placeBelow(const TNotationSymbol *above, int gap);
    // Puts the left edge gap pixels right of left's right edge (or of 0).
    void placeRightOf(const TNotationSymbol *left, int gap);

    // Glyph placements: the glyph table's rectangle at the item's place.
    static TNotationRect glyphItemRect(const TNotationGlyph &item);
    void setGlyphItem(TNotationGlyph &item, int gx, int gy, int glyph);
    void addGlyphItemBounds(TNotationGlyph &item);
    static void moveItem(TNotationGlyph &item, int dx, int dy);
    static void moveItem(TNotationText &item, int dx, int dy);
    static void moveItem(TNotationCircle &item, int dx, int dy);
    static void drawGlyphItem(TCanvas *canvas, int x, int y, const TNotationGlyph &item,
                              const QColor &colour);

    // Circles: the square around the circle.
    static TNotationRect circleItemRect(const TNotationCircle &item);
    void addCircleItemBounds(TNotationCircle &item);

    // The item's rectangle filled and outlined in colour, one pixel wide.
    static void drawItemBox(TCanvas *canvas, int x, int y, const TNotationGlyph &item,
                            const QColor &colour);
    static void drawItemBox(TCanvas *canvas, int x, int y, const TNotationCircle &item,
                            const QColor &colour);
    static void drawItemBox(TCanvas *canvas, int x, int y, const TNotationText &item,
                            const QColor &colour);

    // Text placements measured in their style.
    void setTextItemBounds(TNotationText &item, bool unite);
    static void updateTextItemRect(TNotationText &item);
    static void drawTextItem(TCanvas *canvas, int x, int y, const TNotationText &item,
                             const QColor &colour);

    void setHorizontalLine(TNotationHLine &line, int y, int x1, int x2, int thickness);
    void updateHorizontalLineBounds(TNotationHLine &line, bool unite);
    void setVerticalLine(TNotationVLine &line, int x, int top, int bottom, int thickness);
    void updateVerticalLineBounds(TNotationVLine &line);

    static void drawCross(TCanvas *canvas, int x, int y, int size, int thickness,
                          const QColor &colour);
    static void fillRectAt(TCanvas *canvas, int x, int y, const TNotationRect &rect,
                           const QColor &colour);
    // Augmentation dots: dot i at (x + dotsX + 3 + 7i, y + dotsY - 4).
    static void drawDots(TCanvas *canvas, int x, int y, int count, int dotsX, int dotsY,
                         const QColor &colour);
    static TNotationRect dotsRect(int count, int dotsX, int dotsY);

    // Ticks from the start of the measure for events.
    int offset = 0;
    QColor backgroundColour = Qt::transparent;
    QColor normalColour = Qt::black;
    bool highlighted = false;
    TNotationPoint position;
    QColor currentColour = normalColour;
    TNotationRect bounds;
};

#endif // NOTATION_MODEL_NOTATIONSYMBOL_H
