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

// Lowers the calling thread to a nice value for work that may wait while
// the GUI thread works, unless it is that low already; the threads it
// starts from then on inherit it. An unprivileged thread cannot be raised
// again: only for a thread of its own. Fails silently.
void lowerThreadPriority();

#endif // SOUND_MIDI_THREADPRIORITY_H
