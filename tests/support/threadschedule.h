#ifndef TESTS_SUPPORT_THREADSCHEDULE_H
#define TESTS_SUPPORT_THREADSCHEDULE_H

// The calling thread's priority as the scheduler runs it now, an inherited
// priority included: the "priority" field of /proc/thread-self/stat, which
// reads 20 plus the nice value for an ordinary thread and below 0 for a
// real-time one. INT_MIN when it cannot be read.
int effectiveThreadPriority();

// Raises the calling thread as the MIDI timer thread does; true where it
// was made real-time, false where the system granted less.
bool makeThreadRealtime();

#endif // TESTS_SUPPORT_THREADSCHEDULE_H
