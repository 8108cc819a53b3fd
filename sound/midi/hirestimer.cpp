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
        m_thread->setRunning(running);
}

bool THiResTimer::isRunning() const
{
    return m_thread && m_thread->isRunningSet();
}

void THiResTimer::halt()
{
    setRunning(false);
}

void THiResTimer::stop()
{
    if (!m_thread)
        return;
    m_thread->requestStop();
    m_thread->wait();
    // QThread::wait orders the thread's work before this point inside Qt;
    // the flag's acquire makes that order plain to the thread sanitizer too,
    // which does not see into Qt.
    const bool ended = m_thread->loopEnded.load(std::memory_order_acquire);
    Q_ASSERT(ended);
    Q_UNUSED(ended)
    delete m_thread;
    m_thread = nullptr;
}
