/*
 * Spells, respells and places note names by arithmetic on one number: letter * 5 + accidental,
 * with the letters C to B as 0 to 6 and the accidentals from double flat to double sharp as 0 to
 * 4, 2 being natural. Dividing by 5 gives the letter and the remainder the accidental, so the
 * tables here must keep exactly that order. A name has no octave of its own; functions that need
 * one take it or return it separately. Texts follow the naming preferences, read at each call,
 * while codes and plain texts do not. The random respellings build on letter steps and pitch
 * classes.
 */
#include "theory/notename.h"

#include "core/base/random.h"
#include "theory/musicconstants.h"
#include "theory/namingpreferences.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace {

// Semitones of the natural letters C to B above C.
constexpr int kLetterPitchClass[Music::LettersPerOctave] = {0, 2, 4, 5, 7, 9, 11};

// Source texts of the plain names, also the translation sources.
const char *const kNoteTexts[35] = {
    QT_TRANSLATE_NOOP("TNoteDesc", "Cbb"), QT_TRANSLATE_NOOP("TNoteDesc", "Cb"),
    QT_TRANSLATE_NOOP("TNoteDesc", "C"), QT_TRANSLATE_NOOP("TNoteDesc", "C#"),
    QT_TRANSLATE_NOOP("TNoteDesc", "C##"), QT_TRANSLATE_NOOP("TNoteDesc", "Dbb"),
    QT_TRANSLATE_NOOP("TNoteDesc", "Db"), QT_TRANSLATE_NOOP("TNoteDesc", "D"),
    QT_TRANSLATE_NOOP("TNoteDesc", "D#"), QT_TRANSLATE_NOOP("TNoteDesc", "D##"),
    QT_TRANSLATE_NOOP("TNoteDesc", "Ebb"), QT_TRANSLATE_NOOP("TNoteDesc", "Eb"),
    QT_TRANSLATE_NOOP("TNoteDesc", "E"), QT_TRANSLATE_NOOP("TNoteDesc", "E#"),
    QT_TRANSLATE_NOOP("TNoteDesc", "E##"), QT_TRANSLATE_NOOP("TNoteDesc", "Fbb"),
    QT_TRANSLATE_NOOP("TNoteDesc", "Fb"), QT_TRANSLATE_NOOP("TNoteDesc", "F"),
    QT_TRANSLATE_NOOP("TNoteDesc", "F#"), QT_TRANSLATE_NOOP("TNoteDesc", "F##"),
    QT_TRANSLATE_NOOP("TNoteDesc", "Gbb"), QT_TRANSLATE_NOOP("TNoteDesc", "Gb"),
    QT_TRANSLATE_NOOP("TNoteDesc", "G"), QT_TRANSLATE_NOOP("TNoteDesc", "G#"),
    QT_TRANSLATE_NOOP("TNoteDesc", "G##"), QT_TRANSLATE_NOOP("TNoteDesc", "Abb"),
    QT_TRANSLATE_NOOP("TNoteDesc", "Ab"), QT_TRANSLATE_NOOP("TNoteDesc", "A"),
    QT_TRANSLATE_NOOP("TNoteDesc", "A#"), QT_TRANSLATE_NOOP("TNoteDesc", "A##"),
    QT_TRANSLATE_NOOP("TNoteDesc", "Bbb"), QT_TRANSLATE_NOOP("TNoteDesc", "Bb"),
    QT_TRANSLATE_NOOP("TNoteDesc", "B"), QT_TRANSLATE_NOOP("TNoteDesc", "B#"),
    QT_TRANSLATE_NOOP("TNoteDesc", "B##")};

// German naming of the five B-letter values (Bbb .. B##).
const char *const kGermanBTexts[5] = {
    QT_TRANSLATE_NOOP("TNoteDesc", "Bb"), QT_TRANSLATE_NOOP("TNoteDesc", "B"),
    QT_TRANSLATE_NOOP("TNoteDesc", "H"), QT_TRANSLATE_NOOP("TNoteDesc", "H#"),
    QT_TRANSLATE_NOOP("TNoteDesc", "H##")};

