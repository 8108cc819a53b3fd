/*
 * Adds pitch, channel, velocity and a callback flag to a duration, so that one value type can
 * stand for everything in a playable list. callBack outranks rest: isPitched and isRest are both
 * false for a marker, and the pitch methods build on that split. Change pitch through setPitch or
 * setNoteNumber, which keep number, name, octave and rest consistent.
 */
#ifndef THEORY_NOTES_MIDIPLAYNOTE_H
#define THEORY_NOTES_MIDIPLAYNOTE_H

#include "theory/duration.h"
#include "theory/notename.h"
#include "theory/pitch.h"

#include <QString>

// One entry of a playable note list: a sounding note, a rest, or a callback
// marker that the player reports when playback reaches it. An entry with
// duration 0 sounds together with the next one (block chords).
class TMidiPlayNote : public TDuration
{
    // MEMBER properties write the fields directly: setting noteNum this way leaves noteName and
    // octave as they were.
    Q_GADGET
    Q_PROPERTY(bool callBack MEMBER callBack)
    Q_PROPERTY(int channel MEMBER channel)
    Q_PROPERTY(int noteNum MEMBER noteNum)
    Q_PROPERTY(TNoteNameClass::Type noteName MEMBER noteName)
    Q_PROPERTY(int octave MEMBER octave)
    Q_PROPERTY(bool tied MEMBER tied)
    Q_PROPERTY(int velocity MEMBER velocity)
    Q_PROPERTY(int duration MEMBER duration)
    Q_PROPERTY(int dotted MEMBER dotted)
    Q_PROPERTY(bool rest MEMBER rest)
    Q_PROPERTY(int tupletBase MEMBER tupletBase)
    Q_PROPERTY(int tupletRight MEMBER tupletRight)
    Q_PROPERTY(int tupletLeft MEMBER tupletLeft)
    Q_PROPERTY(TDuration::NotationPosition tupletPosition MEMBER tupletPosition)

public:
    TMidiPlayNote() = default;
    explicit TMidiPlayNote(const TDuration &duration) : TDuration(duration) {}
    TMidiPlayNote(TNoteName noteName, int octave, int duration, bool rest, int dots,
                  int tupletBase, int tupletLeft, int tupletRight, int tupletPosition);

    bool isPitched() const { return !callBack && !rest; }
    bool isRest() const { return !callBack && rest; }
    // Narrower than the scaling in exactTicks, which also applies to rests.
    bool isTupletNote() const
    {
        return isPitched() && tupletBase != -1 && tupletLeft > 0 && tupletRight > 0;
    }

    TPitch pitch() const;
    void setPitch(const TPitch &pitch) { setPitch(pitch.noteName, pitch.octave); }
    void setPitch(TNoteName name, int newOctave);
    void setNoteNumber(int number, bool sharps);
    void respellAs(const TMidiPlayNote &other);
    bool prefersSharps(bool fallback) const;
    int accidental() const;

    double exactTicks() const;
    // Drops the fraction, so sums should use exactTicks: three notes of 85.33 ticks would add up
    // to 255 instead of 256.
    int ticks() const { return int(exactTicks()); }

    // Spelling, velocity and octave all count, so C sharp and D flat differ, and so do two rests
    // with different octaves.
    bool operator==(const TMidiPlayNote &other) const;
    bool operator!=(const TMidiPlayNote &other) const { return !(*this == other); }
    static int comparePitch(const TMidiPlayNote &a, const TMidiPlayNote &b, bool byMidiNumber);

    QString musicStringText() const;
    QString debugText() const;

    bool callBack = false;
    int channel = 1;
    int noteNum = 0;
    TNoteName noteName = TNoteNameClass::nnNone;
    int octave = 5;
    bool tied = false;
    int velocity = 80;
};

#endif // THEORY_NOTES_MIDIPLAYNOTE_H
