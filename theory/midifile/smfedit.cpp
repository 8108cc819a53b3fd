// Editing and measuring the events of a TSMF in place.

#include "theory/midifile/smf.h"

#include "theory/midifile/smfformat.h"
#include "theory/musicconstants.h"
#include "theory/tapitem.h"
#include "theory/timesigdata.h"

#include <limits>

namespace {

// The floor stays above 0 because MIDI reads a note on with velocity 0 as a note off. A velocity
// of 20 softened by 35 becomes 5, not silence.
constexpr int LowestVelocity = 5;
constexpr int HighestVelocity = 127;
constexpr double DefaultMsPerCrotchet = 500.0;
// The jazz progression backings: the two-beat bass and its drums on tracks
// 1 and 2, the walking bass and its drums on tracks 4 and 5; the bass plays
// on channel 2.
constexpr int TwoBeatBassTrack = 1;
constexpr int TwoBeatDrumsTrack = 2;
constexpr int WalkingBassTrack = 4;
constexpr int WalkingDrumsTrack = 5;
// Each style's tracks play softer by these velocities.
constexpr int TwoBeatBassSoftening = -20;
constexpr int TwoBeatDrumsSoftening = -35;
constexpr int WalkingBassSoftening = -30;
constexpr int WalkingDrumsSoftening = -45;
constexpr int JazzBassChannel = 2;
// Without the bass its channel plays the piano.
constexpr int JazzBasslessProgram = 1;

// Takes note offs as well as note ons, so that transposing moves both halves of a note and no note
// is left hanging.
bool isNoteOfChannel(const TSMFEvent &event, int channel)
{
    return (event.type == TSMFEvent::evNoteOn || event.type == TSMFEvent::evNoteOff)
        && event.channel() == channel;
}

bool isSoundingNoteOn(const TSMFEvent &event, int channel)
{
    // Note number 0 is left out, in line with the note writer, which treats a noteNum of 0 as a
    // rest.
    return event.type == TSMFEvent::evNoteOn && event.channel() == channel && event.firstData() > 0;
}

// The milliseconds of event ticks as the tempo events met so far set them.
class TTempoClock
{
public:
    // Measures from the last tempo event, so the tick should not lie before it. At the default
    // tempo, two quarters past that event add 1000 ms.
    qint64 msAt(int tick) const
    {
        return qRound64(m_msPerCrotchet * (qint64(tick) - m_lastTempoTick)
                        / Music::PlayTicksPerQuarter)
            + m_lastTempoMs;
    }

    void passTempo(const TSMFEvent &event)
    {
        // The time up to this event must be taken at the old tempo, before the tick and tempo are
        // replaced.
        m_lastTempoMs = msAt(event.tick);
        m_lastTempoTick = event.tick;
        // The message holds microseconds per crotchet: 600000 becomes 600 ms.
        m_msPerCrotchet = event.message / 1000.0;
    }

private:
    double m_msPerCrotchet = DefaultMsPerCrotchet;
    int m_lastTempoTick = 0;
    qint64 m_lastTempoMs = 0;
};

} // namespace

void TSMF::changeVelocity(int track, int delta)
{
    for (TSMFEvent &event : m_events) {
        if (event.type == TSMFEvent::evNoteOn && event.track == track)
            event.setSecondData(qBound(LowestVelocity, event.secondData() + delta, HighestVelocity));
    }
}

void TSMF::setChannelVolumes(int volume)
{
    // Changes the volume events already present, on every channel and track; a channel without one
    // gets none.
    for (TSMFEvent &event : m_events) {
        if (event.type == TSMFEvent::evControlChange && event.firstData() == TSMFEvent::VolumeController)
            event.setSecondData(volume);
    }
}

void TSMF::setChannelProgram(int channel, int program)
{
    // Channels count from 1 but the status byte's low four bits count from 0, so channel 2 is
    // looked up with 1 there.
    const quint32 status = SmfFormat::ProgramChangeStatus | quint32((channel - 1) & 0x0F);
    for (TSMFEvent &event : m_events) {
        if (event.type == TSMFEvent::evProgramChange && quint32(event.status()) == status)
            event.setFirstData(program);
    }
}

void TSMF::transposeChannel(int channel, int semitones)
{
    for (TSMFEvent &event : m_events) {
        // Notes pushed past either end are held at the limit, so transposing back does not restore
        // them.
        if (isNoteOfChannel(event, channel))
            event.setFirstData(qBound(0, event.firstData() + semitones, SmfFormat::MaxNoteNumber));
    }
}

void TSMF::fitChannelRange(int channel, int highest, int lowest)
{
    // Moves by whole octaves to keep the note names, and leaves the channel alone if it has no
    // notes or overshoots at both ends.
    const TSMFNoteStats stats = noteStatistics(channel, highest, lowest);
    if (stats.count == 0)
        return;
    int octaves = 0;
    if (stats.highest > highest) {
        if (stats.lowest < lowest)
            return;
        // Rounds up to whole octaves: a top note of 70 against a limit of 67 is 3 over, and (3 +
        // 11) / 12 gives one octave down, to 58.
        octaves = -((stats.highest - highest + Music::SemitonesPerOctave - 1)
                    / Music::SemitonesPerOctave);
    } else if (stats.lowest < lowest) {
        octaves = (lowest - stats.lowest + Music::SemitonesPerOctave - 1) / Music::SemitonesPerOctave;
    }
    if (octaves != 0)
        transposeChannel(channel, octaves * Music::SemitonesPerOctave);
}

