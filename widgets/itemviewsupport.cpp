/*
 * Free functions that the item widgets call for view set-up, tooltips, hover, repainting and
 * column widths. They keep no state of their own: each works on the view or the values passed in.
 */
#include "widgets/itemviewsupport.h"

#include "core/base/boundedtextdocument.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHoverEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

void prepareItemView(QAbstractItemView *view)
{
    view->setAttribute(Qt::WA_MacShowFocusRect, false);
    if (QStyle *style = QStyleFactory::create(QStringLiteral("fusion"))) {
        QScrollBar *bar = view->verticalScrollBar();
        // QWidget::setStyle does not take ownership, so the scroll bar is made the style's parent
        // and deletes it at its own end. If the factory has no such style, the bar keeps the one
        // it has.
        style->setParent(bar);
        bar->setStyle(style);
    }
}

QString longTextToolTip(const QString &text, int length)
{
    // With length 10, a text of 10 characters gets a tip and one of 9 gets an empty string, which
    // removes a tooltip when set on an item.
    return length > 0 && text.length() >= length ? TBoundedTextDocument::plainTip(text) : QString();
}

void keepDisabledSelectionVisible(QWidget *view)
{
    QPalette palette = view->palette();
    palette.setBrush(QPalette::Disabled, QPalette::Highlight,
                     QBrush(palette.color(QPalette::Inactive, QPalette::Highlight)));
    view->setPalette(palette);
}

void clearViewHover(QAbstractItemView *view)
{
    QWidget *viewport = view->viewport();
    if (!viewport)
        return;
    // sendEvent delivers at once, so the event may live on the stack. The position (-1, -1) lies
    // outside the viewport.
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &leave);
}

void updateViewViewport(QAbstractItemView *view)
{
    if (QWidget *viewport = view->viewport())
        viewport->update();
}

int headerTextWidth(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text) + 6;
}

QVector<int> sharedColumnWidths(const QVector<int> &wanted, int room)
{
    // With room 121 and wants 10, 100, 100, the first column keeps 10 because 10 * 3 <= 121. That
    // leaves 111 for two columns: 55 each and the odd pixel to the last, giving 10, 55, 56.
    const int count = wanted.size();
    QVector<int> widths(count, 0);
    if (count == 0 || room <= 0)
        return widths;
    QVector<int> wants(count, 0);
    int total = 0;
    for (int i = 0; i < count; ++i) {
        wants[i] = qMax(0, wanted.at(i));
        total += wants.at(i);
    }
    QVector<bool> receives(count, true);
    int left = room;
    if (total <= room) {
        widths = wants;
        left = room - total;
    } else {
        // A column wanting no more than an equal share of what is left keeps
        // its want; what the others wanted is more than the room, so at
        // least one of them stays open to be cut.
        int open = count;
        bool changed = true;
        // Each column that keeps its want can raise the equal share of the others, so the passes
        // repeat until one changes nothing.
        while (changed) {
            changed = false;
            for (int i = 0; i < count; ++i) {
                if (!receives.at(i) || wants.at(i) * open > left)
                    continue;
                widths[i] = wants.at(i);
                left -= wants.at(i);
                receives[i] = false;
                --open;
                changed = true;
            }
        }
    }
    // What is left goes in equal parts to the receiving columns, the odd
    // pixels to the last of them.
    const int receivers = static_cast<int>(receives.count(true));
    // There is at least one receiver: all columns when the wants fit, otherwise those still open.
    // The division therefore never meets zero.
    const int part = left / receivers;
    int odd = left - part * receivers;
    for (int i = count - 1; i >= 0; --i) {
        if (!receives.at(i))
            continue;
        widths[i] += part + (odd > 0 ? 1 : 0);
        odd = qMax(0, odd - 1);
    }
    return widths;
}
