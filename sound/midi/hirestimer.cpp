#include "sound/midi/hirestimer.h"

#include "sound/midi/timerthread.h"

THiResTimer::THiResTimer(QObject *parent) : TMillisecondStopwatch(parent)
{
}

THiResTimer::~THiResTimer()
{
    stop();
}

void THiResTimer::start(TTimerCallback *callback)
{
    if (m_thread)
        return;
    m_thread = new TTimerThread(callback, this);
    m_thread->setObjectName(objectName() + QStringLiteral("TimerThread"));
    m_thread->start(QThread::TimeCriticalPriority);
}

void THiResTimer::setRunning(bool running)
{
    if (m_thread)
        m_thread->running = running;
}

bool THiResTimer::isRunning() const
{
    return m_thread && m_thread->running;
}

void THiResTimer::halt()
{
    setRunning(false);
}

void THiResTimer::stop()
{
    if (!m_thread)
        return;
    m_thread->running = false;
    m_thread->stopRequested = true;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}
