/*
 * Queries the calling thread's signal mask without changing it.
 */
#include "support/threadblocks.h"

#include <csignal>
#include <pthread.h>

bool threadBlocks(int signal)
{
    sigset_t current;
    pthread_sigmask(SIG_BLOCK, nullptr, &current);
    return sigismember(&current, signal) == 1;
}
