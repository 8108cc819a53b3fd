#ifndef SOUND_MIDI_TIMERTHREAD_H
#define SOUND_MIDI_TIMERTHREAD_H

#include "sound/alsa/threadwake.h"
#include "sound/midi/threadpriority.h"

#include <QThread>

#include <atomic>
#include <chrono>

class TTimerCallback;

// The thread of a high-resolution timer. While running it calls its client
// and waits for the absolute deadline on the monotonic clock that the
// client asks for, asleep with the kernel's timer slack at its finest and
// spinning the last fraction of a millisecond; while not
// running it blocks until set running or asked to stop. No sleep while
// running lasts longer than MaxSleepMs, so a stop request is seen within
// one sleep and one call. It raises its own scheduling priority as far as
// the system allows. The flags are set from other threads, through
// setRunning and requestStop, which wake the thread.
class TTimerThread : public QThread
{
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;
    static constexpr int MaxSleepMs = 100;

    TTimerThread(TTimerCallback *callback, QObject *parent);

    void setRunning(bool running);
    bool isRunningSet() const { return m_running; }
    void requestStop();

    // Set, with release order, as the loop ends (see THiResTimer::stop).
    std::atomic<bool> loopEnded{false};
    // What the thread was granted, once it has started.
    std::atomic<TThreadPriority> priority{TThreadPriority::Unchanged};

    // The deadline of the next call: the client's next call time, never
    // past MaxSleepMs after the call's start nor before it.
    static Clock::time_point deadline(TTimerCallback &callback, Clock::time_point callStart,
                                      int waitMs);

protected:
    void run() override;

private:
    TTimerCallback *const m_callback;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopRequested{false};
    TThreadWake m_wake;
};

#endif // SOUND_MIDI_TIMERTHREAD_H
