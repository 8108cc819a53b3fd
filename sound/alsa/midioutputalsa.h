#ifndef SOUND_ALSA_MIDIOUTPUTALSA_H
#define SOUND_ALSA_MIDIOUTPUTALSA_H

#include "sound/midi/midioutput.h"

#include <alsa/asoundlib.h>

#include <atomic>

class TAlsaSeqWriter;

// One destination port of the ALSA sequencer, reached through the output
// port of the MIDI system, whose writer it shares. A send the sequencer
// refuses is reported once (until a send succeeds again) in the log and
// through sendFailed, and the message's channel gets All Notes Off, so that
// a lost note-off leaves no note sounding; when that is refused too, the
// next send tries again.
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
    // Sends the event; channel is the message's (1 to 16), 0 for none.
    void deliver(snd_seq_event_t &event, int channel);
    // All Notes Off on the channel (1 to 16); false when it was refused.
    bool silenceChannel(int channel);

    TAlsaSeqWriter *const m_writer;
    const snd_seq_addr_t m_destination;
    // The channels whose All Notes Off is still owed, one bit each.
    std::atomic<quint32> m_silenceOwed{0};
    std::atomic<bool> m_failureReported{false};
};

#endif // SOUND_ALSA_MIDIOUTPUTALSA_H
