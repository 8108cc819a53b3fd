/*
 * Converts between flat lists of playable notes and the measures of a part, in both directions.
 * The public setters all end in fillVoiceFromMusicEvents(), which cuts a list into bars, while the
 * playback methods join the measures of a voice again and wrap them in tracks with the part's
 * settings. A music string is parsed to notes first and then takes the same path.
 */
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplaypart.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"

// Returns the index after the last note it used. Without replace, measures beyond the last one
// reached keep what they held in this voice.
int TNotationPart::fillVoiceFromMusicEvents(const QList<TMidiPlayNote> &notes, int first,
                                            int last, TNotationScore *score, int timeSig, int v,
                                            int stemDirection, bool replace,
                                            const QString &beamGroupingText,
                                            const QString &beatGroupingText, bool copyBar)
{
    // Voice 0 has to be filled before the others, since with replace on it empties the whole part
    // and would take their events with it.
    if (v == 0 && replace)
        clear();
    last = qMin(last, notes.size() - 1);
    // With neither a score nor a time signature there is no bar length to cut by, so the whole
    // range goes into measure 0.
    if (!score && timeSig == TTimeSigClass::tsNone) {
        if (measureCount() == 0)
            insertMeasure(-1);
        TNotationVoice *target = measureAt(0)->voice(v);
        target->stemDirection = stemDirection;
        const int next = target->setFromMusicEvents(notes, first, last, stemDirection);
        target->computeOffsets();
        return next;
    }
    int measureIndex = -1;
    int time = 0;
    int barLength = 0;
    int tupletEnd = 0;
    TNotationVoice *target = nullptr;
    while (first <= last) {
        while (notes.at(first).callBack) {
            if (++first > last)
                return first;
        }
        // Both values start at 0, so the first note opens measure 0 by the same test as later
        // bars. An event that overruns its bar is not split; the next bar counts from 0 again.
        if (time >= barLength) {
            ++measureIndex;
            TNotationMeasure *current = nullptr;
            if (score) {
                // The score appends a bar when the index equals its bar count, so counting up by
                // one lets a long list lengthen the score.
                const TNotationBar *bar = score->bar(measureIndex);
                barLength = bar->nominalLength();
                current = measure(measureIndex);
                if (current->timeSigCopyBar)
                    current->copyTimeSignature(*bar);
            } else {
                barLength = barTicks(timeSig);
                current = measure(measureIndex);
                current->timeSigType = timeSig;
                current->beatGrouping = beatGroupingText;
                current->beamGrouping = beamGroupingText;
                current->timeSigCopyBar = copyBar;
            }
            target = current->voice(v);
            target->stemDirection = stemDirection;
            target->clearEvents();
            time = 0;
            tupletEnd = 0;
        }
        const int before = target->eventCount();
        const TMidiPlayNote &opening = notes.at(first);
        int chordEnd = first;
        // Members of a chord carry duration 0 up to the last, which holds the real one. Durations
        // 0, 0, 4 from index 5 give chordEnd 7, and the three notes go over in one call to make
        // one event.
        if (opening.noteName != TNoteNameClass::nnNone && !opening.rest && opening.duration == 0
            && first < last) {
            while (chordEnd < last && notes.at(chordEnd).duration == 0)
                ++chordEnd;
        }
        target->setFromMusicEvents(notes, first, chordEnd, stemDirection);
        first = chordEnd + 1;
        // Nothing was added for these notes, so there is no event to place and the time must stand
        // still.
        if (target->eventCount() == before)
            continue;
        TNotationEvent *added = target->event(target->eventCount() - 1);
        added->offset = time;
        // The end of a tuplet is worked out at its start, from the normal number of base notes.
        // With tupletRight 2, a base of 24 ticks and a start at 48 it is 96, and the closing event
        // jumps there, so rounded ticks of the members cannot shift what follows.
        if (added->tupletPosition == TDuration::Start)
            tupletEnd = time
                + added->tupletRight
                    * durationLength(added->tupletBase, 0, Music::NotationTicksPerWhole).length;
        if (time < tupletEnd && added->tupletPosition == TDuration::End)
            time = tupletEnd;
        else
            time += added->ticks(true);
    }
    return first;
}

void TNotationPart::setVoiceFromMusicEvents(const QList<TMidiPlayNote> &notes,
                                            TNotationScore *score, int v, int stemDirection,
                                            bool replace)
{
    fillVoiceFromMusicEvents(notes, 0, notes.size() - 1, score, TTimeSigClass::tsNone, v,
                             stemDirection, replace, QString(), QString(), true);
}

void TNotationPart::setVoiceFromMusicEventsInTime(const QList<TMidiPlayNote> &notes, int timeSig,
                                                  int v, int stemDirection, bool replace)
{
    fillVoiceFromMusicEvents(notes, 0, notes.size() - 1, nullptr, timeSig, v, stemDirection,
                             replace, QString(), QString(), true);
}

void TNotationPart::setVoiceMusicString(const QString &text, TNotationScore *score, int v,
                                        int stemDirection, bool replace)
{
    QList<TMidiPlayNote> notes;
    appendMusicString(notes, text, true);
    setVoiceFromMusicEvents(notes, score, v, stemDirection, replace);
}

void TNotationPart::voiceMusicEvents(QList<TMidiPlayNote> &list, int v) const
{
    list.clear();
    for (int i = 0; i < measureCount(); ++i)
        measureAt(i)->appendVoiceMusicEvents(list, v);
}

QString TNotationPart::voiceMusicString(int v) const
{
    QString text;
    for (int i = 0; i < measureCount(); ++i)
        text += measureAt(i)->voiceMusicString(v);
    return text;
}

void TNotationPart::applyPlaybackSettings(TMidiPlayPart &track, int trackNumber) const
{
    track.setTrack(trackNumber);
    track.setClef(clefType);
    track.setChannel(playChannel);
    track.setVolume(channelVolume);
    track.program = playProgram;
    track.applyChannel();
    track.setName(partName);
    // The notes already sound where the clef puts them (TNotationPitch); only
    // an instrument that sounds away from its written notes moves them.
    int shift = 0;
    // Key range 0 means that none is chosen. A range with OCTAVE 1 gives a shift of -1.
    if (instrumentKeyRange > 0)
        shift = -instrumentData().keyRange(instrumentKeyRange)->OCTAVE;
    if (shift != 0)
        track.setOctaveShift(shift);
}

void TNotationPart::addPlaybackParts(QList<TMidiPlayPart> &tracks, int trackNumber) const
{
    TMidiPlayPart track(1, 1, trackNumber);
    applyPlaybackSettings(track, trackNumber);
    const int voices = maxVoiceCount();
    // A part without voices still yields one track, so its settings and name reach the playback
    // list.
    if (voices == 0) {
        tracks.append(track);
        return;
    }
    for (int v = 0; v < voices; ++v) {
        // The same track object serves all voices. voiceMusicEvents() clears the notes before
        // filling them, so no voice carries over those of the one before, and append() stores a
        // copy.
        voiceMusicEvents(track.notes, v);
        tracks.append(track);
    }
}

void TNotationPart::toMusicTracks(QList<TMidiPlayPart> &tracks) const
{
    // Cleared here because addPlaybackParts() only appends, which lets it gather several parts in
    // one list.
    tracks.clear();
    addPlaybackParts(tracks, 1);
    applyPartChannels(tracks);
}
