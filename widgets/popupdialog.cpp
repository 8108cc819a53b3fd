/*
 * Lays a hidden child widget over its parent and positions an arrow and a panel relative to an
 * anchor. showPopup drives the subclass hooks in a fixed order: adjustPopupSize gives the panel
 * its natural size, fitToSpace adapts it to the room left once its position is known, and
 * popupPlaced runs last before showing.
 */
#include "widgets/popupdialog.h"

#include "core/skinning.h"

#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QVariant>

namespace {

// Sizes and offsets per device kind; the desktop is kind 0.
struct DeviceMetrics
{
    int sideMargin;
    int pointerOffset;
    int frameOverlap;
    int listExtra;
};

DeviceMetrics deviceMetrics()
{
    switch (TSkinning::instance()->deviceKind()) {
    case 1:
        return {10, -8, 4, 20};
    case 2:
        return {20, -16, 8, 40};
    default:
        return {0, 0, 8, 0};
    }
}

void restyle(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

TPopUpDialog::TPopUpDialog(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("popup"));
    hide();
    m_pointer = new QLabel(this);
    m_pointer->setObjectName(QStringLiteral("pointer"));
    restyle(m_pointer);
    // The widget filters its own events, so presses that its children leave unhandled and pass up
    // arrive in eventFilter.
    installEventFilter(this);
}

void TPopUpDialog::setPopupWidgets(QWidget *frame, QWidget *background)
{
    m_frame = frame;
    m_background = background;
}

int TPopUpDialog::listExtra()
{
    return deviceMetrics().listExtra;
}

void TPopUpDialog::placePointer(QWidget *anchor, int offset)
{
    const QPoint inAnchor(anchor->width() / 2 - m_pointer->width() / 2, anchor->height() + offset);
    m_pointer->move(mapFromGlobal(anchor->mapToGlobal(inAnchor)));
    m_pointer->raise();
}

void TPopUpDialog::showPopup(QWidget *anchor, const QRect &area)
{
    const DeviceMetrics metrics = deviceMetrics();
    // Style sheet sizes first, so that the sizes set below win.
    ensurePolished();
    m_pointer->ensurePolished();
    m_pointer->adjustSize();
    adjustPopupSize();

    // Must precede the placement below, which maps into this widget's coordinates. A parent widget
    // is required.
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());

    if (m_background) {
        const bool clear = area.isNull();
        m_background->setGeometry(clear ? rect() : area);
        if (m_background->property("clearBg").toBool() != clear) {
            m_background->setProperty("clearBg", clear);
            // Style sheet rules that test a property are not evaluated again when it changes,
            // hence the repolish.
            restyle(m_background);
        }
    }

    // A pointer hidden at an earlier showing points at this anchor again.
    m_pointer->show();
    placePointer(anchor, metrics.pointerOffset);

    if (m_frame && m_background) {
        const QPoint pointerInBackground = m_background->mapFrom(this, m_pointer->pos());
        int x = pointerInBackground.x() + m_pointer->width() / 2 - m_frame->width() / 2;
        if (x < metrics.sideMargin)
            x = metrics.sideMargin;
        // The right edge is checked last and wins over the left margin. With a margin of 10, a
        // width of 300, a panel of 120 and the arrow's centre at 280, x starts at 220, the excess
        // is 50 and x ends at 170.
        const int excess = x + m_frame->width() + metrics.sideMargin - width();
        if (excess > 0)
            x -= excess;
        const int pointerBottom =
            m_background->mapFrom(this, QPoint(0, m_pointer->y() + m_pointer->height() - 1)).y();
        int y = pointerBottom - metrics.frameOverlap;
        // A panel that would overrun the bottom is moved up to end there; it may then cover the
        // anchor, so the arrow is hidden.
        if (y + m_frame->height() > m_background->height()) {
            m_pointer->hide();
            y = m_background->height() - m_frame->height();
        }
        m_frame->move(x, y);
        fitToSpace(QSize(m_background->width() + 1 - x, m_background->height() + 1 - y));
    }

    popupPlaced();
    show();
    raise();
}

void TPopUpDialog::popupPlaced() {}

bool TPopUpDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::MouseButtonPress) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
