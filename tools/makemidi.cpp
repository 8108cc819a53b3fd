// Writes a standard MIDI file from a readable listing of its events.
//
//   makemidi <listing> <output file>
//
// The listing, line by line (a '#' at the start of a word begins a comment):
//   format <0 or 1>
//   division <ticks per crotchet>
//       the file's header, both before the first track.
//   track
//       starts the next track; a format 0 file has exactly one.
// Every other line is one event of the current track at an absolute tick:
//   <tick> note <channel> <key> <velocity> <length>
//       a note-on, and its note-off length ticks later
//   <tick> control <channel> <controller> <value>
//   <tick> program <channel> <program>
//   <tick> tempo <microseconds per crotchet>
//   <tick> timesig <numerator>/<denominator>
//   <tick> sysex <bytes>
//       a System Exclusive message written as hexadecimal bytes from F0 to F7
// Channels are 1..16, programs the General MIDI numbers 1..128, keys,
// velocities, controllers and values 0..127. Within a track the events go
// out by tick, note-offs first, otherwise in the listing's order; each
// track ends at its last event.

#include "listinglines.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <cstdio>

namespace {

// The voice statuses leave their low four bits clear for the channel, which is or-ed in as 0..15:
// a note-on is 0x90 on channel 1 and 0x9F on channel 16.
constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kControlChange = 0xB0;
constexpr int kProgramChange = 0xC0;
constexpr int kMeta = 0xFF;
constexpr int kMetaTempo = 0x51;
constexpr int kMetaTimeSignature = 0x58;
constexpr int kMetaEndOfTrack = 0x2F;
constexpr int kSysExStart = 0xF0;
constexpr int kSysExEnd = 0xF7;
// The listing has no release velocity, so every note-off carries this one.
constexpr int kNoteOffVelocity = 64;
// A metronome click every crotchet (24 MIDI clocks), eight 32nds to it.
constexpr int kClocksPerClick = 24;
constexpr int kThirtySecondsPerCrotchet = 8;
// Data bytes keep their top bit clear, since a set top bit marks a status byte.
constexpr int kMaxDataByte = 127;
// The tempo event stores its value in three bytes, which sets this limit.
constexpr int kMaxTempo = 0xFFFFFF;
// With the top bit of the header's division word set, the word would mean SMPTE time instead of
// ticks per crotchet.
constexpr int kMaxDivision = 0x7FFF;

// One event at its absolute tick. Delta times can't be known while reading, because a later line
// may fall between two earlier events; midiFile() works them out after sorting.
struct Event
{
    int tick = 0;
    bool noteOff = false;
    // Unique over the whole listing, so it settles ties that the unstable std::sort would
    // otherwise leave in an arbitrary order.
    int order = 0;
    QByteArray bytes; // without the delta time
};

struct Track
{
    QVector<Event> events;
};

// Keeps the low eight bits of each value. Taking ints lets callers mix constants and computed
// values without a cast for each.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int value : values)
        out.append(char(value));
    return out;
}

// Writes seven bits to a byte, highest group first, with the top bit set on each byte but the
// last. The groups come out lowest first and are then reversed: 480 gives 0x60, then 0x83, and is
// written 83 60. Zero still yields one byte, because the first group is appended before the loop.
void appendVariableLength(QByteArray &out, quint32 value)
{
    QByteArray reversed;
    reversed.append(char(value & 0x7F));
    while ((value >>= 7) != 0)
        reversed.append(char((value & 0x7F) | 0x80));
    std::reverse(reversed.begin(), reversed.end());
    out.append(reversed);
}

