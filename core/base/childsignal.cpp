#include "core/base/childsignal.h"

#include <csignal>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

sigset_t childSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGCHLD);
    return set;
}

// The body of the thread that takes the signal: it waits for ever, and each
// signal runs its handler here.
[[noreturn]] void takeChildSignals()
{
    const sigset_t set = childSignalSet();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    for (;;)
        ::pause();
}

} // namespace

void moveChildSignalOffThisThread()
{
    // Started before the calling thread blocks the signal; the thread
    // unblocks it all the same, whatever mask it inherits.
    [[maybe_unused]] static const bool started = [] {
        std::thread(takeChildSignals).detach();
        return true;
    }();
    const sigset_t set = childSignalSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}
