#ifndef SOUND_MIDI_SLEEPMS_H
#define SOUND_MIDI_SLEEPMS_H

// Suspends the calling thread for that many milliseconds.
void sleepMs(int ms);

#endif // SOUND_MIDI_SLEEPMS_H
