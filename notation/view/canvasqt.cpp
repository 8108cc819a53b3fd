/*
 * Carries out the notation's drawing calls on a QPainter, in whatever coordinate system the
 * painter has at that moment. Glyphs and labels are looked up in shared tables, and an entry that
 * is not found draws nothing. Most calls set the pen, brush or font they need and leave it set, so
 * a caller that depends on painter state must set it again or bracket the call with save() and
 * restore(). Line widths and the breve's strokes also depend on the current vertical scale.
 */
#include "notation/view/canvasqt.h"

#include "notation/geometry/notationfonts.h"
#include "notation/geometry/notationrecords.h"
#include "notation/geometry/notationtextstyles.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QTextDocument>

namespace {

constexpr int canvasBreveHead = 55;
// Breve strokes start a pixel higher when drawn this small.
constexpr double smallScale = 0.8;
// Hairlines stay one device pixel up to this scale.
constexpr double cosmeticLineScale = 2.0;
// Distances of a slur's two control points from the midpoint between its ends; their difference
// gives the slur its thickness.
constexpr int slurOuter = 17;
constexpr int slurInner = 15;

} // namespace

void TCanvasQt::drawGlyph(int x, int y, int glyph, const QColor &colour)
{
    const TNotationGlyphRecord *entry = notationGlyph(glyph);
    if (!entry)
        return;
    m_painter->setPen(colour);
    m_painter->setFont(entry->font);
    const int gx = x + entry->rect.left + entry->offset.x;
    const int gy = y + entry->offset.y;
    const QString character(QChar(entry->codePoint));
    if (glyph != canvasBreveHead) {
        m_painter->drawText(QPoint(gx, gy), character);
        return;
    }
    // The breve's glyph is moved 2 to the right to make room for the side strokes. With gx at 100
    // and the right edge at 120, the strokes stand at 100, 102, 117 and 119, and a glyph 10 high
    // gets them from 5 above to 5 below its y.
    m_painter->drawText(QPoint(gx + 2, gy), character);
    const int right = x + entry->offset.x + entry->rect.right;
    const int half = entry->rect.height() / 2;
    int top = y + entry->offset.y - half;
    if (verticalScale() < smallScale)
        --top;
    const int bottom = y + entry->offset.y + half;
    for (int c : {gx, gx + 2, right - 3, right - 1})
        drawLine(c, top, c, bottom, 1, colour);
}

void TCanvasQt::drawDocument(int x, int y, QTextDocument *document)
{
    m_painter->save();
    m_painter->translate(x, y);
    document->drawContents(m_painter);
    m_painter->restore();
}

