#include "theory/midifile/smfreader.h"

#include "theory/midifile/smf.h"
#include "theory/midifile/smfformat.h"
#include "theory/musicconstants.h"
#include "theory/timesigdata.h"

#include <QIODevice>
#include <QtEndian>

#include <limits>

namespace {

constexpr int ChunkHeaderSize = 8;
constexpr int HeaderBodySize = 6;
constexpr quint8 DataBits = 0x7F;
constexpr quint32 MaxSysExLength = 99999;
// Key, time signature and tempo met before this file tick set the file's own.
constexpr quint32 EarlyFileTicks = 1000;
// A division with this bit counts SMPTE frames, which the program cannot play.
constexpr int TimeCodeDivision = 0x8000;

int clampedInt(double value)
{
    return int(qBound(0.0, value, double(std::numeric_limits<int>::max())));
}

} // namespace

TSMFReader::TSMFReader(TSMF &file, QIODevice *in, int maxBar)
    : m_file(file), m_in(in), m_maxBar(maxBar)
{
}

QString TSMFReader::read()
{
    m_file.clear();
    m_in->seek(0);
    if (!readChunk())
        return TSMF::tr("Unable to read MIDI header chunk.");
    if (m_chunkId != "MThd" || m_body.size() < HeaderBodySize)
        return TSMF::tr("Invalid MIDI header chunk - not MThd, or at least 6 bytes.");
    const auto *header = reinterpret_cast<const uchar *>(m_body.constData());
    const int trackCount = qFromBigEndian<quint16>(header + 2);
    const int division = qFromBigEndian<quint16>(header + 4);
    if (division == 0 || (division & TimeCodeDivision) != 0)
        return TSMF::tr("Unsupported MIDI division %1.").arg(division);
    m_file.m_division = division;
    m_file.m_fromFile = true;
    m_pos = m_body.size();

    for (int track = 0; track < trackCount; ++track) {
        // A chunk that cannot be read leaves the last one in place, read to
        // its end, so the track reads as empty under the last id.
        readChunk();
        if (m_chunkId != "MTrk")
            return TSMF::tr("Invalid MIDI track %1 chunk - not MTrk.").arg(track);
        readTrack(track);
    }
    m_file.sortEvents();
    return QString();
}

bool TSMFReader::readChunk()
{
    if (m_in->bytesAvailable() < ChunkHeaderSize)
        return false;
    const QByteArray head = m_in->read(ChunkHeaderSize);
    if (head.size() < ChunkHeaderSize)
        return false;
    const quint32 length = qFromBigEndian<quint32>(head.constData() + 4);
    m_chunkId = head.left(4);
    if (length > SmfFormat::MaxChunkLength)
        return false;
    m_body = m_in->read(length);
    m_pos = 0;
    return true;
}

quint8 TSMFReader::nextByte()
{
    return atChunkEnd() ? 0 : quint8(m_body.at(m_pos++));
}

quint8 TSMFReader::nextDataByte()
{
    return nextByte() & DataBits;
}

quint32 TSMFReader::readVariableLength()
{
    quint32 value = 0;
    while (!atChunkEnd()) {
        const quint8 byte = nextByte();
        value = (value << 7) | (byte & 0x7F);
        if (byte < 0x80)
            break;
    }
    return value;
}

void TSMFReader::skip(quint32 count)
{
    m_pos = int(qMin<qint64>(qint64(m_pos) + count, m_body.size()));
}

void TSMFReader::readTrack(int track)
{
    m_runningStatus = 0;
    quint32 fileTick = 0;
    int bar = 1;
    const double division = m_file.m_division;
    while (!atChunkEnd()) {
        fileTick += readVariableLength();
        if (m_file.m_ticksPerBar > 0) {
            bar = int(qMin<quint32>(fileTick / m_file.m_ticksPerBar + 1,
                                    quint32(std::numeric_limits<int>::max())));
            m_file.m_barCount = qMax(m_file.m_barCount, bar);
        }
        TSMFEvent event;
        event.tick = clampedInt(qRound64(fileTick / division * Music::PlayTicksPerQuarter));
        if (!readEvent(event, fileTick))
            continue;
        event.bar = bar;
        event.track = track;
        // A note-off on a bar line ends a note of the bar before.
        if (event.type == TSMFEvent::evNoteOff && m_file.m_ticksPerBar > 0 && bar > 1
            && fileTick % m_file.m_ticksPerBar == 0)
            event.bar = bar - 1;
        if (m_maxBar == TSMF::AllBars || event.bar <= m_maxBar)
            m_file.m_events.append(event);
    }
}

