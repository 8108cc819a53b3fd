#include "theory/catalogues/scale.h"

#include "core/base/contenttranslation.h"
#include "core/base/numberhelpers.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "theory/key.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"

#include <QSet>
#include <QVector>


namespace {

// A seven-note scale whose key signatures a scale may be written under:
// its steps above its tonic and whether that is a minor key. The major and
// minor keys of the scale's own first note come first.
struct TScaleCollection
{
    QVector<int> steps;
    bool minor;
    bool ownKeyOnly;
};

const QVector<int> kMajorSteps{0, 2, 4, 5, 7, 9, 11};
const QVector<int> kNaturalMinorSteps{0, 2, 3, 5, 7, 8, 10};
const QVector<int> kHarmonicMinorSteps{0, 2, 3, 5, 7, 8, 11};
const QVector<int> kMelodicMinorSteps{0, 2, 3, 5, 7, 9, 11};
const TScaleCollection kCollections[] = {
    {kMajorSteps, false, true},         {kNaturalMinorSteps, true, true},
    {kHarmonicMinorSteps, true, true},  {kMelodicMinorSteps, true, true},
    {kMajorSteps, false, false},        {kHarmonicMinorSteps, true, false},
    {kMelodicMinorSteps, true, false},
};
// Tonics of a collection above the scale's first note, from the nearest
// key signature outwards.
constexpr int kTonicsByFifths[] = {0, 7, 5, 2, 10, 9, 3, 4, 8, 11, 1, 6};

// The key whose signature a scale is written under: the degree of that
// key on which the scale begins (0 for none), the key's tonic in semitones
// above the scale's first note, and whether the key is minor.
struct TSignatureSource
{
    int degree = 0;
    int tonicAbove = 0;
    bool minor = false;
};

int pitchClassAbove(int root, int midi)
{
    return ((midi - root) % Music::SemitonesPerOctave + Music::SemitonesPerOctave)
        % Music::SemitonesPerOctave;
}

bool holdsAll(const TScaleCollection &collection, int tonic, const QSet<int> &classes)
{
    for (int pitchClass : classes) {
        if (!collection.steps.contains(pitchClassAbove(tonic, pitchClass)))
            return false;
    }
    return true;
}

TSignatureSource signatureSourceOf(const QString &notesText)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, notesText, true);
    const int first = firstSoundingNote(notes);
    if (first < 0)
        return {};
    QSet<int> classes;
    for (const TMidiPlayNote &note : qAsConst(notes)) {
        if (note.isPitched())
            classes.insert(pitchClassAbove(notes.at(first).noteNum, note.noteNum));
    }
    for (const TScaleCollection &collection : kCollections) {
        for (int tonic : kTonicsByFifths) {
            if (collection.ownKeyOnly && tonic != 0)
                break;
            if (holdsAll(collection, tonic, classes))
                return {int(collection.steps.indexOf(pitchClassAbove(tonic, 0))) + 1, tonic,
                        collection.minor};
        }
    }
    return {};
}

// The signature of the source's key when the scale begins on the name; a
// scale without one takes the major key on the name. False when no key of
// up to seven sharps or flats has that tonic.
bool signatureOn(const TSignatureSource &source, TNoteName first, TKeySignature &signature)
{
    TNoteName tonic = first;
    if (source.degree > 1) {
        // The key's tonic lies that many letters below, at its pitch.
        const TNoteName letter = TNoteName(
            (first / 5 - (source.degree - 1) + Music::LettersPerOctave) % Music::LettersPerOctave * 5 + 2);
        const int semitones = pitchClassAbove(notePitchClass(letter),
                                              notePitchClass(first) + source.tonicAbove);
        // Up to a double accidental either way.
        tonic = alterNoteName(letter, semitones > Music::SemitonesPerOctave / 2
                                          ? semitones - Music::SemitonesPerOctave
                                          : semitones);
    }
    const auto tonality = source.minor ? TTonalityClass::tonHarmonicMinor : TTonalityClass::tonMajor;
    for (bool sharps : {true, false}) {
        const int count = TKey(tonality, 0, sharps).accidentalsForTonic(tonic);
        if (count >= 0) {
            signature = TKeySignature(count, sharps);
            return true;
        }
    }
    return false;
}

