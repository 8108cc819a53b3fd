#include "sound/midi/timerthread.h"

#include "sound/midi/timercallback.h"

#include <QtGlobal>

#include <cerrno>
#include <ctime>
#include <sys/prctl.h>

namespace {

// The kernel may let a sleep run this much past its deadline so that it
// can join wake-ups; the timer wants its deadline to the microsecond.
constexpr unsigned long kFinestTimerSlackNs = 1;

// Sleeps until the monotonic clock reaches the deadline, through signals.
void sleepUntil(TTimerThread::Clock::time_point deadline)
{
    using namespace std::chrono;
    const nanoseconds sinceEpoch = duration_cast<nanoseconds>(deadline.time_since_epoch());
    const seconds whole = duration_cast<seconds>(sinceEpoch);
    timespec target{};
    target.tv_sec = time_t(whole.count());
    target.tv_nsec = long((sinceEpoch - whole).count());
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &target, nullptr) == EINTR) {
    }
}

} // namespace

// The steady clock is the monotonic clock the sleep waits on.
static_assert(std::chrono::steady_clock::is_steady, "the timer needs a monotonic clock");

TTimerThread::TTimerThread(TTimerCallback *callback, QObject *parent)
    : QThread(parent), m_callback(callback)
{
}

void TTimerThread::setRunning(bool running)
{
    m_running = running;
    if (running)
        m_wake.wake();
}

void TTimerThread::requestStop()
{
    m_running = false;
    m_stopRequested = true;
    m_wake.wake();
}

TTimerThread::Clock::time_point TTimerThread::deadline(TTimerCallback &callback,
                                                       Clock::time_point callStart, int waitMs)
{
    const Clock::time_point latest = callStart + std::chrono::milliseconds(MaxSleepMs);
    const Clock::time_point wanted = callback.nextCallTime(callStart, waitMs);
    return qBound(callStart, wanted, latest);
}

void TTimerThread::run()
{
    priority = raiseThreadPriority();
    prctl(PR_SET_TIMERSLACK, kFinestTimerSlackNs);
    while (!m_stopRequested) {
        if (!m_running || !m_callback) {
            // The wake-ups that set the flags are counted, so one that came
            // after the look at them ends this wait at once.
            m_wake.wait(-1);
            continue;
        }
        const Clock::time_point callStart = Clock::now();
        const int waitMs = m_callback->timerCallback();
        if (waitMs <= 0)
            continue;
        sleepUntil(deadline(*m_callback, callStart, waitMs));
    }
    loopEnded.store(true, std::memory_order_release);
}
