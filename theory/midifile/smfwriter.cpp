/*
 * Turns a TSMF into the bytes of a standard MIDI file. write() settles the number of tracks,
 * writes the header and then builds each track as a body in memory, which goes out as one chunk
 * once its length is known. Within a body each event is a delta time followed by its bytes, and
 * the append helpers add only their own part, so the caller must write the delta first. The
 * results of the chunks are combined into the one success flag that write() returns.
 */
#include "theory/midifile/smfwriter.h"

#include "theory/key.h"
#include "theory/midifile/midiconstants.h"
#include "theory/midifile/smf.h"
#include "theory/midifile/smfformat.h"
#include "theory/musicconstants.h"
#include "theory/timesigdata.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace {

// The track count field of the header has 16 bits.
constexpr int MaxTrackCount = 0xFFFF;
constexpr int ChunkIdSize = 4;
// The tempo meta event holds three bytes of microseconds a crotchet.
constexpr qint64 SlowestTempo = 0xFFFFFF;

constexpr quint8 PitchBendStatus = 0xE0;
// The usual values of the time signature's last two bytes: a metronome click every 24 MIDI clocks,
// which is a crotchet, and 8 thirty-seconds to the crotchet.
constexpr char MidiClocksPerClick = 24;
constexpr char ThirtySecondsPerCrotchet = 8;

QByteArray bigEndian16(int value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(quint16(value), bytes.data());
    return bytes;
}

// The power of two of the beat type as the time signature event writes it.
char beatTypePower(int beatType)
{
    // The inverse of the reader's shift: 8 gives 3, as 1 << 3 is 8. Beat type 4, and any value not
    // listed, gives 2.
    switch (beatType) {
    case 2: return 1;
    case 8: return 3;
    case 16: return 4;
    default: return 2;
    }
}

} // namespace

TSMFWriter::TSMFWriter(const TSMF &file, QIODevice *out)
    : m_file(file), m_out(out)
{
}

bool TSMFWriter::write()
{
    const QList<int> tracks = m_file.trackNumbers();
    const bool ownTempoTrack = !m_file.hasTempoMapTrack();
    // The header must announce the added tempo track as well, or the count would not match the
    // chunks that follow.
    const int trackCount = tracks.count() + (ownTempoTrack ? 1 : 0);
    if (trackCount > MaxTrackCount || !writeHeader(trackCount))
        return false;
    bool written = !ownTempoTrack || writeTempoTrack();
    for (const int track : tracks)
        written = writeTrack(track) && written;
    return written;
}

bool TSMFWriter::writeHeader(int trackCount)
{
    // A file read as format 0 goes out as format 1.
    const int format = m_file.format() == SmfFormat::SequencesFormat ? SmfFormat::SequencesFormat
                                                                     : SmfFormat::SimultaneousTracksFormat;
    return writeChunk("MThd", bigEndian16(format) + bigEndian16(trackCount) + bigEndian16(m_file.division()));
}

// The values in the order the file's events sort at one tick, so that the
// track reads back and writes again as it is.
bool TSMFWriter::writeTempoTrack()
{
    QByteArray body;
    const int timeSig = m_file.timeSig();
    const bool hasTimeSig = timeSig != TTimeSigClass::tsNone;
    // Each value is left out when the file has none; with none at all the track holds just its
    // end.
    if (m_file.key().keyTonality != TTonalityClass::tonNone) {
        appendVariableLength(body, 0);
        appendKeySignature(body, m_file.key());
    }
    if (hasTimeSig) {
        appendVariableLength(body, 0);
        appendTimeSignature(body, timeSig);
    }
    if (m_file.tempo() > 0) {
        // The file keeps its tempo in beats of the metre, while the event counts microseconds a
        // crotchet.
        const int crotchets = hasTimeSig ? TSMF::beatsToCrotchets(m_file.tempo(), timeSig) : m_file.tempo();
        appendVariableLength(body, 0);
        // 120 crotchets a minute give 500000 microseconds. The test for less than 1 also keeps the
        // division from meeting a zero.
        appendTempo(body, crotchets < 1 ? SlowestTempo : qRound64(double(Midi::MicrosecondsPerMinute) / crotchets));
    }
    appendEndOfTrack(body);
    return writeChunk("MTrk", body);
}

bool TSMFWriter::writeTrack(int track)
{
    QList<TSMFEvent> events;
    for (int i = 0; i < m_file.eventCount(); ++i) {
        const TSMFEvent event = m_file.event(i);
        if (event.track == track && event.type != TSMFEvent::evCallback)
            events.append(event);
    }
    // Delta times cannot be negative, so the events must go in order of tick. The sort is stable
    // to keep the file's own order at equal ticks, such as a note-off before the next note-on.
    std::stable_sort(events.begin(), events.end(),
                     [](const TSMFEvent &a, const TSMFEvent &b) { return a.tick < b.tick; });
    QByteArray body;
    qint64 previousFileTick = 0;
    for (const TSMFEvent &event : qAsConst(events)) {
        // To the nearest file tick, which reads back as the same tick.
        const qint64 fileTick = qMax<qint64>(
            0, (qint64(m_file.division()) * event.tick + Music::PlayTicksPerQuarter / 2) / Music::PlayTicksPerQuarter);
        appendVariableLength(body, quint32(qMax<qint64>(0, fileTick - previousFileTick)));
        previousFileTick = qMax(previousFileTick, fileTick);
        appendEvent(body, event);
    }
    appendEndOfTrack(body);
    return writeChunk("MTrk", body);
}

