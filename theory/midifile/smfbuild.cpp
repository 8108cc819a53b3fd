// Building the events of a TSMF from note lists, playback scores and the
// metronome, and the small event adders beside them.

#include "theory/midifile/smf.h"

#include "theory/duration.h"
#include "theory/midifile/midimessage.h"
#include "theory/midifile/smfsettings.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplayscore.h"
#include "theory/notes/notelist.h"
#include "theory/timesigdata.h"

#include <QMap>

namespace {

// MIDI data bytes hold seven bits, so a volume or velocity past this limit has to be refused or
// bounded before it is stored.
constexpr int MaxDataValue = 127;
constexpr int TempoMapTrack = 0;
constexpr int ExpressionController = 11;
constexpr int MaxPitchBend = 16383;
// Cents of the widest bend, a whole tone either way.
constexpr int PitchBendRangeCents = 200;
// Beat markers: song 1 on each beat, 2 halfway, 3 at the end.
constexpr int BeatSong = 1;
constexpr int MiddleSong = 2;
constexpr int EndSong = 3;
// The universal real-time master volume, the volume as its MSB.
constexpr char MasterVolumeHead[] = "\xF0\x7F\x7F\x04\x01\x7F";
constexpr char SysExEnd = char(0xF7);

// Orders tied pitches by octave, then note name.
struct PitchKey
{
    int octave;
    int noteName;
    bool operator<(const PitchKey &other) const
    {
        // QMap sorts and matches its keys with this operator. The key is the spelled name and
        // octave rather than the MIDI number, so a tie is continued only by a note written the
        // same way.
        return octave != other.octave ? octave < other.octave : noteName < other.noteName;
    }
};

// Turns one note list into events, following the running tick, the
// tuplet end, the chord members waiting for their length and the tied
// notes that still sound.
class TNoteEventWriter
{
public:
    TNoteEventWriter(QList<TSMFEvent> &events, int startTick, int track, int transpose)
        : m_events(events), m_tick(startTick), m_track(track), m_transpose(transpose)
    {
    }

    // Returns the tick where the last note or rest ends, counted from the same zero as startTick.
    // Ties still open after the last note are released there, so no tied note is left sounding.
    int write(const QList<TMidiPlayNote> &notes)
    {
        for (const TMidiPlayNote &note : notes)
            writeNote(note);
        releaseTied();
        return m_tick;
    }

private:
    void writeNote(const TMidiPlayNote &note)
    {
        // A tuplet is measured from its first event, a rest as well as a note.
        if (note.tupletPosition == TDuration::Start && note.tupletBase > 0 && note.tupletLeft > 0
            && note.tupletRight > 0) {
            // The span is tupletRight notes of the tupletBase value: base 4 and right 2 give two
            // quarters of a whole note. The end is fixed here, before any member moves the tick,
            // so rounding inside the tuplet cannot shift what follows it.
            m_tupletEnd = m_tick + (Music::PlayTicksPerWhole / note.tupletBase) * note.tupletRight;
            m_tupletStart = m_tick;
            m_tupletElapsed = 0.0;
        }
        // A callback takes no time: the tick, the waiting chord and the open ties stay as they
        // are.
        if (note.callBack) {
            m_events.append(TSMFEvent::callback(m_tick, m_track));
            return;
        }
        if (note.rest || note.noteNum <= 0) {
            writeRest(note);
            return;
        }
        // A pitch found in m_tied is already sounding, so it gets no second note on. If this note
        // is not tied onwards its entry goes, and the ordinary note off below ends it; otherwise
        // the entry stays and the sound runs on.
        const PitchKey pitch{note.octave, int(note.noteName)};
        const auto tied = m_tied.find(pitch);
        if (tied != m_tied.end()) {
            if (!note.tied)
                m_tied.erase(tied);
        } else {
            m_events.append(TSMFEvent::noteOn(m_tick, m_track, note, m_transpose));
            if (note.tied)
                m_tied.insert(pitch, note.channel);
        }
        // A zero duration marks a chord member. Its note on is already out at the current tick,
        // and its note off waits for the next note that has a length, so the member carrying the
        // chord's length must come last.
        if (note.duration == 0) {
            m_chord.append(note);
            return;
        }
        // The tick has to move first, because noteOff() stamps its event with m_tick.
        advance(note);
        if (!note.tied)
            m_events.append(noteOff(note.channel, note.noteNum + m_transpose));
        for (const TMidiPlayNote &member : qAsConst(m_chord)) {
            if (!member.tied)
                m_events.append(noteOff(member.channel, member.noteNum + m_transpose));
        }
        m_chord.clear();
    }

