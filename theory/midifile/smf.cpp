/*
 * Holds a piece of music as one list of timed events, loads and saves it, and turns it into music
 * strings and play scores. Loading from a path, resource or byte array ends in read, where
 * TSMFReader fills this object; saving ends in write, where TSMFWriter takes it as its source. A
 * play score is made by way of the music string, one track at a time. Measuring the end and
 * writing music strings rely on the list being in tick order, which sortEvents restores after
 * edits.
 */
#include "theory/midifile/smf.h"

#include "theory/midifile/midiconstants.h"
#include "theory/midifile/smfformat.h"
#include "theory/midifile/smfreader.h"
#include "theory/midifile/smfwriter.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplayscore.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/noteoperations.h"
#include "theory/timesigdata.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// A note-on this many ticks after a note still sounds with it.
constexpr int ChordSpreadTicks = 5;
// The parts of a score made from a file play on the first channel, piano.
constexpr int ScorePartChannel = 1;
constexpr int ScorePartProgram = 1;

// A range of tick lengths, both ends included, that counts as one note value. The ranges do not
// overlap, so a length matches at most one.
struct LengthWindow
{
    int low;
    int high;
    int noteValue;
    bool dotted;
};

// Tick lengths, 256 to a crotchet, and the note values they stand for;
// values 12, 6 and 3 are the triplet quaver, crotchet and minim.
constexpr std::array<LengthWindow, 11> LengthWindows = {{
    {53, 69, 16, false},
    {74, 90, 12, false},
    {107, 144, 8, false},
    {149, 175, 6, false},
    {181, 197, 8, true},
    {235, 272, 4, false},
    {320, 357, 3, false},
    {363, 400, 4, true},
    {491, 528, 2, false},
    {747, 784, 2, true},
    {1003, 1040, 1, false},
}};

QString lengthToken(int ticks, bool rest, int noteNumber)
{
    int noteValue = 0;
    bool dotted = false;
    TSMF::classifyLength(ticks, noteValue, dotted);
    const QString dot = dotted ? QStringLiteral(".") : QString();
    if (rest)
        return QStringLiteral("L%1R%2").arg(noteValue).arg(dot);
    // Note tokens end in a space and rest tokens do not. Note 60 over 384 ticks gives "L4N60. ", a
    // rest of 256 ticks "L4R".
    return QStringLiteral("L%1N%2%3 ").arg(noteValue).arg(noteNumber).arg(dot);
}

bool inAnyWindow(int ticks)
{
    int noteValue = 0;
    bool dotted = false;
    TSMF::classifyLength(ticks, noteValue, dotted);
    return noteValue != 0;
}

} // namespace

TSMF::TSMF(bool keepSysEx)
    : m_keepSysEx(keepSysEx)
{
    clear();
}

void TSMF::clear()
{
    clearEvents();
    m_ticksPerBar = 0;
    m_fromFile = false;
    m_key = TKey::cMajor();
    // cMajor supplies the signature without accidentals; the tonality is then taken away, so that
    // a cleared file claims no major or minor key.
    m_key.keyTonality = TTonalityClass::tonNone;
    m_tempo = 0;
    m_timeSig = TTimeSigClass::tsNone;
    m_division = DefaultDivision;
    m_format = SmfFormat::SimultaneousTracksFormat;
}

void TSMF::clearEvents()
{
    m_events.clear();
    m_barCount = 0;
    m_pickupStart = 0;
    m_pickup = 0;
    m_countIn = 0;
    m_startOffset = 0;
    m_prefix = 0;
}

void TSMF::copyTo(TSMF &target) const
{
    // The class cannot be copied by assignment, so the members are carried over one by one; a new
    // member has to be added here too. The event list is implicitly shared until one side changes
    // it.
    target.m_barCount = m_barCount;
    target.m_ticksPerBar = m_ticksPerBar;
    target.m_fromFile = m_fromFile;
    target.m_pickupStart = m_pickupStart;
    target.m_pickup = m_pickup;
    target.m_countIn = m_countIn;
    target.m_startOffset = m_startOffset;
    target.m_prefix = m_prefix;
    target.m_key = m_key;
    target.m_events = m_events;
    target.m_tempo = m_tempo;
    target.m_timeSig = m_timeSig;
    target.m_division = m_division;
    target.m_format = m_format;
    target.m_keepSysEx = m_keepSysEx;
}

QString TSMF::read(QIODevice *in, int maxBar)
{
    return TSMFReader(*this, in, maxBar).read();
}

