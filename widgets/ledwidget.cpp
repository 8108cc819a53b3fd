/*
 * A lamp painted from three values, the state and its two colours; each setter stores its value
 * and schedules a repaint, and painting derives everything else from the current size.
 */
#include "widgets/ledwidget.h"

#include <QPainter>
#include <QRadialGradient>

TLedWidget::TLedWidget(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(12, 12);
}

void TLedWidget::setColorOff(const QColor &colour)
{
    m_colorOff = colour;
    update();
}

void TLedWidget::setColorOn(const QColor &colour)
{
    m_colorOn = colour;
    update();
}

void TLedWidget::setValue(bool value)
{
    m_value = value;
    update();
}

void TLedWidget::toggleValue()
{
    setValue(!m_value);
}

void TLedWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen width of 0 means a hairline in Qt, so it counts as 1 pixel here.
    int penWidth = painter.pen().width();
    if (penWidth == 0)
        penWidth = 1;
    // The smaller side less a pen width on both ends: at 12x12 with pen 1 the diameter is 10 and
    // the circle starts at (1, 1).
    const int diameter = qMin(width(), height()) - 2 * penWidth;
    const int x = (width() - diameter) / 2;
    const int y = (height() - diameter) / 2;

    QColor colour = m_value ? m_colorOn : m_colorOff;
    QColor border = Qt::black;
    if (!isEnabled()) {
        colour = Qt::lightGray;
        border = Qt::darkGray;
    }
    // For that size the light spot is centred at (4, 4) with radius 5; beyond the radius the
    // gradient continues in the lamp colour.
    QRadialGradient gradient(x + diameter / 3, y + diameter / 3, diameter / 2);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, colour);
    painter.setBrush(gradient);
    painter.setPen(QPen(border, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(x, y, diameter, diameter);
}
