/*
 * Turns the bytes of a standard MIDI file into the events and header values of a TSMF. read()
 * checks the header and then takes one chunk at a time into a shared body buffer, which the byte
 * readers walk with a single position. Each track sums its delta times into an absolute file tick
 * and hands every event to the channel, system or meta reader, which either fills it in or drops
 * it. Key, metre and tempo met along the way also become the file's own values. The tempo is
 * settled last, because converting it needs the starting metre.
 */
#include "theory/midifile/smfreader.h"

#include "theory/midifile/smf.h"
#include "theory/midifile/smfformat.h"
#include "theory/musicconstants.h"
#include "theory/timesigdata.h"

#include <QIODevice>
#include <QtEndian>

#include <limits>

namespace {

// A four-byte id and a four-byte big-endian length.
constexpr int ChunkHeaderSize = 8;
// Format, track count and division, 16 bits each; a longer header is accepted and its further
// bytes are ignored.
constexpr int HeaderBodySize = 6;
constexpr quint8 DataBits = 0x7F;
constexpr quint32 MaxSysExLength = 99999;
// A key signature met before this file tick sets the file's own.
constexpr quint32 EarlyFileTicks = 1000;
// Sharps or flats and the mode.
constexpr int KeySignatureLength = 2;
// The numerator and the power of two of the denominator.
constexpr int TimeSignatureFractionLength = 2;
// A division with this bit counts SMPTE frames, which the program cannot play.
constexpr int TimeCodeDivision = 0x8000;

// Clamps before the cast, since converting a double outside the range of int is undefined
// behaviour; a long file with a small division can reach such ticks.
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
    const Chunk headerChunk = readChunk();
    if (headerChunk == Chunk::Missing)
        return TSMF::tr("Unable to read MIDI header chunk.");
    // The id is tested before the length results, so that a file of another kind is reported as
    // not MIDI and not as a chunk too long or cut short.
    if (m_chunkId != "MThd")
        return TSMF::tr("Invalid MIDI header chunk - not MThd, or at least 6 bytes.");
    if (headerChunk == Chunk::OverLimit)
        return TSMF::tr("MIDI header chunk of %1 bytes is over the limit of %2 bytes.")
            .arg(m_chunkLength)
            .arg(SmfFormat::MaxChunkLength);
    if (headerChunk == Chunk::CutShort)
        return TSMF::tr("MIDI header chunk cut short: %1 of its %2 bytes are in the file.")
            .arg(m_body.size())
            .arg(m_chunkLength);
    if (m_body.size() < HeaderBodySize)
        return TSMF::tr("Invalid MIDI header chunk - not MThd, or at least 6 bytes.");
    const auto *header = reinterpret_cast<const uchar *>(m_body.constData());
    const int format = qFromBigEndian<quint16>(header);
    const int trackCount = qFromBigEndian<quint16>(header + 2);
    const int division = qFromBigEndian<quint16>(header + 4);
    // Zero must be refused here because readTrack() divides by the division.
    if (division == 0 || (division & TimeCodeDivision) != 0)
        return TSMF::tr("Unsupported MIDI division %1.").arg(division);
    m_file.m_format = format;
    m_file.m_division = division;
    m_file.m_fromFile = true;

    const QString error = readTracks(trackCount);
    // Runs after an error too, so the tracks that stay have their tempo.
    settleStartTempo();
    // After an error the tracks read so far stay, in file order.
    if (error.isEmpty())
        m_file.sortEvents();
    return error;
}

// Format 2 holds independent sequences, each read as a track of format 1.
QString TSMFReader::readTracks(int trackCount)
{
    // Tracks are numbered from 0 in file order, and a chunk with any id but MTrk ends the reading
    // with an error. A count of 0 succeeds with no events.
    for (int track = 0; track < trackCount; ++track) {
        const Chunk chunk = readChunk();
        if (chunk == Chunk::Missing)
            return TSMF::tr("MIDI file ends before track %1, but its header announces a track count of %2.")
                .arg(track)
                .arg(trackCount);
        if (m_chunkId != "MTrk")
            return TSMF::tr("Invalid MIDI track %1 chunk - not MTrk.").arg(track);
        if (chunk == Chunk::OverLimit)
            return TSMF::tr("MIDI track %1 chunk of %2 bytes is over the limit of %3 bytes.")
                .arg(track)
                .arg(m_chunkLength)
                .arg(SmfFormat::MaxChunkLength);
        if (chunk == Chunk::CutShort)
            return TSMF::tr("MIDI track %1 chunk cut short: %2 of its %3 bytes are in the file.")
                .arg(track)
                .arg(m_body.size())
                .arg(m_chunkLength);
        readTrack(track);
    }
    return QString();
}