void TCanvasQt::drawRect(int x, int y, int w, int h, int penWidth, const QColor &pen,
                         const QColor &brush)
{
    m_painter->setPen(QPen(QBrush(pen), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    m_painter->setBrush(QBrush(brush));
    m_painter->drawRect(QRect(x, y, w, h));
}

void TCanvasQt::drawLine(int x1, int y1, int x2, int y2, int width, const QColor &colour)
{
    qreal penWidth = width;
    // In Qt a pen of width 0 is one device pixel wide under any transform. At scale 1.5 a line of
    // width 1 therefore stays one pixel; at 2.5 it becomes a real width of 1 and grows with the
    // zoom.
    if (width == 1)
        penWidth = m_painter->worldTransform().m22() <= cosmeticLineScale ? 0.0 : 1.0;
    m_painter->setPen(QPen(QBrush(colour), penWidth, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    m_painter->drawLine(x1, y1, x2, y2);
}

// Uses whatever pen the painter holds; setPenColour() sets it beforehand.
void TCanvasQt::drawPoint(int x, int y) { m_painter->drawPoint(x, y); }

void TCanvasQt::drawBox(int x, int y, int w, int h, int penWidth, const QColor &pen,
                        const QColor &brush)
{
    drawRect(x, y, w, h, penWidth, pen, brush);
}

// The tip is at (x, y) and the base lies height below it. A halfWidth of 5 puts the base corners
// at x - 4 and x + 4.
void TCanvasQt::drawTriangle(int x, int y, int height, int halfWidth, const QColor &colour)
{
    m_painter->setPen(Qt::NoPen);
    m_painter->setBrush(QBrush(colour));
    const QPolygon triangle({QPoint(x, y), QPoint(x + halfWidth - 1, y + height),
                             QPoint(x - halfWidth + 1, y + height)});
    m_painter->drawPolygon(triangle, Qt::OddEvenFill);
}

void TCanvasQt::drawText(int x, int y, const QString &text)
{
    // A default pen is black, so the text does not take over the colour of an earlier call.
    m_painter->setPen(QPen());
    m_painter->drawText(QPoint(x, y), text);
}

void TCanvasQt::drawTextInRect(int x, int y, int w, int h, int flags, const QString &text)
{
    m_painter->setPen(QPen());
    m_painter->drawText(QRect(x, y, w, h), flags, text);
}

void TCanvasQt::drawLabel(int x, int y, const TNotationText &item, const QColor &colour)
{
    const TNotationTextFormat *style = notationTextStyle(item.textStyle);
    if (!style)
        return;
    // The size the layout measured, on any device: on the desktop's
    // widgets that is drawFont, on an image or pixmap of another DPI the
    // style's font scaled for that DPI.
    const QPaintDevice *device = m_painter->device();
    m_painter->setFont(device ? notationDrawFont(style->font, device->logicalDpiY())
                              : style->drawFont);
    // User styles bring their own colour; for the others the caller's colour counts.
    const bool userStyle = item.textStyle >= static_cast<int>(TNotationTextStyle::FirstUser);
    m_painter->setPen(userStyle ? style->colour : colour);
    const int tx = x + item.x + item.textDx;
    const int ty = y + item.y + item.textDy;
    // A tight style draws from a point, so ty is the text's baseline. The other styles draw into a
    // rectangle whose top is ty, and TextDontClip lets text that outgrows the measured size still
    // show.
    if (style->tight) {
        m_painter->drawText(QPoint(tx, ty), item.text);
        return;
    }
    m_painter->drawText(QRect(tx, ty, item.rect.width(), item.rect.height()),
                        style->textFlags | Qt::AlignTop | Qt::TextDontClip, item.text);
}

// Fills the sliver between two curves that share their end points, so the slur is thickest in the
// middle and pointed at the ends. From (0, 50) to (100, 50) with above set, the control points lie
// at y 33 and 35, and the curves pass the middle at 41.5 and 42.5.
void TCanvasQt::drawSlur(int x1, int y1, int x2, int y2, bool above, const QColor &colour)
{
    const int mx = qMin(x1, x2) + qAbs(x2 - x1) / 2;
    const int my = qMin(y1, y2) + qAbs(y2 - y1) / 2;
    const int first = above ? my - slurOuter : my + slurInner;
    const int second = above ? my - slurInner : my + slurOuter;
    QPainterPath path(QPointF(x1, y1));
    path.quadTo(QPointF(mx, first), QPointF(x2, y2));
    path.quadTo(QPointF(mx, second), QPointF(x1, y1));
    // Keeps the antialiasing hint from leaking into later calls.
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->fillPath(path, QBrush(colour));
    m_painter->restore();
}

void TCanvasQt::fillRect(int x, int y, int w, int h, const QColor &colour)
{
    m_painter->fillRect(QRect(x, y, w, h), QBrush(colour));
}

void TCanvasQt::save() { m_painter->save(); }

void TCanvasQt::restore() { m_painter->restore(); }

void TCanvasQt::setAntialiasing(bool on)
{
    m_painter->setRenderHint(QPainter::Antialiasing, on);
    // Text stays smooth even when antialiasing is switched off for shapes.
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
}

void TCanvasQt::setFont(const QFont &font) { m_painter->setFont(font); }

void TCanvasQt::setPenColour(const QColor &colour) { m_painter->setPen(QPen(colour)); }

void TCanvasQt::scale(double sx, double sy) { m_painter->scale(sx, sy); }

void TCanvasQt::translate(double dx, double dy) { m_painter->translate(dx, dy); }

double TCanvasQt::verticalScale() { return m_painter->worldTransform().m22(); }