bool TSMFReader::readEvent(TSMFEvent &event, quint32 fileTick)
{
    quint8 byte = nextByte();
    if (byte >= 0xF0) {
        if (byte <= 0xF7)
            m_runningStatus = 0;
        return readSystemEvent(event, byte, fileTick);
    }
    if (byte >= 0x80) {
        m_runningStatus = byte;
        byte = nextByte();
    } else if (m_runningStatus == 0) {
        while (!atChunkEnd() && byte < 0x80)
            byte = nextByte();
        if (byte < 0x80)
            return false;
        m_runningStatus = byte;
        byte = nextByte();
    }
    const quint8 status = m_runningStatus;
    if (status >= 0xF0)
        return false;
    // A status byte where a data byte belongs keeps only its 7 data bits,
    // as every message word does, and so decides the kind as it is sent.
    const quint8 first = byte & DataBits;
    const int kind = status & 0xF0;
    const quint8 second = (kind == 0xC0 || kind == 0xD0) ? 0 : nextDataByte();
    switch (kind) {
    case 0x80: event.type = TSMFEvent::evNoteOff; break;
    case 0x90: event.type = second == 0 ? TSMFEvent::evNoteOff : TSMFEvent::evNoteOn; break;
    case 0xA0: event.type = TSMFEvent::evPolyPressure; break;
    case 0xB0: event.type = TSMFEvent::evControlChange; break;
    case 0xC0: event.type = TSMFEvent::evProgramChange; break;
    case 0xD0: event.type = TSMFEvent::evChannelPressure; break;
    default: event.type = TSMFEvent::evPitchBend; break;
    }
    event.message = status | quint32(first) << 8 | quint32(second) << 16;
    return true;
}

bool TSMFReader::readSystemEvent(TSMFEvent &event, quint8 status, quint32 fileTick)
{
    switch (status) {
    case 0xF0: {
        const quint32 length = readVariableLength();
        if (length < 1 || length > MaxSysExLength) {
            // Longer bodies are skipped whole, like escapes.
            skip(length);
            return false;
        }
        event.type = TSMFEvent::evSysEx;
        event.data = QByteArray(1, char(0xF0)) + m_body.mid(m_pos, int(length));
        skip(length);
        return m_file.m_keepSysEx;
    }
    case 0xF1:
    case 0xF3:
        event.type = TSMFEvent::evSystem2;
        event.message = status | quint32(nextDataByte()) << 8;
        return true;
    case 0xF2: {
        event.type = TSMFEvent::evSystem3;
        const quint32 first = nextDataByte();
        event.message = status | first << 8 | quint32(nextDataByte()) << 16;
        return true;
    }
    case 0xF7:
        // Escapes are never kept; a longer one is skipped whole as well.
        skip(readVariableLength());
        return false;
    case 0xFF:
        return readMetaEvent(event, fileTick);
    default:
        event.type = TSMFEvent::evSystem1;
        event.message = status;
        return true;
    }
}

bool TSMFReader::readMetaEvent(TSMFEvent &event, quint32 fileTick)
{
    const quint8 metaType = nextByte();
    const quint32 length = readVariableLength();
    const int end = int(qMin<qint64>(qint64(m_pos) + length, m_body.size()));
    const bool early = fileTick < EarlyFileTicks;
    bool kept = false;
    switch (metaType) {
    case SmfFormat::MetaKeySignature: {
        const int signedCount = qint8(nextByte());
        const int mode = nextByte();
        if (signedCount >= -7 && signedCount <= 7 && (mode == 0 || mode == 1)) {
            const TKey key(mode == 0 ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor,
                           qAbs(signedCount), signedCount > 0);
            event.type = TSMFEvent::evKeySignature;
            event.message = quint32(key.code());
            if (early || m_file.m_key.keyTonality == TTonalityClass::tonNone)
                m_file.m_key = key;
            kept = true;
        }
        break;
    }
    case SmfFormat::MetaTimeSignature: {
        const int beats = nextByte();
        const int power = nextByte();
        const int beatType = power < 8 ? (1 << power) & 0xFF : 0;
        const int timeSig = TTimeSigData::timeSigFromBeats(beats, beatType);
        if (timeSig != TTimeSigClass::tsNone) {
            event.type = TSMFEvent::evTimeSignature;
            event.message = quint32(timeSig);
            if (early || m_file.m_timeSig == TTimeSigClass::tsNone) {
                m_file.m_timeSig = timeSig;
                m_file.m_ticksPerBar = quint32(beats) * quint32(m_file.m_division) * 4 / quint32(beatType);
            }
            kept = true;
        }
        break;
    }
    case SmfFormat::MetaTempo: {
        quint32 microseconds = 0;
        for (quint32 i = 0; i < length && !atChunkEnd(); ++i)
            microseconds = (microseconds << 8) | nextByte();
        if (length > 0 && microseconds > 0) {
            event.type = TSMFEvent::evTempo;
            event.message = microseconds;
            if (early && m_file.m_timeSig != TTimeSigClass::tsNone)
                m_file.m_tempo = TSMF::crotchetsToBeats(TSMF::tempoFromMicroseconds(microseconds),
                                                        m_file.m_timeSig);
            kept = true;
        }
        break;
    }
    default:
        break;
    }
    m_pos = qMax(m_pos, end);
    return kept;
}
