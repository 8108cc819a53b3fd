/*
 * Models a musical key as a tonality plus a key signature and answers which note stands on which
 * degree. Everything rests on tables built once, with one row of seven note names for each scale
 * family, sharp or flat side, and accidental count. Look-ups by degree index a row, look-ups by
 * note scan the row through firstDegreeWhere, and searches for a signature scan the rows of one
 * side. Note names are numbers, letter * 5 + 2 + accidental with C as letter 0, so dividing by 5
 * gives the letter. Degrees are counted from 1 while rows are indexed from 0.
 */
#include "theory/key.h"

#include "core/base/random.h"
#include "theory/musicconstants.h"
#include "theory/namingpreferences.h"
#include "theory/tonalitydata.h"

#include <QCoreApplication>

namespace {

enum TTableFamily { Major, NaturalMinor, HarmonicMinor, MinorPentatonic, MajorPentatonic, NumFamilies };

using Row = TKey::DegreeRow;

// Rows by family, side (0 flats, 1 sharps) and accidental count.
using DegreeTables = std::array<std::array<std::array<Row, 8>, 2>, NumFamilies>;

// Each signature takes its accidentals from the front of its list; the flat order is the sharp
// order reversed.
constexpr int kSharpOrder[7] = {3, 0, 4, 1, 5, 2, 6}; // F C G D A E B
constexpr int kFlatOrder[7] = {6, 2, 5, 1, 4, 0, 3};  // B E A D G C F

// The note of a letter under a key signature.
TNoteName signatureNote(int letter, int count, bool sharps)
{
    // Letter 3 (F) with one sharp is first in the sharp order, so the result is 3 * 5 + 2 + 1 =
    // 18, F sharp. A count above 7 would read past the order table.
    const int *order = sharps ? kSharpOrder : kFlatOrder;
    int accidental = 0;
    for (int i = 0; i < count; ++i) {
        if (order[i] == letter)
            accidental = sharps ? 1 : -1;
    }
    return TNoteName(letter * 5 + 2 + accidental);
}

Row scaleRow(int tonicLetter, int count, bool sharps)
{
    Row row;
    for (int degree = 0; degree < Music::LettersPerOctave; ++degree)
        row[degree] =
            signatureNote((tonicLetter + degree) % Music::LettersPerOctave, count, sharps);
    return row;
}

// The two slots left over hold nnNone, which is why code that scans rows tests isNoteName first.
Row pentatonicRow(const Row &from, std::array<int, 5> degrees)
{
    Row row;
    row.fill(TNoteNameClass::nnNone);
    for (int i = 0; i < 5; ++i)
        row[i] = from[degrees[i]];
    return row;
}

// Every row uses consecutive letters from its tonic and takes its
// accidentals from the signature; only the raised seventh of the harmonic
// minor leaves it.
const DegreeTables &degreeTables()
{
    // Built on first use and shared afterwards. Two sharps give major tonic letter 4 * 2 % 7 = 1,
    // D, and minor tonic letter (1 + 5) % 7 = 6, B. Three flats give 3 * 3 % 7 = 2, which the
    // signature turns into E flat.
    static const DegreeTables tables = [] {
        DegreeTables result;
        for (int side = 0; side < 2; ++side) {
            const bool sharps = side == 1;
            for (int count = 0; count <= 7; ++count) {
                // A fifth (four letters) up per sharp, a fourth (three) per flat.
                const int majorTonic =
                    (sharps ? 4 * count : 3 * count) % Music::LettersPerOctave;
                const Row major = scaleRow(majorTonic, count, sharps);
                const Row minor =
                    scaleRow((majorTonic + 5) % Music::LettersPerOctave, count, sharps);
                Row harmonic = minor;
                // Adding 1 raises the note without changing its letter: in C minor B flat, 31,
                // becomes B natural, 32. The highest case is a signature sharp becoming a double
                // sharp, still within the letter's five values.
                harmonic[6] = TNoteName(harmonic[6] + 1);
                result[Major][side][count] = major;
                result[NaturalMinor][side][count] = minor;
                result[HarmonicMinor][side][count] = harmonic;
                result[MinorPentatonic][side][count] = pentatonicRow(minor, {0, 2, 3, 4, 6});
                result[MajorPentatonic][side][count] = pentatonicRow(major, {0, 1, 2, 4, 5});
            }
        }
        return result;
    }();
    return tables;
}

// The melodic minor shares the natural minor's rows, and each tonality without a case here reads
// the major ones, so the result is always a valid table index.
TTableFamily familyOf(TTonalityClass::Type tonality)
{
    switch (tonality) {
    case TTonalityClass::tonHarmonicMinor: return HarmonicMinor;
    case TTonalityClass::tonMelodicMinor: return NaturalMinor;
    case TTonalityClass::tonMinorPentatonic: return MinorPentatonic;
    case TTonalityClass::tonMajorPentatonic: return MajorPentatonic;
    default: return Major;
    }
}

// The count is not checked here. Callers either loop within 0 to 7 or test keySignature.isValid()
// beforehand.
const Row &tableRow(TTonalityClass::Type tonality, bool sharps, int count)
{
    return degreeTables()[familyOf(tonality)][sharps ? 1 : 0][count];
}

bool isDegree(int degree)
{
    return degree >= 1 && degree <= 7;
}

// The text arrives as a variable, so each literal must be marked with QT_TRANSLATE_NOOP in the
// same "TKey" context for the translation tools to find it.
QString translateKey(const char *text)
{
    return QCoreApplication::translate("TKey", text);
}

bool isMinorTonality(TTonalityClass::Type tonality)
{
    return tonality == TTonalityClass::tonHarmonicMinor
        || tonality == TTonalityClass::tonMelodicMinor
        || tonality == TTonalityClass::tonMinorPentatonic;
}

} // namespace

