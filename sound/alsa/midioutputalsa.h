#ifndef SOUND_ALSA_MIDIOUTPUTALSA_H
#define SOUND_ALSA_MIDIOUTPUTALSA_H

#include "sound/midi/midioutput.h"

#include <alsa/asoundlib.h>

class TAlsaSeqWriter;

// One destination port of the ALSA sequencer, reached through the output
// port of the MIDI system, whose writer it shares.
class TMidiOutputAlsa : public TMidiOutput
{
    Q_OBJECT

public:
    // The longest System Exclusive message sent; longer ones are dropped.
    static constexpr int MaxSysExBytes = 984;

    TMidiOutputAlsa(const QString &name, TAlsaSeqWriter *writer, const snd_seq_addr_t &destination);
    ~TMidiOutputAlsa() override;

    QString open() override;
    void close() override;
    void reset() override;
    void sendShort(quint32 message) override;
    void sendLong(const QByteArray &data) override;
    bool hasMasterVolume() override;
    int latencyMs() override;

private:
    TAlsaSeqWriter *const m_writer;
    const snd_seq_addr_t m_destination;
};

#endif // SOUND_ALSA_MIDIOUTPUTALSA_H
