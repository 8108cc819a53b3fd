#ifndef SOUND_MIDI_TIMERCALLBACK_H
#define SOUND_MIDI_TIMERCALLBACK_H

#include <chrono>

// The client of a high-resolution timer, called on the timer's thread.
class TTimerCallback
{
public:
    using Clock = std::chrono::steady_clock;

    virtual ~TTimerCallback() = default;

    // Milliseconds to wait before the next call; 0 or less calls again at
    // once.
    virtual int timerCallback() = 0;

    // The time of the next call after one that started at callStart and
    // answered waitMs (more than 0): by default the start plus the answer.
    // A client that knows its next due time finer than to the millisecond
    // answers that; the timer never waits longer than its longest sleep.
    virtual Clock::time_point nextCallTime(Clock::time_point callStart, int waitMs)
    {
        return callStart + std::chrono::milliseconds(waitMs);
    }
};

#endif // SOUND_MIDI_TIMERCALLBACK_H
