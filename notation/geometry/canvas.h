#ifndef NOTATION_GEOMETRY_CANVAS_H
#define NOTATION_GEOMETRY_CANVAS_H

#include <QColor>
#include <QFont>
#include <QString>

class QTextDocument;
struct TNotationText;

// The drawing interface of the notation in integer pixel coordinates;
// symbols never touch a painter themselves. Canvases live on the stack for
// one paint and are never deleted through this interface.
class TCanvas
{
public:
    // A glyph of the notation glyph table, nothing for a number without one.
    virtual void drawGlyph(int x, int y, int glyph, const QColor &colour) = 0;
    virtual void drawDocument(int x, int y, QTextDocument *document) = 0;
    // Filled; the rectangle's last pixel is (x + w - 1, y + h - 1).
    virtual void drawRect(int x, int y, int w, int h, int penWidth, const QColor &pen,
                          const QColor &brush) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2, int width, const QColor &colour) = 0;
    virtual void drawPoint(int x, int y) = 0;
    virtual void drawBox(int x, int y, int w, int h, int penWidth, const QColor &pen,
                         const QColor &brush) = 0;
    // Apex at (x, y), pointing up.
    virtual void drawTriangle(int x, int y, int height, int halfWidth, const QColor &colour) = 0;
    virtual void drawText(int x, int y, const QString &text) = 0;
    virtual void drawTextInRect(int x, int y, int w, int h, int flags, const QString &text) = 0;
    // A measured text in its style; user styles draw in their own colour.
    virtual void drawLabel(int x, int y, const TNotationText &item, const QColor &colour) = 0;
    // The filled tie shape between two points, bulging up when above is set.
    virtual void drawSlur(int x1, int y1, int x2, int y2, bool above, const QColor &colour) = 0;
    virtual void fillRect(int x, int y, int w, int h, const QColor &colour) = 0;
    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void setAntialiasing(bool on) = 0;
    virtual void setFont(const QFont &font) = 0;
    virtual void setPenColour(const QColor &colour) = 0;
    virtual void scale(double sx, double sy) = 0;
    virtual void translate(double dx, double dy) = 0;
    virtual double verticalScale() = 0;

protected:
    ~TCanvas() = default;
};

#endif // NOTATION_GEOMETRY_CANVAS_H
