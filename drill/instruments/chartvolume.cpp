/*
 * Paints a level bar with ticks and two marker lines for the limits of the good range. The setters
 * only store their value and request no repaint, so a change shows at the next paint. paintEvent
 * chooses the bar's colour by comparing the volume with the limits; bar, ticks and markers are all
 * placed through fraction, which maps a level to a share of the chart range, so they stay aligned.
 */
#include "drill/instruments/chartvolume.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr float defaultChartMin = -60.0F;
constexpr float defaultChartMax = 0.0F;
constexpr float defaultMinGood = -30.0F;
constexpr float defaultMaxGood = -12.0F;
const QColor goodColour(QStringLiteral("#66cc00"));
const QColor tooLoudColour(QStringLiteral("#ff3333"));
const QColor tooQuietColour(QStringLiteral("#cccccc"));
const QColor indicatorLineColour(QStringLiteral("#333333"));

// One tick every this many units, halved when that gives too many.
constexpr float tickSpacing = 3.0F;
constexpr int maxTicksBeforeHalving = 16;
constexpr int indicatorLineWidth = 2;

QPen volumeLinePen(const QColor &colour, int width, Qt::PenCapStyle cap)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, cap, Qt::BevelJoin);
}

} // namespace

TChartVolume::TChartVolume(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      m_volume(defaultChartMin),
      m_smoothVolume(defaultChartMin),
      m_chartMin(defaultChartMin),
      m_chartMax(defaultChartMax),
      m_minGoodVolume(defaultMinGood),
      m_maxGoodVolume(defaultMaxGood),
      m_colour(goodColour),
      m_tooLoudColour(tooLoudColour),
      m_tooQuietColour(tooQuietColour),
      m_indicatorLineColour(indicatorLineColour)
{
}

// Returns a pointer to the widget's own member, so writing through it changes the next paint, and
// it must not outlive the widget. A value without a case of its own yields the colour of the good
// range.
QColor *TChartVolume::colour(int which)
{
    switch (which) {
    case crTooLoud:
        return &m_tooLoudColour;
    case crTooQuiet:
        return &m_tooQuietColour;
    case crIndicatorLine:
        return &m_indicatorLineColour;
    default:
        return &m_colour;
    }
}

void TChartVolume::setVolume(float value)
{
    m_volume = value;
}

void TChartVolume::setSmoothVolume(float value)
{
    m_smoothVolume = value;
}

void TChartVolume::setMinGoodVolume(float value)
{
    m_minGoodVolume = value;
}

void TChartVolume::setMaxGoodVolume(float value)
{
    m_maxGoodVolume = value;
}

void TChartVolume::setChartMin(float value)
{
    m_chartMin = value;
}

void TChartVolume::setChartMax(float value)
{
    m_chartMax = value;
}

void TChartVolume::setVertical()
{
    m_orientation = orVertical;
}

void TChartVolume::setHorizontal()
{
    m_orientation = orHorizontal;
}

void TChartVolume::setColour(const QColor &colour)
{
    m_colour = colour;
}

void TChartVolume::setTooLoudColour(const QColor &colour)
{
    m_tooLoudColour = colour;
}

void TChartVolume::setTooQuietColour(const QColor &colour)
{
    m_tooQuietColour = colour;
}

void TChartVolume::setIndicatorLineColour(const QColor &colour)
{
    m_indicatorLineColour = colour;
}

void TChartVolume::setOrientation(TOrientation orientation)
{
    m_orientation = orientation;
}

// A range without width (minimum at or above maximum) is full from its
// maximum on and empty below, rather than a division by zero.
float TChartVolume::fraction(float level) const
{
    if (!(m_chartMax > m_chartMin))
        return level >= m_chartMax ? 1.0F : 0.0F;
    // Levels outside the range are pinned to its ends: with -60 to 0, a level of -30 gives 0.5 and
    // one of 5 gives 1. qBound needs its minimum not above its maximum, which the test above
    // ensures.
    const float clamped = qBound(m_chartMin, level, m_chartMax);
    return (clamped - m_chartMin) / (m_chartMax - m_chartMin);
}

// Vertical charts grow upwards while y grows downwards, hence the subtraction: at height 100 a
// fraction of 0.25 gives y 75, and at the same width a horizontal chart gives x 25.
void TChartVolume::drawMarkerLine(QPainter &painter, const QRect &area, float level) const
{
    if (m_orientation == orVertical) {
        const int height = area.bottom() + 1 - area.top();
        const int y = int(float(height) - fraction(level) * float(height));
        painter.drawLine(1, y, area.right() - area.left(), y);
    } else {
        const int width = area.right() + 1 - area.left();
        const int x = int(fraction(level) * float(width));
        painter.drawLine(x, 1, x, area.bottom() - area.top());
    }
}

void TChartVolume::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setPen(volumeLinePen(Qt::black, 1, Qt::SquareCap));
    painter.fillRect(area, Qt::white);

    // The limits themselves count as good: with the defaults, -12 and -30 keep m_colour, while
    // anything above or below them changes the whole bar.
    QColor barColour = m_colour;
    if (m_volume > m_maxGoodVolume)
        barColour = m_tooLoudColour;
    else if (m_volume < m_minGoodVolume)
        barColour = m_tooQuietColour;

    if (m_orientation == orVertical) {
        const int thickness = area.right() + 1 - area.left();
        const int height = area.bottom() + 1 - area.top();
        // At least one pixel is drawn, so the bar stays visible at the chart's minimum.
        const int length = qMax(1, int(float(height) * fraction(m_volume)));
        // The bar is a single line as wide as the chart is thick. The flat cap ends it exactly at
        // its length; a square cap would add half the thickness.
        painter.setPen(volumeLinePen(barColour, thickness, Qt::FlatCap));
        painter.drawLine(thickness / 2, height - length, thickness / 2, height);
    } else {
        const int thickness = area.bottom() + 1 - area.top();
        const int width = area.right() + 1 - area.left();
        const int length = qMax(1, int(float(width) * fraction(m_volume)));
        painter.setPen(volumeLinePen(barColour, thickness, Qt::FlatCap));
        painter.drawLine(0, thickness / 2, length, thickness / 2);
    }

    // Ticks only across the filled part of the bar.
    const float range = m_chartMax - m_chartMin;
    // The default range of 60 gives 20 ticks, halved to 10, so they stand 6 units apart; a range
    // of 45 keeps its 15. A range below 3 gives none, and the loop's test on ticks then avoids a
    // division by zero.
    int ticks = range > 0.0F && std::isfinite(range) ? int(range / tickSpacing) : 0;
    if (ticks >= maxTicksBeforeHalving)
        ticks /= 2;
    painter.setPen(volumeLinePen(Qt::gray, 1, Qt::SquareCap));
    for (int i = 0; ticks > 0 && i <= ticks; ++i) {
        // Counts down from the maximum, and both ends are included, so 10 ticks stand for 11
        // levels.
        const float level = m_chartMax - (m_chartMax - m_chartMin) * float(i) / float(ticks);
        if (m_volume >= level)
            drawMarkerLine(painter, area, level);
    }

    painter.setPen(volumeLinePen(m_indicatorLineColour, indicatorLineWidth, Qt::SquareCap));
    // Drawn last so that bar and ticks do not cover the limits; a limit outside the chart range
    // appears at its edge.
    drawMarkerLine(painter, area, m_minGoodVolume);
    drawMarkerLine(painter, area, m_maxGoodVolume);
}
