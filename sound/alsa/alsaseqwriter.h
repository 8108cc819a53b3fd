#ifndef SOUND_ALSA_ALSASEQWRITER_H
#define SOUND_ALSA_ALSASEQWRITER_H

#include <alsa/asoundlib.h>

#include <mutex>

// Sends events at once from one port of a sequencer handle. The player's
// timer thread and the GUI thread both send, and a handle is not safe for
// two writers, so each write holds a short lock; nothing is allocated. The
// handle does not block, so a send that finds the sequencer full waits
// until it has room again, up to two seconds, and sends then: a burst to a
// slow port loses no event.
class TAlsaSeqWriter
{
public:
    // How an event leaves; the sequencer's direct output unless a test
    // watches the writes.
    using OutputFunction = int (*)(snd_seq_t *, snd_seq_event_t *);
    // Waits at most timeoutMs until the sequencer can take an event again;
    // false when it cannot.
    using WaitFunction = bool (*)(snd_seq_t *, int timeoutMs);

    static constexpr int SendTimeoutMs = 2000;

    TAlsaSeqWriter(snd_seq_t *sequencer, int port,
                   OutputFunction output = snd_seq_event_output_direct,
                   WaitFunction waitForRoom = &TAlsaSeqWriter::waitForRoom);
    TAlsaSeqWriter(const TAlsaSeqWriter &) = delete;
    TAlsaSeqWriter &operator=(const TAlsaSeqWriter &) = delete;

    // Addresses the event from the port to the destination, to be
    // delivered at once; answers the sequencer's status (-ETIMEDOUT when
    // it stayed full).
    int send(snd_seq_event_t &event, const snd_seq_addr_t &destination);

    // Polls the sequencer's descriptors for room to write.
    static bool waitForRoom(snd_seq_t *sequencer, int timeoutMs);

private:
    snd_seq_t *const m_sequencer;
    const int m_port;
    const OutputFunction m_output;
    const WaitFunction m_waitForRoom;
    std::mutex m_writeLock;
};

#endif // SOUND_ALSA_ALSASEQWRITER_H
