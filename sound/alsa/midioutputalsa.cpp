/*
 * Sends short and System Exclusive messages to one destination, both through deliver, which holds
 * the failure handling. deliver first pays the All Notes Off messages still owed, then sends the
 * event, and on a refusal reports it and silences the channel. silenceChannel uses the writer
 * directly instead of deliver, so a refused All Notes Off leaves a bit in m_silenceOwed and does
 * not recurse.
 */
#include "sound/alsa/midioutputalsa.h"

#include "sound/alsa/alsamidievent.h"
#include "sound/alsa/alsaproperties.h"
#include "sound/alsa/alsaseqwriter.h"
#include "theory/midifile/midimessage.h"

#include <QtAlgorithms>

TMidiOutputAlsa::TMidiOutputAlsa(const QString &name, TAlsaSeqWriter *writer,
                                 const snd_seq_addr_t &destination)
    : TMidiOutput(name)
    , m_writer(writer)
    , m_destination(destination)
{
}

TMidiOutputAlsa::~TMidiOutputAlsa()
{
    close();
}

QString TMidiOutputAlsa::open()
{
    clearSoundingNotes();
    isOpen = true;
    return QString();
}

void TMidiOutputAlsa::close()
{
    if (!isOpen)
        return;
    // Comes before isOpen is cleared, since sendShort drops every message after that.
    reset();
    isOpen = false;
}

void TMidiOutputAlsa::reset()
{
    silenceSoundingNotes();
}

void TMidiOutputAlsa::sendShort(quint32 message)
{
    if (!isOpen)
        return;
    trackMessage(message);
    snd_seq_event_t event;
    if (encodeMidiWord(message, event))
        deliver(event, midiMessageChannel(message));
}

void TMidiOutputAlsa::sendLong(const QByteArray &data)
{
    if (!isOpen || data.size() > MaxSysExBytes)
        return;
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    // The sequencer only reads the bytes.
    snd_seq_ev_set_sysex(&event, uint(data.size()), const_cast<char *>(data.constData()));
    deliver(event, 0);
}

void TMidiOutputAlsa::deliver(snd_seq_event_t &event, int channel)
{
    // The exchange takes all owed bits at once, so two sending threads do not pay the same debt.
    // Each round clears the lowest bit: binary 101 silences channel 1, then channel 3. A channel
    // refused again gets its bit back for the next send.
    for (quint32 owed = m_silenceOwed.exchange(0); owed != 0; owed &= owed - 1) {
        const int owedChannel = qCountTrailingZeroBits(owed) + 1;
        if (!silenceChannel(owedChannel))
            m_silenceOwed.fetch_or(1U << (owedChannel - 1));
    }
    const int status = m_writer->send(event, m_destination);
    if (status >= 0) {
        m_failureReported.store(false);
        return;
    }
    // The exchange answers the old value, so only the first failure after a success is reported.
    if (!m_failureReported.exchange(true)) {
        const QString message = alsaErrorText(QStringLiteral("Send to %1").arg(name), status);
        qCWarning(lcAlsa).noquote() << message;
        emit sendFailed(message);
    }
    // Channel 0, which sendLong passes, has no notes to silence and no bit.
    if (channel > 0 && !silenceChannel(channel))
        m_silenceOwed.fetch_or(1U << (channel - 1));
}

bool TMidiOutputAlsa::silenceChannel(int channel)
{
    snd_seq_event_t event;
    return encodeMidiWord(allNotesOffMessage(channel), event)
           && m_writer->send(event, m_destination) >= 0;
}

bool TMidiOutputAlsa::hasMasterVolume()
{
    return true;
}

int TMidiOutputAlsa::latencyMs()
{
    return 0;
}
