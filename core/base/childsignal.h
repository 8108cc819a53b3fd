#ifndef CORE_BASE_CHILDSIGNAL_H
#define CORE_BASE_CHILDSIGNAL_H

// Qt learns that a child process ended from a SIGCHLD handler, and the
// kernel runs it on any thread that does not block the signal. The embedded
// database engine's threads are not written to be interrupted: one that
// runs the handler in the middle of its work leaves the engine spinning for
// ever when the database is later detached.
//
// This blocks SIGCHLD in the calling thread, and so in every thread it
// starts from now on, the engine's included. The first call starts a thread
// of its own that takes the signal for the whole process; a signal that
// arrives while no thread takes it waits until that thread does. Call it in
// each thread that attaches a database, before the attach. Threads started
// earlier keep taking the signal.
void moveChildSignalOffThisThread();

#endif // CORE_BASE_CHILDSIGNAL_H