QString keyNameText(TNoteName tonic, TTonalityClass::Type tonality)
{
    const QString note = noteNameDisplayText(tonic);
    const TNamingPreferences preferences = TNamingPreferences::current();
    const bool minor = isMinorTonality(tonality);
    // The minor pentatonic is a minor tonality but keeps its own scale name; in German only its
    // tonic follows the minor rule.
    const bool plainMinor = minor && tonality != TTonalityClass::tonMinorPentatonic;
    // The melodic minor reads as a minor key; the catalogue may not be loaded.
    const QString word = plainMinor ? QCoreApplication::translate("TTonalityItem", "Minor")
                                    : TTonalityData::tonalityItem(tonality).displayName();
    // German: the tonic in lower case for a minor key, joined by a hyphen:
    // Es-Dur, fis-Moll, b-Moll, es-Moll-Pentatonik, D-Dorisch.
    if (preferences.germanLanguage) {
        if (tonality == TTonalityClass::tonMajor)
            return note + QLatin1String("-Dur");
        if (plainMinor)
            return note.toLower() + QLatin1String("-Moll");
        return (minor ? note.toLower() : note) + QLatin1Char('-') + word;
    }
    // French: the tonic first, all in lower case (si bémol majeur, fa dièse
    // mineur); another scale is named "of" its tonic (Dorien de ré).
    if (preferences.frenchLanguage) {
        if (tonality == TTonalityClass::tonMajor)
            return note + QLatin1String(" majeur");
        if (plainMinor)
            return note + QLatin1String(" mineur");
        return word + QLatin1String(" de ") + note;
    }
    return note + QLatin1Char(' ') + word;
}

TKey TKey::fromSignedAccidentals(int count, TTonalityClass::Type tonality)
{
    // Negative counts mean flats: -3 becomes three flats. Zero is stored on the sharp side.
    return TKey(tonality, qAbs(count), count >= 0);
}

TKey TKey::fromCode(int code)
{
    // Undoes code(): the low byte is the signed accidental count plus 7, so 4 means three flats, 7
    // none and 9 two sharps.
    const int low = code & 0xFF;
    const auto tonality = TTonalityClass::Type(code / 256);
    if (low < 7)
        return TKey(tonality, 7 - low, false);
    return TKey(tonality, low - 7, true);
}