// Indexed by accidental, 0 to 4. These are source texts, translated at each use.
const char *const kAccidentalNames[5] = {
    QT_TRANSLATE_NOOP("AccName", "Double Flat"), QT_TRANSLATE_NOOP("AccName", "Flat"),
    QT_TRANSLATE_NOOP("AccName", "Natural"), QT_TRANSLATE_NOOP("AccName", "Sharp"),
    QT_TRANSLATE_NOOP("AccName", "Double Sharp")};

// Indexed by pitch class. This table and the flat one differ only at the five black keys, and
// neither holds B# or Cb, whose octave number differs from that of the key they sound on.
constexpr TNoteName kSharpNames[Music::SemitonesPerOctave] = {
    TNoteNameClass::nnC, TNoteNameClass::nnCsh, TNoteNameClass::nnD, TNoteNameClass::nnDsh,
    TNoteNameClass::nnE, TNoteNameClass::nnF, TNoteNameClass::nnFsh, TNoteNameClass::nnG,
    TNoteNameClass::nnGsh, TNoteNameClass::nnA, TNoteNameClass::nnAsh, TNoteNameClass::nnB};

constexpr TNoteName kFlatNames[Music::SemitonesPerOctave] = {
    TNoteNameClass::nnC, TNoteNameClass::nnDfl, TNoteNameClass::nnD, TNoteNameClass::nnEfl,
    TNoteNameClass::nnE, TNoteNameClass::nnF, TNoteNameClass::nnGfl, TNoteNameClass::nnG,
    TNoteNameClass::nnAfl, TNoteNameClass::nnA, TNoteNameClass::nnBfl, TNoteNameClass::nnB};

// Built once and shared: handing them out copies no characters.
const QString &plainText(int value, bool german)
{
    static const std::array<QString, 35> texts = [] {
        std::array<QString, 35> result;
        for (int i = 0; i < 35; ++i)
            result[i] = QLatin1String(kNoteTexts[i]);
        return result;
    }();
    static const std::array<QString, 5> germanB = [] {
        std::array<QString, 5> result;
        for (int i = 0; i < 5; ++i)
            result[i] = QLatin1String(kGermanBTexts[i]);
        return result;
    }();
    // The B letter holds the five highest values, so one comparison finds it. B flat is 31 and
    // gives index 1, the German "B".
    if (german && value >= TNoteNameClass::nnBflfl)
        return germanB[value - TNoteNameClass::nnBflfl];
    return texts[value];
}

// Makes the same choice as plainText() but returns the raw source text, which the translation
// lookup needs as its key.
const char *sourceText(int value, bool german)
{
    if (german && value >= TNoteNameClass::nnBflfl)
        return kGermanBTexts[value - TNoteNameClass::nnBflfl];
    return kNoteTexts[value];
}

QString translateNote(const char *text)
{
    return QCoreApplication::translate("TNoteDesc", text);
}

bool settingsGermanNotation()
{
    return TNamingPreferences::current().germanNotation;
}

// German names, as German musicians write them: the letter takes "is" per
// sharp and "es" per flat, E and A contracting to Es and As; the B letter
// reads Heses, B, H, His, Hisis with H notation, and Beses .. Bisis without.
QString germanNoteName(TNoteName noteName, bool hNotation)
{
    // F# is 18: letter 18 / 5 = 3, accidental 18 % 5 = 3.
    const int letter = noteName / 5;
    const int accidental = noteName % 5;
    if (letter == 6 && hNotation) {
        static const char *const bLetter[5] = {"Heses", "B", "H", "His", "Hisis"};
        return QLatin1String(bLetter[accidental]);
    }
    static const char *const suffixes[5] = {"eses", "es", "", "is", "isis"};
    const QChar base = QLatin1Char("CDEFGAB"[letter]);
    const bool vowel = base == QLatin1Char('E') || base == QLatin1Char('A');
    const char *suffix = suffixes[accidental];
    // Stepping over the first letter of the suffix contracts it: "es" becomes "s" for Es and
    // "eses" becomes "ses" for Ases.
    if (vowel && accidental < 2)
        ++suffix;
    return base + QLatin1String(suffix);
}

