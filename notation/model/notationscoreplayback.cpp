// The score's playback: building the playback score, the MIDI file handed
// to the player and the play position reported back.

#include "notation/layout/staffarithmetic.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "sound/audiosystem.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplayscore.h"
#include "theory/notes/notelist.h"

namespace {

constexpr int AccentClickNote = 76;
constexpr int BeatClickNote = 77;
constexpr int PlainTempo = 90;
constexpr int StemUp = 2;

// The player's position in score ticks, 64-bit: a long score overflows
// position x 9600 in 32 bits.
qint64 scoreTicksOf(int position)
{
    return qint64(position) * Music::NotationTicksPerWhole / Music::PlayTicksPerWhole;
}

int clampToInt(qint64 value)
{
    // The bound is applied in 64 bits; narrowing first would wrap a large value before it could be
    // limited.
    return int(qBound<qint64>(std::numeric_limits<int>::min(), value,
                              std::numeric_limits<int>::max()));
}

// What a playback score holds before a score's header is applied.
void setPlainHeader(TMidiPlayScore &out)
{
    out.parts.clear();
    out.key = TKey(TTonalityClass::tonMajor, 0, true);
    out.pickup = 0;
    out.tempo = PlainTempo;
    out.timeSig = TTimeSigClass::ts44;
}

} // namespace

void TNotationScore::fillPlaybackHeader(TMidiPlayScore &out) const
{
    // Clears the parts, so the header has to be filled before any part is added.
    out.parts.clear();
    out.pickup = anacrusisLength;
    out.compensating = anacrusisCompensating;
    out.startPosition = extractStartOffset;
    out.key = TKey(TTonalityClass::Type(keyTonality), defaultKeySignature.count, defaultKeySignature.type == 0);
    out.tempo = playTempo;
    // The first bar's time signature wins over the score's default; tsNone from either becomes
    // 4/4.
    int timeSig = barCount() > 0 ? barAt(0)->timeSig : defaultTimeSignature;
    if (timeSig == TTimeSigClass::tsNone)
        timeSig = TTimeSigClass::ts44;
    out.timeSig = timeSig;
}

void TNotationScore::toMusicTracks(TMidiPlayScore &out, int part) const
{
    fillPlaybackHeader(out);
    // A negative index takes in the whole score; one past the last part adds nothing, which leaves
    // a header without parts. Track numbers are the part's index plus one, so part 2 is given
    // track 3.
    if (part < 0) {
        for (int i = 0; i < m_parts.count(); ++i)
            m_parts.part(i)->addPlaybackParts(out.parts, i + 1);
    } else if (part < m_parts.count()) {
        m_parts.part(part)->addPlaybackParts(out.parts, part + 1);
    }
    applyPartChannels(out.parts);
}

bool TNotationScore::play()
{
    TMidiPlayScore playback;
    toMusicTracks(playback, -1);
    if (playDefaultPrograms)
        resetPartPrograms(playback.parts);
    const bool any = !playback.parts.isEmpty();
    startPlayback(playback, barCount(), 0, m_parts.count() - 1, 0);
    return any;
}

void TNotationScore::playPart(int i)
{
    if (i < 0 || i >= m_parts.count())
        return;
    TMidiPlayScore playback;
    toMusicTracks(playback, i);
    // The parts were built with the track of their place in the score; a part played alone moves
    // to track 1.
    for (TMidiPlayPart &played : playback.parts)
        played.setTrack(1);
    if (playDefaultPrograms)
        resetPartPrograms(playback.parts);
    startPlayback(playback, barCount(), i, i, 0);
}

void TNotationScore::playPlayableParts()
{
    TMidiPlayScore playback;
    fillPlaybackHeader(playback);
    for (int i = 0; i < m_parts.count(); ++i) {
        // Skipped parts leave gaps: with parts 0 and 2 playable, the tracks passed are 1 and 3,
        // the same numbers play() gives them.
        if (m_parts.part(i)->playable)
            m_parts.part(i)->addPlaybackParts(playback.parts, i + 1);
    }
    applyPartChannels(playback.parts);
    if (playDefaultPrograms)
        resetPartPrograms(playback.parts);
    scrollTo(0, 0);
    startPlayback(playback, barCount(), 0, m_parts.count() - 1, 0);
}

void TNotationScore::setPlaybackRange(int firstPart, int lastPart, int offset)
{
    playFirstPart = firstPart;
    playLastPart = lastPart;
    playOffset = offset;
    scrollTo(0, 0);
}