TKey TKey::fromTonic(TTonalityClass::Type tonality, TNoteName tonic)
{
    if (tonality == TTonalityClass::tonMajor || tonality == TTonalityClass::tonHarmonicMinor) {
        // Names must match exactly, so F sharp major is found with six sharps and G flat major
        // with six flats. Zero accidentals are covered by the sharp pass, hence the flat pass
        // starts at 1. A tonic such as G sharp major, which has no row, ends in tonNone.
        for (int count = 0; count <= 7; ++count) {
            if (tableRow(tonality, true, count)[0] == tonic)
                return TKey(tonality, count, true);
        }
        for (int count = 1; count <= 7; ++count) {
            if (tableRow(tonality, false, count)[0] == tonic)
                return TKey(tonality, count, false);
        }
    }
    return TKey(TTonalityClass::tonNone, 0, true);
}

TKey TKey::randomKey()
{
    const auto tonality = randomBool() ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor;
    return fromSignedAccidentals(randomBetween(-7, 7), tonality);
}

int TKey::code() const
{
    // Adding 7 keeps the signature part within 0 to 14, so it never spills into the tonality's
    // multiples of 256.
    return keyTonality * 256 + keySignature.signedAccidentals() + 7;
}

bool TKey::isValid() const
{
    return keyTonality >= TTonalityClass::tonMajor
        && keyTonality <= TTonalityClass::KeyTonalityMax && keySignature.isValid();
}

// The signature stays and only the tonality changes, which moves the tonic: with three flats, E
// flat major becomes C minor. Tonalities other than major and harmonic minor come back unchanged.
TKey TKey::relativeKey() const
{
    TKey result(*this);
    if (keyTonality == TTonalityClass::tonMajor)
        result.keyTonality = TTonalityClass::tonHarmonicMinor;
    else if (keyTonality == TTonalityClass::tonHarmonicMinor)
        result.keyTonality = TTonalityClass::tonMajor;
    return result;
}

void TKey::setRandom(bool major, int maxAccidentals)
{
    // maxAccidentals must not exceed 7, the largest count that has table rows.
    const auto tonality = major ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor;
    *this = fromSignedAccidentals(randomBetween(-maxAccidentals, maxAccidentals), tonality);
}

int TKey::numSteps() const
{
    // The clamp keeps loops over the steps inside the seven slots of a row, whatever the tonality
    // data reports.
    return qBound(1, TTonalityData::numSteps(keyTonality), 7);
}

TKey::DegreeRow TKey::degreeTable() const
{
    // An invalid signature must not reach the table index, so it yields a row without notes.
    if (!keySignature.isValid()) {
        DegreeRow none;
        none.fill(TNoteNameClass::nnNone);
        return none;
    }
    return tableRow(keyTonality, keySignature.sharps, keySignature.accidentals);
}

TNoteName TKey::tonicNoteName() const
{
    return degreeNoteName(1);
}

TNoteName TKey::degreeNoteName(int degree) const
{
    if (!isDegree(degree) || !keySignature.isValid())
        return TNoteNameClass::nnNone;
    return tableRow(keyTonality, keySignature.sharps, keySignature.accidentals)[degree - 1];
}

TNoteName TKey::noteName(const TScaDeg &degree) const
{
    // The accidental is relative to the key's own note on that degree, not to the natural letter.
    return alterNoteName(degreeNoteName(degree.scaleDegree), degree.accidental);
}

QString TKey::tonicDisplayText() const
{
    return noteNameDisplayText(tonicNoteName());
}

QString TKey::name() const
{
    return keyNameText(tonicNoteName(), keyTonality);
}

int TKey::tonicPitchClass() const
{
    // Truncating remainder: a C-flat tonic gives -1.
    return noteMidiNumber(tonicNoteName(), 0) % Music::SemitonesPerOctave;
}

