/*
 * Turns a request to hear something into a playback score, then into a MIDI file for the score's
 * player, and also rebuilds a score from playback data. The play methods collect their parts in a
 * local TMidiPlayScore and end in startPlayback(), which adds clicks and stores the played part
 * range and tick offset on the score. playBar() reads that stored range back to decide between one
 * part and the whole column, so the order of requests matters. The import works the other way
 * round: header first, then the parts, then the links between measures and bars.
 */
#include "notation/play/notationscoreplayback.h"

#include "core/base/numberhelpers.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplayscore.h"
#include "theory/notes/notelist.h"

namespace {

constexpr int AccentClickNote = 76;
constexpr int BeatClickNote = 77;
constexpr int PlainTempo = 90;
constexpr int StemUp = 2;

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

bool TNotationScorePlayback::play()
{
    TMidiPlayScore playback;
    m_score.toMusicTracks(playback, -1);
    if (m_score.playDefaultPrograms)
        resetPartPrograms(playback.parts);
    // Read before the hand-over, since startPlayback() takes the playback score by non-const
    // reference.
    const bool any = !playback.parts.isEmpty();
    startPlayback(playback, m_score.barCount(), 0, m_score.parts().count() - 1, 0);
    return any;
}

void TNotationScorePlayback::playPart(int i)
{
    if (i < 0 || i >= m_score.parts().count())
        return;
    TMidiPlayScore playback;
    m_score.toMusicTracks(playback, i);
    // All the play parts made for this one part share track 1, wherever the part stands in the
    // score.
    for (TMidiPlayPart &played : playback.parts)
        played.setTrack(1);
    if (m_score.playDefaultPrograms)
        resetPartPrograms(playback.parts);
    startPlayback(playback, m_score.barCount(), i, i, 0);
}

void TNotationScorePlayback::playBar(int bar)
{
    // Equal ends of the stored range mean that a single part is being played, so that part is
    // played whole; otherwise the full score is.
    if (bar < 0) {
        if (m_score.playFirstPart == m_score.playLastPart)
            playPart(m_score.playFirstPart);
        else
            play();
        return;
    }
    TMidiPlayScore playback;
    setPlainHeader(playback);
    // A bar past the end adds no parts, so startPlayback() readies the player and then stops.
    if (bar < m_score.barCount()) {
        const TNotationBar *column = m_score.barAt(bar);
        if (m_score.playFirstPart == m_score.playLastPart) {
            // The index is a stored field that need not fit the present part list, so it is
            // checked before use.
            const int p = m_score.playFirstPart;
            const TNotationPart *played = p >= 0 && p < m_score.partCount() ? m_score.part(p)
                                                                           : nullptr;
            if (played && bar < played->measureCount()) {
                played->measureAt(bar)->appendMeasureTracks(playback.parts, *played, 1);
                applyPartChannels(playback.parts);
            }
        } else {
            column->toPlayParts(playback.parts, m_score.parts().parts());
        }
    }
    if (m_score.playDefaultPrograms)
        resetPartPrograms(playback.parts);
    // With 0 click bars the metronome stays silent, though a count-in can still be added. The
    // stored range and offset are passed back unchanged.
    startPlayback(playback, 0, m_score.playFirstPart, m_score.playLastPart, m_score.playOffset);
}

// Each level first checks that the hover fields it needs are set. If they are not, it leaves the
// parts empty, and startPlayback() then returns without handing anything over.
void TNotationScorePlayback::playSelectionClick()
{
    TMidiPlayScore playback;
    setPlainHeader(playback);
    int clickBars = 0;
    int first = 0;
    int last = m_score.parts().count() - 1;
    int offset = 0;
    switch (m_score.selectionLevel) {
    case pmAll:
        if (!m_score.hover.system)
            break;
        m_score.toMusicTracks(playback, -1);
        clickBars = m_score.barCount();
        break;
    case pmPart:
        if (!m_score.hover.part || m_score.hover.partIndex < 0)
            break;
        m_score.fillPlaybackHeader(playback);
        m_score.hover.part->addPlaybackParts(playback.parts, 1);
        applyPartChannels(playback.parts);
        clickBars = m_score.barCount();
        // Both ends name the hovered part, which a later playBar() reads as a request for this
        // part alone.
        first = last = m_score.hover.partIndex;
        break;
    case pmBar:
        if (!m_score.hover.bar || m_score.hover.barIndex < 0)
            break;
        m_score.fillPlaybackHeader(playback);
        m_score.hover.bar->toPlayParts(playback.parts, m_score.parts().parts());
        clickBars = 1;
        // The built file holds this one bar, so the bar's start tick in the score goes along as
        // the offset that tells where in the score it belongs.
        offset = clampToInt(m_score.barsStartTick(m_score.hover.barIndex));
        break;
    case pmMeasure:
        if (!m_score.hover.measure || !m_score.hover.part || m_score.hover.barIndex < 0)
            break;
        m_score.fillPlaybackHeader(playback);
        m_score.hover.measure->appendMeasureTracks(playback.parts, *m_score.hover.part, 1);
        applyPartChannels(playback.parts);
        clickBars = 1;
        first = last = m_score.hover.partIndex;
        offset = clampToInt(m_score.barsStartTick(m_score.hover.barIndex));
        break;
    case pmEvent:
        if (!m_score.hover.event || !m_score.hover.part || m_score.hover.barIndex < 0)
            break;
        m_score.fillPlaybackHeader(playback);
        playback.parts.append(eventPlayPart(*m_score.hover.part, *m_score.hover.event));
        first = last = m_score.hover.partIndex;
        // The event's offset counts from its bar: offset 24 in a bar that starts at tick 192 gives
        // 216.
        offset = clampToInt(m_score.hover.event->offset
                            + m_score.barsStartTick(m_score.hover.barIndex));
        break;
    default:
        break;
    }
    if (m_score.playDefaultPrograms)
        resetPartPrograms(playback.parts);
    startPlayback(playback, clickBars, first, last, offset);
}

// The sound settings go in first, then the notes, and the channel last, the same order of notes
// before channel that the part and measure levels use.
TMidiPlayPart TNotationScorePlayback::eventPlayPart(const TNotationPart &part,
                                            const TNotationEvent &event) const
{
    TMidiPlayPart played(1, 1, 1);
    part.applyPlaybackSettings(played, 1);
    event.appendPlayNotes(played.notes);
    played.applyChannel();
    return played;
}

// The player is prepared even when there is nothing to play. In that case the stored range and
// offset keep the values of the previous playback.
void TNotationScorePlayback::startPlayback(TMidiPlayScore &playback, int clickBars, int firstPart,
                                   int lastPart, int offset)
{
    m_score.preparePlayer();
    if (playback.parts.isEmpty())
        return;
    // Metronome and count-in are independent: with playMetronome off and a count-in of 2,
    // addMetronome() gets 0 bars and 2 for the count-in, and handOverPlayback() is told false.
    const int clicks = m_score.playMetronome ? clickBars : 0;
    TSMF file(false);
    file.setParts(playback);
    if (clicks > 0 || m_score.playCountIn > 0)
        file.addMetronome(clicks, m_score.playCountIn, AccentClickNote, BeatClickNote, true);
    m_score.playFirstPart = firstPart;
    m_score.playLastPart = lastPart;
    m_score.playOffset = offset;
    m_score.handOverPlayback(file, clicks > 0);
}

// Clears the score before reading anything in. The header fields must be set before the loop,
// because pitched parts copy their key from the default key signature.
void TNotationScorePlayback::setFromMusicTracks(const TMidiPlayScore &playback)
{
    m_score.clear();
    m_score.keyTonality = playback.key.getKeyTonality();
    m_score.defaultKeySignature.count = playback.key.getKeySignature().getAccidentals();
    // Type 0 means sharps, 1 anything else.
    m_score.defaultKeySignature.type = playback.key.getKeySignature().getSharps() ? 0 : 1;
    m_score.playTempo = playback.tempo;
    m_score.defaultTimeSignature = playback.timeSig;
    m_score.anacrusisLength = playback.pickup;
    m_score.anacrusisCompensating = playback.compensating;
    if (m_score.anacrusisLength > 0)
        m_score.bar(m_score.barCount())->irregularLength = m_score.anacrusisLength;

    bool pitchedSeen = false;
    for (const TMidiPlayPart &source : playback.parts) {
        TNotationPart *part = m_score.addPart(-1);
        part->clefType = source.clef;
        part->partName = source.name;
        part->playChannel = source.channel;
        part->playProgram = source.program;
        // Percussion gets no key signature, a single staff line and upward stems in its first
        // voice, and it has no say in the score's default clef.
        if (source.clef == TClefTypeClass::ctPercussion) {
            part->keyCount = 0;
            part->keyType = 0;
            part->staffLines = 1;
            part->setVoiceStemDirection(0, StemUp);
        } else {
            part->keyCount = m_score.defaultKeySignature.count;
            part->keyType = m_score.defaultKeySignature.type;
            part->clefShift = source.octaveShift;
            // The first pitched part sets the default clef and its shift; later ones keep their
            // clef to themselves.
            if (!pitchedSeen) {
                m_score.defaultClef = source.clef;
                m_score.defaultClefShift = source.octaveShift;
                pitchedSeen = true;
            }
        }
        // A part moved by octaves when played keeps the notes where they
        // were written, under a clef that moves them as the part did.
        QList<TMidiPlayNote> notes = source.notes;
        if (part->clefShift != 0)
            shiftNotesByOctaves(notes, part->clefShift);
        part->setVoiceFromMusicEvents(notes, &m_score, 0, part->stemDirections[0], true);
    }
    m_score.linkMeasuresToBars();

    // The pickup is taken off the last bar so that the two together fill one bar: if barTicks()
    // gives 96 and the pickup is 24, the last bar becomes 72 long. A score with one bar is left
    // alone, since its only bar is the pickup itself.
    if (m_score.anacrusisCompensating && m_score.barCount() > 1) {
        TNotationBar *last = m_score.barAt(m_score.barCount() - 1);
        last->timeSigCopyPrev = false;
        last->timeSig = m_score.defaultTimeSignature;
        last->beamGrouping = m_score.defaultBeamGrouping;
        last->beatGrouping = m_score.defaultBeatGrouping;
        last->irregularLength = barTicks(m_score.defaultTimeSignature) - m_score.anacrusisLength;
    }
}