void TNotationScore::playBar(int bar)
{
    // A negative bar plays what the stored range names: the one part if both ends agree, otherwise
    // the full score.
    if (bar < 0) {
        if (playFirstPart == playLastPart)
            playPart(playFirstPart);
        else
            play();
        return;
    }
    TMidiPlayScore playback;
    setPlainHeader(playback);
    if (bar < barCount()) {
        const TNotationBar *column = barAt(bar);
        if (playFirstPart == playLastPart) {
            const int p = playFirstPart;
            if (p >= 0 && p < m_parts.count() && bar < m_parts.part(p)->measureCount()) {
                m_parts.part(p)->measureAt(bar)->appendMeasureTracks(playback.parts,
                                                                     *m_parts.part(p), 1);
                applyPartChannels(playback.parts);
            }
        } else {
            column->toPlayParts(playback.parts, m_parts.parts());
        }
    }
    if (playDefaultPrograms)
        resetPartPrograms(playback.parts);
    // The bar gets no metronome clicks of its own. The stored range and offset are passed back in,
    // so positions are still reported from where setPlaybackRange put the bar.
    startPlayback(playback, 0, playFirstPart, playLastPart, playOffset);
}

void TNotationScore::playSelectionClick()
{
    TMidiPlayScore playback;
    setPlainHeader(playback);
    int clickBars = 0;
    int first = 0;
    int last = m_parts.count() - 1;
    int offset = 0;
    // A level whose hover target is missing breaks with no parts added, and startPlayback then
    // stops the player without starting anything. The other paths fill the header before they add
    // parts, because filling it clears them.
    switch (selectionLevel) {
    case pmAll:
        if (!hover.system)
            break;
        toMusicTracks(playback, -1);
        clickBars = barCount();
        break;
    case pmPart:
        if (!hover.part || hover.partIndex < 0)
            break;
        fillPlaybackHeader(playback);
        hover.part->addPlaybackParts(playback.parts, 1);
        applyPartChannels(playback.parts);
        clickBars = barCount();
        first = last = hover.partIndex;
        break;
    case pmBar:
        if (!hover.bar || hover.barIndex < 0)
            break;
        fillPlaybackHeader(playback);
        hover.bar->toPlayParts(playback.parts, m_parts.parts());
        clickBars = 1;
        // Positions within an excerpt count from its own beginning, so the ticks of the bars
        // before it are added to each one reported. For bar index 2, after two bars of 9600 ticks,
        // the offset is 19200.
        offset = clampToInt(barsStartTick(hover.barIndex));
        break;
    case pmMeasure:
        if (!hover.measure || !hover.part || hover.barIndex < 0)
            break;
        fillPlaybackHeader(playback);
        hover.measure->appendMeasureTracks(playback.parts, *hover.part, 1);
        applyPartChannels(playback.parts);
        clickBars = 1;
        first = last = hover.partIndex;
        offset = clampToInt(barsStartTick(hover.barIndex));
        break;
    case pmEvent:
        if (!hover.event || !hover.part || hover.barIndex < 0)
            break;
        fillPlaybackHeader(playback);
        playback.parts.append(eventPlayPart(*hover.part, *hover.event));
        first = last = hover.partIndex;
        // An event's offset is relative to its bar: one at 2400 in bar index 2, after two bars of
        // 9600, starts at 21600.
        offset = clampToInt(hover.event->offset + barsStartTick(hover.barIndex));
        break;
    default:
        break;
    }
    if (playDefaultPrograms)
        resetPartPrograms(playback.parts);
    startPlayback(playback, clickBars, first, last, offset);
}

TMidiPlayPart TNotationScore::eventPlayPart(const TNotationPart &part,
                                            const TNotationEvent &event) const
{
    TMidiPlayPart played(1, 1, 1);
    part.applyPlaybackSettings(played, 1);
    event.appendPlayNotes(played.notes);
    played.applyChannel();
    return played;
}

qint64 TNotationScore::barsStartTick(int bar) const
{
    qint64 start = 0;
    // The cap at barCount() lets a bar beyond the end give the length of the whole score, and bar
    // 0 gives 0.
    for (int b = 0; b < qMin(bar, barCount()); ++b)
        start += barAt(b)->nominalLength();
    return start;
}

void TNotationScore::startPlayback(TMidiPlayScore &playback, int clickBars, int firstPart,
                                   int lastPart, int offset)
{
    // Runs before the empty check, so a request with nothing to play still silences the previous
    // one; range and offset then keep their old values.
    preparePlayer();
    if (playback.parts.isEmpty())
        return;
    const int clicks = playMetronome ? clickBars : 0;
    TSMF file(false);
    file.setParts(playback);
    // A count-in asks for clicks even when the bars get none; the flag handed over below depends
    // on the bar clicks alone.
    if (clicks > 0 || playCountIn > 0)
        file.addMetronome(clicks, playCountIn, AccentClickNote, BeatClickNote, true);
    // Stored before the hand-over, since PlayPositionChanged adds playOffset to the positions
    // reported once the player runs.
    playFirstPart = firstPart;
    playLastPart = lastPart;
    playOffset = offset;
    handOverPlayback(file, clicks > 0);
}