    void writeRest(const TMidiPlayNote &rest)
    {
        // A rest cuts any open tie at the tick where the rest begins, hence the release before the
        // advance.
        releaseTied();
        m_events.append(noteOff(rest.channel, rest.noteNum));
        advance(rest);
        // This second note off puts an event at the end of the rest, so a closing rest still
        // counts where the length is read from the last event, as durationMs() does.
        m_events.append(noteOff(rest.channel, rest.noteNum));
    }

    // A tuplet's notes last a fraction of a tick more or less than their
    // whole ticks: inside one, each note ends at the nearest tick to its
    // exact end, so that the notes of a triplet come out equal; the last
    // ends where the tuplet does.
    void advance(const TMidiPlayNote &note)
    {
        // The last member jumps to the end computed at the start, whatever its own length says.
        // Without an open tuplet it falls back to its own ticks. Zeroing m_tupletEnd closes the
        // tuplet.
        if (note.tupletPosition == TDuration::End) {
            m_tick = m_tupletEnd > 0 ? m_tupletEnd : m_tick + note.ticks();
            m_tupletEnd = 0;
        } else if (m_tupletEnd > 0
                   && (note.tupletPosition == TDuration::Start
                       || note.tupletPosition == TDuration::Middle)) {
            // Exact lengths are summed and the sum is rounded, so errors do not pile up. Three
            // notes of 10.67 ticks in a tuplet of 32 end at 11, 21 and 32 after its start.
            m_tupletElapsed += note.exactTicks();
            m_tick = m_tupletStart + qRound(m_tupletElapsed);
        } else {
            m_tick += note.ticks();
        }
    }

    void releaseTied()
    {
        // The map holds no MIDI number, so it is worked out again from name and octave, and the
        // transposition is added to match the note on.
        for (auto it = m_tied.cbegin(); it != m_tied.cend(); ++it) {
            const TPitch pitch(TNoteName(it.key().noteName), it.key().octave);
            m_events.append(noteOff(it.value(), pitch.midiNumber() + m_transpose));
        }
        m_tied.clear();
    }

    TSMFEvent noteOff(int channel, int noteNumber) const
    {
        return TSMFEvent::noteOff(m_tick, m_track, channel, noteNumber);
    }

    // The caller's list, held by reference: the writer appends to it directly and must not outlive
    // it.
    QList<TSMFEvent> &m_events;
    int m_tick;
    int m_track;
    int m_transpose;
    // Zero means that no tuplet is open.
    int m_tupletEnd = 0;
    int m_tupletStart = 0;
    double m_tupletElapsed = 0.0;
    QList<TMidiPlayNote> m_chord;
    // Tied pitches still sounding, with the channel their note off must go to.
    QMap<PitchKey, int> m_tied;
};

} // namespace

// Events go on the end of the list without sorting. Every call has its own writer, so ties and
// tuplets do not carry over from one call to the next.
int TSMF::addNotes(const QList<TMidiPlayNote> &notes, int startTick, int track, int transpose)
{
    return TNoteEventWriter(m_events, startTick, track, transpose).write(notes);
}

void TSMF::setNotes(const QList<TMidiPlayNote> &notes, int pickupTicks)
{
    clearEvents();
    m_pickup = pickupTicks;
    addNotes(notes, 0, MusicTrack, 0);
}

int TSMF::setParts(const TMidiPlayScore &score)
{
    clearEvents();
    m_timeSig = score.timeSig;
    setTempo(score.tempo);
    m_key = score.key;
    m_pickup = notationToPlayTicks(score.pickup);
    m_startOffset = notationToPlayTicks(score.startPosition);
    int end = 0;
    // Parts are laid side by side from tick 0, not one after another, so the length is that of the
    // longest. Their events are appended part by part, and the sort then interleaves them.
    for (const TMidiPlayPart &part : score.parts)
        end = qMax(end, addPart(part, 0));
    sortEvents();
    return end;
}

int TSMF::addPart(const TMidiPlayPart &part, int startTick)
{
    // A volume outside 0 to 127 stands for none given, and the volume from the settings is used.
    // Zero is a valid volume here and silences the part.
    const bool ownVolume = part.volume >= 0 && part.volume <= MaxDataValue;
    const int volume = ownVolume ? part.volume : TSMFSettings::current().midiVolume;
    // Volume and program go in ahead of the notes that share their tick. The percussion channel
    // and programs of 0 or less get no program change.
    m_events.append(
        TSMFEvent::controlChange(startTick, part.track, part.channel, TSMFEvent::VolumeController, volume));
    if (part.channel != TMidiPlayPart::PercussionChannel && part.program > 0)
        addProgramChange(startTick, part.track, part.channel, part.program);
    return addNotes(part.notes, startTick, part.track,
                    part.octaveShift * Music::SemitonesPerOctave);
}