// French names: the fixed-do syllable, in lower case as French musicians
// write it, with the accidental as a word (do dièse, si bémol).
QString frenchNoteName(TNoteName noteName)
{
    static const char *const syllables[7] = {"do", "ré", "mi", "fa", "sol", "la", "si"};
    static const char *const accidentals[5] = {" double bémol", " bémol", "", " dièse",
                                               " double dièse"};
    // Decoded as UTF-8 because of the accented letters.
    return QString::fromUtf8(syllables[noteName / 5])
        + QString::fromUtf8(accidentals[noteName % 5]);
}

// In C++ the remainder takes the sign of the dividend, so -1 % 12 is -1; this returns 11, which
// can index a table.
int positiveModulo(int value, int divisor)
{
    const int r = value % divisor;
    return r < 0 ? r + divisor : r;
}

// Lowest and highest pitch of each clef's range: octave and note value.
struct TClefLimits
{
    int belowOctave;
    int belowValue;
    int aboveOctave;
    int aboveValue;
};

// Indexed by clef, so the rows must follow the order of the clef types. The low limits are double
// flats and the high ones double sharps, which brings every accidental of the outermost letters
// into the range.
constexpr TClefLimits kClefLimits[4] = {
    {4, TNoteNameClass::nnFflfl, 7, TNoteNameClass::nnEshsh}, // treble F4 .. E##7
    {2, TNoteNameClass::nnAflfl, 5, TNoteNameClass::nnGshsh}, // bass A2 .. G##5
    {3, TNoteNameClass::nnGflfl, 6, TNoteNameClass::nnFshsh}, // alto G3 .. F##6
    {3, TNoteNameClass::nnEflfl, 6, TNoteNameClass::nnDshsh}, // tenor E3 .. D##6
};

bool hasClefLimits(TClefTypeClass::Type clef)
{
    return clef >= TClefTypeClass::ctTreble && clef <= TClefTypeClass::ctTenor;
}

} // namespace

// Maps 0..4 to -2..2; any other code counts as natural.
int accidentalSemitones(int accidental)
{
    return accidental >= 0 && accidental <= 4 ? accidental - 2 : 0;
}

// The inverse of accidentalSemitones(). Alterations beyond a double accidental cannot be expressed
// and come back as natural, 2.
int accidentalFromSemitones(int semitones)
{
    return semitones >= -2 && semitones <= 2 ? semitones + 2 : 2;
}

QString accidentalName(int accidental)
{
    if (accidental < 0 || accidental > 4)
        return QString();
    return QCoreApplication::translate("AccName", kAccidentalNames[accidental]);
}

int noteMidiNumber(TNoteName noteName, int octave)
{
    // The 0 for an invalid name is also the number of C in octave 0, so callers that must tell
    // them apart check the name first.
    if (!isNoteName(noteName))
        return 0;
    // The octave follows the letter: Cb5 is 59 and B#4 is 60.
    return Music::SemitonesPerOctave * octave + kLetterPitchClass[noteName / 5]
        + noteName % 5 - 2;
}

// Cb gives 0 + 1 - 2 = -1 and wraps to 11; B# gives 12 and wraps to 0.
int notePitchClass(TNoteName noteName)
{
    if (!isNoteName(noteName))
        return -1;
    return positiveModulo(kLetterPitchClass[noteName / 5] + noteName % 5 - 2,
                          Music::SemitonesPerOctave);
}

