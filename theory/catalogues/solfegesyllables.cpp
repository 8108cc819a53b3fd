/*
 * Keeps the syllable texts of a drill and works out which note each one stands for. The texts
 * start as copies of one shared default table, the notes as empty cells. setKey and setDo both go
 * through placeDo, which fixes the note and octave of "do" and then has computeNotes fill the
 * cells. A change of doStyle switches the active texts at once, but the notes stay as they were
 * until "do" is placed again.
 */
#include "theory/catalogues/solfegesyllables.h"

#include "data/db/schemacache.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/pitch.h"
#include "theory/scadeg.h"

namespace {

// Taken from the class, so the tables here and the class's arrays share one shape: 2 sets of 7
// degrees in 3 forms, 42 texts.
constexpr int kSolfegeSets = TSolfegeSyllables::SetCount;
constexpr int kSolfegeDegrees = TSolfegeSyllables::DegreeCount;
constexpr int kSolfegeForms = TSolfegeSyllables::FormCount;
using SolfegeSyllableTable = QString[kSolfegeSets][kSolfegeDegrees][kSolfegeForms];

// Natural, raised and lowered syllables of degrees 1 to 7.
const char *const solfegeDefaultTexts[kSolfegeSets][kSolfegeDegrees][kSolfegeForms] = {
    {
        {"Do", "Do #", ""},
        {"Re", "Re #", "Ra b"},
        {"Mi", "", "Mi b"},
        {"Fa", "Fa #", ""},
        {"Sol", "Sol #", "Sol b"},
        {"La", "La #", "La b"},
        {"Si", "", "Si b"},
    },
    {
        {"do", "di", ""},
        {"re", "ri", "ra"},
        {"mi", "", "me"},
        {"fa", "fi", ""},
        {"sol", "si", "se"},
        {"la", "li", "le"},
        {"ti", "", "te"},
    },
};

// The interval above "do" of each degree in its natural, raised and
// lowered form; intNone where the form has no note.
constexpr TIntervalNameClass::Type solfegeDegreeIntervals[kSolfegeDegrees][kSolfegeForms] = {
    {TIntervalNameClass::intUnison, TIntervalNameClass::intAug1, TIntervalNameClass::intNone},
    {TIntervalNameClass::intMaj2, TIntervalNameClass::intAug2, TIntervalNameClass::intMin2},
    {TIntervalNameClass::intMaj3, TIntervalNameClass::intNone, TIntervalNameClass::intMin3},
    {TIntervalNameClass::intPer4, TIntervalNameClass::intAug4, TIntervalNameClass::intNone},
    {TIntervalNameClass::intPer5, TIntervalNameClass::intAug5, TIntervalNameClass::intDim5},
    {TIntervalNameClass::intMaj6, TIntervalNameClass::intAug6, TIntervalNameClass::intMin6},
    {TIntervalNameClass::intMaj7, TIntervalNameClass::intNone, TIntervalNameClass::intMin7},
};

// Indexed by Form, so the order must follow that enum.
constexpr int kSolfegeFormAccidentals[kSolfegeForms] = {0, 1, -1};
// The octave in which the notes are spelled; only their names are kept.
constexpr int kSolfegeSpellingOctave = 5;

// Converts the texts to QString a single time; objects that copy them afterwards share the string
// data until one is changed.
struct SolfegeDefaultSyllables
{
    SolfegeDefaultSyllables()
    {
        for (int set = 0; set < kSolfegeSets; ++set)
            for (int degree = 0; degree < kSolfegeDegrees; ++degree)
                for (int form = 0; form < kSolfegeForms; ++form)
                    texts[set][degree][form] =
                        QString::fromUtf8(solfegeDefaultTexts[set][degree][form]);
    }

    SolfegeSyllableTable texts;
};

// Built once, on the first use from any thread.
const SolfegeDefaultSyllables &solfegeDefaultSyllables()
{
    static const SolfegeDefaultSyllables syllables;
    return syllables;
}

} // namespace

// The notes have no initial value in the class, so each cell is set to "no note" here.
TSolfegeSyllables::TSolfegeSyllables()
{
    for (auto &degreeNotes : notes)
        for (TNoteName &note : degreeNotes)
            note = TNoteNameClass::nnNone;
    setDefaultSyllables();
}

// Overwrites both sets, whichever is active; the notes and the do style stay.
void TSolfegeSyllables::setDefaultSyllables()
{
    const SolfegeSyllableTable &texts = solfegeDefaultSyllables().texts;
    for (int set = 0; set < SetCount; ++set)
        for (int degree = 0; degree < DegreeCount; ++degree)
            for (int form = 0; form < FormCount; ++form)
                syllables[set][degree][form] = texts[set][degree][form];
}

