#ifndef TESTS_SUPPORT_THREADCPUTIMER_H
#define TESTS_SUPPORT_THREADCPUTIMER_H

#include <QtGlobal>

// The processor time the calling thread has spent since the timer was made
// or restarted. Where a test holds work to a bound ("refused at once", not
// "decoded first"), this is the figure a loaded machine does not stretch:
// the wall clock also counts the time the thread waited for a core.
class ThreadCpuTimer
{
public:
    ThreadCpuTimer();

    void restart();
    qint64 elapsedMs() const;

private:
    static qint64 nowNs();

    qint64 m_startNs = 0;
};

#endif // TESTS_SUPPORT_THREADCPUTIMER_H
