/*
 * Switches a widget's updates off and back; an inner blocker finds them off and leaves them off
 * for the outer one.
 */
#include "core/updatesblocker.h"

TUpdatesBlocker::TUpdatesBlocker(QWidget *widget)
    : m_cursorGuard(Qt::WaitCursor),
      m_widget(widget)
{
    if (m_widget) {
        m_wasEnabled = m_widget->updatesEnabled();
        m_widget->setUpdatesEnabled(false);
    }
}

TUpdatesBlocker::~TUpdatesBlocker()
{
    if (m_widget)
        m_widget->setUpdatesEnabled(m_wasEnabled);
}