TNoteName naturalNoteName(TNoteName noteName)
{
    if (!isNoteName(noteName))
        return TNoteNameClass::nnNone;
    // Dropping the remainder gives the letter's double flat, and its natural lies two above: F# 18
    // becomes 15 + 2 = 17, F.
    return TNoteName(noteName / 5 * 5 + 2);
}

int noteNameAccidental(TNoteName noteName)
{
    return isNoteName(noteName) ? noteName % 5 : 2;
}

// Raises or lowers a name, keeping its letter as long as a double accidental suffices: C by 1 is
// C#. C## by 1 would need a triple sharp and becomes D#, pitch class 3 in the sharp table. The
// result may lie in another octave, which is not reported.
TNoteName alterNoteName(TNoteName noteName, int semitones)
{
    if (!isNoteName(noteName))
        return TNoteNameClass::nnNone;
    const int accidental = noteName % 5 + semitones;
    if (accidental >= 0 && accidental <= 4)
        return TNoteName(noteName + semitones);
    // Beyond double accidentals the sound is kept and the letter changes.
    const int pitchClass =
        positiveModulo(notePitchClass(noteName) + semitones, Music::SemitonesPerOctave);
    return semitones > 0 ? kSharpNames[pitchClass] : kFlatNames[pitchClass];
}

bool isDoubleSharp(TNoteName noteName)
{
    return isNoteName(noteName) && noteName % 5 == 4;
}

bool isDoubleFlat(TNoteName noteName)
{
    return isNoteName(noteName) && noteName % 5 == 0;
}

bool isDoubleAccidental(TNoteName noteName)
{
    return isDoubleSharp(noteName) || isDoubleFlat(noteName);
}

// Two invalid names count as equal; an invalid and a valid one do not.
bool isEnharmonic(TNoteName a, TNoteName b)
{
    if (!isNoteName(a) || !isNoteName(b))
        return !isNoteName(a) && !isNoteName(b);
    return notePitchClass(a) == notePitchClass(b);
}

// One letter is five values, so the accidental stays: Bb (31) goes up to Cb (1). Passing between B
// and C wraps around, and the caller has to follow the octave.
TNoteName stepNoteLetter(TNoteName noteName, TDirectionClass::Type direction)
{
    if (!isNoteName(noteName))
        return noteName;
    switch (direction) {
    case TDirectionClass::dirUp:
        return TNoteName(noteName >= TNoteNameClass::nnBflfl ? noteName - 30 : noteName + 5);
    case TDirectionClass::dirDown:
        return TNoteName(noteName < TNoteNameClass::nnDflfl ? noteName + 30 : noteName - 5);
    default:
        return noteName;
    }
}

QString noteNameText(TNoteName noteName, bool german)
{
    if (!isNoteName(noteName))
        return QString();
    return plainText(noteName, german);
}

QString noteNameDisplayText(TNoteName noteName)
{
    if (!isNoteName(noteName))
        return QString();
    const TNamingPreferences preferences = TNamingPreferences::current();
    // German is tested before French and ignores the translations. The H notation applies in every
    // language but French.
    if (preferences.germanLanguage)
        return germanNoteName(noteName, preferences.germanNotation);
    if (preferences.frenchLanguage)
        return frenchNoteName(noteName);
    return translateNote(sourceText(noteName, preferences.germanNotation));
}