TSMFReader::Chunk TSMFReader::readChunk()
{
    // Body and position are reset before anything can fail, so after Missing or OverLimit the body
    // is empty and not that of the previous chunk.
    m_body.clear();
    m_pos = 0;
    if (m_in->bytesAvailable() < ChunkHeaderSize)
        return Chunk::Missing;
    const QByteArray head = m_in->read(ChunkHeaderSize);
    if (head.size() < ChunkHeaderSize)
        return Chunk::Missing;
    m_chunkId = head.left(4);
    m_chunkLength = qFromBigEndian<quint32>(head.constData() + 4);
    if (m_chunkLength > SmfFormat::MaxChunkLength)
        return Chunk::OverLimit;
    // A file shorter than the claim is not read into a buffer of the
    // claimed size.
    if (!m_in->isSequential() && m_in->bytesAvailable() < qint64(m_chunkLength)) {
        m_body = m_in->readAll();
        return Chunk::CutShort;
    }
    m_body = m_in->read(m_chunkLength);
    // The cast to int cannot overflow: lengths above MaxChunkLength, 67108864, have already been
    // turned away.
    return m_body.size() == int(m_chunkLength) ? Chunk::Read : Chunk::CutShort;
}

void TSMFReader::settleStartTempo()
{
    // Zero means that no tempo event stood at file tick 0; the file's tempo is then left as it is.
    if (m_startMicroseconds == 0)
        return;
    const int crotchets = TSMF::tempoFromMicroseconds(m_startMicroseconds);
    m_file.m_tempo = m_file.m_timeSig == TTimeSigClass::tsNone
        ? crotchets
        : TSMF::crotchetsToBeats(crotchets, m_file.m_timeSig);
}

quint8 TSMFReader::nextByte()
{
    // Past the end it yields 0 and stays put, so an event cut off by the chunk's end is completed
    // with zeros instead of reading outside the body.
    return atChunkEnd() ? 0 : quint8(m_body.at(m_pos++));
}

quint8 TSMFReader::nextDataByte()
{
    return nextByte() & DataBits;
}

// Seven bits a byte, highest first, with the top bit set on every byte but the last: 81 48 gives 1
// * 128 + 72 = 200. The chunk's end also ends the number.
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
    // Added in 64 bits, because a stated length may be close to the top of quint32; the position
    // stops at the end of the body.
    m_pos = int(qMin<qint64>(qint64(m_pos) + count, m_body.size()));
}

void TSMFReader::readTrack(int track)
{
    // Running status does not carry over from one track to the next.
    m_runningStatus = 0;
    quint32 fileTick = 0;
    int bar = 1;
    const double division = m_file.m_division;
    while (!atChunkEnd()) {
        // The delta is added before the event is read, so the time of a dropped event still counts
        // for those after it.
        fileTick += readVariableLength();
        // Zero ticks a bar means no metre is known yet and every event stays in bar 1. With 1920
        // ticks a bar, file tick 3840 gives bar 3. The bar count also grows for events that are
        // then dropped or lie beyond the bar limit.
        if (m_file.m_ticksPerBar > 0) {
            bar = int(qMin<quint32>(fileTick / m_file.m_ticksPerBar + 1,
                                    quint32(std::numeric_limits<int>::max())));
            m_file.m_barCount = qMax(m_file.m_barCount, bar);
        }
        TSMFEvent event;
        // File ticks become play ticks, 256 a crotchet: at division 480, file tick 720 is 1.5
        // crotchets and so tick 384. Converting the absolute tick keeps rounding errors from
        // adding up.
        event.tick = clampedInt(qRound64(fileTick / division * Music::PlayTicksPerQuarter));
        if (!readEvent(event, fileTick))
            continue;
        event.bar = bar;
        event.track = track;
        // A note-off on a bar line ends a note of the bar before.
        if (event.type == TSMFEvent::evNoteOff && m_file.m_ticksPerBar > 0 && bar > 1
            && fileTick % m_file.m_ticksPerBar == 0)
            event.bar = bar - 1;
        // The corrected bar is compared, so a note-off exactly at the end of the last wanted bar
        // is kept and closes its note.
        if (m_maxBar == TSMF::AllBars || event.bar <= m_maxBar)
            m_file.m_events.append(event);
    }
}

