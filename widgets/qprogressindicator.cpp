/*
 * Draws a busy sign whose timer turns it one spoke per tick. The timer's id doubles as the running
 * state, with -1 for stopped, and the paint code derives every size from the widget's shorter
 * side.
 */
#include "widgets/qprogressindicator.h"

#include <QPainter>

QProgressIndicator::QProgressIndicator(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

QSize QProgressIndicator::sizeHint() const
{
    return QSize(20, 20);
}

int QProgressIndicator::heightForWidth(int width) const
{
    return width;
}

void QProgressIndicator::startAnimation()
{
    m_angle = 0;
    // A call while running only goes back to the first frame; a second timer would overwrite the
    // id needed to kill the first.
    if (m_timer == -1)
        m_timer = startTimer(m_delay);
}

void QProgressIndicator::stopAnimation()
{
    if (m_timer != -1)
        killTimer(m_timer);
    m_timer = -1;
    update();
}

void QProgressIndicator::setAnimationDelay(int delay)
{
    m_delay = delay;
    // A running timer keeps its old interval, so it is replaced; m_angle is kept and the turn goes
    // on from the same step.
    if (m_timer != -1) {
        killTimer(m_timer);
        m_timer = startTimer(m_delay);
    }
}

void QProgressIndicator::setDisplayedWhenStopped(bool displayed)
{
    m_displayedWhenStopped = displayed;
    update();
}

void QProgressIndicator::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void QProgressIndicator::timerEvent(QTimerEvent *)
{
    m_angle = (m_angle + 30) % 360;
    update();
}

void QProgressIndicator::paintEvent(QPaintEvent *)
{
    if (!isAnimated() && !m_displayedWhenStopped)
        return;
    const int side = qMin(width(), height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const double outer = (side - 1) * 0.5;
    // For a side of 20, outer is 9.5, the length 9 - 3 = 6, the width int(2.1) = 2 and the corner
    // radius 1.
    const int spokeLength = int(outer) - int(outer * 0.38);
    const int spokeWidth = side > 32 ? int(spokeLength * 0.23) : int(spokeLength * 0.35);
    const int cornerRadius = spokeWidth / 2;

    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        QColor spoke = m_color;
        spoke.setAlphaF(1.0 - i / 12.0);
        painter.setBrush(spoke);
        painter.save();
        painter.translate((width() - 1) / 2, (height() - 1) / 2);
        // Spoke 0 is opaque and leads at m_angle; each later one lies 30 degrees further back and
        // is a twelfth fainter.
        painter.rotate(m_angle - 30 * i);
        painter.drawRoundedRect(int(-spokeWidth * 0.5), -int(outer), spokeWidth, spokeLength,
                                cornerRadius, cornerRadius);
        painter.restore();
    }
}