// Puts the accidental after the letter as a word, "C Sharp"; a natural gets its word only on
// request.
QString noteNameLongText(TNoteName noteName, bool withNatural)
{
    if (!isNoteName(noteName))
        return QString();
    // German and French names already spell the accidental out.
    const TNamingPreferences preferences = TNamingPreferences::current();
    if (preferences.germanLanguage || preferences.frenchLanguage)
        return noteNameDisplayText(noteName);

    QString text;
    // With H notation Bbb reads "B Flat" and Bb just "B"; B, B# and B## start from "H" and take
    // their word below.
    if (settingsGermanNotation()) {
        // German B already means B flat, so these two carry no accidental word.
        if (noteName == TNoteNameClass::nnBflfl)
            return translateNote("B") + QLatin1Char(' ') + accidentalName(1);
        if (noteName == TNoteNameClass::nnBfl)
            return translateNote("B");
        if (noteName >= TNoteNameClass::nnB)
            text = translateNote("H");
    }
    // Still empty for every name that the H notation did not handle.
    if (text.isEmpty())
        text = noteNameDisplayText(naturalNoteName(noteName));
    const int accidental = noteName % 5;
    if (accidental != 2 || withNatural)
        text += QLatin1Char(' ') + accidentalName(accidental);
    return text;
}

// The inverse of noteNameText() without German naming. The match is exact, including case. Empty
// text is valid and means no note; when nothing matches, noteName keeps its old value.
bool noteNameFromText(const QString &text, TNoteName &noteName)
{
    if (text.isEmpty()) {
        noteName = TNoteNameClass::nnNone;
        return true;
    }
    for (int value = 0; value < TNoteNameClass::nnNone; ++value) {
        if (plainText(value, false) == text) {
            noteName = TNoteName(value);
            return true;
        }
    }
    return false;
}

QString noteNameCode(TNoteName noteName)
{
    // The letter and the accidental's suffix: "C=", "C-", "C", "C#", "C*" ...
    static const std::array<QString, 35> codes = [] {
        static const char *const suffixes[5] = {"=", "-", "", "#", "*"};
        std::array<QString, 35> result;
        for (int value = 0; value < 35; ++value)
            result[value] = QLatin1Char("CDEFGAB"[value / 5]) + QLatin1String(suffixes[value % 5]);
        return result;
    }();
    if (!isNoteName(noteName))
        return QString();
    return codes[noteName];
}

// 61 gives C# or Db, both in octave 5. The plain division is right for the octave because no name
// in either table crosses into a neighbouring one.
TNoteName noteNameFromMidi(int midi, bool sharps, int &octave)
{
    if (midi < 0) {
        octave = 0;
        return TNoteNameClass::nnNone;
    }
    octave = midi / Music::SemitonesPerOctave;
    const int pitchClass = midi % Music::SemitonesPerOctave;
    return sharps ? kSharpNames[pitchClass] : kFlatNames[pitchClass];
}

// Takes any number from 0 up, also a whole MIDI number: 70 % 12 = 10 gives B flat.
TNoteName noteNameFromPitchClass(int pitchClass)
{
    if (pitchClass < 0)
        return TNoteNameClass::nnNone;
    // The sharp names, except B flat.
    const int inOctave = pitchClass % Music::SemitonesPerOctave;
    return inOctave == 10 ? TNoteNameClass::nnBfl : kSharpNames[inOctave];
}

// Finds the octave that goes with a given spelling. For 59 and Cb it computes 59 + 1 + 6 = 66 and
// 66 / 12 = 5, so Cb5, where the plain 59 / 12 would give 4. A number of 0 or less, or an invalid
// name, gives 5.
int octaveForMidi(int midi, TNoteName noteName)
{
    if (midi <= 0 || !isNoteName(noteName))
        return 5;
    // The octave in which the name lies nearest the number: exact when the
    // name has the number's pitch class, and defined for any other name too.
    const int rounded = midi - noteMidiNumber(noteName, 0) + 6;
    // Integer division truncates towards zero, so negative values are floored by hand: -5 gives
    // -(16 / 12) = -1.
    return rounded >= 0 ? rounded / Music::SemitonesPerOctave
                        : -((Music::SemitonesPerOctave - 1 - rounded) / Music::SemitonesPerOctave);
}

// Equal temperament: 12 semitones double the frequency, so with 440 for note 69, note 81 is 880.
double midiFrequency(int midi, double frequencyOf69)
{
    return frequencyOf69 * std::pow(2.0, (midi - 69) / double(Music::SemitonesPerOctave));
}

