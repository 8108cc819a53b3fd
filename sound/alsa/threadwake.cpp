/*
 * Builds a wake-up on a non-blocking eventfd: each write adds to its counter, poll finds it
 * readable while the counter is above zero, and one read sets it back to zero.
 */
#include "sound/alsa/threadwake.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

TThreadWake::TThreadWake()
    : m_descriptor(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

TThreadWake::~TThreadWake()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void TThreadWake::wake()
{
    const eventfd_t one = 1;
    // The counter only fails to grow when it is full, and then it wakes.
    [[maybe_unused]] const ssize_t written = ::write(m_descriptor, &one, sizeof one);
}

bool TThreadWake::wait(int timeoutMs)
{
    pollfd waiting{m_descriptor, POLLIN, 0};
    // A timeout and an interrupted or failed poll all count as no wake-up.
    if (poll(&waiting, 1, timeoutMs) <= 0)
        return false;
    clear();
    return true;
}

void TThreadWake::clear()
{
    eventfd_t count = 0;
    [[maybe_unused]] const ssize_t got = ::read(m_descriptor, &count, sizeof count);
}