void TNotationScore::preparePlayer()
{
    TAudioSystem *audio = TAudioSystem::instance();
    audio->midiPlay.stop();
    audio->closeWaveOutput();
    audio->midiPlay.prepare(false);
}

void TNotationScore::handOverPlayback(const TSMF &file, bool withClicks)
{
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    // The receiver is set before the file starts, so that the first positions already have
    // somewhere to go.
    player.setNotation(m_playbackReceiver);
    player.playSmf(file, playFileTempo, withClicks, 0);
}

void TNotationScore::PlayPositionChanged(int position)
{
    if (position < 0) {
        // A negative value is kept as it came; adding the offset could turn it into a place in the
        // score.
        playPosition = position;
    } else {
        qint64 ticks = scoreTicksOf(position) + playOffset;
        if (ticks > 0 && playPositionScale > 0)
            ticks *= playPositionScale;
        playPosition = clampToInt(ticks);
    }
    updateView();
}

bool TNotationScore::playPositionToBeat(int position, int &bar, int &beat, int &tick) const
{
    bar = 0;
    beat = 0;
    tick = 0;
    if (position < 0)
        return false;
    const qint64 t = scoreTicksOf(position) + playOffset;
    if (t < 0)
        return false;
    qint64 start = 0;
    for (int b = 0; b < barCount(); ++b) {
        const TNotationBar *column = barAt(b);
        const qint64 end = start + column->nominalLength();
        // Bars are half open: a position on a bar's end belongs to the next bar, and a bar without
        // length can never match.
        if (t < end) {
            const qint64 beatLength = qMax(1, ::beatTicks(column->timeSigOr(TTimeSigClass::ts44)));
            const qint64 r = t - start;
            // With a pickup, bar index 0 is reported as bar 0, so the first full bar is 1 either
            // way. Traced without a pickup: bars of 9600, beats of 2400 and t = 12100 give start
            // 9600 and r = 2500, hence bar 2, beat 2, tick 100.
            bar = anacrusisLength > 0 ? b : b + 1;
            beat = int(r / beatLength) + 1;
            tick = int(r % beatLength);
            return true;
        }
        start = end;
    }
    return false;
}

void TNotationScore::setFromMusicTracks(const TMidiPlayScore &playback)
{
    clear();
    keyTonality = playback.key.getKeyTonality();
    defaultKeySignature.count = playback.key.getKeySignature().getAccidentals();
    // 0 stands for sharps and 1 for flats, matching the test for 0 in fillPlaybackHeader.
    defaultKeySignature.type = playback.key.getKeySignature().getSharps() ? 0 : 1;
    playTempo = playback.tempo;
    defaultTimeSignature = playback.timeSig;
    anacrusisLength = playback.pickup;
    anacrusisCompensating = playback.compensating;
    if (anacrusisLength > 0)
        bar(barCount())->irregularLength = anacrusisLength;

    bool pitchedSeen = false;
    for (const TMidiPlayPart &source : playback.parts) {
        TNotationPart *part = addPart(-1);
        part->clefType = source.clef;
        part->partName = source.name;
        part->playChannel = source.channel;
        part->playProgram = source.program;
        if (source.clef == TClefTypeClass::ctPercussion) {
            part->keyCount = 0;
            part->keyType = 0;
            part->staffLines = 1;
            part->setVoiceStemDirection(0, StemUp);
        } else {
            part->keyCount = defaultKeySignature.count;
            part->keyType = defaultKeySignature.type;
            part->clefShift = source.octaveShift;
            // The score's default clef comes from the first part that is not percussion; later
            // ones set only their own.
            if (!pitchedSeen) {
                defaultClef = source.clef;
                defaultClefShift = source.octaveShift;
                pitchedSeen = true;
            }
        }
        // A part moved by octaves when played keeps the notes where they
        // were written, under a clef that moves them as the part did.
        QList<TMidiPlayNote> notes = source.notes;
        if (part->clefShift != 0)
            shiftNotesByOctaves(notes, part->clefShift);
        part->setVoiceFromMusicEvents(notes, this, 0, part->stemDirections[0], true);
    }
    linkMeasuresToBars();

    // With a single bar the pickup would itself be the last bar and lose its length. Otherwise the
    // last bar makes up the difference: 9600 less a pickup of 2400 leaves 7200.
    if (anacrusisCompensating && barCount() > 1) {
        TNotationBar *last = barAt(barCount() - 1);
        last->timeSigCopyPrev = false;
        last->timeSig = defaultTimeSignature;
        last->beamGrouping = defaultBeamGrouping;
        last->beatGrouping = defaultBeatGrouping;
        last->irregularLength = barTicks(defaultTimeSignature) - anacrusisLength;
    }
}
