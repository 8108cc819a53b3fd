#ifndef SOUND_MIDI_TIMERTHREAD_H
#define SOUND_MIDI_TIMERTHREAD_H

#include <QThread>

#include <atomic>

class TTimerCallback;

// The thread of a high-resolution timer. While running it calls its client
// and sleeps to the absolute deadline the client asks for; idle, it naps.
// No sleep lasts longer than MaxSleepMs, so a stop request is seen within
// one sleep and one call. The flags are set from other threads.
class TTimerThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int MaxSleepMs = 100;

    TTimerThread(TTimerCallback *callback, QObject *parent);

    std::atomic<bool> running{false};
    std::atomic<bool> stopRequested{false};

protected:
    void run() override;

private:
    TTimerCallback *const m_callback;
};

#endif // SOUND_MIDI_TIMERTHREAD_H
