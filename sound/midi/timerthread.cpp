#include "sound/midi/timerthread.h"

#include "sound/midi/timercallback.h"

#include <QtGlobal>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <pthread.h>
#include <sched.h>

namespace {

// Real-time scheduling where the system grants it; without the rights the
// thread keeps the normal priority it already has.
void askForRealtimePriority()
{
    const int low = sched_get_priority_min(SCHED_FIFO);
    const int high = sched_get_priority_max(SCHED_FIFO);
    if (low < 0 || high < 0)
        return;
    sched_param parameter{};
    parameter.sched_priority = low + (high - low) / 2;
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &parameter);
}

// Sleeps until the monotonic clock reaches the deadline, through signals.
void sleepUntil(std::chrono::steady_clock::time_point deadline)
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

void TTimerThread::run()
{
    askForRealtimePriority();
    while (!stopRequested) {
        int waitMs = MaxSleepMs;
        if (running && m_callback) {
            waitMs = m_callback->timerCallback();
            if (waitMs <= 0)
                continue;
        }
        sleepUntil(std::chrono::steady_clock::now()
                   + std::chrono::milliseconds(qMin(waitMs, MaxSleepMs)));
    }
}
