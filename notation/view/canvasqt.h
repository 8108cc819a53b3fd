/*
 * Declares the canvas that passes the notation's drawing calls to a QPainter. Coordinates are in
 * the painter's current system, so scale() and translate() affect the calls that follow them until
 * a restore().
 */
#ifndef NOTATION_VIEW_CANVASQT_H
#define NOTATION_VIEW_CANVASQT_H

#include "notation/geometry/canvas.h"

class QPainter;

// The canvas over a painter that its user has begun and keeps active for
// the canvas's life.
class TCanvasQt final : public TCanvas
{
public:
    explicit TCanvasQt(QPainter *painter) : m_painter(painter) {}

    // A glyph number without a table entry draws nothing.
    void drawGlyph(int x, int y, int glyph, const QColor &colour) override;
    void drawDocument(int x, int y, QTextDocument *document) override;
    void drawRect(int x, int y, int w, int h, int penWidth, const QColor &pen,
                  const QColor &brush) override;
    void drawLine(int x1, int y1, int x2, int y2, int width, const QColor &colour) override;
    void drawPoint(int x, int y) override;
    void drawBox(int x, int y, int w, int h, int penWidth, const QColor &pen,
                 const QColor &brush) override;
    void drawTriangle(int x, int y, int height, int halfWidth, const QColor &colour) override;
    void drawText(int x, int y, const QString &text) override;
    void drawTextInRect(int x, int y, int w, int h, int flags, const QString &text) override;
    // The colour is ignored when the item's style is a user style, which has its own.
    void drawLabel(int x, int y, const TNotationText &item, const QColor &colour) override;
    // above chooses the side to which the slur bulges: towards smaller y when true.
    void drawSlur(int x1, int y1, int x2, int y2, bool above, const QColor &colour) override;
    void fillRect(int x, int y, int w, int h, const QColor &colour) override;
    void save() override;
    void restore() override;
    void setAntialiasing(bool on) override;
    void setFont(const QFont &font) override;
    void setPenColour(const QColor &colour) override;
    void scale(double sx, double sy) override;
    void translate(double dx, double dy) override;
    double verticalScale() override;

private:
    // Borrowed: the canvas does not delete it. Pens, brushes and fonts set by a drawing call can
    // remain on it afterwards.
    QPainter *m_painter;
};

#endif // NOTATION_VIEW_CANVASQT_H
