#include "sound/alsa/midioutputalsa.h"

#include "sound/alsa/alsamidievent.h"
#include "sound/alsa/alsaseqwriter.h"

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
        m_writer->send(event, m_destination);
}

void TMidiOutputAlsa::sendLong(const QByteArray &data)
{
    if (!isOpen || data.size() > MaxSysExBytes)
        return;
    snd_seq_event_t event;
    snd_seq_ev_clear(&event);
    // The sequencer only reads the bytes.
    snd_seq_ev_set_sysex(&event, uint(data.size()), const_cast<char *>(data.constData()));
    m_writer->send(event, m_destination);
}

bool TMidiOutputAlsa::hasMasterVolume()
{
    return true;
}

int TMidiOutputAlsa::latencyMs()
{
    return 0;
}
