#include "sound/alsa/alsaseqwriter.h"

TAlsaSeqWriter::TAlsaSeqWriter(snd_seq_t *sequencer, int port, OutputFunction output)
    : m_sequencer(sequencer)
    , m_port(port)
    , m_output(output)
{
}

int TAlsaSeqWriter::send(snd_seq_event_t &event, const snd_seq_addr_t &destination)
{
    snd_seq_ev_set_source(&event, m_port);
    snd_seq_ev_set_dest(&event, destination.client, destination.port);
    snd_seq_ev_set_direct(&event);
    const std::lock_guard<std::mutex> lock(m_writeLock);
    return m_output(m_sequencer, &event);
}