int TKey::semitonesFromC() const
{
    const int pitchClass = tonicPitchClass();
    // For these minor keys the result is the relative major's tonic, three semitones up: A minor
    // gives (9 + 3) % 12 = 0.
    if (keyTonality == TTonalityClass::tonHarmonicMinor
        || keyTonality == TTonalityClass::tonMelodicMinor)
        return (pitchClass + 3) % Music::SemitonesPerOctave;
    return pitchClass;
}

// Returns the first matching degree, counted from 1, or -1. Empty slots are skipped before the
// predicate runs, so predicates may assume a real note name.
template <typename Predicate>
int TKey::firstDegreeWhere(Predicate matches) const
{
    const DegreeRow row = degreeTable();
    const int steps = numSteps();
    for (int i = 0; i < steps; ++i) {
        if (isNoteName(row[i]) && matches(row[i]))
            return i + 1;
    }
    return -1;
}

int TKey::degreeOfNoteName(TNoteName name) const
{
    // The letter test below divides by 5, and a value that is no note name could pass for a letter
    // there.
    if (!isNoteName(name))
        return -1;
    return firstDegreeWhere([name](TNoteName note) { return note / 5 == name / 5; });
}

int TKey::degreeOfExactNoteName(TNoteName name) const
{
    // No guard is needed for a value that is no note name, since only real names in the row are
    // compared with it.
    return firstDegreeWhere([name](TNoteName note) { return note == name; });
}

int TKey::degreeOfPitchClass(int midi) const
{
    // Octave 5 keeps the row note's number positive, so that even C flat has a proper remainder.
    // The midi argument must not be negative for the same reason.
    return firstDegreeWhere([midi](TNoteName note) {
        return noteMidiNumber(note, 5) % Music::SemitonesPerOctave
            == midi % Music::SemitonesPerOctave;
    });
}

TNoteName TKey::noteOfLetter(TNoteName name) const
{
    // The key's own form of the letter: C becomes C sharp in D major. A letter the scale lacks
    // gives degree -1, which degreeNoteName turns into nnNone.
    return degreeNoteName(degreeOfNoteName(name));
}

// Has three kinds of result: (0, 0) for a value that is no note name, (-1, -1) for a letter the
// scale lacks, and otherwise the degree with its deviation from the key's note.
TScaDeg TKey::scaDegOfNoteName(TNoteName name) const
{
    if (!isNoteName(name))
        return TScaDeg(0, 0);
    const int degree = degreeOfNoteName(name);
    if (degree < 0)
        return TScaDeg(-1, -1);
    // In D major F natural is 17 against the key's F sharp, 18, giving degree 3 with accidental
    // -1. Larger deviations are cut to one: F double flat, 15 - 18 = -3, also gives -1.
    return TScaDeg(degree, qBound(-1, name - degreeNoteName(degree), 1));
}

TNoteName TKey::spellInKey(TNoteName name) const
{
    if (!isNoteName(name))
        return TNoteNameClass::nnNone;
    // Sound takes priority over spelling: D sharp in E flat major becomes E flat. Only when the
    // key lacks the pitch does the letter decide, and then the pitch changes, as F natural in D
    // major becomes F sharp.
    const int degree = degreeOfPitchClass(noteMidiNumber(name, 5));
    if (degree > 0)
        return degreeNoteName(degree);
    return noteOfLetter(name);
}

TIntervalNameClass::Type TKey::intervalFromTonic(const TScaDeg &degree) const
{
    const TNoteName tonic = tonicNoteName();
    const TNoteName note = noteName(degree);
    // Name numbers start over at C, so a note numbered below the tonic belongs to the next octave.
    // In D major C sharp is 3 and D is 7, so C sharp is placed in octave 6 and the interval
    // ascends.
    return TPitch::intervalBetween(TPitch(tonic, 5), TPitch(note, note < tonic ? 6 : 5));
}

bool TKey::sameDegreePitchClass(const TScaDeg &a, const TScaDeg &b) const
{
    return isEnharmonic(noteName(a), noteName(b));
}

