#ifndef SOUND_ALSA_MIDIINPUTALSA_H
#define SOUND_ALSA_MIDIINPUTALSA_H

#include "sound/midi/midiinput.h"

#include <alsa/asoundlib.h>

#include <atomic>

// One source port of the ALSA sequencer. While started the source is
// connected to the input port of the MIDI system, whose reader thread hands
// the bytes of its events to handlePacket.
class TMidiInputAlsa : public TMidiInput
{
    Q_OBJECT

public:
    TMidiInputAlsa(const QString &name, snd_seq_t *sequencer, int port, const snd_seq_addr_t &source);
    ~TMidiInputAlsa() override;

    QString open() override;
    void close() override;
    QString start() override;
    void stop() override;

    // Whether events from that address are this input's to handle.
    bool receivesFrom(const snd_seq_addr_t &address) const;
    // Cuts the bytes into messages and emits them: a packet that starts with
    // a clock or active sensing is dropped whole, a message cut short at the
    // end is lost, and a System Exclusive message may span packets. On the
    // reader thread.
    void handlePacket(const uchar *data, int length);

private:
    snd_seq_t *const m_sequencer;
    const int m_port;
    const snd_seq_addr_t m_source;
    QByteArray m_sysExBuffer;
    std::atomic<bool> m_connected{false};
};

#endif // SOUND_ALSA_MIDIINPUTALSA_H
