#include "student/resultpagemobile.h"

#include <QChildEvent>
#include <QKeyEvent>

TResultPageMobile::TResultPageMobile(QWidget *parent) : QFrame(parent)
{
    installEventFilter(this);
}

bool TResultPageMobile::eventFilter(QObject *watched, QEvent *event)
{
    if (m_spaceBarInput
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
        return true;
    return QFrame::eventFilter(watched, event);
}

bool TResultPageMobile::event(QEvent *event)
{
    // Widgets placed on the page are watched as well.
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
    }
    return QFrame::event(event);
}
