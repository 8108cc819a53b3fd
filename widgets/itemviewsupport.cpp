#include "widgets/itemviewsupport.h"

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
        style->setParent(bar);
        bar->setStyle(style);
    }
}

QString longTextToolTip(const QString &text, int length)
{
    return length > 0 && text.length() >= length ? text : QString();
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