// A scale without a signature whose every step is a semitone (the
// chromatic scale) or a whole tone (the whole-tone scale).
enum class TEvenSteps { None, Semitones, WholeTones };

TEvenSteps evenStepsOf(const QString &notesText)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, notesText, true);
    QSet<int> steps;
    int previous = -1;
    for (const TMidiPlayNote &note : qAsConst(notes)) {
        if (!note.isPitched())
            continue;
        if (previous >= 0)
            steps.insert(note.noteNum - previous);
        previous = note.noteNum;
    }
    if (steps == QSet<int>{1})
        return TEvenSteps::Semitones;
    if (steps == QSet<int>{2})
        return TEvenSteps::WholeTones;
    return TEvenSteps::None;
}

// Spells the placed notes as teachers write them: every white key as its
// letter, every black key with a sharp on the way up and a flat on the
// way down; of a whole-tone scale's two names of a black key the one on
// the letter next to the note before, so that the one letter the scale
// skips falls where a plain name can. The start's pitch keeps its name.
void spellEvenScale(QList<TMidiPlayNote> &notes, TEvenSteps steps)
{
    const int first = firstSoundingNote(notes);
    if (first < 0 || steps == TEvenSteps::None)
        return;
    const TNoteName startName = notes.at(first).noteName;
    const int startClass = notePitchClass(startName);
    int previous = first;
    for (int i = first + 1; i < notes.size(); ++i) {
        TMidiPlayNote &note = notes[i];
        if (!note.isPitched())
            continue;
        const TMidiPlayNote &before = notes.at(previous);
        previous = i;
        if (pitchClassAbove(0, note.noteNum) == startClass)
            continue;
        const bool up = note.noteNum > before.noteNum;
        int octave = 0;
        TNoteName name = noteNameFromMidi(note.noteNum, up, octave);
        if (steps == TEvenSteps::WholeTones && noteNameAccidental(name) != 2) {
            const TNoteName other = noteNameFromMidi(note.noteNum, !up, octave);
            const TNoteName nextLetter = stepNoteLetter(
                naturalNoteName(before.noteName), up ? TDirectionClass::dirUp : TDirectionClass::dirDown);
            if (naturalNoteName(other) == nextLetter)
                name = other;
        }
        note.setPitch(name, octaveForMidi(note.noteNum, name));
    }
}

constexpr int kScaleNoteDuration = 4;
// The melodic minor comes down as the natural minor: from the seventh below
// its top note to its first note.
const char *const kMelodicMinorDescent = "GFEDC<BA";

} // namespace

TScale::TScale() = default;

QString TScale::check(const QSqlDatabase &database) const
{
    if (name.isEmpty())
        return tr("Each scale must have a name!");
    QList<TMidiPlayNote> notes;
    appendMusicString(notes, NOTES_MP, false);
    // An empty staff gives a bar's rest, which is no note either.
    if (firstSoundingNote(notes) < 0)
        return tr("The scale '%1' has no notes!").arg(name);
    if (!notesAscending(notes))
        return tr("Scales must be ascending only.  Please check this scale: %1").arg(name);
    const int maxLength = descriptionMaxLength(database);
    if (description.size() > maxLength)
        return tr("The scale '%1' description is too long - you have %2 characters too many.")
            .arg(name)
            .arg(description.size() - maxLength);
    return QString();
}

int TScale::nameMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, QStringLiteral("C_SCALE"), QStringLiteral("SCALE_NAME"));
}

int TScale::descriptionMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, QStringLiteral("C_SCALE"), QStringLiteral("SCALE_DESC"));
}

QString TScale::nameOfKind(int kind) const
{
    switch (kind) {
    case StoredName:
        return untranslatedName;
    case UserName:
        return userName;
    default:
        return name;
    }
}

void TScale::setNameOfKind(int kind, const QString &text)
{
    switch (kind) {
    case ShownName:
        name = text;
        break;
    case StoredName:
        untranslatedName = text;
        break;
    case UserName:
        userName = text;
        break;
    default:
        break;
    }
}

