/*
 * Lets the base class handle each event, then undoes the width it fixed and refits the buttons.
 */
#include "core/messagebox.h"

#include <QAbstractButton>
#include <QEvent>

TMessageBox::TMessageBox(QWidget *parent)
    : QMessageBox(parent)
{
}

bool TMessageBox::event(QEvent *event)
{
    const bool answer = QMessageBox::event(event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::LayoutRequest:
        // QMessageBox fixes its width; lift that so the box can grow.
        if (minimumWidth() == maximumWidth()) {
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            // A box fixed at 420 pixels keeps 420 as its minimum, and one fixed at 250 gets 300.
            // The two limits then differ, so this step is skipped until the width is fixed again.
            setMinimumSize(qMax(minimumWidth(), 300), minimumHeight());
        }
        for (QAbstractButton *button : findChildren<QAbstractButton *>())
            button->setFixedWidth(button->sizeHint().width());
        break;
    default:
        break;
    }
    return answer;
}