TPitch TKey::pitchOfDegree(int midi, const TScaDeg &degree) const
{
    const TNoteName note = noteName(degree);
    if (!isNoteName(note))
        return TPitch();
    // The octave depends on the spelling as well as the pitch: a B sharp sounds like the C of the
    // octave numbered one higher.
    return TPitch(note, octaveForMidi(midi, note));
}

// Makes the pitch move the way the degrees do. Going from degree 3 to 7 in D major, a C sharp that
// falls below the starting F sharp is raised an octave. Equal degrees with equal accidentals get
// no correction, and at octaves 1 and 9 the note stays where it is.
TPitch TKey::pitchOfDegreeNear(const TPitch &start, const TScaDeg &from, const TScaDeg &to) const
{
    TPitch result = start.withNoteName(noteName(to));
    const bool lower = to.scaleDegree < from.scaleDegree
        || (to.scaleDegree == from.scaleDegree && to.accidental < from.accidental);
    const bool higher = to.scaleDegree > from.scaleDegree
        || (to.scaleDegree == from.scaleDegree && to.accidental > from.accidental);
    if (lower && !(result < start) && result.octave > 1)
        --result.octave;
    else if (higher && !(start < result) && result.octave < 9)
        ++result.octave;
    return result;
}

TNoteName TKey::moveNoteByDegrees(TNoteName name, int steps, bool down, int *octaves) const
{
    // The move happens on scale degrees, so the result is spelled by the key; octaves is handed on
    // to moveBy.
    TScaDeg degree = scaDegOfNoteName(name);
    if (!degree.isValid())
        return TNoteNameClass::nnNone;
    degree.moveBy(steps, down, octaves);
    return noteName(degree);
}

int TKey::accidentalsForDegreeNote(TNoteName name, int degree) const
{
    if (!isNoteName(name) || !isDegree(degree))
        return -1;
    // Searches the signature's current side and ignores its current count. For A as degree 5 in
    // major with sharps, the fifths run G, D, A, so the result is 2. Zero is a valid answer;
    // failure is -1.
    for (int count = 0; count <= 7; ++count) {
        if (tableRow(keyTonality, keySignature.sharps, count)[degree - 1] == name)
            return count;
    }
    return -1;
}

int TKey::accidentalsForTonic(TNoteName name) const
{
    return accidentalsForDegreeNote(name, 1);
}

int TKey::accidentalsForDegreeLetter(TNoteName name, int degree) const
{
    if (!isNoteName(name) || !isDegree(degree))
        return -1;
    const int steps = numSteps();
    // Only letters are compared, and the result is one more than the row's count: letter D as
    // degree 1 in major with sharps is found at count 2 and returns 3.
    for (int count = 0; count < steps; ++count) {
        const TNoteName note = tableRow(keyTonality, keySignature.sharps, count)[degree - 1];
        if (isNoteName(note) && note / 5 == name / 5)
            return count + 1;
    }
    return -1;
}

// Picks the signature that puts the given note on the given degree, which need not be the first,
// and returns the spelling it used. The two sides share a note on a degree only at zero
// accidentals, so the random side affects just that case.
TNoteName TKey::setTonic(TNoteName tonic, int degree)
{
    const TKeySignature previous = keySignature;
    const bool firstSide = randomBool();
    auto found = [&](TNoteName name, bool sharps) {
        // The side has to be set before the search, which reads it from the signature. Failed
        // attempts therefore leave it changed, and the saved signature is needed at the end.
        keySignature.sharps = sharps;
        const int count = accidentalsForDegreeNote(name, degree);
        if (count < 0)
            return false;
        keySignature.accidentals = count;
        return true;
    };
    if (found(tonic, firstSide) || found(tonic, !firstSide))
        return tonic;
    // G sharp, for example, is the tonic of no major row, while its equivalent A flat is found
    // with four flats.
    const TNoteName respelled = enharmonicSpelling(tonic);
    if (found(respelled, firstSide) || found(respelled, !firstSide))
        return respelled;
    // No row has the note: the key keeps the signature it had.
    keySignature = previous;
    return TNoteNameClass::nnNone;
}

