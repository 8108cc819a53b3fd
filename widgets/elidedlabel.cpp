/*
 * Compares the width of the whole text with the room inside the label and, when it is too wide,
 * takes over painting and tool tip from QLabel. isElided() makes that decision for both, measuring
 * the same textArea() in which the cut text is drawn, so they agree.
 */
#include "widgets/elidedlabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {

// The width asked for at least: a few letters and the ellipsis.
const QString &shortestText()
{
    static const QString text = QStringLiteral("Mmmm\u2026");
    return text;
}

} // namespace

TElidedLabel::TElidedLabel(QWidget *parent) : QLabel(parent)
{
    // Keeps QLabel from taking a name with tags for rich text, which the measuring and eliding
    // here do not handle.
    setTextFormat(Qt::PlainText);
}

bool TElidedLabel::isElided() const
{
    return fontMetrics().horizontalAdvance(text()) > textArea().width();
}

QSize TElidedLabel::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    // What QLabel adds around the text, such as frame and margin. With a hint of 208 for a text of
    // 200 this is 8; if the short text takes 50, the minimum is 58. A text whose whole hint is 28
    // keeps 28.
    const int frame = whole.width() - fontMetrics().horizontalAdvance(text());
    const int least = fontMetrics().horizontalAdvance(shortestText()) + qMax(0, frame);
    return {qMin(whole.width(), least), whole.height()};
}

bool TElidedLabel::event(QEvent *event)
{
    // A tool tip set explicitly wins over the automatic one.
    if (event->type() != QEvent::ToolTip || !toolTip().isEmpty())
        return QLabel::event(event);
    if (isElided())
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
    else
        QToolTip::hideText();
    return true;
}

void TElidedLabel::paintEvent(QPaintEvent *event)
{
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // QLabel's own painting is skipped on this path, so the frame has to be drawn here.
    drawFrame(&painter);
    const QRect area = textArea();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    // visualAlignment() swaps left and right in right-to-left layouts.
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
}

QRect TElidedLabel::textArea() const
{
    const int inset = margin();
    return contentsRect().adjusted(inset, inset, -inset, -inset);
}
