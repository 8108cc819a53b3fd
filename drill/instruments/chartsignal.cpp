/*
 * Turns a peak envelope into a cached picture and paints the selection, the cursor and guide lines
 * over it. A paint first sets m_chartRect, and the mappings between pixels and envelope points or
 * values read that rectangle, so outside a paint they work with the size last painted. paintEvent
 * copies the picture if it fits the current size and otherwise asks renderPixmap, which takes one
 * from the cache, postpones the work through the resize timer or draws a new one. Positions are
 * kept in samples and converted to envelope points for drawing.
 */
#include "drill/instruments/chartsignal.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <cstring>

namespace {

constexpr float chartRoundingHalf = 0.5F;
// A flat vertical range (a silent recording) is drawn this far either side
// of its value.
constexpr float flatRangeHalf = 1.0F;
constexpr int selectionFillAlpha = 77; // 0.3 of 255
constexpr qreal selectionEdgeWidth = 0.25;
constexpr qreal cursorWidth = 1.0;
constexpr qreal topLineWidth = 0.2;
constexpr qreal zeroLineWidth = 0.75;
// At least this many points per pixel column: each column shows the
// extremes of its points.
constexpr int densePointsPerPixel = 2;

QPen chartPen(const QColor &colour, qreal width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

// Packs the four 32-bit numbers into one block of 16 bytes and hashes that, so position counts as
// well as size.
uint qHash(const QRect &rect, uint seed)
{
    const qint32 values[] = {rect.x(), rect.y(), rect.width(), rect.height()};
    QByteArray bytes(sizeof values, Qt::Uninitialized);
    std::memcpy(bytes.data(), values, sizeof values);
    return qHash(bytes, seed);
}

TChartSignal::TChartSignal(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_selectionFill(Qt::gray)
{
    // m_lastPoint has no initial value in the class, so it is set here before a mapping can read
    // it.
    m_lastPoint = float(m_envelope.envelopeLength);
    m_selectionFill.setAlpha(selectionFillAlpha);
    // Lets a click or the Tab key give the chart the keyboard focus, without which keyPressEvent
    // would not see the space bar.
    setFocusPolicy(Qt::StrongFocus);
    m_resizeTimer.setSingleShot(true);
    connect(&m_resizeTimer, &QTimer::timeout, this, &TChartSignal::doResize);
}

TChartSignal::~TChartSignal() = default;

void TChartSignal::setEnvelope(const TWaveEnvelope &envelope)
{
    m_envelope = envelope;
    m_lastPoint = float(envelope.envelopeLength);
    float bottom = envelope.minimumValue;
    float top = envelope.maximumValue;
    // Without a height every value would map through a division by zero.
    if (!(top > bottom)) {
        // The test is written as a negation so that NaN limits end up here too; a centre that is
        // not finite then becomes 0.
        float centre = (top + bottom) / 2.0F;
        if (!std::isfinite(centre))
            centre = 0.0F;
        // A recording of constant 0 gets the range -1 to 1, which puts its line at mid-height.
        bottom = centre - flatRangeHalf;
        top = centre + flatRangeHalf;
    }
    m_bottom = bottom;
    m_top = top;
    m_hasData = envelope.envelopeLength > 0;
    m_pictureValid = false;
    // The cache is keyed by rectangle alone, so pictures of the previous envelope would be shown
    // for the new sound if they stayed.
    dropPictures();
    update();
}

void TChartSignal::clear()
{
    m_hasData = false;
    m_pictureValid = false;
    dropPictures();
    update();
}

void TChartSignal::dropPictures()
{
    m_pictures.clear();
    m_picture.reset();
}

void TChartSignal::setStartPos(int samples)
{
    m_startPos = samples;
    emit startPosChanged(m_startPos);
    update();
}

void TChartSignal::setEndPos(int samples)
{
    m_endPos = samples;
    emit endPosChanged(m_endPos);
    update();
}

void TChartSignal::setStartPosMs(int ms)
{
    // The conversion uses the envelope held now, and setEnvelope does not convert stored positions
    // again, so the envelope has to be set first.
    setStartPos(m_envelope.msToSample(ms));
}

void TChartSignal::setEndPosMs(int ms)
{
    setEndPos(m_envelope.msToSample(ms));
}

// A cursor below 0 is none and is not drawn, so only the strips of the
// cursors that show need repainting.
void TChartSignal::setPositionMs(int ms)
{
    const int oldCursor = m_cursor;
    m_cursor = m_envelope.msToSample(ms);
    const bool oldShown = oldCursor >= 0;
    const bool newShown = m_cursor >= 0;
    if (!oldShown && !newShown)
        return;
    const int oldX = oldShown ? pointToX(m_envelope.sampleToEnvelopeIndex(oldCursor)) : 0;
    const int newX = newShown ? pointToX(m_envelope.sampleToEnvelopeIndex(m_cursor)) : 0;
    // Small steps in a long sound often stay in one pixel column; m_cursor is already updated, so
    // positionMs is right without a repaint.
    if (oldShown && newShown && oldX == newX)
        return;
    const int left = !oldShown ? newX : !newShown ? oldX : qMin(oldX, newX);
    const int right = !oldShown ? newX : !newShown ? oldX : qMax(oldX, newX);
    QRect strip = contentsRect();
    // One more pixel on both sides covers the width of the cursor line: a move from x 40 to 43
    // repaints columns 39 to 44.
    strip.setLeft(qMax(left - 1, 0));
    strip.setRight(qMin(right + 1, strip.right()));
    update(strip);
}

void TChartSignal::clearPosition()
{
    m_cursor = -1;
}

int TChartSignal::positionMs() const
{
    return m_cursor <= -1 ? 0 : m_envelope.sampleToMs(m_cursor);
}

void TChartSignal::invalidatePixmap()
{
    m_pictureValid = false;
}

void TChartSignal::doResize()
{
    m_resizeTimer.stop();
    // Left set, this flag would make renderPixmap start the timer again for a size not yet cached
    // instead of drawing it.
    m_pictureValid = false;
    repaint();
}

int TChartSignal::points() const
{
    return m_envelope.envelopeLength;
}

// Rounds to the nearest point: with a chart from x 1 to 100 and 1000 points, x 51 gives 50 / 100 *
// 1000 + 0.5, cut to 500. The result is not limited to existing points; paintEvent does that for
// its own range. Before the first paint the rectangle has no width and the first point is
// returned.
int TChartSignal::xToPoint(int x) const
{
    const int width = m_chartRect.right() - m_chartRect.left() + 1;
    if (width <= 0)
        return int(m_firstPoint);
    return int(float(x - m_chartRect.left()) / float(width) * (m_lastPoint - m_firstPoint)
               + m_firstPoint + chartRoundingHalf);
}

int TChartSignal::pointToX(int point) const
{
    // An envelope without points leaves no span to divide by.
    if (!(m_lastPoint > m_firstPoint))
        return m_chartRect.left();
    const int width = m_chartRect.right() - m_chartRect.left() + 1;
    return int((float(point) - m_firstPoint) / (m_lastPoint - m_firstPoint) * float(width)
               + float(m_chartRect.left()));
}

// Values outside the range (only a damaged envelope has them) stay just
// outside the chart.
int TChartSignal::valueToY(float value) const
{
    const int top = m_chartRect.top();
    const int bottom = m_chartRect.bottom();
    // y grows downwards, so the lowest value lands on the bottom row: with rows 1 to 100 and a
    // range of -1 to 1, value 0 gives 100 - 100 * 0.5 = 50.
    const float y =
        float(bottom) - float(bottom + 1 - top) * (value - m_bottom) / (m_top - m_bottom);
    return int(qBound(float(top - 1), y, float(bottom + 1)));
}

void TChartSignal::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect contents = contentsRect();
    m_chartRect = contents.adjusted(1, 1, -1, -1);
    const QRect damaged = event->rect();
    // The envelope points under the damaged area; a selection or cursor wholly outside them is
    // skipped below.
    const int p0 = qMax(0, xToPoint(damaged.left()));
    const int p1 = qMin(xToPoint(damaged.right()), points() - 1);

    if (m_hasData) {
        // m_pictureValid stays set while the widget is being resized, so only the comparison of
        // rectangles notices a new size.
        if (m_pictureValid && m_picture && m_pictureRect == m_chartRect) {
            painter.drawPixmap(damaged, *m_picture, damaged.translated(-contents.topLeft()));
        } else {
            renderPixmap();
            // renderPixmap may have kept a picture of another size; drawing it into the whole
            // contents rectangle stretches it.
            if (m_picture)
                painter.drawPixmap(contents, *m_picture);
        }

        const int start = m_envelope.sampleToEnvelopeIndex(m_startPos);
        const int end = m_envelope.sampleToEnvelopeIndex(m_endPos);
        if (start <= p1 && end >= p0) {
            const int startX = pointToX(start);
            const int endX = pointToX(end);
            painter.fillRect(QRect(QPoint(startX, contents.top()), QPoint(endX, contents.bottom())),
                             m_selectionFill);
            painter.setPen(chartPen(m_selectionEdgeColour, selectionEdgeWidth));
            painter.drawLine(startX, contents.top(), startX, contents.bottom());
            painter.drawLine(endX, contents.top(), endX, contents.bottom());
        }

        if (m_cursor >= 0) {
            const int cursor = m_envelope.sampleToEnvelopeIndex(m_cursor);
            if (cursor >= p0 && cursor <= p1) {
                const int x = pointToX(cursor);
                painter.setPen(chartPen(m_cursorColour, cursorWidth));
                painter.drawLine(x, contents.top(), x, contents.bottom());
            }
        }
    }

    painter.setPen(chartPen(m_topLineColour, topLineWidth));
    painter.drawLine(damaged.left(), damaged.top(), damaged.right(), damaged.top());
    const int zeroY = valueToY(0.0F);
    painter.setPen(chartPen(Qt::gray, zeroLineWidth));
    painter.drawLine(damaged.left(), zeroY, damaged.right(), zeroY);
}

void TChartSignal::renderPixmap()
{
    const auto cached = m_pictures.constFind(m_chartRect);
    if (cached != m_pictures.constEnd()) {
        m_picture = cached.value();
    } else {
        // While resizing, the picture of the last size is stretched until
        // resizing pauses.
        if (m_pictureValid) {
            // Starting a running timer begins its delay again, so continuous resizing keeps
            // pushing the rendering back. m_pictureRect keeps the old size, so the next paint asks
            // again.
            m_resizeTimer.start(resizeDelayMs);
            return;
        }
        const QRect contents = contentsRect();
        if (m_chartRect.isEmpty())
            return;
        const int zeroY = valueToY(0.0F);
        QPolygon minima;
        QPolygon maxima;
        // Both outlines start and end on the zero line, which closes the shapes filled by drawWave
        // along that line.
        minima << QPoint(m_chartRect.left(), zeroY);
        maxima << QPoint(m_chartRect.left(), zeroY);
        addEnvelopePoints(m_chartRect.left(), m_chartRect.right(), minima, maxima);
        minima << QPoint(m_chartRect.right(), zeroY);
        maxima << QPoint(m_chartRect.right(), zeroY);

        const auto picture = QSharedPointer<QPixmap>::create(contents.size());
        QPainter painter(picture.data());
        // Lets drawWave use widget coordinates although the picture has its own origin.
        painter.translate(-contents.topLeft());
        drawWave(painter, minima, maxima);
        m_picture = picture;
        m_pictures.insert(m_chartRect, picture);
    }
    m_pictureRect = m_chartRect;
    m_pictureValid = true;
}

void TChartSignal::addEnvelopePoints(int from, int to, QPolygon &minima, QPolygon &maxima) const
{
    const int xs = qMax(from, m_chartRect.left());
    const int xe = qMin(to, m_chartRect.right());
    if (xe <= xs)
        return;
    const int q0 = xToPoint(xs);
    const int q1 = xToPoint(xe);
    // With x 1 to 100 and 1000 points, q0 is 0 and q1 is 990, so 990 / 99 = 10 points share a
    // column and their extremes are drawn. Below 2 the points are drawn one by one.
    if ((q1 - q0) / (xe - xs) >= densePointsPerPixel) {
        int first = q0;
        for (int x = xs; x < xe; ++x) {
            const int next = xToPoint(x + 1);
            maxima << QPoint(x, valueToY(m_envelope.maxUpper(first, next)));
            minima << QPoint(x, valueToY(m_envelope.minLower(first, next)));
            // The next column starts at the point where this one ended, so no peak between columns
            // is lost.
            first = next;
        }
    } else {
        for (int point = q0; point < q1; ++point) {
            const int x = pointToX(point);
            maxima << QPoint(x, valueToY(m_envelope.upperAt(point)));
            minima << QPoint(x, valueToY(m_envelope.lowerAt(point)));
        }
    }
}

void TChartSignal::drawWave(QPainter &painter, const QPolygon &minima,
                            const QPolygon &maxima) const
{
    painter.fillRect(contentsRect(), Qt::white);
    painter.setPen(QPen(QBrush(m_waveLineColour), m_waveLineWidth, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(m_bandColour);
    // Fewer outline points than columns leave gaps between them, so the band is filled as a path.
    // Otherwise one rectangle per point pair fills it; the pairs match because addEnvelopePoints
    // extends both outlines together.
    if (maxima.size() < m_chartRect.right() - m_chartRect.left()) {
        QPainterPath band;
        band.addPolygon(maxima);
        if (!m_envelope.fullResolution)
            band.addPolygon(minima);
        painter.fillPath(band, m_bandColour);
    } else {
        for (int k = 0; k + 1 < minima.size(); ++k)
            painter.fillRect(QRect(maxima.at(k), minima.at(k)), m_bandColour);
    }
    painter.drawPolyline(minima);
    painter.drawPolyline(maxima);
}

void TChartSignal::mousePressEvent(QMouseEvent *event)
{
    // The click is resolved to an envelope point first, so the reported sample is no finer than
    // the envelope. The event lives only during this call, so receivers must not keep the pointer.
    const int point = xToPoint(qRound(event->localPos().x()));
    emit mouseClicked(m_envelope.envelopeIndexToSample(point), event);
    emit mouseClickedMSec(m_envelope.envelopeIndexToMs(point), event);
}

void TChartSignal::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        emit spaceBarEvent();
        return;
    }
    QWidget::keyPressEvent(event);
}
