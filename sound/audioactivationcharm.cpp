/*
 * Ties the sound devices to the application's activation: going to the background suspends them,
 * coming back restores them.
 */
#include "sound/audioactivationcharm.h"

#include "sound/audiosystem.h"

#include <QCoreApplication>
#include <QEvent>

TAudioActivationCharm::TAudioActivationCharm(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool TAudioActivationCharm::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object also sees the events of other objects, hence the test.
    // Events that arrive while busy are dropped, not kept for later.
    if (watched == QCoreApplication::instance() && !m_busy.isSet()) {
        if (event->type() == QEvent::ApplicationDeactivate) {
            const TBusyGuard guard(&m_busy);
            TAudioSystem::instance()->suspendDevices();
        } else if (event->type() == QEvent::ApplicationActivate) {
            const TBusyGuard guard(&m_busy);
            TAudioSystem::instance()->restoreDevices(nullptr);
        }
    }
    return QObject::eventFilter(watched, event);
}
