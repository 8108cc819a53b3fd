#ifndef SOUND_MIDI_THREADPRIORITY_H
#define SOUND_MIDI_THREADPRIORITY_H

// How far the calling thread's scheduling was raised.
enum class TThreadPriority {
    // Real-time, first-in first-out, asked of the kernel directly.
    RealtimeDirect,
    // Real-time, granted by the desktop's real-time service over D-Bus.
    RealtimeByService,
    // A lower nice value, set directly or by the service.
    HigherNice,
    // Nothing was granted: the thread keeps the priority it had.
    Unchanged
};

// Raises the calling thread as far as the system allows, trying in turn
// real-time scheduling of its own, the desktop's real-time service, a
// nice value of its own and the service's nice value. Fails silently.
TThreadPriority raiseThreadPriority();

#endif // SOUND_MIDI_THREADPRIORITY_H
