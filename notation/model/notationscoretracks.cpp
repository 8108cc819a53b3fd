// The score's side of playback: its music as play tracks, the range the
// play position is shown in, the player's position mapped back onto the
// bars, and the player hooks TNotationScorePlayback hands its file to.

#include "core/base/numberhelpers.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationscore.h"
#include "notation/play/notationscoreplayback.h"
#include "sound/audiosystem.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplayscore.h"

namespace {

// The player's position in score ticks, 64-bit: a long score overflows
// position x 9600 in 32 bits.
qint64 scoreTicksOf(int position)
{
    // The cast comes first, so the product is 64-bit, and multiplying before dividing keeps the
    // part of a tick ratio that an early integer division would drop.
    return qint64(position) * Music::NotationTicksPerWhole / Music::PlayTicksPerWhole;
}

} // namespace

bool TNotationScore::play()
{
    return TNotationScorePlayback(*this).play();
}

void TNotationScore::playPart(int i)
{
    TNotationScorePlayback(*this).playPart(i);
}

void TNotationScore::playBar(int bar)
{
    TNotationScorePlayback(*this).playBar(bar);
}

void TNotationScore::fillPlaybackHeader(TMidiPlayScore &out) const
{
    out.parts.clear();
    out.pickup = anacrusisLength;
    out.compensating = anacrusisCompensating;
    out.startPosition = extractStartOffset;
    out.key = TKey(TTonalityClass::Type(keyTonality), defaultKeySignature.count, defaultKeySignature.type == 0);
    out.tempo = playTempo;
    // The first bar decides the time signature. A score without bars uses the default one, and
    // either source falls back to 4/4 when it holds none.
    int timeSig = barCount() > 0 ? barAt(0)->timeSig : defaultTimeSignature;
    if (timeSig == TTimeSigClass::tsNone)
        timeSig = TTimeSigClass::ts44;
    out.timeSig = timeSig;
}

// A negative part collects every part, and an index past the last leaves the track list empty with
// the header still filled. Parts get their number counted from 1, so index 0 is passed on as 1.
void TNotationScore::toMusicTracks(TMidiPlayScore &out, int part) const
{
    fillPlaybackHeader(out);
    if (part < 0) {
        for (int i = 0; i < m_parts.count(); ++i)
            m_parts.part(i)->addPlaybackParts(out.parts, i + 1);
    } else if (part < m_parts.count()) {
        m_parts.part(part)->addPlaybackParts(out.parts, part + 1);
    }
    applyPartChannels(out.parts);
}

void TNotationScore::setPlaybackRange(int firstPart, int lastPart, int offset)
{
    playFirstPart = firstPart;
    playLastPart = lastPart;
    playOffset = offset;
    scrollTo(0, 0);
}

// A bar past the end gives the length of the whole score, and zero or a negative bar gives 0.
qint64 TNotationScore::barsStartTick(int bar) const
{
    qint64 start = 0;
    for (int b = 0; b < qMin(bar, barCount()); ++b)
        start += barAt(b)->nominalLength();
    return start;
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
    // The receiver is set before the file starts, so it is in place for the first position.
    player.setNotation(m_playbackReceiver);
    player.playSmf(file, playFileTempo, withClicks, 0);
}

void TNotationScore::PlayPositionChanged(int position)
{
    // A negative position is stored as it is, without offset or scale. Other positions are shifted
    // by playOffset first and scaled afterwards, so the scale applies to the offset too.
    if (position < 0) {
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
        // A tick equal to a bar's end belongs to the next bar, and a bar of length 0 is never
        // chosen.
        if (t < end) {
            const qint64 beatLength = qMax(1, ::beatTicks(column->timeSigOr(TTimeSigClass::ts44)));
            const qint64 r = t - start;
            // With a pickup, bar 0 is the pickup and the first full bar is 1; without one,
            // counting starts at 1. For a beat of 2400 ticks, r = 5000 gives beat 3, tick 200.
            bar = anacrusisLength > 0 ? b : b + 1;
            beat = int(r / beatLength) + 1;
            tick = int(r % beatLength);
            return true;
        }
        start = end;
    }
    return false;
}
