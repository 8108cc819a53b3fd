#ifndef CORE_UPDATESBLOCKER_H
#define CORE_UPDATESBLOCKER_H

#include "core/overridecursor.h"

#include <QPointer>
#include <QWidget>

// Freezes a widget's painting for the length of a block (a table refill, a
// tree rebuild) and restores the state it found, so blockers nest. A widget
// destroyed meanwhile is left alone.
class TUpdatesBlocker
{
    Q_DISABLE_COPY(TUpdatesBlocker)

public:
    explicit TUpdatesBlocker(QWidget *widget);
    ~TUpdatesBlocker();

private:
    TOverrideCursor m_cursorGuard;
    QPointer<QWidget> m_widget;
    bool m_wasEnabled = true;
};

#endif // CORE_UPDATESBLOCKER_H
