#ifndef SOUND_MIDI_HIRESTIMER_H
#define SOUND_MIDI_HIRESTIMER_H

#include "sound/midi/millisecondstopwatch.h"

class TTimerCallback;
class TTimerThread;

// A stopwatch with a thread that calls a client on time (TTimerThread).
// Started once it blocks until set running. Stopping joins the thread:
// it returns within one sleep and one call of the client, so the client's
// call must not wait for the thread that stops the timer. start and stop
// name the thread's operations; the stopwatch's are reached through the
// base class.
class THiResTimer : public TMillisecondStopwatch
{
    Q_OBJECT

public:
    explicit THiResTimer(QObject *parent = nullptr);
    ~THiResTimer() override;

    // Makes and starts the thread; nothing while one exists.
    void start(TTimerCallback *callback);
    void setRunning(bool running);
    bool isRunning() const;
    void halt();
    // Ends and joins the thread; a later start makes a new one.
    void stop();

private:
    TTimerThread *m_thread = nullptr;
};

#endif // SOUND_MIDI_HIRESTIMER_H
