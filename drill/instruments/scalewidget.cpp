/*
 * Paints the degrees in m_intervals as a bar staircase on the left and a semitone clock on the
 * right, both at fixed pixel positions. The constructor fills the list once, and paintEvent()
 * walks it twice. Each walk carries the semitones of the degree before in a local variable, so a
 * step is the difference between neighbours and the order of the list matters.
 */
#include "drill/instruments/scalewidget.h"

#include "theory/musicconstants.h"

#include <QPainter>

namespace {

constexpr int kScalePictureBarsWidth = 240;
constexpr int kScalePictureBarBoxRight = 249;
constexpr int kScalePictureBoxBottom = 129;
constexpr int kScalePictureBaseline = 118;
constexpr int kScalePictureStripTop = 116;
constexpr int kScalePictureBarTop = 119;
constexpr int kScalePicturePixelsPerSemitone = 10;
constexpr int kScalePictureClockLeft = 280;
constexpr int kScalePictureClockBoxRight = 409;
constexpr int kScalePictureClockCentreX = 340;
constexpr int kScalePictureClockRadius = 60;
constexpr int kScalePictureClockSize = 120;
// Qt's pie angles are in sixteenths of a degree.
constexpr int kScalePictureSixteenths = 16;
// Qt counts pie angles counterclockwise from three o'clock, so twelve o'clock is 90 degrees and a
// clockwise sector needs a negative span.
constexpr int kScalePictureTwelveOClock = 90 * kScalePictureSixteenths;
// The division comes first and must leave no remainder: 360 / 12 = 30 degrees, times 16 gives 480.
constexpr int kScalePictureSemitoneAngle =
    360 / Music::SemitonesPerOctave * kScalePictureSixteenths;
constexpr int kScalePictureRadiusPenWidth = 5;
constexpr int kScalePictureStepPenWidth = 3;
const QColor kScalePictureClockColour(0, 0, 240);

// Both corners belong to the rectangle: 0 to 249 is 250 pixels wide.
QRect scalePictureCorners(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

} // namespace

TScaleWidget::TScaleWidget(QWidget *parent, Qt::WindowFlags flags)
    : TToolWindow(parent, flags),
      m_intervals{TIntervalNameClass::intUnison, TIntervalNameClass::intMaj2,
                  TIntervalNameClass::intMaj3,   TIntervalNameClass::intPer4,
                  TIntervalNameClass::intPer5,   TIntervalNameClass::intMaj6,
                  TIntervalNameClass::intMaj7,   TIntervalNameClass::intPer8}
{
    setObjectName(QStringLiteral("ScaleWidget"));
    setMouseTracking(true);
}

void TScaleWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(scalePictureCorners(0, 0, kScalePictureBarBoxRight, kScalePictureBoxBottom));

    const int count = m_intervals.size();
    // Eight degrees give bars of 240 / 8 = 30 pixels; an empty list must not reach the division.
    const int barWidth = count == 0 ? kScalePictureBarsWidth : kScalePictureBarsWidth / count;
    int previous = 0;
    for (int i = 0; i < count; ++i) {
        const int semitones = intervalSemitones(m_intervals.at(i));
        const int x = i * barWidth;
        const int x2 = x + barWidth - 1;
        // The tonic has no height, so a thin black strip stands in for its bar.
        if (semitones == 0) {
            painter.setBrush(Qt::black);
            painter.drawRect(scalePictureCorners(x, kScalePictureStripTop, x2, kScalePictureBaseline));
        } else if (semitones > previous) {
            // Yellow is the rise from the degree before, blue the height already reached. For the
            // major third after the second (4 after 2), yellow runs from y = 79 to 98 and blue
            // from 99 to 118, so the two meet without overlapping.
            painter.setBrush(Qt::yellow);
            painter.drawRect(scalePictureCorners(x, kScalePictureBarTop - kScalePicturePixelsPerSemitone * semitones, x2,
                                     kScalePictureBaseline - kScalePicturePixelsPerSemitone * previous));
            painter.setBrush(Qt::blue);
            painter.drawRect(scalePictureCorners(x, kScalePictureBarTop - kScalePicturePixelsPerSemitone * previous, x2, kScalePictureBaseline));
        } else {
            // A degree that does not rise has no yellow part.
            painter.setBrush(Qt::blue);
            painter.drawRect(scalePictureCorners(x, kScalePictureBarTop - kScalePicturePixelsPerSemitone * semitones, x2, kScalePictureBaseline));
        }
        previous = semitones;
    }

    painter.setBrush(Qt::white);
    painter.drawRect(scalePictureCorners(kScalePictureClockLeft, 0, kScalePictureClockBoxRight, kScalePictureBoxBottom));
    painter.setBrush(kScalePictureClockColour);
    painter.setPen(QPen(Qt::black, kScalePictureRadiusPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(kScalePictureClockCentreX, 0, kScalePictureClockCentreX, kScalePictureClockRadius);
    painter.setPen(QPen(Qt::black, 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    const QRect clock(kScalePictureClockLeft, 0, kScalePictureClockSize, kScalePictureClockSize);
    for (int s = 0; s < Music::SemitonesPerOctave; ++s)
        painter.drawPie(clock, kScalePictureTwelveOClock - s * kScalePictureSemitoneAngle, -kScalePictureSemitoneAngle);

    painter.setBrush(Qt::black);
    painter.setPen(QPen(Qt::blue, kScalePictureStepPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The bar loop left the last degree's semitones here; the clock starts again from the tonic.
    previous = 0;
    for (int i = 0; i < count; ++i) {
        const int semitones = intervalSemitones(m_intervals.at(i));
        // No step, no sector; this also skips the opening unison.
        if (semitones == previous)
            continue;
        // The step from 4 to 5 semitones starts at 1440 - 4 * 480 = -480, which is four o'clock,
        // and spans -480, one semitone clockwise.
        painter.drawPie(clock, kScalePictureTwelveOClock - kScalePictureSemitoneAngle * previous,
                        kScalePictureSemitoneAngle * (previous - semitones));
        previous = semitones;
    }
}
