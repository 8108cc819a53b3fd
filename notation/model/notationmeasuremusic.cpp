/*
 * Converts between voices and flat lists of play notes, in both directions. Reading out goes
 * through appendVoiceMusicEvents(), which puts rests in place of a missing or empty voice, so
 * lists, strings and tracks agree on silent bars.
 */
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "theory/notes/midiplaypart.h"
#include "theory/notes/musicstring.h"

int TNotationMeasure::setVoiceFromMusicEvents(const QList<TMidiPlayNote> &notes, int first,
                                              int last, int v, int stemDirection)
{
    return voice(v)->setFromMusicEvents(notes, first, last, stemDirection);
}

void TNotationMeasure::setVoiceFromMusicEventsOverRests(int v, const QList<TMidiPlayNote> &notes)
{
    TNotationVoice source;
    source.setFromMusicEvents(notes, 0, notes.size() - 1, 0);
    // The offsets are computed before the voice is laid over the bar's rests.
    source.computeOffsets();
    fillVoiceWithBarRests(v, &source);
}

// Adds to the list without clearing it. A voice with events is padded to the used length;
// otherwise a temporary voice of bar rests stands in.
void TNotationMeasure::appendVoiceMusicEvents(QList<TMidiPlayNote> &list, int v) const
{
    const TNotationVoice *item = voiceAt(v);
    if (item && item->eventCount() > 0) {
        item->musicEventsPadded(list, usedLength());
        return;
    }
    TNotationVoice rests;
    fillWithBarRests(rests);
    rests.musicEventsPadded(list, 0);
}

void TNotationMeasure::voiceMusicEvents(QList<TMidiPlayNote> &list, int v) const
{
    list.clear();
    appendVoiceMusicEvents(list, v);
}

QString TNotationMeasure::voiceMusicString(int v) const
{
    QList<TMidiPlayNote> notes;
    appendVoiceMusicEvents(notes, v);
    return notesToMusicString(notes, false);
}

void TNotationMeasure::appendMeasureTracks(QList<TMidiPlayPart> &tracks, const TNotationPart &part,
                                           int trackNumber) const
{
    TMidiPlayPart track(1, 1, trackNumber);
    part.applyPlaybackSettings(track, trackNumber);
    // A measure without voices still gives one track, holding rests. The same track object serves
    // each voice, since voiceMusicEvents() clears its notes first.
    for (int v = 0; v < qMax(1, voiceCount()); ++v) {
        voiceMusicEvents(track.notes, v);
        tracks.append(track);
    }
}

void TNotationMeasure::toMeasureTracks(QList<TMidiPlayPart> &tracks, const TNotationPart &part,
                                       int trackNumber) const
{
    tracks.clear();
    appendMeasureTracks(tracks, part, trackNumber);
    applyPartChannels(tracks);
}
