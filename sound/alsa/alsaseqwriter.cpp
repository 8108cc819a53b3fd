/*
 * Addresses an event for direct delivery and writes it in a loop, where a full sequencer leads to
 * a wait and another try until one deadline has passed. The lock is held through the waits too, so
 * a second sender queues behind the first and its own time starts only when it has the lock.
 */
#include "sound/alsa/alsaseqwriter.h"

#include <poll.h>

#include <cerrno>
#include <chrono>

namespace {

// The descriptors of one sequencer handle are few; they stay on the stack.
constexpr int kMostDescriptors = 8;

} // namespace

TAlsaSeqWriter::TAlsaSeqWriter(snd_seq_t *sequencer, int port, OutputFunction output,
                               WaitFunction waitForRoom)
    : m_sequencer(sequencer)
    , m_port(port)
    , m_output(output)
    , m_waitForRoom(waitForRoom)
{
}

int TAlsaSeqWriter::send(snd_seq_event_t &event, const snd_seq_addr_t &destination)
{
    snd_seq_ev_set_source(&event, m_port);
    snd_seq_ev_set_dest(&event, destination.client, destination.port);
    snd_seq_ev_set_direct(&event);
    const std::lock_guard<std::mutex> lock(m_writeLock);
    const auto deadline = std::chrono::steady_clock::now()
                          + std::chrono::milliseconds(SendTimeoutMs);
    for (;;) {
        const int status = m_output(m_sequencer, &event);
        if (status != -EAGAIN)
            return status;
        // The time left shrinks with each round: when 1500 ms have gone, the next wait gets at
        // most 500 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !m_waitForRoom(m_sequencer, int(left.count())))
            return -ETIMEDOUT;
    }
}

bool TAlsaSeqWriter::waitForRoom(snd_seq_t *sequencer, int timeoutMs)
{
    pollfd descriptors[kMostDescriptors];
    const int count = snd_seq_poll_descriptors(sequencer, descriptors, kMostDescriptors, POLLOUT);
    if (count <= 0)
        return false;
    // A timeout (0) and a failed poll (-1) both count as no room, and send then gives up.
    return poll(descriptors, nfds_t(count), timeoutMs) > 0;
}
