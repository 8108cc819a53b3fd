#ifndef THEORY_NOTENAME_H
#define THEORY_NOTENAME_H

#include "theory/cleftype.h"
#include "theory/direction.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// A spelled note name without octave: letter × 5 + accidental index, with
// the letters C = 0 .. B = 6 and the accidentals double flat = 0 .. double
// sharp = 4. Callers rely on that arithmetic.
class TNoteNameClass
{
    Q_GADGET

public:
    // Fixed to int: values read back from stored numbers stay well defined.
    enum Type : int {
        nnCflfl, nnCfl, nnC, nnCsh, nnCshsh,
        nnDflfl, nnDfl, nnD, nnDsh, nnDshsh,
        nnEflfl, nnEfl, nnE, nnEsh, nnEshsh,
        nnFflfl, nnFfl, nnF, nnFsh, nnFshsh,
        nnGflfl, nnGfl, nnG, nnGsh, nnGshsh,
        nnAflfl, nnAfl, nnA, nnAsh, nnAshsh,
        nnBflfl, nnBfl, nnB, nnBsh, nnBshsh,
        nnNone
    };
    Q_ENUM(Type)
};

using TNoteName = TNoteNameClass::Type;

// Accidentals
int accidentalSemitones(int accidental);
int accidentalFromSemitones(int semitones);
QString accidentalName(int accidental);

// Spelling and arithmetic
inline bool isNoteName(int value)
{
    return value >= TNoteNameClass::nnCflfl && value < TNoteNameClass::nnNone;
}
int noteMidiNumber(TNoteName noteName, int octave);
int notePitchClass(TNoteName noteName);
TNoteName naturalNoteName(TNoteName noteName);
int noteNameAccidental(TNoteName noteName);
TNoteName alterNoteName(TNoteName noteName, int semitones);
bool isDoubleSharp(TNoteName noteName);
bool isDoubleFlat(TNoteName noteName);
bool isDoubleAccidental(TNoteName noteName);
bool isEnharmonic(TNoteName a, TNoteName b);
TNoteName stepNoteLetter(TNoteName noteName, TDirectionClass::Type direction);

// Texts and codes
QString noteNameText(TNoteName noteName, bool german);
QString noteNameDisplayText(TNoteName noteName);
QString noteNameLongText(TNoteName noteName, bool withNatural);
bool noteNameFromText(const QString &text, TNoteName &noteName);
QString noteNameCode(TNoteName noteName);

// MIDI numbers
TNoteName noteNameFromMidi(int midi, bool sharps, int &octave);
TNoteName noteNameFromPitchClass(int pitchClass);
int octaveForMidi(int midi, TNoteName noteName);
double midiFrequency(int midi, double frequencyOf69);

// Respelling
TNoteName enharmonicSpelling(TNoteName noteName);
TNoteName randomEnharmonic(TNoteName noteName);
QPair<TNoteName, TNoteName> randomEnharmonicPair(TNoteName noteName);
TNoteName randomRespelling(TNoteName noteName, bool allowDoubleFlat, bool allowDoubleSharp);
QList<TNoteName> enharmonicSpellings(int midi);
bool hasOnlyDoubleRespellings(TNoteName noteName);
bool hasSingleRespelling(TNoteName noteName);

// Clef ranges and staff positions
bool isBelowClefRange(TClefTypeClass::Type clef, TNoteName noteName, int octave);
bool isAboveClefRange(TClefTypeClass::Type clef, TNoteName noteName, int octave);
bool isInClefRange(TClefTypeClass::Type clef, TNoteName noteName, int octave);
bool isOnStaffLine(TNoteName noteName, int octave);
bool isInStaffSpace(TNoteName noteName, int octave);

// Takes one name out of the list at random; nnNone when it is empty.
TNoteName takeRandomNote(QList<TNoteName> &names);

#endif // THEORY_NOTENAME_H