int TSMF::addParts(const QList<TMidiPlayPart> &parts, int startTick)
{
    // The result is an absolute tick that already includes startTick; with no parts it is 0.
    int end = 0;
    for (const TMidiPlayPart &part : parts)
        end = qMax(end, addPart(part, startTick));
    sortEvents();
    return end;
}

void TSMF::insertBefore(const TSMF &other)
{
    // The present events must move before the others are merged in, or the merged ones would move
    // too. If other ends at tick 96, an event at 24 goes to 120. The length is kept in m_prefix,
    // which accentBeats() uses to leave the inserted events alone.
    m_prefix = other.endTick();
    for (TSMFEvent &event : m_events)
        event.tick += m_prefix;
    mergeEvents(other, 0, true);
    sortEvents();
}

void TSMF::mergeNotes(const QList<TMidiPlayNote> &notes)
{
    TSMF before;
    before.addNotes(notes, 0, MusicTrack, 0);
    insertBefore(before);
}

// A positive clickBars writes that many bars of the bar pattern, a negative one as many bars of
// plain beat clicks, and 0 none. These clicks go in before the count-in shift, so they move along
// with the music.
void TSMF::addMetronome(int clickBars, int countInBars, int accentNote, int beatNote, bool accent)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(m_timeSig);
    const int start = musicStartTick();
    const int accentValue = TSMFSettings::current().metronomeAccent;
    QList<TMidiPlayNote> clicks;
    if (clickBars > 0)
        clicks = metronomeBarNotes(m_timeSig, clickBars, accentNote, beatNote);
    else if (clickBars < 0)
        clicks = beatClickNotes(m_timeSig, -clickBars, beatNote);
    if (!clicks.isEmpty()) {
        addNotes(clicks, start, ClickTrack, 0);
        if (accent)
            accentBeats(ClickTrack, accentValue, m_timeSig, QStringLiteral("S"));
    }
    if (countInBars > 0) {
        m_countIn = countInBars * item.barTicks;
        // The pickup overlaps the end of the count-in. With two bars of 96 ticks and a pickup of
        // 24, everything moves by 168, and the first full bar, once at 24, starts at 192 where the
        // count-in ends. The count-in clicks are added after the shift because they belong at tick
        // 0.
        shiftEvents(m_countIn - m_pickup, countInBars);
        addNotes(metronomeBarNotes(m_timeSig, countInBars, accentNote, beatNote), 0, CountInTrack,
                 0);
        if (accent)
            accentBeats(CountInTrack, accentValue, m_timeSig, QStringLiteral("S"));
    }
    sortEvents();
}

void TSMF::accentBeats(int track, int accent, int timeSig, const QString &grouping)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    QList<int> groupTicks;
    if (item.barTicks <= 0 || !item.groupingLengths(grouping, groupTicks))
        return;
    // Group lengths become start positions by running sum: 48 and 48 give 0, 48 and 96. The final
    // sum is the end of the last group.
    QList<int> groupStarts = {0};
    for (const int ticks : qAsConst(groupTicks))
        groupStarts.append(groupStarts.last() + ticks);
    // Group starts inside the bar get a weaker accent than the first beat: an accent of 40 gives
    // 31 here, the fraction being dropped.
    const int secondaryAccent = int(accent * 91 / 115.0);
    const int origin = musicStartTick();
    for (TSMFEvent &event : m_events) {
        // The type must be checked because a note off carries a note-on message with velocity 0,
        // and raising that would make it sound. Events in the prefix and the pickup keep their
        // velocity.
        if (event.type != TSMFEvent::evNoteOn || event.track != track || event.tick < m_prefix
            || (event.tick >= m_pickupStart && event.tick < m_pickupStart + m_pickup))
            continue;
        // With the music starting at 24 and bars of 96, a click at 168 is 144 ticks in, so at
        // position 48 of its bar.
        const int position = (event.tick - origin) % item.barTicks;
        if (!groupStarts.contains(position))
            continue;
        const int raise = position == 0 ? accent : secondaryAccent;
        // Bounding matters because setSecondData() keeps seven bits: 130 would wrap round to 2.
        event.setSecondData(qBound(0, event.secondData() + raise, MaxDataValue));
    }
}

void TSMF::addProgramChange(int tick, int track, int channel, int program)
{
    m_events.append(TSMFEvent::programChange(tick, track, channel, program));
}

// Adds a placeholder with an empty message; numberCallbacks() later turns it into a numbered song
// select.
void TSMF::addCallback(int tick, int track)
{
    m_events.append(TSMFEvent::callback(tick, track));
}

void TSMF::addSongSelect(int tick, int track, int song)
{
    m_events.append(TSMFEvent::songSelect(tick, track, song));
}