QString TScale::displayName() const
{
    return userName.isEmpty() ? name : userName;
}

void TScale::noteList(QList<TMidiPlayNote> &out, int direction) const
{
    if (SCALE_NUM == MelodicMinorNumber) {
        // Every direction but ascending goes up and comes down again.
        const bool descends = direction != Ascending;
        parseMusicString(out, descends ? NOTES_MP + QLatin1String(kMelodicMinorDescent) : NOTES_MP,
                         true);
    } else {
        parseMusicString(out, NOTES_MP, true);
        if (direction == Descending)
            reverseNotes(out);
        else if (direction == UpAndDown)
            appendReturnNotes(out);
    }
    setTimedNoteDurations(out, kScaleNoteDuration);
}

TScaDeg TScale::solfegeDegree() const
{
    return TScaDeg(SOLFEGE_BASE_DEGREE, 0);
}

bool TScale::hasOwnSignature() const
{
    return signatureSourceOf(NOTES_MP).degree > 0;
}

TKeySignature TScale::placeAt(QList<TMidiPlayNote> &out, int direction, const TPitch &start,
                              bool freeSpelling) const
{
    noteList(out, direction);
    const TSignatureSource source = signatureSourceOf(NOTES_MP);
    const TEvenSteps evenSteps = source.degree == 0 ? evenStepsOf(NOTES_MP) : TEvenSteps::None;
    const auto respell = [evenSteps](QList<TMidiPlayNote> &notes) {
        spellEvenScale(notes, evenSteps);
    };
    const TPitch first = freeSpelling ? easiestStartSpelling(out, start, respell) : start;
    // A scale with a signature of its own takes the first spelling that
    // finds one.
    QList<TPitch> spellings{first};
    for (bool sharps : {true, false}) {
        int octave = 0;
        const TNoteName name = noteNameFromMidi(start.midiNumber(), sharps, octave);
        spellings.append(TPitch(name, octaveForMidi(start.midiNumber(), name)));
    }
    TKeySignature signature = TKey::cMajor().keySignature;
    TPitch placed = first;
    for (const TPitch &spelling : qAsConst(spellings)) {
        if (signatureOn(source, spelling.noteName, signature)) {
            placed = spelling;
            break;
        }
        if (source.degree == 0)
            break;
    }
    transposeNotesToStart(out, placed);
    respell(out);
    return signature;
}

TKey TScale::solfegeKeyOn(TNoteName first) const
{
    const auto tonality = TTonalityClass::Type(TONALITY);
    for (bool sharps : {true, false}) {
        const int count = TKey(tonality, 0, sharps).accidentalsForTonic(first);
        if (count >= 0)
            return TKey(tonality, count, sharps);
    }
    return TKey::cMajor();
}

TKeySignature TScale::shownSignature(const TKeySignature &placed) const
{
    return hasOwnSignature() ? placed : TKey::cMajor().keySignature;
}

QString TScale::keyText() const
{
    return QString::number(SCALE_NUM);
}

QString TScale::tableName() const
{
    return QStringLiteral("C_SCALE");
}

void TScale::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("SCALE_NUM"), SCALE_NUM);
    if (keyOnly)
        return;
    const bool builtIn = isBuiltInNumber(SCALE_NUM);
    query.bindString(QStringLiteral("SCALE_NAME"),
                     builtIn ? storedFormOf(name, untranslatedName, ccScaleName) : name);
    query.bindString(QStringLiteral("SCALE_NAME_USER"), userName);
    query.bindString(QStringLiteral("NOTES_MP"), NOTES_MP);
    query.bindString(QStringLiteral("SCALE_DESC"),
                     builtIn ? storedFormOf(description, untranslatedDescription, ccScaleDesc)
                             : description);
    query.bindBool(QStringLiteral("EDITABLE"), EDITABLE);
    query.bindBool(QStringLiteral("ENHARMONIC_NOTE_ENTRY"), ENHARMONIC_NOTE_ENTRY);
    query.bindInt(QStringLiteral("SOLFEGE_BASE_DEGREE"), SOLFEGE_BASE_DEGREE);
    query.bindInt(QStringLiteral("TONALITY"), TONALITY);
}
