/*
 * Turns mouse presses and releases on an item view into changes of the check state. The press
 * notes whether it hit the item that was already current and then moves the current index; the
 * release reads that note to choose between toggling and checking. The note lives in the object
 * between the two events, so each view needs its own.
 */
#include "widgets/checkonclick.h"

#include <QAbstractItemView>
#include <QMouseEvent>

bool TCheckOnClick::filter(QAbstractItemView *view, QEvent *event)
{
    if (!m_enabled || !view->isEnabled())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex index = view->indexAt(mouse->pos());
        // Must be compared before the current index moves, or every press would seem to hit the
        // current item.
        m_pressedOnCurrent = index.isValid() && index == view->currentIndex()
            && mouse->button() == Qt::LeftButton;
        view->setCurrentIndex(index);
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QModelIndex index = view->indexAt(mouse->pos());
    if (mouse->button() != Qt::LeftButton || !index.isValid())
        return false;
    // A partially checked item counts as unchecked here and becomes checked.
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // With item 2 current and item 5 unchecked, a first click on 5 checks it; the next click finds
    // 5 current and unchecks it.
    if (m_pressedOnCurrent) {
        view->model()->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return true;
    }
    if (checked)
        return false;
    view->model()->setData(index, Qt::Checked, Qt::CheckStateRole);
    return true;
}
