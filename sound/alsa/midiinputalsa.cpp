/*
 * Subscribes the system's input port to one source while started, and turns the packets that
 * arrive from it into msgShort and msgLong signals. open makes no connection; start and stop make
 * and drop it. The reader thread asks receivesFrom before it calls handlePacket, so the atomic
 * m_connected decides whether an event still counts. The System Exclusive buffer is touched by
 * handlePacket alone and needs no lock while one thread calls it.
 */
#include "sound/alsa/midiinputalsa.h"

#include "sound/midi/midimessagelength.h"

namespace {

constexpr uchar PacketClock = 0xF8;
constexpr uchar PacketSensing = 0xFE;
constexpr uchar PacketSysExStart = 0xF0;
constexpr uchar PacketSysExEnd = 0xF7;
constexpr uchar PacketFirstStatus = 0x80;

} // namespace

TMidiInputAlsa::TMidiInputAlsa(const QString &name, snd_seq_t *sequencer, int port,
                               const snd_seq_addr_t &source)
    : TMidiInput(name)
    , m_sequencer(sequencer)
    , m_port(port)
    , m_source(source)
{
}

TMidiInputAlsa::~TMidiInputAlsa()
{
    close();
}

QString TMidiInputAlsa::open()
{
    isOpen = true;
    return QString();
}

void TMidiInputAlsa::close()
{
    if (!isOpen)
        return;
    stop();
    isOpen = false;
}

QString TMidiInputAlsa::start()
{
    if (isStarted)
        return QString();
    const int status = snd_seq_connect_from(m_sequencer, m_port, m_source.client, m_source.port);
    if (status != 0) {
        return QStringLiteral("%1 returned status %2 (0x%3)")
            .arg(QLatin1String("snd_seq_connect_from"))
            .arg(status)
            .arg(uint(status), 0, 16);
    }
    isStarted = true;
    m_connected.store(true);
    return QString();
}

void TMidiInputAlsa::stop()
{
    if (!isStarted)
        return;
    // Cleared before the disconnect, so that events still queued from this source are no longer
    // accepted.
    m_connected.store(false);
    snd_seq_disconnect_from(m_sequencer, m_port, m_source.client, m_source.port);
    isStarted = false;
}

bool TMidiInputAlsa::receivesFrom(const snd_seq_addr_t &address) const
{
    return m_connected.load() && address.client == m_source.client && address.port == m_source.port;
}

void TMidiInputAlsa::handlePacket(const uchar *data, int length)
{
    if (length <= 0 || data[0] == PacketClock || data[0] == PacketSensing)
        return;
    int position = 0;
    while (position < length) {
        const uchar status = data[position];
        const int messageLength = midiMessageLength(status);
        if (position + messageLength > length)
            return;
        if (messageLength == 3) {
            // The status goes into the lowest byte: 90 3C 64 in hexadecimal becomes 0x643C90.
            emit msgShort(uint(status) | uint(data[position + 1]) << 8 | uint(data[position + 2]) << 16, 0);
        } else if (messageLength == 2) {
            emit msgShort(uint(status) | uint(data[position + 1]) << 8, 0);
        } else if (status < PacketFirstStatus) {
            // Data bytes are gathered one by one, which lets a packet begin in the middle of a
            // System Exclusive message that an earlier one started.
            m_sysExBuffer.append(char(status));
        } else if (status == PacketSysExStart) {
            // A new start drops what an unfinished message left behind.
            m_sysExBuffer.clear();
            m_sysExBuffer.append(char(status));
        } else if (status == PacketSysExEnd) {
            // The end byte belongs to the message, so it is added before the buffer goes out.
            m_sysExBuffer.append(char(status));
            emit msgLong(m_sysExBuffer, 0);
            m_sysExBuffer.clear();
        } else {
            emit msgShort(status, 0);
        }
        position += messageLength;
    }
}