bool TSMFWriter::writeChunk(const QByteArray &id, const QByteArray &body)
{
    // The limit is the one the reader applies, so a chunk it would refuse for its length is not
    // written. Nothing reaches the device in that case.
    if (id.size() != ChunkIdSize || quint32(body.size()) > SmfFormat::MaxChunkLength)
        return false;
    QByteArray length(4, '\0');
    qToBigEndian(quint32(body.size()), length.data());
    const QByteArray chunk = id + length + body;
    // A device that takes only part of the chunk counts as a failure.
    return m_out->write(chunk) == chunk.size();
}

void TSMFWriter::appendEvent(QByteArray &body, const TSMFEvent &event) const
{
    switch (event.type) {
    case TSMFEvent::evSysEx: {
        // The file wants F0, then the length, then the rest. The stored F0 is taken off first, so
        // that it is neither written twice nor counted in the length.
        const QByteArray bytes = event.data.startsWith(char(SmfFormat::SysExStatus)) ? event.data.mid(1) : event.data;
        body.append(char(SmfFormat::SysExStatus));
        appendVariableLength(body, quint32(bytes.size()));
        body.append(bytes);
        break;
    }
    case TSMFEvent::evKeySignature:
        appendKeySignature(body, event.key());
        break;
    case TSMFEvent::evTimeSignature:
        // For a time signature the message word holds the program's own metre value, not MIDI
        // bytes.
        appendTimeSignature(body, int(event.message));
        break;
    case TSMFEvent::evTempo:
        appendTempo(body, event.message);
        break;
    default:
        appendChannelEvent(body, event);
        break;
    }
}

// Writes the message word as one to three bytes. The reader goes by the same counts, so a byte too
// many or too few would shift everything after it in the track.
void TSMFWriter::appendChannelEvent(QByteArray &body, const TSMFEvent &event) const
{
    const quint8 status = quint8(event.status());
    body.append(char(status));
    if (event.type == TSMFEvent::evSystem1)
        return;
    body.append(char(event.firstData()));
    // Statuses C0 to DF carry one data byte, the other channel messages two. Song select and
    // evSystem2 lie above E0 but carry one, hence the test of the kind below.
    const bool twoDataBytes = status < SmfFormat::ProgramChangeStatus || status >= PitchBendStatus;
    if (twoDataBytes && event.type != TSMFEvent::evSongSelect && event.type != TSMFEvent::evSystem2)
        body.append(char(event.secondData()));
}

void TSMFWriter::appendVariableLength(QByteArray &body, quint32 value)
{
    // Built from the last group backwards: 200 leaves 0x48, then 1 goes in front with its top bit
    // set, giving 81 48. Zero still yields one byte.
    QByteArray groups(1, char(value & 0x7F));
    for (value >>= 7; value > 0; value >>= 7)
        groups.prepend(char((value & 0x7F) | 0x80));
    body.append(groups);
}

void TSMFWriter::appendMeta(QByteArray &body, quint8 metaType, const QByteArray &data)
{
    body.append(char(SmfFormat::MetaStatus));
    body.append(char(metaType));
    appendVariableLength(body, quint32(data.size()));
    body.append(data);
}

void TSMFWriter::appendTimeSignature(QByteArray &body, int timeSig)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    // Six beats of type 8 become 06 03 18 08.
    const char data[] = {char(item.beats), beatTypePower(item.beatType), MidiClocksPerClick,
                         ThirtySecondsPerCrotchet};
    appendMeta(body, SmfFormat::MetaTimeSignature, QByteArray(data, sizeof(data)));
}

void TSMFWriter::appendKeySignature(QByteArray &body, const TKey &key)
{
    const int signedCount = key.keySignature.signedAccidentals();
    // Harmonic minor is written as minor and every other tonality as major.
    const char minor = key.keyTonality == TTonalityClass::tonHarmonicMinor ? 1 : 0;
    const char data[] = {char(signedCount), minor};
    appendMeta(body, SmfFormat::MetaKeySignature, QByteArray(data, sizeof(data)));
}

// Microseconds that do not fit the three bytes, or a tempo slower than one
// crotchet a minute, become the slowest tempo the event holds.
void TSMFWriter::appendTempo(QByteArray &body, qint64 microseconds)
{
    const quint32 value = quint32(microseconds < 1 || microseconds > SlowestTempo ? SlowestTempo : microseconds);
    // Highest byte first: 500000 becomes 07 A1 20.
    const char data[] = {char(value >> 16), char(value >> 8), char(value)};
    appendMeta(body, SmfFormat::MetaTempo, QByteArray(data, sizeof(data)));
}

// Appends 00 FF 2F 00. It has to come last in each track body, also in one without events.
void TSMFWriter::appendEndOfTrack(QByteArray &body)
{
    appendVariableLength(body, 0);
    appendMeta(body, SmfFormat::MetaEndOfTrack, QByteArray());
}