bool TSMFReader::readEvent(TSMFEvent &event, quint32 fileTick)
{
    quint8 byte = nextByte();
    if (byte >= 0xF0) {
        // F0 to F7 cancel running status; F8 and above, meta events among them, leave it in force.
        if (byte <= 0xF7)
            m_runningStatus = 0;
        return readSystemEvent(event, byte, fileTick);
    }
    if (byte >= 0x80) {
        m_runningStatus = byte;
        byte = nextByte();
    } else if (m_runningStatus == 0) {
        // A data byte with no status to belong to: bytes are passed over until a status byte turns
        // up, and the event is dropped if the chunk ends first.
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
    // Program change and channel pressure carry one data byte; reading a second would swallow the
    // start of the next delta time.
    const quint8 second = (kind == 0xC0 || kind == 0xD0) ? 0 : nextDataByte();
    switch (kind) {
    case 0x80: event.type = TSMFEvent::evNoteOff; break;
    // A note-on with velocity 0 is a note-off by the MIDI standard. Only the kind changes; the
    // message keeps its 9x status.
    case 0x90: event.type = second == 0 ? TSMFEvent::evNoteOff : TSMFEvent::evNoteOn; break;
    case 0xA0: event.type = TSMFEvent::evPolyPressure; break;
    case 0xB0: event.type = TSMFEvent::evControlChange; break;
    case 0xC0: event.type = TSMFEvent::evProgramChange; break;
    case 0xD0: event.type = TSMFEvent::evChannelPressure; break;
    default: event.type = TSMFEvent::evPitchBend; break;
    }
    // The bytes 90 3C 40 become 0x403C90, the layout that firstData() and secondData() take apart.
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
        // The length in the file does not count F0, which is put back in front: F0 05 7E 7F 09 01
        // F7 is kept as F0 7E 7F 09 01 F7.
        event.data = QByteArray(1, char(0xF0)) + m_body.mid(m_pos, int(length));
        skip(length);
        // The bytes are consumed either way; the setting decides only whether the event is kept.
        return m_file.m_keepSysEx;
    }
    case 0xF1:
    case 0xF3:
        event.type = TSMFEvent::evSystem2;
        event.message = status | quint32(nextDataByte()) << 8;
        return true;
    case 0xF2: {
        event.type = TSMFEvent::evSystem3;
        // Read in a statement of its own, because C++ does not fix the order in which the operands
        // of | are evaluated.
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
        // The remaining system messages are a lone status byte.
        event.type = TSMFEvent::evSystem1;
        event.message = status;
        return true;
    }
}

bool TSMFReader::readMetaEvent(TSMFEvent &event, quint32 fileTick)
{
    const quint8 metaType = nextByte();
    const quint32 length = readVariableLength();
    // The event holds the bytes its length states and no more: a short
    // event never reads into the next one.
    const QByteArray data = m_body.mid(m_pos, int(qMin<qint64>(length, m_body.size() - m_pos)));
    // Moving on before the data is looked at leaves every return below at the start of the next
    // event.
    skip(length);
    const auto byteAt = [&data](int index) { return quint8(data.at(index)); };
    // The file's own metre and tempo are those in force at its start.
    const bool atStart = fileTick == 0;
    switch (metaType) {
    case SmfFormat::MetaKeySignature: {
        if (data.size() < KeySignatureLength)
            return false;
        // Flats are negative: the byte FD is -3, three flats.
        const int signedCount = qint8(byteAt(0));
        const int mode = byteAt(1);
        if (signedCount < -7 || signedCount > 7 || (mode != 0 && mode != 1))
            return false;
        const TKey key(mode == 0 ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor,
                       qAbs(signedCount), signedCount > 0);
        event.type = TSMFEvent::evKeySignature;
        event.message = quint32(key.code());
        // Among early keys the last one read wins; a later key counts only while the file has
        // none.
        if (fileTick < EarlyFileTicks || m_file.m_key.keyTonality == TTonalityClass::tonNone)
            m_file.m_key = key;
        return true;
    }
    case SmfFormat::MetaTimeSignature: {
        // The clocks and thirty-seconds that follow are not needed.
        if (data.size() < TimeSignatureFractionLength)
            return false;
        const int beats = byteAt(0);
        const int power = byteAt(1);
        // The denominator is stored as a power of two: 6 and 3 mean 6/8. A power of 8 or more
        // gives 0.
        const int beatType = power < 8 ? (1 << power) & 0xFF : 0;
        const int timeSig = TTimeSigData::timeSigFromBeats(beats, beatType);
        if (timeSig == TTimeSigClass::tsNone)
            return false;
        event.type = TSMFEvent::evTimeSignature;
        event.message = quint32(timeSig);
        if (atStart) {
            m_file.m_timeSig = timeSig;
            // Multiplied before dividing, to lose nothing: 6/8 at division 480 gives 6 * 480 * 4 /
            // 8 = 1440 ticks. Metre changes after the start do not alter this bar length.
            m_file.m_ticksPerBar = quint32(beats) * quint32(m_file.m_division) * 4 / quint32(beatType);
        }
        return true;
    }
    case SmfFormat::MetaTempo: {
        quint32 microseconds = 0;
        // Big-endian: 07 A1 20 is 500000 microseconds, 120 crotchets a minute.
        for (int i = 0; i < data.size(); ++i)
            microseconds = (microseconds << 8) | byteAt(i);
        // Zero is no tempo, and m_startMicroseconds uses it for "none met".
        if (microseconds == 0)
            return false;
        event.type = TSMFEvent::evTempo;
        event.message = microseconds;
        // Converted once the metre at the start is known, which may follow.
        if (atStart)
            m_startMicroseconds = microseconds;
        return true;
    }
    default:
        return false;
    }
}
