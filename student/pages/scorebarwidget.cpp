/*
 * Draws a percentage as a bar clipped to a rounded outline. The setters store their value and call
 * update(), which schedules a repaint, and paintEvent then builds the shape from the current
 * contents rectangle and the stored values.
 */
#include "student/pages/scorebarwidget.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

TScoreBarWidget::TScoreBarWidget(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
}

void TScoreBarWidget::setPercent(double percent)
{
    // 66.9 is kept as 66. The value is not clamped: above 100 the bar grows wider than the
    // contents and the clip cuts it off.
    m_percent = static_cast<int>(percent);
    update();
}

void TScoreBarWidget::setBorderWidth(int width)
{
    m_borderWidth = width;
    update();
}

void TScoreBarWidget::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    update();
}

void TScoreBarWidget::setAntiAlias(bool antiAlias)
{
    m_antiAlias = antiAlias;
    update();
}

void TScoreBarWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_antiAlias);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_antiAlias);

    const QRect contents = contentsRect();
    const qreal x = contents.x();
    const qreal y = contents.y();
    const qreal w = contents.width();
    const qreal h = contents.height();
    const qreal inset = m_borderWidth / 2.0;
    const qreal radius = m_borderRadius;
    // The arcs' squares: side 2r - b, so the arcs have radius r - b/2.
    const qreal side = 2 * radius - m_borderWidth;

    // The path runs clockwise from the top edge; Qt's angles grow counter-clockwise from three
    // o'clock, hence the sweeps of -90. Radius 15 and border 4 give inset 2 and side 26, so arcs
    // of radius 13.
    QPainterPath shape;
    shape.moveTo(x + radius, y + inset);
    shape.lineTo(x + w - radius, y + inset);
    shape.arcTo(x + w - inset - side, y + inset, side, side, 90, -90);
    shape.lineTo(x + w - inset, y + h - radius);
    shape.arcTo(x + w - inset - side, y + h - inset - side, side, side, 0, -90);
    shape.lineTo(x + radius, y + h - inset);
    shape.arcTo(x + inset, y + h - inset - side, side, side, 270, -90);
    shape.lineTo(x + inset, y + radius);
    shape.arcTo(x + inset, y + inset, side, side, 180, -90);
    shape.closeSubpath();
    // Set before the background and the bar are painted, so both get the rounded corners.
    painter.setClipPath(shape);

    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    if (m_borderWidth == 0)
        painter.setPen(Qt::NoPen);
    painter.setBrush(option.palette.brush(QPalette::WindowText));
    painter.drawRect(QRectF(x, y, m_percent / 100.0 * w, h));
}