QString TSMF::readBlob(const QByteArray &bytes, int maxBar)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return tr("Unable to open MIDI blob");
    return read(&buffer, maxBar);
}

QString TSMF::loadFile(const QString &path, int maxBar)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("Unable to open MIDI file %1").arg(path);
    const QString error = read(&file, maxBar);
    if (error.isEmpty())
        return error;
    // A failure keeps the reader's own message on a second line below the path; success has
    // already returned the empty string.
    return tr("Unable to load MIDI file %1").arg(path) + QLatin1Char('\n') + error;
}

QString TSMF::readResource(const QString &name, int maxBar)
{
    return loadFile(QStringLiteral(":/midi/") + name, maxBar);
}

bool TSMF::write(QIODevice *out) const
{
    return TSMFWriter(*this, out).write();
}

QByteArray TSMF::writeBlob() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return write(&buffer) ? buffer.data() : QByteArray();
}

bool TSMF::saveFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = write(&file);
    // Closing flushes bytes still in the buffer, so the file's error is checked after it and not
    // before.
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

void TSMF::setTempo(int value)
{
    if (value != 0)
        m_tempo = value;
}

int TSMF::endTick() const
{
    return m_events.isEmpty() ? 0 : m_events.last().tick;
}

int TSMF::musicStartTick() const
{
    // A count-in takes the place of the pickup and is not added to it. With prefix 512, count-in
    // 1024 and pickup 256 the music starts at 1536; without the count-in, at 768.
    return m_prefix + (m_countIn > 0 ? m_countIn : m_pickup);
}

int TSMF::notationOffset() const
{
    // A start offset outranks the other lengths: with 512, tick 0 lies at score position 512,
    // hence the negative answer.
    if (m_startOffset > 0)
        return -m_startOffset;
    // Without a count-in the pickup cancels out and the prefix remains. With count-in 1024, pickup
    // 256 and no prefix the result is 768, which puts tick 1024 at score position 256.
    return (m_countIn > 0 ? m_countIn : m_pickup) + m_prefix - m_pickup;
}

void TSMF::sortEvents()
{
    std::stable_sort(m_events.begin(), m_events.end(), [](const TSMFEvent &a, const TSMFEvent &b) {
        // At one tick the numeric order of the event types decides; events alike in both keep
        // their list order.
        return a.tick != b.tick ? a.tick < b.tick : a.type < b.type;
    });
}

QList<int> TSMF::trackNumbers() const
{
    QList<int> tracks;
    for (const TSMFEvent &event : m_events) {
        if (!tracks.contains(event.track))
            tracks.append(event.track);
    }
    std::sort(tracks.begin(), tracks.end());
    return tracks;
}

bool TSMF::hasTempoMapTrack() const
{
    return std::any_of(m_events.cbegin(), m_events.cend(), [](const TSMFEvent &event) {
        return event.track == 0
            && (event.type == TSMFEvent::evKeySignature || event.type == TSMFEvent::evTimeSignature
                || event.type == TSMFEvent::evTempo);
    });
}

void TSMF::removeTrack(int track)
{
    // Goes backwards so that a removal does not move the events still to be checked.
    for (int i = m_events.count() - 1; i >= 0; --i) {
        if (m_events.at(i).track == track)
            m_events.removeAt(i);
    }
}

void TSMF::removeEvent(int index)
{
    if (index >= 0 && index < m_events.count())
        m_events.removeAt(index);
}

void TSMF::transposeNonDrums(int semitones)
{
    for (TSMFEvent &event : m_events) {
        // Note-ons and note-offs get the same shift and limit, so pairs still match. The limit
        // loses information: 120 raised by 12 becomes 127, and lowering it again gives 115.
        if ((event.type == TSMFEvent::evNoteOn || event.type == TSMFEvent::evNoteOff)
            && event.channel() != TSMFEvent::PercussionChannel)
            event.setFirstData(qBound(0, event.firstData() + semitones, SmfFormat::MaxNoteNumber));
    }
}

