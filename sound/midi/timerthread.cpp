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

// A thread woken from a sleep runs some tens of microseconds after its
// time, and a millisecond or more late now and then on a virtual machine
// whose timer interrupts arrive late; a thread that is running keeps time
// to the clock's own resolution. The timer wakes this much before its
// deadline and spins the rest: a small share of a core while notes play,
// nothing while it waits for play.
constexpr std::chrono::microseconds kSpunStretch{300};

// Sleeps until the monotonic clock reaches the time, through signals.
void sleepUntil(TTimerThread::Clock::time_point time)
{
    using namespace std::chrono;
    const nanoseconds sinceEpoch = duration_cast<nanoseconds>(time.time_since_epoch());
    const seconds whole = duration_cast<seconds>(sinceEpoch);
    timespec target{};
    target.tv_sec = time_t(whole.count());
    target.tv_nsec = long((sinceEpoch - whole).count());
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &target, nullptr) == EINTR) {
    }
}

// Sleeps to shortly before the deadline and spins on the clock to it.
void waitUntil(TTimerThread::Clock::time_point deadline)
{
    const TTimerThread::Clock::time_point wake = deadline - kSpunStretch;
    if (TTimerThread::Clock::now() < wake)
        sleepUntil(wake);
    while (TTimerThread::Clock::now() < deadline) {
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
        waitUntil(deadline(*m_callback, callStart, waitMs));
    }
    loopEnded.store(true, std::memory_order_release);
}