// Writes the lowest bytes of the value, highest first: 500000 in 3 bytes is 07 A1 20. Higher bits
// are dropped, so callers keep the value in range.
void appendBigEndian(QByteArray &out, quint32 value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

// Turns a listing into the bytes of a MIDI file in two stages. read() passes each line through
// readLine(), which fills the header fields and the tracks; midiFile() then sorts and serialises
// them. Call midiFile() only after read() has returned true, since it repeats none of the checks.
// A failing step stores its message through fail() and ends the reading.
class ListingReader
{
public:
    bool read(const QString &path);
    QByteArray midiFile() const;
    const QString &error() const { return m_error; }

private:
    bool readLine(const QStringList &fields);
    bool readEvent(int tick, const QStringList &fields);
    bool readNote(int tick, const QStringList &fields);
    bool readSysEx(int tick, const QStringList &fields);
    bool readTimeSignature(int tick, const QString &text);
    // The numbers of the fields from first on, each within its range.
    bool numbers(const QStringList &fields, int first, const QVector<QPair<int, int>> &ranges,
                 QVector<int> &values) const;
    void add(int tick, const QByteArray &bytes, bool noteOff = false);
    bool fail(const QString &message);

    // Here -1 means not given yet, as 0 is a valid format; for the division 0 can mean that, its
    // range starting at 1.
    int m_format = -1;
    int m_division = 0;
    QVector<Track> m_tracks;
    int m_order = 0;
    QString m_path;
    int m_line = 0;
    QString m_error;
};

bool ListingReader::read(const QString &path)
{
    m_path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read the file"));
    // When readLine() refuses a line, m_error already holds the reason.
    if (!readListingLines(file, m_line, [this](const QStringList &fields) { return readLine(fields); }))
        return false;
    if (m_tracks.isEmpty())
        return fail(QStringLiteral("no track"));
    // This has to wait for the end of the listing, when the number of tracks is known.
    if (m_format == 0 && m_tracks.size() != 1)
        return fail(QStringLiteral("a format 0 file holds one track"));
    return true;
}

bool ListingReader::readLine(const QStringList &fields)
{
    const QString &word = fields.first();
    if (word == QLatin1String("format") || word == QLatin1String("division")) {
        // Together with the check at "track", this fixes the header before the first event. Before
        // that, a repeated word replaces the earlier value.
        if (!m_tracks.isEmpty())
            return fail(QStringLiteral("%1 after a track").arg(word));
        const bool isFormat = word == QLatin1String("format");
        QVector<int> values;
        if (!numbers(fields, 1, {isFormat ? qMakePair(0, 1) : qMakePair(1, kMaxDivision)}, values))
            return fail(QStringLiteral("expected: format <0 or 1>, division <ticks per crotchet>"));
        (isFormat ? m_format : m_division) = values.first();
        return true;
    }
    if (word == QLatin1String("track")) {
        if (m_format < 0 || m_division == 0)
            return fail(QStringLiteral("a track before the format and the division"));
        m_tracks.append(Track());
        return true;
    }
    // Any other word has to be a tick, so a misspelt keyword and a negative tick both end up as an
    // unknown word.
    bool ok = false;
    const int tick = word.toInt(&ok);
    if (!ok || tick < 0)
        return fail(QStringLiteral("unknown word %1").arg(word));
    // add() appends to the last track and needs one to exist.
    if (m_tracks.isEmpty())
        return fail(QStringLiteral("an event before any track"));
    return readEvent(tick, fields);
}

bool ListingReader::readEvent(int tick, const QStringList &fields)
{
    // value() gives an empty string for a missing field, so a tick standing alone is reported as
    // an unknown event.
    const QString kind = fields.value(1);
    QVector<int> values;
    if (kind == QLatin1String("note"))
        return readNote(tick, fields);
    if (kind == QLatin1String("control")) {
        if (!numbers(fields, 2, {{1, 16}, {0, kMaxDataByte}, {0, kMaxDataByte}}, values))
            return fail(QStringLiteral("expected: <tick> control <channel> <controller> <value>"));
        add(tick, bytesOf({kControlChange | (values[0] - 1), values[1], values[2]}));
        return true;
    }
    if (kind == QLatin1String("program")) {
        if (!numbers(fields, 2, {{1, 16}, {1, kMaxDataByte + 1}}, values))
            return fail(QStringLiteral("expected: <tick> program <channel> <program 1..128>"));
        // Programs are counted from 1 in the listing and from 0 in the file: program 128 is stored
        // as 127, which still fits a data byte.
        add(tick, bytesOf({kProgramChange | (values[0] - 1), values[1] - 1}));
        return true;
    }
    if (kind == QLatin1String("tempo")) {
        if (!numbers(fields, 2, {{1, kMaxTempo}}, values))
            return fail(QStringLiteral("expected: <tick> tempo <microseconds per crotchet>"));
        // The 3 is the length of the data that follows: "tempo 500000" becomes FF 51 03 07 A1 20.
        QByteArray bytes = bytesOf({kMeta, kMetaTempo, 3});
        appendBigEndian(bytes, quint32(values[0]), 3);
        add(tick, bytes);
        return true;
    }
    if (kind == QLatin1String("timesig"))
        return readTimeSignature(tick, fields.value(2));
    if (kind == QLatin1String("sysex"))
        return readSysEx(tick, fields);
    return fail(QStringLiteral("unknown event %1").arg(kind));
}

bool ListingReader::readNote(int tick, const QStringList &fields)
{
    QVector<int> values;
    // Velocity starts at 1 because a note-on with velocity 0 acts as a note-off. Length starts at
    // 1 because note-offs sort first within a tick, which would put the end of an empty note
    // before its start. The upper limit keeps tick + length from overflowing.
    if (!numbers(fields, 2, {{1, 16}, {0, kMaxDataByte}, {1, kMaxDataByte}, {1, INT_MAX - tick}},
                 values))
        return fail(QStringLiteral(
            "expected: <tick> note <channel> <key> <velocity 1..127> <length>"));
    const int channel = values[0] - 1;
    add(tick, bytesOf({kNoteOn | channel, values[1], values[2]}));
    add(tick + values[3], bytesOf({kNoteOff | channel, values[1], kNoteOffVelocity}), true);
    return true;
}

bool ListingReader::readTimeSignature(int tick, const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3})/(\\d{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const int numerator = match.captured(1).toInt();
    const int denominator = match.captured(2).toInt();
    int power = 0;
    // Finds the smallest power of two not below the denominator; the check below accepts only an
    // exact hit. 8 gives power 3, while 6 also gives 3 and is refused, as 8 is not 6. Three digits
    // at most keep the shift small.
    while ((1 << power) < denominator)
        ++power;
    // Without a match both captures read as 0, so computing the power beforehand does no harm.
    if (!match.hasMatch() || numerator < 1 || numerator > kMaxDataByte || denominator < 1
        || (1 << power) != denominator)
        return fail(QStringLiteral("expected: <tick> timesig <numerator>/<power of two>"));
    // The denominator is stored as its power of two: 6/8 becomes FF 58 04 06 03 18 08.
    add(tick, bytesOf({kMeta, kMetaTimeSignature, 4, numerator, power, kClocksPerClick,
                       kThirtySecondsPerCrotchet}));
    return true;
}

bool ListingReader::readSysEx(int tick, const QStringList &fields)
{
    QByteArray message;
    for (const QString &field : fields.mid(2)) {
        bool ok = false;
        const uint value = field.toUInt(&ok, 16);
        if (!ok || field.size() != 2)
            return fail(QStringLiteral("bad byte %1").arg(field));
        message.append(char(value));
    }
    // The size is tested first, as front() and back() need a message that is not empty.
    if (message.size() < 2 || quint8(message.front()) != kSysExStart
        || quint8(message.back()) != kSysExEnd)
        return fail(QStringLiteral("a System Exclusive message runs from F0 to F7"));
    for (int index = 1; index < message.size() - 1; ++index) {
        if (quint8(message.at(index)) > kMaxDataByte)
            return fail(QStringLiteral("a System Exclusive message holds data bytes only"));
    }
    // In the file the length stands after F0 and covers the rest.
    QByteArray bytes(1, char(kSysExStart));
    // F0 7E 7F 09 01 F7 has six bytes, so it is written F0 05 7E 7F 09 01 F7.
    appendVariableLength(bytes, quint32(message.size() - 1));
    bytes.append(message.mid(1));
    add(tick, bytes);
    return true;
}

bool ListingReader::numbers(const QStringList &fields, int first,
                            const QVector<QPair<int, int>> &ranges, QVector<int> &values) const
{
    // The count must match exactly, so surplus fields are refused as well as missing ones, and on
    // success values holds one number for each range.
    if (fields.size() != first + ranges.size())
        return false;
    values.clear();
    for (int index = 0; index < ranges.size(); ++index) {
        bool ok = false;
        const int value = fields.at(first + index).toInt(&ok);
        if (!ok || value < ranges.at(index).first || value > ranges.at(index).second)
            return false;
        values.append(value);
    }
    return true;
}

void ListingReader::add(int tick, const QByteArray &bytes, bool noteOff)
{
    m_tracks.last().events.append({tick, noteOff, m_order++, bytes});
}

bool ListingReader::fail(const QString &message)
{
    // Returns false so that a caller can report and give up in one statement.
    m_error = QStringLiteral("%1:%2: %3").arg(m_path).arg(m_line).arg(message);
    return false;
}

QByteArray ListingReader::midiFile() const
{
    QByteArray file("MThd");
    // The header data is 6 bytes long: format, track count and division, two bytes each.
    appendBigEndian(file, 6, 4);
    appendBigEndian(file, quint32(m_format), 2);
    appendBigEndian(file, quint32(m_tracks.size()), 2);
    appendBigEndian(file, quint32(m_division), 2);
    // Each track is copied, so sorting leaves the reader's own events as they were read.
    for (Track track : m_tracks) {
        std::sort(track.events.begin(), track.events.end(), [](const Event &a, const Event &b) {
            if (a.tick != b.tick)
                return a.tick < b.tick;
            // When a key is struck again on the tick where its previous note ends, the old note
            // must end first; the other way round, its note-off would cut the new note.
            if (a.noteOff != b.noteOff)
                return a.noteOff;
            return a.order < b.order;
        });
        QByteArray body;
        int tick = 0;
        for (const Event &event : qAsConst(track.events)) {
            // Sorting keeps the difference from going negative: ticks 0, 480, 480 give deltas 0,
            // 480, 0.
            appendVariableLength(body, quint32(event.tick - tick));
            body.append(event.bytes);
            tick = event.tick;
        }
        appendVariableLength(body, 0);
        body.append(bytesOf({kMeta, kMetaEndOfTrack, 0}));
        file.append("MTrk");
        // The length stands before the events, which is why the body is built separately first.
        appendBigEndian(file, quint32(body.size()), 4);
        file.append(body);
    }
    return file;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: makemidi <listing> <output file>\n");
        return 2;
    }
    ListingReader reader;
    if (!reader.read(QFile::decodeName(argv[1]))) {
        std::fprintf(stderr, "%s\n", qPrintable(reader.error()));
        return 1;
    }
    // The output is opened only after the whole listing has been accepted, so a faulty listing
    // leaves an existing file untouched.
    QFile out(QFile::decodeName(argv[2]));
    const QByteArray bytes = reader.midiFile();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
