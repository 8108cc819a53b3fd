#ifndef SOUND_MIDI_TIMERCALLBACK_H
#define SOUND_MIDI_TIMERCALLBACK_H

// The client of a high-resolution timer, called on the timer's thread.
class TTimerCallback
{
public:
    virtual ~TTimerCallback() = default;

    // Milliseconds to wait before the next call; 0 or less calls again at
    // once.
    virtual int timerCallback() = 0;
};

#endif // SOUND_MIDI_TIMERCALLBACK_H
