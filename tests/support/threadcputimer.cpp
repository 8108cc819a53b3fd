/*
 * Measures the calling thread's CPU time as the difference of two nanosecond readings, cut down to
 * whole milliseconds.
 */
#include "support/threadcputimer.h"

#include <ctime>

ThreadCpuTimer::ThreadCpuTimer() : m_startNs(nowNs()) {}

void ThreadCpuTimer::restart()
{
    m_startNs = nowNs();
}

qint64 ThreadCpuTimer::elapsedMs() const
{
    return (nowNs() - m_startNs) / 1000000;
}

qint64 ThreadCpuTimer::nowNs()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}