QString TSMF::toMusicString(bool allTracks, const QList<int> &tracks, bool allBars, int bar) const
{
    const int barTicks = TTimeSigData::timeSigItem(m_timeSig).barTicks;
    // Over all bars the position starts at the first note taken, so no rest precedes it. For a
    // single bar it starts at the bar line, so silence before the first note can be written as a
    // rest.
    bool positionSet = !allBars;
    int position = allBars ? 0 : (bar - 1) * barTicks;
    int lastBar = 1;
    QString text;
    for (int i = 0; i < m_events.count(); ++i) {
        const TSMFEvent &event = m_events.at(i);
        if (event.type != TSMFEvent::evNoteOn || (!allTracks && !tracks.contains(event.track)))
            continue;
        // Stopping here relies on bars not going down along the list.
        if (!allBars && event.bar > bar)
            break;
        if (!allBars && event.bar < bar)
            continue;
        const int start = event.tick;
        if (!positionSet) {
            position = start;
            positionSet = true;
        } else if (position < start) {
            if (inAnyWindow(start - position))
                text += lengthToken(start - position, true, 0);
            // The position moves on even when the gap fits no window and no rest was written, so
            // later gaps are still measured from the right tick.
            position = start;
        }
        const int note = event.firstData();
        // The note ends at its own note-off or at the track's next note-on beyond the chord
        // spread, whichever comes first in the list. A note held to 300 with another starting at
        // 256 is written as 256 ticks long.
        for (int j = i + 1; j < m_events.count(); ++j) {
            const TSMFEvent &other = m_events.at(j);
            if (other.track != event.track)
                continue;
            // The sum is taken in 64 bits so that a start near the largest int cannot overflow.
            const bool nextNote = other.type == TSMFEvent::evNoteOn && qint64(other.tick) > qint64(start) + ChordSpreadTicks;
            const bool ownEnd = other.type == TSMFEvent::evNoteOff && other.firstData() == note;
            if (!nextNote && !ownEnd)
                continue;
            if (other.tick > start) {
                text += lengthToken(other.tick - start, false, note);
                position = qMax(position, other.tick);
                lastBar = qMax(lastBar, other.bar);
            }
            break;
        }
    }
    // Completes the last bar with a rest: in bars of 1024 ticks, music that ends at 768 in bar 1
    // gets "L4R". The 64-bit product and the limit check guard the conversion back to int.
    const qint64 fill = qint64(lastBar) * barTicks - position;
    if (position > 0 && fill > 0 && fill <= std::numeric_limits<int>::max() && inAnyWindow(int(fill)))
        text += lengthToken(int(fill), true, 0);
    return text;
}

void TSMF::toPlayScore(TMidiPlayScore &score) const
{
    score.key = m_key;
    score.timeSig = m_timeSig;
    score.tempo = m_tempo;
    const bool sharps = m_key.useSharps();
    for (const int track : trackNumbers()) {
        const QString text = toMusicString(false, {track}, true, 0);
        // Tracks without note-ons, such as one holding just tempo events, give no text and so no
        // part. New parts are appended to those the score already has.
        if (text.isEmpty())
            continue;
        QList<TMidiPlayNote> notes;
        parseMusicString(notes, text, sharps);
        TMidiPlayPart part(notes, ScorePartChannel, ScorePartProgram, track);
        part.clef = chooseClefForNotes(notes, true, false, false, true);
        score.parts.append(part);
    }
}

void TSMF::classifyLength(int ticks, int &noteValue, bool &dotted)
{
    // Both results are reset first, so a length between windows answers 0 undotted: 200 falls
    // between 197 and 235, while 384 gives a dotted 4.
    noteValue = 0;
    dotted = false;
    for (const LengthWindow &window : LengthWindows) {
        if (ticks >= window.low && ticks <= window.high) {
            noteValue = window.noteValue;
            dotted = window.dotted;
            return;
        }
    }
}

int TSMF::crotchetsToBeats(int crotchets, int timeSig)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    // A compound beat spans three of the beat-type notes. With beat type 8 and a quarter-note
    // value of 4, 3 crotchets make 24 / 12 = 2 beats. Multiplying before dividing keeps the
    // integer division from cutting too early.
    return item.compound ? crotchets * item.beatType / (3 * Music::QuarterNote)
                         : crotchets * item.beatType / Music::QuarterNote;
}

int TSMF::beatsToCrotchets(int beats, int timeSig)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    // A beat type of 0 cannot be divided by, so the beats come back unchanged.
    if (item.beatType == 0)
        return beats;
    return item.compound ? beats * 3 * Music::QuarterNote / item.beatType
                         : beats * Music::QuarterNote / item.beatType;
}

int TSMF::tempoFromMicroseconds(quint32 microseconds)
{
    // Divides in floating point so that the tempo is rounded and not cut off: 700000 microseconds
    // give 85.7, answered as 86.
    return qRound(double(Midi::MicrosecondsPerMinute) / microseconds);
}