// The comparison is exact, so a difference in case counts. Only the given set is looked at, and
// its index is not checked.
bool TSolfegeSyllables::sameSyllables(const TSolfegeSyllables &other, int set) const
{
    for (int degree = 0; degree < DegreeCount; ++degree)
        for (int form = 0; form < FormCount; ++form)
            if (syllables[set][degree][form] != other.syllables[set][degree][form])
                return false;
    return true;
}

// Degrees count from 1 but the array from 0: with the default texts, degree 5 raised reads cell
// [4][1], which is "Sol #" for fixed do and "si" for movable do.
QString TSolfegeSyllables::syllable(int degree, int form) const
{
    return syllables[syllableSet()][degree - 1][form];
}

// With "do" on C, C sharp is found as degree 1 raised and D flat as degree 2 lowered, although
// they sound the same.
QString TSolfegeSyllables::syllableForNote(TNoteName noteName) const
{
    for (int degree = 0; degree < DegreeCount; ++degree)
        for (int form = 0; form < FormCount; ++form)
            if (notes[degree][form] == noteName)
                return syllable(degree + 1, form);
    return QString();
}

// The degree matters only for DoOnDegree. For DoOnMajorTonic, C major and A minor both give C, the
// latter through its third degree. Under fixed do the candidate is not used.
void TSolfegeSyllables::setKey(const TKey &key, const TPitch &start, bool ascendingQuestion,
                               int octaveDrop, int extraOctaves, const TScaDeg &degree)
{
    TNoteName candidate = TNoteNameClass::nnC;
    if (doStyle == DoOnMajorTonic) {
        candidate = key.getKeyTonality() == TTonalityClass::tonMajor ? key.tonicNoteName()
                                                                      : key.degreeNoteName(3);
    } else if (doStyle == DoOnDegree) {
        candidate = key.noteName(degree);
    }
    placeDo(candidate, start, ascendingQuestion, octaveDrop, extraOctaves);
}

// No key is consulted here, so both movable styles take the note as given.
void TSolfegeSyllables::setDo(TNoteName note, const TPitch &start, bool ascendingQuestion,
                              int octaveDrop, int extraOctaves)
{
    placeDo(note, start, ascendingQuestion, octaveDrop, extraOctaves);
}

void TSolfegeSyllables::placeDo(TNoteName candidate, const TPitch &start, bool ascendingQuestion,
                                int octaveDrop, int extraOctaves)
{
    // Only a first value, which the steps below may lower. For a start in octave 5 whose note name
    // sorts before "do", it becomes 4, and a descending question with a drop of 1 makes it 3.
    doOctave = start.octave;
    // No extra octaves still means one octave.
    octaveCount = extraOctaves + 1;
    if (doStyle == FixedDo) {
        doNote = TNoteNameClass::nnC;
    } else if (doStyle == DoOnDegree || doStyle == DoOnMajorTonic) {
        doNote = candidate;
        // The lowest "do" lies at or below the start.
        if (start.noteName < candidate)
            --doOctave;
    }
    ascending = ascendingQuestion;
    if (!ascending)
        doOctave -= octaveDrop;
    // Must come last, since the notes are measured from the doNote set above.
    computeNotes();
}

void TSolfegeSyllables::computeNotes()
{
    for (int degree = 1; degree <= DegreeCount; ++degree)
        for (int form = 0; form < FormCount; ++form)
            computeNote(degree, degree, form);
}

// The two degrees are usually equal, as in computeNotes. When they differ, a cell takes over
// another degree's interval: 2, 5 and LoweredForm put the minor second above "do" into degree 5's
// lowered cell.
void TSolfegeSyllables::computeNote(int intervalDegree, int cellDegree, int form)
{
    const TIntervalNameClass::Type interval = solfegeDegreeIntervals[intervalDegree - 1][form];
    if (interval == TIntervalNameClass::intNone) {
        // Written explicitly, because the cell may hold a note from an earlier call.
        notes[cellDegree - 1][form] = TNoteNameClass::nnNone;
        return;
    }
    // With "do" on D, degree 3 natural is a major third up, F sharp.
    const TPitch doPitch(doNote, kSolfegeSpellingOctave);
    notes[cellDegree - 1][form] = pitchAtInterval(doPitch, interval, TDirectionClass::dirUp).noteName;
}

int TSolfegeSyllables::formAccidental(int form)
{
    return kSolfegeFormAccidentals[form];
}

// An answer of 0 is not kept, so the next call asks again. The first other answer serves all later
// calls, whatever database they pass.
int TSolfegeSyllables::syllableMaxLength(const QSqlDatabase &database)
{
    static int maxLength = 0;
    if (maxLength == 0)
        maxLength = schemaColumnLength(database, QStringLiteral("G_DRILL_SOLFEGE"),
                                       QStringLiteral("BASE1"));
    return maxLength;
}
