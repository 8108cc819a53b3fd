#ifndef THEORY_PITCH_H
#define THEORY_PITCH_H

#include "theory/interval.h"
#include "theory/notename.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

// A spelled note in a definite octave; octave 5 holds middle C (MIDI 60).
// Pitches are ordered by octave first and then by note value, so B#4 lies
// below C5 although both sound as MIDI 60.
class TPitch
{
    Q_GADGET
    Q_PROPERTY(TNoteNameClass::Type noteName READ getNoteName WRITE setNoteName)
    Q_PROPERTY(int octave READ getOctave WRITE setOctave)

public:
    TPitch() = default;
    TPitch(TNoteName noteName, int octave) : noteName(noteName), octave(octave) {}

    static TPitch middleC() { return TPitch(TNoteNameClass::nnC, 5); }
    static TPitch fromMidi(int midi, const QMap<int, TNoteName> &spelling, bool sharps);
    static TPitch fromMusicString(const QString &text, bool sharps);
    static TIntervalNameClass::Type intervalBetween(const TPitch &a, const TPitch &b);

    TNoteName getNoteName() const { return noteName; }
    void setNoteName(TNoteName value)
    {
        if (noteName != value)
            noteName = value;
    }
    int getOctave() const { return octave; }
    void setOctave(int value)
    {
        if (octave != value)
            octave = value;
    }

    int midiNumber() const { return noteMidiNumber(noteName, octave); }
    bool isNone() const { return noteName == TNoteNameClass::nnNone; }
    bool isSharp() const;
    void setFromMidi(int midi, bool sharps);

    QString musicString(int duration) const;
    QString storageText() const;
    QString displayText() const;

    bool sameLetterAndOctave(const TPitch &other) const;
    void stepLetter(TDirectionClass::Type direction);
    TPitch withNoteName(TNoteName name) const;
    TPitch nearestOctaveFor(TNoteName name) const;
    TPitch nearestOnStaff(TNoteName name, bool onLine, bool randomLine,
                          TClefTypeClass::Type clef) const;
    void intervalTo(const TPitch &other, TIntervalNameClass::Type &interval,
                    TDirectionClass::Type &direction) const;

    bool operator==(const TPitch &other) const
    {
        return noteName == other.noteName && octave == other.octave;
    }
    bool operator!=(const TPitch &other) const { return !(*this == other); }
    // The pitch order: octave first, then note value.
    bool operator<(const TPitch &other) const
    {
        return octave < other.octave || (octave == other.octave && noteName < other.noteName);
    }

    TNoteName noteName = TNoteNameClass::nnNone;
    int octave = 0;
};

Q_DECLARE_METATYPE(TPitch)

// A random pitch from lowMidi to highMidi that leaves span semitones above
// it (fromBottom) or below it; where the range leaves no room, its bottom
// (fromBottom) or its top. Black keys are spelled with sharps or flats.
TPitch randomPitchBetween(int lowMidi, int highMidi, int span, bool fromBottom, bool sharps);
// A natural note among the pitches randomPitchBetween draws from, each as
// likely, so that no major, minor or perfect interval, nor the tritone,
// from it needs a double sharp or flat.
// Where none of those pitches is natural (a range too narrow for the span
// around a black key), the draw of randomPitchBetween: the question stays
// in the range.
TPitch randomNaturalPitchBetween(int lowMidi, int highMidi, int span, bool fromBottom,
                                 bool sharps);
TPitch randomStaffPitch(TClefTypeClass::Type clef, bool onLine, int ledgerAbove, int ledgerBelow);

int indexOfNoteName(const QList<TNoteName> &names, TNoteName name);
int indexOfSameLetterAndOctave(const QList<TPitch> &pitches, const TPitch &pitch);
int indexOfPitch(const QList<TPitch> &pitches, const TPitch &pitch);
bool removePitch(QList<TPitch> &pitches, const TPitch &pitch);
QString pitchListText(const QList<TPitch> &pitches);

// The spelling of a MIDI number after a map from pitch class (0..11) to
// note name, else the default spelling with sharps or flats.
TNoteName spellMidiNote(const QMap<int, TNoteName> &spelling, int midi, bool sharps);
// Notes the name as the spelling of its pitch class, replacing an earlier
// one; nnNone adds nothing.
void addPitchClassSpelling(QMap<int, TNoteName> &spelling, TNoteName name);
void clearPitchClassSpelling(QMap<int, TNoteName> &spelling);

#endif // THEORY_PITCH_H