// Black keys swap between sharp and flat, while B#, E#, Cb and Fb turn into the natural they sound
// as. This last step does not reverse: C stays C. Between B# and C, and Cb and B, the octave
// number changes too, as B#4 sounds as C5.
TNoteName enharmonicSpelling(TNoteName noteName)
{
    switch (noteName) {
    case TNoteNameClass::nnCsh: return TNoteNameClass::nnDfl;
    case TNoteNameClass::nnDfl: return TNoteNameClass::nnCsh;
    case TNoteNameClass::nnDsh: return TNoteNameClass::nnEfl;
    case TNoteNameClass::nnEfl: return TNoteNameClass::nnDsh;
    case TNoteNameClass::nnFsh: return TNoteNameClass::nnGfl;
    case TNoteNameClass::nnGfl: return TNoteNameClass::nnFsh;
    case TNoteNameClass::nnGsh: return TNoteNameClass::nnAfl;
    case TNoteNameClass::nnAfl: return TNoteNameClass::nnGsh;
    case TNoteNameClass::nnAsh: return TNoteNameClass::nnBfl;
    case TNoteNameClass::nnBfl: return TNoteNameClass::nnAsh;
    case TNoteNameClass::nnBsh: return TNoteNameClass::nnC;
    case TNoteNameClass::nnEsh: return TNoteNameClass::nnF;
    case TNoteNameClass::nnCfl: return TNoteNameClass::nnB;
    case TNoteNameClass::nnFfl: return TNoteNameClass::nnE;
    default: return noteName;
    }
}

// Picks a random name of the same sound on another letter. It steps one or two letters either way
// and searches the accidentals there; D finds Ebb one letter up but nothing two letters up, and
// then draws again.
TNoteName randomEnharmonic(TNoteName noteName)
{
    if (!isNoteName(noteName))
        return TNoteNameClass::nnNone;
    // Every name has a respelling one letter away, so this ends.
    const int pitchClass = notePitchClass(noteName);
    for (;;) {
        const auto direction = randomBool() ? TDirectionClass::dirUp : TDirectionClass::dirDown;
        const int letters = randomBetween(1, 2);
        TNoteName stepped = noteName;
        for (int i = 0; i < letters; ++i)
            stepped = stepNoteLetter(stepped, direction);
        // The five values of a letter sound five consecutive semitones, so at most one of them
        // matches.
        const int first = stepped / 5 * 5;
        for (int candidate = first; candidate < first + 5; ++candidate) {
            if (notePitchClass(TNoteName(candidate)) == pitchClass)
                return TNoteName(candidate);
        }
    }
}

QPair<TNoteName, TNoteName> randomEnharmonicPair(TNoteName noteName)
{
    const TNoteName first = randomEnharmonic(noteName);
    // G# and Ab have only each other, so the loop below would never find a second name for them.
    if (!isNoteName(noteName) || hasSingleRespelling(noteName))
        return qMakePair(first, TNoteNameClass::nnNone);
    TNoteName second;
    // Every other pitch class has three spellings, so two differ from the given name and repeated
    // draws reach both.
    do {
        second = randomEnharmonic(noteName);
    } while (second == first);
    return qMakePair(first, second);
}

// The pair holds every other spelling of the note, so this chooses among all that the flags allow.
// C without double accidentals leaves only B#, as Dbb is refused. When nothing is allowed, the
// given name comes back.
TNoteName randomRespelling(TNoteName noteName, bool allowDoubleFlat, bool allowDoubleSharp)
{
    const QPair<TNoteName, TNoteName> pair = randomEnharmonicPair(noteName);
    const bool anyDouble = hasOnlyDoubleRespellings(noteName);
    auto acceptable = [&](TNoteName candidate) {
        if (!isNoteName(candidate))
            return false;
        // D, G and A have nothing but doubles to offer, so the flags are set aside for them.
        if (anyDouble)
            return true;
        return !(isDoubleSharp(candidate) && !allowDoubleSharp)
            && !(isDoubleFlat(candidate) && !allowDoubleFlat);
    };
    const bool firstOk = acceptable(pair.first);
    const bool secondOk = acceptable(pair.second);
    if (firstOk && secondOk)
        return randomBool() ? pair.first : pair.second;
    if (firstOk)
        return pair.first;
    if (secondOk)
        return pair.second;
    return noteName;
}