TSMFNoteStats TSMF::noteStatistics(int channel, int high, int low) const
{
    TSMFNoteStats stats;
    qint64 sum = 0;
    for (const TSMFEvent &event : m_events) {
        if (!isSoundingNoteOn(event, channel))
            continue;
        const int note = event.firstData();
        // The first note seeds both extremes, so the struct's starting values play no part in
        // them.
        if (stats.count == 0) {
            stats.highest = note;
            stats.lowest = note;
        }
        ++stats.count;
        stats.highest = qMax(stats.highest, note);
        stats.lowest = qMin(stats.lowest, note);
        if (note > high)
            ++stats.aboveCount;
        else if (note < low)
            ++stats.belowCount;
        sum += note;
    }
    if (stats.count > 0)
        stats.average = int((sum + stats.count / 2) / stats.count);
    return stats;
}

void TSMF::selectJazzTracks(bool twoBeat, bool bass, bool drums)
{
    if (twoBeat) {
        removeTrack(WalkingBassTrack);
        changeVelocity(TwoBeatBassTrack, TwoBeatBassSoftening);
        changeVelocity(TwoBeatDrumsTrack, TwoBeatDrumsSoftening);
    } else {
        removeTrack(TwoBeatBassTrack);
        changeVelocity(WalkingBassTrack, WalkingBassSoftening);
        changeVelocity(WalkingDrumsTrack, WalkingDrumsSoftening);
    }
    // Drums survive only for the chosen style, and only when wanted.
    if (!(twoBeat && drums))
        removeTrack(TwoBeatDrumsTrack);
    if (twoBeat || !drums)
        removeTrack(WalkingDrumsTrack);
    // The bass track is kept even when no bass is wanted; its channel changes instrument instead.
    if (!bass)
        setChannelProgram(JazzBassChannel, JazzBasslessProgram);
}

bool TSMF::holdsSecondArrangement() const
{
    for (const TSMFEvent &event : m_events) {
        if (event.track == WalkingBassTrack || event.track == WalkingDrumsTrack)
            return true;
    }
    return false;
}

void TSMF::tapItems(QList<TTapItem> &out, int track, TTapEnums::TTapKey key) const
{
    out.clear();
    const int barTicks = TTimeSigData::timeSigItem(m_timeSig).barTicks;
    if (barTicks <= 0)
        return;
    const int start = musicStartTick();
    for (const TSMFEvent &event : m_events) {
        // Track 0 here means all tracks.
        if (event.type != TSMFEvent::evNoteOn || (track != 0 && event.track != track))
            continue;
        TTapItem item;
        item.time = event.tick;
        item.key = key;
        if (start <= 0) {
            item.drawBarIndex = event.tick / barTicks;
            item.drawBarOffset = event.tick % barTicks;
        } else if (event.tick < start) {
            item.drawBarOffset = event.tick;
        } else {
            // Full bars count from 1 when something precedes the music. With bars of 96 and a
            // start at 24, a note at 130 is 106 ticks in, so bar 2, offset 10. With a start of 0
            // the same note is in bar 1, offset 34.
            item.drawBarIndex = (event.tick - start) / barTicks + 1;
            item.drawBarOffset = (event.tick - start) % barTicks;
        }
        out.append(item);
    }
}

int TSMF::durationMs() const
{
    if (m_events.isEmpty())
        return 0;
    // Needs events in tick order, as every tempo is timed from the one before. The result runs to
    // the last event of whatever type.
    TTempoClock clock;
    for (const TSMFEvent &event : m_events) {
        if (event.type == TSMFEvent::evTempo)
            clock.passTempo(event);
    }
    return int(qBound<qint64>(0, clock.msAt(m_events.last().tick), std::numeric_limits<int>::max()));
}

// Cuts off the events after endMs, but removes nothing at the front: it returns the index of the
// first event later than startMs, or 0 if startMs is not positive or no event comes later. An
// endMs of 0 or less means no end.
int TSMF::trimMs(int startMs, int endMs)
{
    TTempoClock clock;
    int startIndex = -1;
    for (int i = 0; i < m_events.size(); ++i) {
        const TSMFEvent &event = m_events.at(i);
        const qint64 ms = clock.msAt(event.tick);
        if (endMs > 0 && ms > endMs) {
            // If the very first event is already too late the list is left whole rather than
            // emptied.
            if (i > 0)
                m_events.erase(m_events.begin() + i, m_events.end());
            break;
        }
        if (startIndex < 0 && ms > startMs)
            startIndex = i;
        // The clock takes the new tempo after this event's own time has been read.
        if (event.type == TSMFEvent::evTempo)
            clock.passTempo(event);
    }
    return startMs <= 0 || startIndex < 0 ? 0 : startIndex;
}
