#ifndef CORE_BASE_SIGNALSBLOCKER_H
#define CORE_BASE_SIGNALSBLOCKER_H

#include <QObject>
#include <QPointer>

// Sets an object's signal blocking for the length of a block and restores
// the state it found, so blockers nest.
class TSignalsBlocker
{
    Q_DISABLE_COPY(TSignalsBlocker)

public:
    TSignalsBlocker(QObject *object, bool block = true);
    ~TSignalsBlocker();

private:
    QPointer<QObject> m_object;
    bool m_previous = false;
};

#endif // CORE_BASE_SIGNALSBLOCKER_H