// The flat-side name comes first and the others follow in random order: 60 gives C, then B# and
// Dbb either way round. Number 68 gives only Ab and G#. octaveForMidi() finds the octave of each
// name.
QList<TNoteName> enharmonicSpellings(int midi)
{
    QList<TNoteName> names;
    if (midi < 0)
        return names;
    int octave = 0;
    const TNoteName flatName = noteNameFromMidi(midi, false, octave);
    const QPair<TNoteName, TNoteName> pair = randomEnharmonicPair(flatName);
    names.append(flatName);
    names.append(pair.first);
    if (pair.second != TNoteNameClass::nnNone)
        names.append(pair.second);
    return names;
}

// These three lie a whole tone from both neighbouring letters, so only a double accidental reaches
// them.
bool hasOnlyDoubleRespellings(TNoteName noteName)
{
    return noteName == TNoteNameClass::nnD || noteName == TNoteNameClass::nnG
        || noteName == TNoteNameClass::nnA;
}

bool hasSingleRespelling(TNoteName noteName)
{
    return noteName == TNoteNameClass::nnGsh || noteName == TNoteNameClass::nnAfl;
}

// Compares spelling, not sound: the octave first, then the name's value. In the treble clef E##4
// is below the range although it sounds like F#4, which is inside. A clef without limits has
// nothing below its range.
bool isBelowClefRange(TClefTypeClass::Type clef, TNoteName noteName, int octave)
{
    if (!hasClefLimits(clef))
        return false;
    const TClefLimits &limits = kClefLimits[clef];
    return octave < limits.belowOctave
        || (octave == limits.belowOctave && noteName < limits.belowValue);
}

// The mirror of isBelowClefRange(): in the treble clef Fbb7 lies above E##7, although it sounds
// lower.
bool isAboveClefRange(TClefTypeClass::Type clef, TNoteName noteName, int octave)
{
    if (!hasClefLimits(clef))
        return false;
    const TClefLimits &limits = kClefLimits[clef];
    return octave > limits.aboveOctave
        || (octave == limits.aboveOctave && noteName > limits.aboveValue);
}

// Always true for a clef without limits.
bool isInClefRange(TClefTypeClass::Type clef, TNoteName noteName, int octave)
{
    return !isBelowClefRange(clef, noteName, octave) && !isAboveClefRange(clef, noteName, octave);
}

// Lines and spaces alternate by letter, and an octave has seven letters, so the pattern flips from
// one octave to the next. E5 is on a line and E6 in a space. No clef is needed, since the four
// clefs with limits share this pattern.
bool isOnStaffLine(TNoteName noteName, int octave)
{
    if (!isNoteName(noteName))
        return false;
    // C, E, G and B sit on lines in odd octaves, D, F and A in even ones.
    const bool evenLetter = (noteName / 5) % 2 == 0;
    const bool oddOctave = positiveModulo(octave, 2) == 1;
    return evenLetter == oddOctave;
}

bool isInStaffSpace(TNoteName noteName, int octave)
{
    return !isOnStaffLine(noteName, octave);
}

// Removes the drawn name from the caller's list, so repeated calls use up the list entry by entry
// and then return nnNone.
TNoteName takeRandomNote(QList<TNoteName> &names)
{
    if (names.isEmpty())
        return TNoteNameClass::nnNone;
    return names.takeAt(randomInt(names.size()));
}