TKey TKey::transposed(TIntervalNameClass::Type interval, TDirectionClass::Type direction,
                      int tonality) const
{
    const TPitch moved = pitchAtInterval(TPitch(tonicNoteName(), 5), interval, direction);
    TNoteName tonic = moved.noteName;
    // No row starts on a double accidental, so such a tonic is first respelled through its MIDI
    // number.
    if (isDoubleAccidental(tonic)) {
        int octave = 0;
        tonic = noteNameFromMidi(moved.midiNumber(), isDoubleSharp(tonic), octave);
    }
    TKey result(*this);
    // The tonality must be changed before setTonic, because it selects the rows that are searched.
    // If no row fits, the result keeps this key's signature.
    if (tonality != TTonalityClass::tonNone)
        result.keyTonality = TTonalityClass::Type(tonality);
    result.setTonic(tonic, 1);
    return result;
}

bool TKey::useSharps() const
{
    if (keySignature.accidentals > 0)
        return keySignature.sharps;
    // Without accidentals the signature gives no preference, so for major and major pentatonic two
    // calls on the same key may differ.
    if (keyTonality == TTonalityClass::tonMajor || keyTonality == TTonalityClass::tonMajorPentatonic)
        return randomBool();
    return true;
}

TIntTextList TKey::keySignatureChoices()
{
    TIntTextList choices(15);
    // The value of each entry is the signed count that fromSignedAccidentals accepts, running from
    // seven sharps down to seven flats.
    for (int count = 7; count >= -7; --count) {
        QString text;
        if (count > 1)
            text = translateKey(QT_TRANSLATE_NOOP("TKey", "%1 Sharps")).arg(count);
        else if (count == 1)
            text = translateKey(QT_TRANSLATE_NOOP("TKey", "1 Sharp"));
        else if (count == 0)
            text = translateKey(QT_TRANSLATE_NOOP("TKey", "None"));
        else if (count == -1)
            text = translateKey(QT_TRANSLATE_NOOP("TKey", "1 Flat"));
        else
            text = translateKey(QT_TRANSLATE_NOOP("TKey", "%1 Flats")).arg(-count);
        choices.append(TIntText(count, text));
    }
    return choices;
}

TIntTextList noteNameChoices()
{
    TIntTextList choices(21);
    for (int letter = 0; letter < 7; ++letter) {
        // Accidentals 1 to 3 are flat, natural and sharp; 0 and 4, the double ones, are left out.
        // D flat, for instance, is 1 * 5 + 1 = 6.
        for (int accidental = 1; accidental <= 3; ++accidental) {
            const auto name = TNoteName(letter * 5 + accidental);
            choices.append(TIntText(name, noteNameDisplayText(name)));
        }
    }
    return choices;
}

TIntTextList keyChoices()
{
    TIntTextList choices(60);
    const QString major = translateKey(QT_TRANSLATE_NOOP("TKey", "major"));
    const QString minor = translateKey(QT_TRANSLATE_NOOP("TKey", "minor"));
    const TNamingPreferences preferences = TNamingPreferences::current();
    const bool ownSystem = preferences.germanLanguage || preferences.frenchLanguage;
    auto appendKey = [&](const TKey &key, const QString &word) {
        // German and French names come complete from name(), giving one entry per key. Otherwise
        // each key appears twice under the same code, with and without a space before the word, so
        // the 30 keys make 60 entries.
        if (ownSystem) {
            choices.append(TIntText(key.code(), key.name()));
            return;
        }
        const QString tonic = key.tonicDisplayText();
        choices.append(TIntText(key.code(), tonic + word));
        choices.append(TIntText(key.code(), tonic + QLatin1Char(' ') + word));
    };
    for (int count = 0; count <= 7; ++count) {
        for (const bool sharps : {true, false}) {
            // Zero flats would repeat the key already added as zero sharps, with the same code.
            if (count == 0 && !sharps)
                continue;
            appendKey(TKey(TTonalityClass::tonMajor, count, sharps), major);
            appendKey(TKey(TTonalityClass::tonHarmonicMinor, count, sharps), minor);
        }
    }
    return choices;
}