void TSMF::addPitchBend(int tick, int track, int channel, int cents)
{
    // Scales cents linearly around the centre: 0 gives the centre, -200 gives 0, and 200 gives
    // twice the centre, which the bound holds to MaxPitchBend. The 64-bit product cannot overflow
    // for large cents.
    const qint64 value = PitchBendCentre + qint64(cents) * PitchBendCentre / PitchBendRangeCents;
    m_events.append(TSMFEvent::pitchBend(tick, track, channel, int(qBound<qint64>(0, value, MaxPitchBend))));
}

void TSMF::addVolume(int track, int channel, int volume)
{
    // Values outside 1 to 127 add nothing, so 0 leaves the channel's volume as it was. The event
    // has tick 0 but goes on the end, so the list needs sorting before code that relies on tick
    // order.
    if (volume >= 1 && volume <= MaxDataValue)
        m_events.append(TSMFEvent::controlChange(0, track, channel, TSMFEvent::VolumeController, volume));
}

void TSMF::addExpression(int track, int channel, int value)
{
    if (value >= 1 && value <= MaxDataValue)
        m_events.append(TSMFEvent::controlChange(0, track, channel, ExpressionController, value));
}

void TSMF::insertVolume(int track, int channel, int volume)
{
    // Prepending puts the volume ahead of notes already at tick 0. The value sent is one less than
    // the argument: 128 goes out as 127.
    m_events.prepend(TSMFEvent::controlChange(0, track, channel, TSMFEvent::VolumeController, volume - 1));
}

void TSMF::insertProgramChange(int track, int channel, int program)
{
    TSMFEvent event = TSMFEvent::programChange(0, track, channel, program);
    event.bar = 0;
    m_events.prepend(event);
}

void TSMF::insertMasterVolume(int volume)
{
    if (volume < 1 || volume > MaxDataValue)
        return;
    // The sizeof less one drops the string's closing null, which must not get into the message.
    // The volume byte and the end byte follow the head.
    m_events.prepend(TSMFEvent::sysEx(0, TempoMapTrack,
                                       QByteArray(MasterVolumeHead, sizeof(MasterVolumeHead) - 1)
                                           + char(volume) + SysExEnd));
    m_keepSysEx = true;
}

void TSMF::addBeatMarkers(int interval)
{
    if (m_events.isEmpty()) {
        addSongSelect(0, MusicTrack, EndSong);
        return;
    }
    // The events must already be in tick order: the last one gives the end of the music, and
    // markers are slotted in as the walk passes their ticks.
    const int last = m_events.last().tick;
    const int middle = int((qint64(musicStartTick()) + last) / 2);
    bool middlePending = middle > 0;
    qint64 nextBeat = musicStartTick();
    QList<TSMFEvent> marked;
    for (const TSMFEvent &event : qAsConst(m_events)) {
        // Writes all markers due before this event, earliest first. With beats every 24 from 0 and
        // events at 0 and 60, the second event is preceded by beats at 0 and 24, the middle at 30
        // and the beat at 48. A beat on an event's own tick follows that event, and the middle
        // wins a tie with a beat. An interval of 0 or less gives no beats, as the loop would
        // otherwise not end.
        while (true) {
            const bool beatDue = interval > 0 && nextBeat < event.tick;
            const bool middleDue = middlePending && event.tick >= middle;
            if (middleDue && (!beatDue || middle <= nextBeat)) {
                marked.append(TSMFEvent::songSelect(middle, MusicTrack, MiddleSong));
                middlePending = false;
            } else if (beatDue) {
                marked.append(TSMFEvent::songSelect(int(nextBeat), MusicTrack, BeatSong));
                nextBeat += interval;
            } else {
                break;
            }
        }
        marked.append(event);
    }
    marked.append(TSMFEvent::songSelect(last, MusicTrack, EndSong));
    m_events = marked;
}

void TSMF::numberCallbacks()
{
    // Songs are numbered from 1 in list order, so sort first if the numbers are to follow time.
    // Type and message change together, since a callback's message is empty.
    int song = 0;
    for (TSMFEvent &event : m_events) {
        if (event.type == TSMFEvent::evCallback) {
            event.type = TSMFEvent::evSongSelect;
            event.message = songSelectMessage(++song);
        }
    }
}

int TSMF::mergeEvents(const TSMF &other, int tickOffset, bool withClickTrack)
{
    // Starting from the offset means that a merge which copies nothing returns tickOffset. Skipped
    // click events do not count, and the caller has to sort.
    int highest = tickOffset;
    for (TSMFEvent event : other.m_events) {
        if (event.track == ClickTrack && !withClickTrack)
            continue;
        event.tick += tickOffset;
        highest = qMax(highest, event.tick);
        m_events.append(event);
    }
    return highest;
}

void TSMF::shiftEvents(int ticks, int bars)
{
    // All events move by the same amount, so a sorted list stays sorted.
    for (TSMFEvent &event : m_events) {
        event.tick += ticks;
        event.bar += bars;
    }
}
