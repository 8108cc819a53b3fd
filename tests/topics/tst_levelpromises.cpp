/*
 * Draws 200 questions from each level listed in two tables, reads every question back from the
 * drill that made it, and counts how many hold what the level's row promises. kPromises is checked
 * against notes and chord numbers (PlayedQuestion), kSubjectPromises against "kind=value" texts.
 * In both, the level number divided by 100 gives the topic, which picks the fixture and the
 * reader; readers cast the drill unchecked, so a topic's key and its drill class must agree.
 * Fixtures are shared by the rows of a topic, so each row sets its level and seeds the random
 * numbers before drawing. A last test requires a row for every seeded level of these topics.
 */
#include "core/base/random.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/grouping.h"
#include "theory/timesigdata.h"
#include "drill/kit/rhythmquestiondrill.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcontext.h"
#include "theory/catalogues/modulation.h"
#include "theory/catalogues/rhythmstyledata.h"
#include "theory/catalogues/songform.h"
#include "theory/interval.h"
#include "theory/musicconstants.h"
#include "topics/cadence/vcaddrill.h"
#include "topics/form/vfordrill.h"
#include "topics/jazz/vjazchoprodrill.h"
#include "topics/jazz/vjazfordrill.h"
#include "topics/melody/vcousindrill.h"
#include "topics/melody/vcousinlevel.h"
#include "topics/modulation/vmoddrill.h"
#include "topics/pitch/vabspitdrill.h"
#include "topics/pitch/vnotrecdrill.h"
#include "topics/pitch/vpitcomdrill.h"
#include "topics/pitch/vpitimidrill.h"
#include "topics/pitch/vtundrill.h"
#include "topics/rhythm/vrhyeledicdrill.h"
#include "topics/rhythm/vrhyeledrill.h"
#include "topics/rhythm/vrhystydrill.h"
#include "topics/chords/vchocomdrill.h"
#include "topics/chords/vchocomlevel.h"
#include "topics/chords/vchoimidrill.h"
#include "topics/chords/vchorecdrill.h"
#include "topics/chords/vchoreclevel.h"
#include "topics/chords/vchosindrill.h"
#include "topics/chords/vcluchodrill.h"
#include "topics/harmony/choprodrill.h"
#include "topics/intervals/vintcomdrill.h"
#include "topics/intervals/vintcomlevel.h"
#include "topics/intervals/vintimidrill.h"
#include "topics/intervals/vintrecdrill.h"
#include "topics/intervals/vintsindrill.h"
#include "theory/catalogues/scale.h"
#include "topics/melody/vmelcomdrill.h"
#include "topics/melody/vscadrill.h"
#include "topics/melody/vscasindrill.h"
#include "topics/melody/vmeldicdrill.h"
#include "topics/melody/vsigsindrill.h"
#include "topics/pitch/vpitdicdrill.h"
#include "topics/rhythm/vmetrecdrill.h"
#include "topics/rhythm/vpultapdrill.h"
#include "topics/rhythm/vrhycomdrill.h"
#include "topics/rhythm/vrhydicdrill.h"
#include "topics/rhythm/vrhyimidrill.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <map>
#include <memory>
#include <vector>

namespace {

// With 200 questions one question is half a percent. A share of 4 percent is reached by 8
// questions, one of 50 percent by 100.
constexpr int kQuestionsPerLevel = 200;
// The shares a teacher reads a level's name and description by: what it
// names comes in at least half of its questions, what it promises of every
// question in nine of ten.
constexpr int kNamed = 50;
// This leaves a tenth of the questions free. A rule that no question may break is written
// differently: as largestInterval, or as a SubjectPromise with a share of 100.
constexpr int kEvery = 90;
// A value the name does not promise but that comes, however rarely: in 3/4
// the dotted crotchet of a level about altered bars.
constexpr int kOccurs = 4;
// A harmony question that found no progression, rare, is drawn again.
const QLatin1String kNoProgression(
    "TChoProDrill.generateQuestion: Unable to generate progression");

using TS = TTimeSigClass;

// What a question played: its metre and its notes and rests in order, or
// the numbers of its chords in order.
struct PlayedQuestion
{
    // Stays tsNone for a question without a metre. Value promises name real metres, so such a
    // question is never counted for them.
    TTimeSigClass::Type timeSig = TTimeSigClass::tsNone;
    QList<TMidiPlayNote> notes;
    // A slot without a chord is kept as 0. No run in the table contains 0, and the entry stops the
    // chords on either side of it from passing as neighbours.
    QList<int> chords;
    // Played as a melody, not on a drum (which sounds no rest).
    bool melodic = true;
};

// Serves the four topics 213, 219, 248 and 249, so the drill of each of them has to derive from
// TChoProDrill. Only the chord numbers are filled; notes and metre keep their defaults.
PlayedQuestion progression(const TDrill &drill)
{
    PlayedQuestion question;
    for (const THar_ChordSlot *slot : static_cast<const TChoProDrill &>(drill).chords)
        question.chords.append(slot->chord ? slot->chord->chordNum : 0);
    return question;
}

using QuestionReader = std::function<PlayedQuestion(const TDrill &)>;

// Makes a reader from two member pointers, so a drill that keeps its notes and metre as plain
// members needs no function of its own. Both pointers must belong to the same class, or Drill
// cannot be deduced; for inherited members that is the class that declares them. A drill that
// keeps either elsewhere gets its own lambda, as topic 246 does.
template <class Drill>
QuestionReader reader(QList<TMidiPlayNote> Drill::*notes, TTimeSigClass::Type Drill::*timeSig)
{
    // The member pointers are captured by value, because the returned function outlives this call.
    return [notes, timeSig](const TDrill &drill) {
        const auto &made = static_cast<const Drill &>(drill);
        // The fields are set in the order they are declared: metre, notes, chords. melodic is left
        // out and so starts as true.
        PlayedQuestion question{made.*timeSig, made.*notes, {}};
        // The branch has to be decided at compile time: drills outside this base need not have a
        // member called melodic, and an ordinary if would not compile for them.
        if constexpr (std::is_base_of_v<TRhythmQuestionDrill, Drill>)
            question.melodic = made.melodic;
        return question;
    };
}

// The question in hand of each topic the table covers.
const std::map<int, QuestionReader> &questionReaders()
{
    // Built on the first call and shared from then on. A topic listed here is also one whose
    // seeded levels everyLevelOfTheTopicsHasAPromise checks, so adding a topic calls for rows for
    // all its levels.
    static const std::map<int, QuestionReader> readers{
        {221, reader(&TVRhyDicDrill::questionNotes, &TVRhyDicDrill::timeSig)},
        {222, reader(&TVRhyImiDrill::questionNotes, &TVRhyImiDrill::timeSig)},
        {223, reader(&TVMetRecDrill::questionNotes, &TVMetRecDrill::timeSig)},
        {243, reader(&TVPulTapDrill::questionNotes, &TVPulTapDrill::timeSig)},
        {213, &progression},
        {249, &progression},
        {219, &progression},
        {248, &progression},
        {246,
         [](const TDrill &drill) {
             // The metre sits in the drill's generator, which the two-pointer reader cannot reach.
             // Only firstNotes are read, so a promise for this topic speaks of those notes alone.
             const auto &made = static_cast<const TVRhyComDrill &>(drill);
             return PlayedQuestion{made.generator.timeSig, made.firstNotes, {}};
         }},
        {234, reader(&TVMelDicDrill::notes, &TVMelDicDrill::timeSignature)},
        {244, reader(&TVPitDicDrill::questionNotes, &TVPitDicDrill::timeSig)},
        {245, reader(&TVSigSinDrill::melodyNotes, &TVSigSinDrill::timeSig)},
        {247,
         [](const TDrill &drill) {
             // No metre is passed on, so rows of this topic can promise a largest interval, which
             // needs none, but no note values by metre and no syncopation.
             return PlayedQuestion{TS::tsNone, static_cast<const TVMelComDrill &>(drill).notes, {}};
         }},
    };
    return readers;
}

// A note value the level's name promises, and the share of its questions
// in each of the metres that must hold it.
struct ValuePromise
{
    // Compared by written value, dots and rest flag. A duration of 0 stands for any length and
    // leaves only the rest flag to compare.
    TDuration value;
    // Each metre has its own count and must reach the share by itself. A metre listed here but
    // never asked fails, so the list also states that the level uses all of them.
    QList<TTimeSigClass::Type> metres;
    int percent;
    // Counted over the questions played as a melody only.
    bool inMelodies = false;
};

// Chords a level is named after: a stated share of the questions holds
// one of the runs of chord numbers (a chord, or a cadence in order) and,
// where named, one of the runs alongside in the same question.
struct ChordPromise
{
    // Used only in the message of a failed promise.
    const char *name;
    // The outer list holds alternatives, each inner list chords that follow one another directly.
    // {{3, 13}, {3, 30}} is met by 3 followed at once by 13 or by 30.
    QList<QList<int>> runs;
    int percent;
    // A second condition on the same question, at any place in it: 24905 asks for one of the
    // chords 2, 11 or 14 and also for 3 followed by 13 or 30. Left empty it asks nothing more.
    QList<QList<int>> alongside = {};
};

// What a level's name and description promise; a share of 0 promises
// nothing of that kind.
struct LevelPromise
{
    // The first three digits are the topic: 22101 belongs to 221 and is read by that topic's
    // reader.
    int level;
    QList<ValuePromise> values;
    QList<ChordPromise> chords;
    // Left at 0, this also keeps holdsSyncopation from running, which looks up the question's
    // metre and so makes no sense for a chord progression.
    int syncopationPercent = 0;
    int tupletPercent = 0;
    // Semitones no two neighbouring pitches lie apart beyond, in every
    // question; -1 for none.
    int largestInterval = -1;
};

// The first argument is the note value as a fraction of a semibreve, 4 for a crotchet; the second
// counts the dots, and the third marks a rest. holdsValue compares exactly these three.
const TDuration semibreve(1);
const TDuration minim(2);
const TDuration crotchet(4);
const TDuration quaver(8);
const TDuration semiquaver(16);
const TDuration dottedMinim(2, 1);
const TDuration dottedCrotchet(4, 1);
const TDuration minimRest(2, 0, true);
const TDuration crotchetRest(4, 0, true);
// Any rest.
const TDuration anyRest(0, 0, true);
// Naming this list in a promise demands that 2/4, 3/4 and 4/4 are all asked and that each reaches
// the share. A level that never asks one of them has to name its metres one by one.
const QList<TTimeSigClass::Type> simple{TS::ts24, TS::ts34, TS::ts44};
const QList<TTimeSigClass::Type> compound{TS::ts68, TS::ts98, TS::ts128};
// A minim rest fills a bar of 2/4, and a bar of rests is never asked.
const QList<TTimeSigClass::Type> holdMinimRests{TS::ts34, TS::ts44};

// The chromatic chords by kind, by their numbers: the Neapolitan sixths,
// the augmented sixths (Italian, French, German in minor, then in major),
// the leading-note sevenths (half-diminished, then diminished in major and
// in minor) and the chords borrowed from the minor in a major key.
const QList<QList<int>> neapolitan{{58}, {61}};
const QList<QList<int>> augmentedSixths{{63}, {64}, {65}, {66}, {67}, {68}};
const QList<QList<int>> halfDiminishedSevenths{{34}, {35}, {36}};
const QList<QList<int>> diminishedSevenths{{96}, {97}, {98}, {100}, {101}, {102}, {103}};
// Joined from the two lists above and so placed below them: constants at this level are
// initialised in the order they are written, and one used earlier would still be empty. The same
// holds for the other lists built from lists.
const QList<QList<int>> leadingNoteSevenths = halfDiminishedSevenths + diminishedSevenths;
const QList<QList<int>> borrowed{{73}, {74}, {76}, {77}, {79}, {80}, {82}, {83},
                                 {85}, {86}, {88}, {89}, {90}, {92}, {93}, {94}};
// The tonic, dominant and subtonic of a minor key.
const QList<QList<int>> inMinor{{38}, {39}, {41}, {44}};
// A chord moving on to the dominant, or to the six-four before it.
QList<QList<int>> beforeTheDominant(const QList<QList<int>> &chords)
{
    // The result pairs every chord with every follower: the two Neapolitan chords give eight runs,
    // {58, 3}, {58, 13}, {58, 14}, {58, 30} and the same four for 61. Only the first number of an
    // inner list is used, so the argument must hold single chords and no empty list.
    QList<QList<int>> runs;
    for (const QList<int> &chord : chords) {
        // By the numbering given in the table below these are Ic, V, Vb and V7. The inversions of
        // V7, 31 to 33, are not among them.
        for (int dominant : {3, 13, 14, 30})
            runs.append({chord.first(), dominant});
    }
    return runs;
}
// A chord of one of the kinds a mixed level names comes in one question
// in ten at least.
constexpr int kMixed = 10;
// A level "in major and minor" asks a minor key in a quarter of its
// questions at least.
constexpr int kMinorKeys = 25;

// One row per level of the rhythm, melody and chord-progression topics of
// the default syllabus.
const QList<LevelPromise> kPromises{
    // Rhythmic dictation.
    // A semibreve fills a bar of its own: it comes "in some of them".
    {22101,
     {{semibreve, {TS::ts44}, 25}, {minim, {TS::ts44}, kNamed}, {crotchet, {TS::ts44}, kNamed}},
     {}},
    {22102, {{quaver, simple, kNamed}}, {}},
    {22103, {{crotchetRest, simple, kNamed}, {minimRest, holdMinimRests, kNamed}}, {}},
    {22104,
     {{dottedCrotchet, {TS::ts68}, kNamed}, {crotchet, {TS::ts68}, kNamed},
      {quaver, {TS::ts68}, kNamed}},
     {}},
    {22105, {{dottedCrotchet, simple, kNamed}}, {}},
    {22106, {{semiquaver, simple, kNamed}}, {}},
    {22107,
     {{semiquaver, {TS::ts68, TS::ts98}, kNamed},
      {anyRest, {TS::ts68, TS::ts98}, kNamed, true}},
     {}},
    {22108, {}, {}, kNamed},
    {22109, {}, {}, 0, kNamed},
    {22110, {{dottedCrotchet, simple, kNamed}, {anyRest, simple, kNamed}}, {}},
    // Rhythm imitation.
    {22201, {{minim, {TS::ts44}, kNamed}, {crotchet, {TS::ts44}, kNamed}}, {}},
    {22202, {{dottedCrotchet, simple, kNamed}}, {}},
    {22203,
     {{dottedCrotchet, {TS::ts68}, kNamed}, {crotchet, {TS::ts68}, kNamed},
      {quaver, {TS::ts68}, kNamed}},
     {}},
    {22204, {{quaver, simple, kNamed}}, {}},
    {22205, {{semiquaver, simple, kNamed}}, {}},
    {22206, {}, {}, kNamed},
    {22207, {}, {}, 0, kNamed},
    {22208, {{anyRest, simple, kNamed}}, {}},
    // Metre recognition: the metres are the answers, drawn in turn; a held
    // minim is no cue to the metre.
    {22301, {{minim, {TS::ts24, TS::ts34}, 25}}, {}},
    {22302, {{minim, simple, 25}}, {}},
    {22303, {{minim, {TS::ts34}, 25}, {dottedCrotchet, {TS::ts68}, kNamed}}, {}},
    {22304, {{minim, simple, 25}, {dottedCrotchet, compound, kNamed}}, {}},
    {22305, {{minim, simple, 25}}, {}},
    {22306, {{minim, {TS::ts24}, 25}, {dottedCrotchet, {TS::ts68}, kNamed}}, {}},
    // Pulse tapping: the beat named sounds.
    {24301, {{crotchet, {TS::ts44}, kNamed}}, {}},
    {24302, {{minim, simple, 25}}, {}},
    {24303, {{dottedCrotchet, {TS::ts68}, kNamed}}, {}},
    {24304, {{dottedCrotchet, {TS::ts98, TS::ts128}, kNamed}}, {}},
    {24305, {{semiquaver, simple, 25}}, {}},
    {24306, {}, {}, kNamed},
    {24307, {{minim, simple, 25}, {dottedCrotchet, compound, kNamed}}, {}},
    // Rhythm comparison.
    // Minims "in some of them".
    {24601,
     {{quaver, {TS::ts44}, kNamed}, {minim, {TS::ts44}, 25}, {crotchet, {TS::ts44}, kNamed}},
     {}},
    {24602, {{dottedCrotchet, simple, kNamed}}, {}},
    {24603, {{dottedCrotchet, {TS::ts34, TS::ts44, TS::ts68}, kOccurs}}, {}},
    {24604, {{dottedCrotchet, simple, kOccurs}}, {}},
    {24605, {{dottedCrotchet, {TS::ts34, TS::ts44}, kOccurs}}, {}},
    {24606, {{dottedMinim, {TS::ts68}, 10}}, {}},
    {24607, {{dottedCrotchet, simple, kOccurs}}, {}},
    // Chord progressions (chords by number: 1 I, 2 Ib, 3 Ic, 4 ii, 5 iib,
    // 10 IV, 11 IVb, 13 V, 14 Vb, 16 vi, 20 viib, 30 V7, 31-33 V7b-d).
    {21301, {}, {{"I", {{1}}, kEvery}, {"IV", {{10}}, kEvery}, {"V", {{13}}, kEvery}}},
    {21302, {}, {{"I", {{1}}, kEvery}, {"IV", {{10}}, kEvery}, {"V", {{13}}, kEvery}}},
    {21303, {}, {{"II or VI", {{4}, {5}, {16}}, 90}, {"II", {{4}, {5}}, 30}, {"VI", {{16}}, 40}}},
    {21305, {}, {{"a first inversion", {{2}, {11}, {14}}, kNamed}}},
    {21304,
     {},
     {{"the cadential six-four", {{3, 13}, {3, 30}}, kNamed}, {"V7", {{30}}, kNamed}}},
    {21306,
     {},
     {{"an inversion of V7", {{31}, {32}, {33}}, kNamed},
      {"the interrupted cadence", {{13, 16}, {30, 16}}, kEvery}}},
    {21307, {}, {}},
    {21308, {}, {}},
    // Advanced chord progressions: every question holds the chromatic
    // chords the level is named after.
    {21901,
     {},
     {{"a borrowed chord", borrowed, kEvery}, {"iv", {{79}, {80}}, kMixed},
      {"iib", {{77}}, kMixed}, {"bVI", {{82}}, kMixed}}},
    {21903,
     {},
     {{"a leading-note seventh", leadingNoteSevenths, kEvery},
      {"a half-diminished seventh", halfDiminishedSevenths, kMixed},
      {"a diminished seventh", diminishedSevenths, kMixed}, {"a minor key", inMinor, kMinorKeys}}},
    {21904,
     {},
     {{"the Neapolitan", neapolitan, kEvery},
      {"the Neapolitan to the dominant", beforeTheDominant(neapolitan), kEvery},
      {"a minor key", inMinor, kMinorKeys}}},
    {21905,
     {},
     {{"an augmented sixth", augmentedSixths, kEvery},
      {"an augmented sixth to the dominant", beforeTheDominant(augmentedSixths), kEvery},
      {"an Italian sixth", {{63}, {66}}, kMixed}, {"a French sixth", {{64}, {67}}, kMixed},
      {"a German sixth", {{65}, {68}}, kMixed}, {"a minor key", inMinor, kMinorKeys}}},
    {21902,
     {},
     {{"a chromatic chord", borrowed + leadingNoteSevenths + neapolitan + augmentedSixths, kEvery},
      {"a borrowed chord", borrowed, kMixed}, {"a leading-note seventh", leadingNoteSevenths, kMixed},
      {"the Neapolitan", neapolitan, kMixed}, {"an augmented sixth", augmentedSixths, kMixed}}},
    // Advanced part dictation.
    {24801, {}, {{"a borrowed chord", borrowed, kEvery}}},
    {24803,
     {},
     {{"a diminished seventh", diminishedSevenths, kNamed}, {"the Neapolitan", neapolitan, kNamed},
      {"a minor key", inMinor, kMinorKeys}}},
    {24802,
     {},
     {{"a borrowed chord", borrowed, kMixed}, {"a leading-note seventh", leadingNoteSevenths, kMixed},
      {"the Neapolitan", neapolitan, kMixed}}},
    {24804,
     {},
     {{"a borrowed chord", borrowed, kMixed}, {"a leading-note seventh", leadingNoteSevenths, kMixed},
      {"the Neapolitan", neapolitan, kMixed}, {"an augmented sixth", augmentedSixths, kNamed}}},
    // Part dictation.
    {24904, {}, {{"I", {{1}}, kEvery}, {"IV", {{10}}, kEvery}, {"V", {{13}}, kEvery}}},
    {24901, {}, {{"I", {{1}}, kEvery}, {"IV", {{10}}, kEvery}, {"V", {{13}}, kEvery}}},
    {24902, {}, {{"II or VI", {{4}, {5}, {16}}, 90}, {"II", {{4}, {5}}, 30}, {"VI", {{16}}, 40}}},
    {24905,
     {},
     {{"a first inversion", {{2}, {11}, {14}}, kNamed},
      {"the cadential six-four", {{3, 13}, {3, 30}}, kNamed},
      {"a first inversion with the cadential six-four", {{2}, {11}, {14}}, kNamed,
       {{3, 13}, {3, 30}}}}},
    {24906, {}, {}},
    {24903, {}, {}},
    // Melodic dictation: "by step" is a whole tone at most.
    {23401, {}, {}, 0, 0, 2},
    {23404, {}, {}, 0, 0, 2},
    {23402, {}, {}, 0, 0, 7},
    {23405, {}, {}, 0, 0, 7},
    {23406, {}, {}, 0, 0, 4},
    {23403, {}, {}, 0, 0, 7},
    {23407, {}, {}, 0, 0, 7},
    {23408, {}, {}, 0, 0, 7},
    {23409, {}, {}, 0, 0, 12},
    // Pitch dictation.
    {24401, {}, {}, 0, 0, 4},
    {24402, {}, {}, 0, 0, 7},
    {24405, {}, {}, 0, 0, 7},
    {24406, {}, {}, 0, 0, 7},
    {24403, {}, {}, 0, 0, 7},
    {24407, {}, {}, 0, 0, 7},
    {24404, {}, {}, 0, 0, 12},
    {24408, {}, {}, 0, 0, 12},
    // Sight singing.
    {24501, {}, {}, 0, 0, 4},
    {24502, {}, {}, 0, 0, 7},
    {24505, {}, {}, 0, 0, 2},
    {24506, {}, {}, 0, 0, 7},
    {24503, {}, {}, 0, 0, 7},
    {24507, {}, {}, 0, 0, 7},
    {24508, {}, {}, 0, 0, 7},
    {24504, {}, {}, 0, 0, 12},
    // Melody comparison: the first melody.
    {24701, {}, {}, 0, 0, 4},
    {24704, {}, {}, 0, 0, 7},
    {24702, {}, {}, 0, 0, 7},
    {24705, {}, {}, 0, 0, 7},
    {24706, {}, {}, 0, 0, 7},
    {24703, {}, {}, 0, 0, 7},
    {24707, {}, {}, 0, 0, 7},
};

// The one place where this half of the file decides what counts as a sounding note. Rests fail it.
bool sounds(const TMidiPlayNote &note)
{
    return note.isPitched();
}

// All three tuplet fields have to be set; a base alone, or a ratio with a zero side, is read as an
// ordinary note.
bool inTuplet(const TMidiPlayNote &note)
{
    return note.tupletBase != -1 && note.tupletLeft != 0 && note.tupletRight != 0;
}

// One matching note is enough. Ties are not joined here, so two tied crotchets count as crotchets
// and not as a minim.
bool holdsValue(const PlayedQuestion &question, const TDuration &value)
{
    return std::any_of(question.notes.begin(), question.notes.end(), [&](const TMidiPlayNote &note) {
        // Any rest will do, whatever its length or dots, and a rest inside a tuplet counts too.
        if (value.duration == 0)
            return !note.callBack && note.rest == value.rest;
        // A note inside a tuplet is passed over, since it does not last its written value: the
        // quavers of a triplet must not fulfil a promise of plain quavers.
        return !note.callBack && !inTuplet(note) && note.duration == value.duration
               && note.dotted == value.dotted && note.rest == value.rest;
    });
}

// Looks for each run as neighbouring entries, starting at every position. In the chords 1, 10, 3,
// 13, 1 the run {3, 13} is found at position 2, while {10, 13} is not found, as 3 stands between
// them. An empty list of runs gives false, but an empty run inside it would match anything.
bool holdsRun(const PlayedQuestion &question, const QList<QList<int>> &runs)
{
    for (const QList<int> &run : runs) {
        // The bound keeps the whole run within the progression; one that is shorter than the run
        // is not searched at all.
        for (int start = 0; start + run.size() <= question.chords.size(); ++start) {
            if (question.chords.mid(start, run.size()) == run)
                return true;
        }
    }
    return false;
}

// Needs a sounding note in the tuplet, so a tuplet of rests alone does not count.
bool holdsTuplet(const PlayedQuestion &question)
{
    return std::any_of(question.notes.begin(), question.notes.end(),
                       [](const TMidiPlayNote &note) { return sounds(note) && inTuplet(note); });
}

// How strong a place of the bar is: the bar's start, a group's start, then
// the beat and each of its halves down to the demisemiquaver.
int metricWeight(int tick, const TTimeSigItem &metre, const QList<int> &groupStarts)
{
    // Only the order of these weights matters: bar above group, group above beat, and one less for
    // each halving of the beat. The gaps are wide enough that no two steps meet.
    constexpr int kBar = 100;
    constexpr int kGroup = 50;
    constexpr int kBeat = 40;
    // The smallest unit looked at, in ticks. A beat of 256 ticks is tried as 256, 128, 64 and 32,
    // giving 40, 39, 38 and 37; tick 96 divides only by 32 and gets 37, and tick 100 gets 0.
    constexpr int kShortest = 32;
    // Bars are counted from tick 0 of the question, so the first note is taken to stand at the
    // start of a bar.
    const int inBar = tick % metre.barTicks;
    // Tested first, because a bar's start also divides by the beat and would otherwise be weighed
    // as an ordinary beat. The group test stands before the loop for the same reason.
    if (inBar == 0)
        return kBar;
    if (groupStarts.contains(inBar))
        return kGroup;
    int weight = kBeat;
    // Goes from the longest unit to the shortest, so that a place gets the highest weight it
    // qualifies for.
    for (int unit = metre.beatTicks; unit >= kShortest; unit /= 2, --weight) {
        if (inBar % unit == 0)
            return weight;
    }
    return 0;
}

// A sounding note, tied notes taken as one, that begins on a weaker place
// of the bar than one it is held over.
bool holdsSyncopation(const PlayedQuestion &question)
{
    // Follows the question tick by tick and compares the weight of the place where a note begins
    // with that of the places it is held over. The metre supplies the bar, the beat and the
    // grouping, so the question must have a real one.
    const TTimeSigItem &metre = TTimeSigData::timeSigItem(question.timeSig);
    QList<int> groups;
    parseGrouping(groups, metre.defaultGrouping(), metre.beats);
    QList<int> groupStarts;
    int sum = 0;
    // Running sums of the groups, in ticks: groups of 2 and 2 beats of 256 ticks give 512 and
    // 1024. Each sum is the start of the next group. When the groups fill the bar the last one
    // equals the bar's length, which a place inside the bar never reaches.
    for (int group : groups)
        groupStarts.append((sum += group) * metre.beatTicks);
    int tick = 0;
    // Where the current chain of tied notes began, or -1 when no tie is open.
    int held = -1;
    for (const TMidiPlayNote &note : question.notes) {
        // Skipped before the tick moves on, so these entries take no time here.
        if (note.callBack)
            continue;
        const int start = tick;
        // Moves on for rests and tuplets as well, although they are not examined, so that the
        // notes after them keep their true places.
        tick += note.ticks();
        // A rest or a tuplet closes an open tie, and the next plain note starts a chain of its
        // own.
        if (!sounds(note) || inTuplet(note)) {
            held = -1;
            continue;
        }
        // A note reached by a tie is weighed from the start of its chain: a quaver tied over a bar
        // line is judged by where the quaver began, not by the bar line where the second note
        // stands.
        const int from = held >= 0 ? held : start;
        held = note.tied ? from : -1;
        const int weight = metricWeight(from, metre, groupStarts);
        // Leaves out the note's own start and its end, so a note that stops just as a strong beat
        // comes is not syncopated. With beats of 256 ticks a crotchet from 128 to 384 starts at
        // weight 39 and passes 256, a beat, at 40 or more, which counts. A crotchet from 256 to
        // 512 passes nothing stronger than its start.
        for (int place = from + 1; place < tick; ++place) {
            // Strictly stronger: a note held from one beat over another of equal weight is no
            // syncopation.
            if (metricWeight(place, metre, groupStarts) > weight)
                return true;
        }
    }
    return false;
}

// The widest step between neighbouring pitches, in semitones.
int widestStep(const PlayedQuestion &question)
{
    // Measures neighbours in the order they are played, upwards and downwards alike: 60, 62, 59
    // moves by 2 and then 3 and gives 3. With fewer than two pitched notes the result is 0, which
    // keeps any promise.
    int widest = 0;
    int previous = -1;
    for (const TMidiPlayNote &note : question.notes) {
        // Rests are left out without clearing the previous pitch, so a leap across a rest is
        // measured too.
        if (!sounds(note))
            continue;
        const int midi = note.pitch().midiNumber();
        if (previous >= 0)
            widest = qMax(widest, qAbs(midi - previous));
        previous = midi;
    }
    return widest;
}

// Counts of questions: those asked in a metre and those holding an item.
struct Tally
{
    // Only questions the promise applies to are added, for instance those in one metre; the share
    // is taken of these, not of all 200.
    int asked = 0;
    int holding = 0;

    // Returns an empty string for a kept promise and the message for a broken one. Callers append
    // every result and strip the empty ones at the end.
    QString failure(const QString &item, int percent) const
    {
        // Compares products so that nothing is rounded: for 50 percent of 181 questions, 90 fail
        // with 9000 against 9050 and 91 pass with 9100. The second condition makes an item that
        // was never asked fail, as 0 of 0 would otherwise satisfy any share.
        if (holding * 100 >= percent * asked && asked > 0)
            return QString();
        return QStringLiteral("%1 in %2 of %3 questions, not %4 %").arg(item).arg(holding).arg(
            asked).arg(percent);
    }
};

// What a question asks, as kind and value ("semitones=4",
// "direction=down"): the things a level names, read from the question the
// drill made.
using SubjectReader = std::function<QStringList(const TDrill &)>;

// Joins the two at the first equals sign, where SubjectPromise::keptBy splits them again, so a
// kind must not contain one. Values are compared as exact text, with case and spaces.
QString subject(const char *kind, const QString &value)
{
    return QLatin1String(kind) + QLatin1Char('=') + value;
}

QString subject(const char *kind, int value)
{
    return subject(kind, QString::number(value));
}

// Two notes sounding together have no direction, so the harmonic flag wins and descending is then
// ignored.
QString directionSubject(bool harmonic, bool descending)
{
    return subject("direction", harmonic     ? QStringLiteral("together")
                                : descending ? QStringLiteral("down")
                                             : QStringLiteral("up"));
}

// An interval by its size, so that the tritone is one whether it is
// written as a fourth or a fifth.
QString intervalSubject(TIntervalNameClass::Type interval)
{
    // Gives the size and loses the spelling, so a promise about "semitones" cannot tell two names
    // of the same size apart.
    return subject("semitones", intervalSemitones(interval));
}

// Tells a harmonic question from a melodic one by its notes: a first pitched note of duration 0
// takes no time of its own and so sounds with the next. Leading rests are passed over, and notes
// without a pitched one among them give false.
bool firstNoteHeldWithNext(const QList<TMidiPlayNote> &notes)
{
    const auto first = std::find_if(notes.begin(), notes.end(),
                                    [](const TMidiPlayNote &note) { return note.isPitched(); });
    return first != notes.end() && first->duration == 0;
}

// Which way the pitched notes move: "up", "down", "up and down" (up to
// one turn), else "other".
QString contourSubject(const QList<TMidiPlayNote> &notes)
{
    // The signed moves between neighbouring pitched notes; the direction is decided from these
    // alone.
    QList<int> steps;
    int previous = -1;
    for (const TMidiPlayNote &note : notes) {
        if (!note.isPitched())
            continue;
        if (previous >= 0)
            steps << note.noteNum - previous;
        previous = note.noteNum;
    }
    // Points at the first move that does not rise. A repeated note is a move of 0 and ends the
    // rise.
    const auto rising = std::find_if(steps.begin(), steps.end(), [](int step) { return step <= 0; });
    // True for an empty rest of the list as well, so a pure rise also satisfies it; that is why
    // "up" is tested before "up and down" below. For 60, 62, 64, 62, 60 the moves are 2, 2, -2,
    // -2: the rise ends at the third and all after it fall, giving "up and down". 64, 62, 64 falls
    // and rises again and stays "other".
    const bool fallsAfter = std::all_of(rising, steps.end(), [](int step) { return step < 0; });
    QString way = QStringLiteral("other");
    if (!steps.isEmpty() && rising == steps.end())
        way = QStringLiteral("up");
    else if (!steps.isEmpty() && rising == steps.begin() && fallsAfter)
        way = QStringLiteral("down");
    else if (fallsAfter)
        way = QStringLiteral("up and down");
    return subject("direction", way);
}

// Counts notes, not distinct pitches: a scale that returns to its start counts that note twice.
int pitchedCount(const QList<TMidiPlayNote> &notes)
{
    return int(std::count_if(notes.begin(), notes.end(),
                             [](const TMidiPlayNote &note) { return note.isPitched(); }));
}

// Shared by scale recognition and scale singing, which keep the notes under different names. A
// scale that is not set gives an empty name, which no promise lists.
QStringList scaleSubjects(const TScale *scale, const QList<TMidiPlayNote> &notes)
{
    const QString name = scale ? scale->nameOfKind(TScale::StoredName) : QString();
    const QString way = contourSubject(notes);
    // "asked" joins name and direction, as in "Melodic Minor down". Two separate kinds could not
    // express that one scale is barred in one direction while both remain allowed by themselves,
    // as 20402 needs. The mid call cuts off the "direction=" in front.
    return {subject("scale", name), way, subject("asked", name + QLatin1Char(' ') + way.mid(way.indexOf(QLatin1Char('=')) + 1)),
            subject("notes", pitchedCount(notes))};
}

QStringList scaleRecognitionSubjects(const TDrill &drill)
{
    // Used for topics 204 and 206. It adds the number of offered answers, which 20605 limits to 16
    // although it draws on eighteen scales.
    const auto &made = static_cast<const TVScaDrill &>(drill);
    return scaleSubjects(made.scale, made.questionNotes)
           << subject("choices", int(made.choices.count()));
}

QStringList scaleSingingSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVScaSinDrill &>(drill);
    return scaleSubjects(made.scale, made.questionNotes);
}

// Takes the untranslated name, so the English names in the table match whatever language is in
// use. A missing chord gives an empty name.
QString chordSubject(const TChord *chord)
{
    return subject("chord", chord ? chord->untranslatedName : QString());
}

// The key a chord is placed in: its tonality and signature's size.
QStringList keySubjects(const TKey &key)
{
    // The same signature is given twice: "key accidentals" without its sign, for promises such as
    // up to two sharps or flats, and "key" with it, for 21701, which allows 0, -1 and -2 only.
    // Every tonality but major is written as "minor".
    return {subject("tonality", key.getKeyTonality() == TTonalityClass::tonMajor
                                    ? QStringLiteral("major")
                                    : QStringLiteral("minor")),
            subject("key accidentals", key.getKeySignature().getAccidentals()),
            subject("key", key.getKeySignature().signedAccidentals())};
}

QStringList chordRecognitionSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVChoRecDrill &>(drill);
    // Picked by the number of playStyle, so the order has to follow that type's values. A number
    // beyond the list gives an empty text and breaks an "only" promise on the style.
    static const QStringList styles{QStringLiteral("block"),
                                    QStringLiteral("arpeggio"),
                                    QStringLiteral("arpeggio then chord"),
                                    QStringLiteral("chord then arpeggio"),
                                    QStringLiteral("chord, arpeggio, chord"),
                                    QStringLiteral("arpeggio, chord, arpeggio")};
    QStringList subjects{chordSubject(made.questionChord), subject("style", styles.value(made.playStyle)),
                         subject("voiced", made.useVoicing ? 1 : 0)};
    // A block chord has no direction and therefore gets no "arpeggio" entry. An "only" promise on
    // that kind is kept by a question without it, which is why 21102 also pins the style.
    if (made.playStyle != TVChoRecLevel::BlockChord)
        subjects << subject("arpeggio", made.arpeggioUp ? QStringLiteral("up") : QStringLiteral("down"));
    // The key is named only for chords that are placed in one, so questions without a key do not
    // report a key that has no meaning for them.
    if (made.keyMode)
        subjects << keySubjects(made.questionKey);
    return subjects;
}

QStringList chordSingingSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVChoSinDrill &>(drill);
    // A sung chord is a line of notes, so the direction is "up" or "down" here and never
    // "together".
    QStringList subjects{chordSubject(made.questionChord), directionSubject(false, !made.ascending)};
    // The degree and the key come together with a context. 21207 demands each of the degrees 1, 4
    // and 5 in a share of its questions, which a question without context cannot supply.
    if (made.questionContext) {
        subjects << subject("degree", made.questionContext->degreeText())
                 << keySubjects(made.questionKey);
    }
    return subjects;
}

QStringList chordImitationSubjects(const TDrill &drill)
{
    // "named" tells whether the chord's name is shown: 22001 demands it in every question, 22006
    // forbids it.
    const auto &made = static_cast<const TVChoImiDrill &>(drill);
    return {chordSubject(made.questionChord), directionSubject(!made.melodic, !made.ascending),
            subject("named", made.showChordName ? 1 : 0)};
}

// The notes of the second chord that the first lacks, by their pitch.
int changedNotes(const QList<TMidiPlayNote> &first, const QList<TMidiPlayNote> &second)
{
    // The pitches of the first chord not yet matched by one of the second.
    QList<int> left;
    for (const TMidiPlayNote &note : first) {
        if (note.isPitched())
            left << note.noteNum;
    }
    int changed = 0;
    for (const TMidiPlayNote &note : second) {
        // removeOne takes away a single copy, so a pitch doubled in the second chord has to be
        // doubled in the first as well. From 60, 64, 67 to 60, 63, 67 only 63 finds no partner and
        // the result is 1. Notes that the second chord merely lacks are not counted.
        if (note.isPitched() && !left.removeOne(note.noteNum))
            ++changed;
    }
    return changed;
}

QStringList chordComparisonSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVChoComDrill &>(drill);
    // The descending flag is fixed at false, so this topic reports "up" or "together" and never
    // "down".
    return {chordSubject(made.firstChord), directionSubject(!made.melodic, false),
            subject("changed notes", changedNotes(made.firstNotes, made.secondNotes)),
            subject("question", made.questionType == TVChoComLevel::EnterChord
                                    ? QStringLiteral("write")
                                    : QStringLiteral("same or different"))};
}

QStringList clusterSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVCluChoDrill &>(drill);
    QStringList sizes;
    // Bars are counted from 1 for expectedChord. The sizes are joined in order, so 21404 with
    // "2,3,4" states the growth of the chords and not just which sizes occur.
    for (int bar = 1; bar <= made.chordCount; ++bar)
        sizes << QString::number(made.expectedChord(bar).size());
    return {subject("chords", made.chordCount), subject("sizes", sizes.join(QLatin1Char(',')))};
}

QStringList cadenceSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVCadDrill &>(drill);
    // Indexed by playMode, so the order of the texts has to follow its values.
    static const QStringList modes{QStringLiteral("alone"), QStringLiteral("after a phrase"),
                                   QStringLiteral("two in a melody")};
    // The cadence is taken from the list of answers at the correct place, as the text the student
    // would choose. That is why 21804 and 21809 can promise "V - I" where other levels promise
    // "Perfect".
    const QString cadence = made.firstChoices.value(made.firstCorrect).text;
    const bool major = made.key.getKeyTonality() == TTonalityClass::tonMajor;
    // "cadence in" ties the cadence to its tonality, so that 21809 can rule out "IV6 - V major"
    // while allowing that cadence in minor and other cadences in major.
    QStringList subjects{subject("cadence", cadence), subject("played", modes.value(made.playMode)),
                         subject("cadence in", cadence + (major ? QStringLiteral(" major")
                                                                : QStringLiteral(" minor")))};
    // A negative index marks a question with one cadence only. It then has no "final" entry, and a
    // promise that a share of the finals is "Perfect" does not count it as holding.
    if (made.secondCorrect >= 0)
        subjects << subject("final", made.secondChoices.value(made.secondCorrect).text);
    return subjects << keySubjects(made.key);
}

QStringList modulationSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVModDrill &>(drill);
    // The key reported is the one the music starts in; nothing here states the key it reaches. A
    // modulation that is not set gives an empty name.
    return QStringList{subject("modulation", QLatin1String(made.modulation ? made.modulation->name : "")),
                       subject("asked", made.questionKind == TDrillModulation::askFinalKey
                                            ? QStringLiteral("key reached")
                                            : QStringLiteral("modulation"))}
           << keySubjects(made.startKey);
}

// The sizes above the lowest note of the pitched notes, lowest first:
// "0,4,7" for a major triad in root position.
QString shapeOf(const QList<TMidiPlayNote> &notes)
{
    // Makes chords comparable whatever their pitch and order of playing: 64, 60, 67 is sorted to
    // 60, 64, 67 and becomes "0,4,7". Inversions stay distinct, as 64, 67, 72 gives "0,3,8".
    QList<int> pitches;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            pitches << note.noteNum;
    }
    std::sort(pitches.begin(), pitches.end());
    QStringList shape;
    // Without notes the loop does not run, so first() is never called on an empty list and the
    // shape is an empty text. qAsConst keeps the range loop from detaching the list.
    for (int pitch : qAsConst(pitches))
        shape << QString::number(pitch - pitches.first());
    return shape.join(QLatin1Char(','));
}

bool isWhiteKey(int midi)
{
    static const QSet<int> white{0, 2, 4, 5, 7, 9, 11};
    // The remainder by the octave drops the register: 64 leaves 4 and is white, 61 leaves 1 and is
    // not.
    return white.contains(midi % Music::SemitonesPerOctave);
}

QString pitchClassSubject(int midi)
{
    // Black keys are named as sharps only, so promises have to say "A#" and never "Bb". The list
    // starts at C, as MIDI numbers divisible by twelve are Cs; 70 leaves 10 and gives "A#".
    static const QStringList names{QStringLiteral("C"),  QStringLiteral("C#"), QStringLiteral("D"),
                                   QStringLiteral("D#"), QStringLiteral("E"),  QStringLiteral("F"),
                                   QStringLiteral("F#"), QStringLiteral("G"),  QStringLiteral("G#"),
                                   QStringLiteral("A"),  QStringLiteral("A#"), QStringLiteral("B")};
    return subject("note", names.at(midi % Music::SemitonesPerOctave));
}

// Keeps the order of playing and any repeats. Callers that ask for the lowest or highest note have
// to sort the result themselves.
QList<int> pitchesOf(const QList<TMidiPlayNote> &notes)
{
    QList<int> pitches;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            pitches << note.noteNum;
    }
    return pitches;
}

QStringList pitchComparisonSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVPitComDrill &>(drill);
    const QList<int> pitches = pitchesOf(made.questionNotes);
    // Indexed by correctAnswer, so the order has to follow the numbers the drill uses for its
    // answers.
    static const QStringList answers{QStringLiteral("same"), QStringLiteral("higher"),
                                     QStringLiteral("lower")};
    QStringList subjects{subject("answer", answers.value(made.correctAnswer)),
                         subject("instruments", made.instrument1 == made.instrument2 ? 1 : 2),
                         subject("bars", made.bars)};
    // first() and last() must not be called on an empty list. A question without pitched notes
    // just lacks these entries.
    if (!pitches.isEmpty()) {
        // Measured between the first and the last pitched note, so for a comparison of longer
        // tunes it says nothing of the notes between them.
        subjects << subject("apart", qAbs(pitches.last() - pitches.first()))
                 << pitchClassSubject(pitches.first()) << pitchClassSubject(pitches.last());
        // One entry for each note: "only white 1" therefore binds all of them, whereas a promise
        // of a share would be met by a single white one.
        for (int pitch : pitches)
            subjects << subject("white", isWhiteKey(pitch) ? 1 : 0);
    }
    return subjects;
}

QStringList pitchImitationSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVPitImiDrill &>(drill);
    return {pitchClassSubject(made.midiNote), subject("white", isWhiteKey(made.midiNote) ? 1 : 0)};
}

// Which of the chord's notes, lowest first, is asked, and whether it is
// the root of the major or minor triad in any position.
QStringList noteRecognitionSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVNotRecDrill &>(drill);
    // Sorted so that an index is a place in the chord counted from the bottom, which is what both
    // the target and the table of roots use.
    QList<int> pitches = pitchesOf(made.questionNotes);
    std::sort(pitches.begin(), pitches.end());
    const QString shape = shapeOf(made.questionNotes);
    // Where the root lies, counted from the lowest note, for the major and minor triads in their
    // three positions. "0,3,8" is a major triad on its third, such as E G C, so the root is at
    // index 2; in "0,5,9", G C E, it is at index 1.
    static const QMap<QString, int> roots{{QStringLiteral("0,4,7"), 0}, {QStringLiteral("0,3,7"), 0},
                                          {QStringLiteral("0,3,8"), 2}, {QStringLiteral("0,4,9"), 2},
                                          {QStringLiteral("0,5,9"), 1}, {QStringLiteral("0,5,8"), 1}};
    const int target = int(pitches.indexOf(made.targetNote.noteNum));
    // With two notes the indexes are 0 and 1, bottom and top; "middle" needs a chord of three
    // notes or more.
    const QString place = target == 0                          ? QStringLiteral("bottom")
                          : target == int(pitches.size()) - 1 ? QStringLiteral("top")
                                                              : QStringLiteral("middle");
    QStringList subjects{subject("notes", int(pitches.size())), subject("shape", shape),
                         subject("target", place)};
    // contains has to be asked first: value() returns 0 for an unknown shape, and the lowest note
    // of any other chord would then pass as its root.
    subjects << subject("tonic asked", roots.contains(shape) && roots.value(shape) == target ? 1 : 0);
    return subjects;
}

QStringList absolutePitchSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVAbsPitDrill &>(drill);
    // Indexed by questionType, so the order of the texts has to follow its values.
    static const QStringList types{QStringLiteral("one note"), QStringLiteral("two notes"),
                                   QStringLiteral("chord"), QStringLiteral("recall")};
    const QList<int> pitches = pitchesOf(made.questionNotes);
    QStringList subjects{subject("question", types.value(made.questionType)),
                         subject("sine", made.useSineWave ? 1 : 0)};
    for (int pitch : pitches) {
        // Four entries for each note. The octave is the plain quotient by twelve, so 48 to 59 are
        // octave 4 and 60 to 71 octave 5, while 84, the top of 24201, falls into 7 by itself.
        subjects << pitchClassSubject(pitch) << subject("white", isWhiteKey(pitch) ? 1 : 0)
                 << subject("octave", pitch / Music::SemitonesPerOctave) << subject("midi", pitch);
    }
    // A shape and a distance need two notes. A single note gets neither entry, so it cannot help
    // to fulfil a share of either.
    if (pitches.size() > 1) {
        subjects << subject("shape", shapeOf(made.questionNotes))
                 << subject("apart", qAbs(pitches.last() - pitches.first()));
    }
    return subjects;
}

QStringList tuningSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVTunDrill &>(drill);
    // Indexed by intervalIndex, in the order the drill numbers its intervals.
    static const QStringList intervals{QStringLiteral("unison"), QStringLiteral("fourth"),
                                       QStringLiteral("fifth"), QStringLiteral("octave")};
    // The sign is dropped, so 25 cents sharp and 25 cents flat both meet a promise of 25. How
    // evenly the two are drawn is not looked at.
    return {subject("cents", qAbs(made.mistuneCents)),
            subject("interval", intervals.value(made.intervalIndex)),
            subject("question", made.questionType == 0 ? QStringLiteral("sharp or flat")
                                                       : QStringLiteral("tune")),
            subject("shape", shapeOf(made.questionNotes))};
}

QStringList twoPartSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVCouSinDrill &>(drill);
    // The singer has one note to each chord, so the number of expected notes is reported as the
    // number of chords.
    return {subject("line", made.singLine == TVCouSinLevel::TopLine ? QStringLiteral("top")
                                                                     : QStringLiteral("bottom")),
            subject("chords", pitchedCount(made.expectedNotes))};
}

QStringList formSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVForDrill &>(drill);
    // A set, so parts that share an instrument count once. "one sound" is 1 only when exactly one
    // instrument plays everything.
    QSet<int> instruments;
    for (int instrument : made.partInstruments)
        instruments.insert(instrument);
    // value() gives a null pointer for an index outside the list, and the form's name is then
    // reported as empty instead of the test crashing.
    const TSongForm *form = made.formChoices.value(made.correctChoice);
    return {subject("form", form ? form->name() : QString()),
            subject("choices", int(made.formChoices.size())),
            subject("one sound", instruments.size() == 1 ? 1 : 0)};
}

QStringList jazzFormSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVJazForDrill &>(drill);
    const TSongForm *form = made.choices.value(made.correct);
    return {subject("form", form ? form->name() : QString()),
            subject("choices", int(made.choices.size()))};
}

QStringList jazzProgressionSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVJazChoProDrill &>(drill);
    // The recording's name without its number: jazz_251_major_2.mid is
    // one of the major II - V - I.
    QString family = made.question.name;
    // Anchored at the end, so the 251 in the middle of a name stays. The number is optional, but
    // digits that directly precede .mid are always taken for it: a family such as jazz_turn_1625
    // keeps its digits only if another number follows them in the file name.
    family.remove(QRegularExpression(QStringLiteral("(_\\d+)?\\.mid$")));
    return QStringList{subject("progression", family),
                       subject("question", made.questionType == TVJazChoProDrill::EnterChords
                                               ? QStringLiteral("enter")
                                               : QStringLiteral("choose")),
                       subject("slash", made.question.hasSlash ? 1 : 0)}
           << keySubjects(made.question.key);
}

// Whether a melody skips: two neighbouring notes a third or more apart.
QStringList melodicDictationSubjects(const TDrill &drill)
{
    const QList<int> pitches = pitchesOf(static_cast<const TVMelDicDrill &>(drill).notes);
    bool skips = false;
    // Starts at the second note and looks back. Fewer than two notes leave skips at false. Three
    // semitones, a minor third, is the smallest skip, which matches the two semitones that count
    // as a step elsewhere in this table.
    for (int i = 1; i < pitches.size(); ++i)
        skips = skips || qAbs(pitches.at(i) - pitches.at(i - 1)) >= 3;
    return {subject("skip", skips ? 1 : 0)};
}

QStringList styleSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVRhyStyDrill &>(drill);
    // The name comes from the style catalogue, so the texts in the table have to be spelled as
    // they are there, slashes and brackets included.
    return {subject("style", rhythmStyles().styleName(made.questionStyle))};
}

QStringList elementSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVRhyEleDrill &>(drill);
    return {subject("element", made.questionElement)};
}

QStringList elementDictationSubjects(const TDrill &drill)
{
    const auto &made = static_cast<const TVRhyEleDicDrill &>(drill);
    QStringList subjects{subject("metre", TTimeSigData::timeSigText(made.timeSig)),
                         subject("bars", made.barCount)};
    // One entry for each beat, repeats included. "only" is checked against every beat, while a
    // share counts a question once however many of its beats match.
    for (int element : made.questionElements)
        subjects << subject("element", element);
    return subjects;
}

// The counterpart of questionReaders for the second table. Topic 234 is in both maps, so 23402 can
// have its largest interval promised in one table and its skips in the other.
const std::map<int, SubjectReader> &subjectReaders()
{
    static const std::map<int, SubjectReader> readers{
        {201,
         [](const TDrill &drill) {
             // The question holds two intervals and both are reported under the same kinds. "only"
             // then binds both, and a share is met when either of them has the value.
             const auto &made = static_cast<const TVIntComDrill &>(drill);
             // Read from the notes as they are played, so the promise concerns what is heard.
             const bool harmonic = firstNoteHeldWithNext(made.notesBoth);
             const int apart = qAbs(made.startNote2.midiNumber() - made.startNote1.midiNumber());
             return QStringList{intervalSubject(made.interval1), intervalSubject(made.interval2),
                                directionSubject(harmonic, made.direction1 == TDirectionClass::dirDown),
                                directionSubject(harmonic, made.direction2 == TDirectionClass::dirDown),
                                subject("starts apart", apart)};
         }},
        {202,
         [](const TDrill &drill) {
             const auto &made = static_cast<const TVIntRecDrill &>(drill);
             // Indexed by questionContext. 20210 requires both melody contexts and thereby rules
             // out "alone".
             static const QStringList contexts{QStringLiteral("alone"), QStringLiteral("melody start"),
                                               QStringLiteral("melody end")};
             return QStringList{intervalSubject(made.questionInterval),
                                directionSubject(!made.questionPlayMelodic,
                                                 made.questionDirection == TDirectionClass::dirDown),
                                subject("context", contexts.value(made.questionContext))};
         }},
        {203,
         [](const TDrill &drill) {
             // Singing has no harmonic form, so the direction is fixed as melodic and only
             // descending decides.
             const auto &made = static_cast<const TVIntSinDrill &>(drill);
             return QStringList{intervalSubject(made.interval), directionSubject(false, made.descending)};
         }},
        {208,
         [](const TDrill &drill) {
             const auto &made = static_cast<const TVIntImiDrill &>(drill);
             return QStringList{intervalSubject(made.interval),
                                directionSubject(!made.melodic, made.descending)};
         }},
        {204, &scaleRecognitionSubjects},
        {206, &scaleRecognitionSubjects},
        {205, &scaleSingingSubjects},
        {207, &scaleSingingSubjects},
        {211, &chordRecognitionSubjects},
        {215, &chordRecognitionSubjects},
        {212, &chordSingingSubjects},
        {216, &chordSingingSubjects},
        {220, &chordImitationSubjects},
        {240, &chordImitationSubjects},
        {241, &chordComparisonSubjects},
        {214, &clusterSubjects},
        {218, &cadenceSubjects},
        {237, &modulationSubjects},
        {236, &pitchComparisonSubjects},
        {235, &pitchImitationSubjects},
        {233, &noteRecognitionSubjects},
        {242, &absolutePitchSubjects},
        {232, &tuningSubjects},
        {231, &twoPartSubjects},
        {239, &formSubjects},
        {238, &jazzFormSubjects},
        {217, &jazzProgressionSubjects},
        {224, &styleSubjects},
        {225, &elementSubjects},
        {226, &elementDictationSubjects},
        {234, &melodicDictationSubjects},
    };
    return readers;
}

// Of one kind of what a question asks: either every value of that kind in
// every question is one of these, or at least the share of the questions
// holds one of them.
struct SubjectPromise
{
    // Has to be spelled exactly as a reader writes it. An "only" or "never" on a kind that is not
    // reported is kept by every question and so checks nothing.
    QString kind;
    QStringList values;
    // The share of questions for which keptBy must be true. The "only" and "never" forms use 100,
    // so there a single question decides.
    int percent;
    bool onlyThese = false;
    // Turns the promise round: a question keeps it by holding none of the values. It is tested
    // first in keptBy and so goes before onlyThese.
    bool noneOfThese = false;

    // A question that asks nothing of the kind keeps an "only these".
    bool keptBy(const QStringList &subjects) const
    {
        // Two flags are gathered over all entries of the kind: holds when a listed value was
        // asked, other when an unlisted one was. For semitones 4 and 6 against the values 3, 4 and
        // 5 both are true: the share form is kept, the "only" and "never" forms are broken.
        bool holds = false;
        bool other = false;
        for (const QString &asked : subjects) {
            // The first equals sign ends the kind, so a value may contain further ones.
            const int equals = asked.indexOf(QLatin1Char('='));
            if (asked.left(equals) != kind)
                continue;
            // An exact comparison of the whole value: "Major" does not match "Major 7th", nor "1"
            // match "12".
            const bool named = values.contains(asked.mid(equals + 1));
            holds = holds || named;
            other = other || !named;
        }
        if (noneOfThese)
            return !holds;
        // "only" looks solely at unlisted values and never asks whether a listed one came. To
        // demand that the values do come it has to be combined with a share, as eachOf does.
        return onlyThese ? !other : holds;
    }

    // Names the promise in a failure message, as in "only semitones 3/4/7". For a share the first
    // place stays empty.
    QString text() const
    {
        return QStringLiteral("%1 %2 %3").arg(onlyThese     ? QStringLiteral("only")
                                              : noneOfThese ? QStringLiteral("no")
                                                            : QString(),
                                              kind,
                                             values.join(QLatin1Char('/')));
    }
};

// The readers report numbers as text, so the table's numbers are turned into text the same way.
QStringList numbers(std::initializer_list<int> values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts;
}

// The numbers from first to last, as values.
QStringList numbersFrom(int first, int last)
{
    QStringList texts;
    // Both ends are included, and negative numbers work: -6 to 6 gives thirteen values. If last is
    // below first the list is empty.
    for (int value = first; value <= last; ++value)
        texts << QString::number(value);
    return texts;
}

QStringList texts(std::initializer_list<const char *> values)
{
    QStringList list;
    for (const char *value : values)
        list << QLatin1String(value);
    return list;
}

// Every question asks values of the kind among these alone (an exact
// promise: a level of thirds asks no fourth), and each comes in at least
// a third of its even share, so that none of them is left out.
QList<SubjectPromise> eachOf(const char *kind, const QStringList &values)
{
    // The first promise covers all the values together; the ones added below see to each value by
    // itself.
    QList<SubjectPromise> promises{{QLatin1String(kind), values, 100, true}};
    // Whole-number division sets the share: three values give 33 / 3 = 11 percent, or 22 of 200
    // questions, twelve give 2 percent, or 4 questions, and seventeen give 1 percent, or 2. From
    // thirty-four values on it would be 0 and demand nothing, which is why the long lists of
    // rhythm elements use only() with some().
    for (const QString &value : values)
        promises.append({QLatin1String(kind), {value}, 100 / 3 / int(values.size())});
    return promises;
}

QList<SubjectPromise> only(const char *kind, const QStringList &values)
{
    // States a limit without saying that the values come. It suits ranges such as "apart" from 7
    // to 12, where no single distance is promised.
    return {{QLatin1String(kind), values, 100, true}};
}

// At least the share of the questions asks one of these values.
QList<SubjectPromise> some(const char *kind, const QStringList &values, int percent)
{
    // Leaves other values of the kind free. For several notes or beats in a question one match is
    // enough.
    return {{QLatin1String(kind), values, percent}};
}

// No question asks any of these values of the kind.
QList<SubjectPromise> never(const char *kind, const QStringList &values)
{
    // The list names what is barred; any other value of the kind is allowed. The final true
    // selects this form, the false before it switches off onlyThese.
    return {{QLatin1String(kind), values, 100, false, true}};
}

struct SubjectRow
{
    // Lets a row be written as a level and a list of eachOf, only, some and never calls. Each of
    // them returns a list, and these are joined into one flat list whose promises are counted
    // separately.
    SubjectRow(int levelNum, std::initializer_list<QList<SubjectPromise>> parts) : level(levelNum)
    {
        for (const QList<SubjectPromise> &part : parts)
            promises += part;
    }

    int level;
    QList<SubjectPromise> promises;
};

const QStringList up{QStringLiteral("up")};
const QStringList down{QStringLiteral("down")};
// With eachOf both directions have to come in at least 16 percent of the questions, from 100 / 3 /
// 2.
const QStringList upOrDown{QStringLiteral("up"), QStringLiteral("down")};
const QStringList together{QStringLiteral("together")};
const QStringList upOrTogether{QStringLiteral("up"), QStringLiteral("together")};
const QStringList upAndDown{QStringLiteral("up and down")};
// Stored names of scales, as scaleSubjects reports them. The first and sixth modes are called
// Ionian and Aeolian here, while the levels of plain scales say "Major" and "Natural Minor".
const QStringList majorModes{QStringLiteral("Ionian"),     QStringLiteral("Dorian"),
                             QStringLiteral("Phrygian"),   QStringLiteral("Lydian"),
                             QStringLiteral("Mixolydian"), QStringLiteral("Aeolian"),
                             QStringLiteral("Locrian")};
const QStringList melodicMinorModes{QStringLiteral("Lydian Dominant"), QStringLiteral("Altered"),
                                    QStringLiteral("Locrian Natural 2"),
                                    QStringLiteral("Lydian Augmented")};
const QStringList symmetricScales{QStringLiteral("Whole Tone"),
                                  QStringLiteral("Diminished (Whole-Half)"),
                                  QStringLiteral("Diminished (Half-Whole)")};
// Together with the three lists above, eighteen scales, from which 20605 draws; each has to come
// in at least 1 percent of its questions.
const QStringList bebopAndBlues{QStringLiteral("Bebop Dominant"), QStringLiteral("Bebop Major"),
                                QStringLiteral("Minor Blues"), QStringLiteral("Major Blues")};
// Names of chords, with a capital. They are not to be confused with majorOrMinor, in small
// letters, which names the tonality of a key.
const QStringList majorMinor{QStringLiteral("Major"), QStringLiteral("Minor")};
const QStringList fourTriads{QStringLiteral("Major"), QStringLiteral("Minor"),
                             QStringLiteral("Augmented"), QStringLiteral("Diminished")};
// Root positions carry the plain name, so "Major" here excludes the inversions, which have to be
// listed on their own.
const QStringList triadInversions{QStringLiteral("Major"), QStringLiteral("Major 1st Inversion"),
                                  QStringLiteral("Major 2nd Inversion"), QStringLiteral("Minor"),
                                  QStringLiteral("Minor 1st Inversion"),
                                  QStringLiteral("Minor 2nd Inversion")};
// Uses the chord names as stored, without symbols; fiveSevenths below extends this list and so has
// to follow it.
const QStringList basicSevenths{QStringLiteral("Major 7th"), QStringLiteral("Minor 7th"),
                                QStringLiteral("Dominant 7th")};
const QStringList fiveSevenths = basicSevenths
                                 + QStringList{QStringLiteral("Half Diminished"),
                                               QStringLiteral("Diminished 7th")};
const QStringList block{QStringLiteral("block")};
const QStringList arpeggioThenChord{QStringLiteral("arpeggio then chord")};
const QStringList voiced{QStringLiteral("1")};
// Keys of up to two sharps or flats.
const QStringList upToTwo = numbers({0, 1, 2});
// The cadences by their common names. Levels whose answers are written in degrees, such as "V -
// I", list their texts in their own rows.
const QStringList fourCadences = texts({"Perfect", "Plagal", "Imperfect", "Interrupted"});
const QStringList majorOrMinor = texts({"major", "minor"});
const QStringList aloneOrAfterAPhrase = texts({"alone", "after a phrase"});
// Spelled as pitchClassSubject writes them. As a promise on "note" this also rules out the black
// keys, because eachOf includes the "only" form.
const QStringList whiteNotes = texts({"C", "D", "E", "F", "G", "A", "B"});
const QStringList twelveNotes = texts({"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"});
const QStringList higherOrLower = texts({"higher", "lower"});
const QStringList higherLowerOrSame = texts({"higher", "lower", "same"});
// The names begin with the tonality of the starting key, so a level of these alone also promises
// the tonality "major".
const QStringList majorModulations = texts({"Major Tonic to Major Dominant", "Major Tonic to Major Subdominant",
                                            "Major Tonic to Relative Minor", "Major Tonic to Minor Supertonic"});
// With the four from major these make nine, so each has to come in at least 3 percent of the
// questions of 23703 and 23705, from 100 / 3 / 9.
const QStringList minorModulations = texts({"Minor Tonic to Minor Dominant", "Minor Tonic to Minor Subdominant",
                                            "Minor Tonic to Major Tonic", "Minor Tonic to Relative Major",
                                            "Minor Tonic to Relative Major of the Dominant"});
// The order does not matter here, since promises compare values only; the order that does matter
// is in tuningSubjects.
const QStringList fourIntervals = texts({"unison", "fourth", "fifth", "octave"});
const QStringList octaveOrFifth = texts({"octave", "fifth"});
// The order matters: the form levels take the first two, three or four by mid, so each step adds
// one form to the one before. A new form has to go where the levels first ask it.
const QStringList fiveForms = texts({"Binary (AB)", "Ternary (ABA)", "Rondo (ABACA)", "AABA",
                                     "Theme and Variations"});
// Four names, which 23803 joins with the five blues forms and the three of rhythm changes to
// twelve.
const QStringList twoFiveOnes = texts({"Major II - V - I", "Minor II - V - I", "Major Turnaround",
                                       "Minor Turnaround"});
const QStringList blueses = texts({"Basic Blues", "Jazz Blues", "Minor Blues", "Parker Blues", "Coltrane Blues"});
const QStringList rhythmChanges = texts({"Basic Rhythm Changes (A)", "Jazz Rhythm Changes (A)",
                                         "Rhythm Changes (B)"});
// The rhythm elements: 0-9 crotchet beats (7 the triplet), 10-25
// dotted-crotchet beats (10 three quavers, 11 crotchet and quaver, 18
// quaver and crotchet), 26-33 and 34-50 the same beats beginning with a
// rest.
const QStringList simpleBeats = numbersFrom(0, 7) + numbersFrom(26, 33);
// The subset of simpleBeats that 22503 and 22605 are about; half of their questions must hold one
// of these, so that the level is not filled with plain beats.
const QStringList tripletsAndRests = QStringList{QStringLiteral("7")} + numbersFrom(26, 33);
const QStringList compoundBeats = numbersFrom(10, 25);
// The compound beats without 10, 11 and 18, the three plain ones that 22504 asks by themselves.
const QStringList compoundDottedAndSemiquavers = numbersFrom(12, 17) + numbersFrom(19, 25);
// Follows on from 33, so that 26 to 50 covers the beats with rests of both kinds, as 22508 uses
// it.
const QStringList compoundRests = numbersFrom(34, 50);
// Every interval of the octave by its size, the tritone included.
const QStringList octaveIntervals = numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});

// One row per level of the interval, scale and chord topics of the default
// syllabus: what its name and description say each question asks.
const QList<SubjectRow> kSubjectPromises{
    // Interval comparison: both intervals of a question, from the same note
    // but for 20104.
    {20101, {eachOf("semitones", numbers({2, 7, 12})), only("direction", up),
             only("starts apart", {QStringLiteral("0")})}},
    {20102, {eachOf("semitones", numbers({3, 4, 5, 7})), only("direction", up),
             only("starts apart", {QStringLiteral("0")})}},
    {20103, {eachOf("semitones", octaveIntervals), only("direction", up),
             only("starts apart", {QStringLiteral("0")})}},
    {20104, {eachOf("semitones", octaveIntervals), only("direction", up),
             only("starts apart", numbers({1, 2, 3, 4, 5, 6, 7}))}},
    {20105, {eachOf("semitones", numbers({3, 4, 5, 7, 9, 12})), eachOf("direction", upOrDown),
             only("starts apart", {QStringLiteral("0")})}},
    {20106, {eachOf("semitones", numbers({3, 4, 5, 7, 8, 9, 12})), only("direction", together),
             only("starts apart", {QStringLiteral("0")})}},
    // Interval recognition.
    {20201, {eachOf("semitones", numbers({3, 4, 7})), only("direction", up)}},
    {20202, {eachOf("semitones", numbers({1, 2, 3, 4})), only("direction", up)}},
    {20203, {eachOf("semitones", numbers({5, 7, 12})), only("direction", up)}},
    {20204, {eachOf("semitones", numbers({8, 9, 10, 11})), only("direction", up)}},
    {20205, {eachOf("semitones", octaveIntervals), only("direction", up)}},
    {20206, {eachOf("semitones", numbers({3, 4, 5, 7})), only("direction", down)}},
    {20207, {eachOf("semitones", octaveIntervals), eachOf("direction", upOrDown)}},
    {20208, {eachOf("semitones", numbers({3, 4, 5, 7, 8, 9, 12})), only("direction", together)}},
    {20209, {eachOf("semitones", octaveIntervals), only("direction", together)}},
    {20210, {eachOf("semitones", numbers({1, 2, 3, 4, 5, 7})), eachOf("direction", upOrDown),
             eachOf("context", {QStringLiteral("melody start"), QStringLiteral("melody end")})}},
    {20211, {eachOf("semitones", numbers({14, 15, 16, 17, 19})), eachOf("direction", upOrTogether)}},
    // Interval singing: above or below the given note.
    {20301, {eachOf("semitones", numbers({4, 7})), only("direction", up)}},
    {20302, {eachOf("semitones", numbers({3, 4, 5, 7})), only("direction", up)}},
    {20303, {eachOf("semitones", numbers({1, 2, 3, 4})), eachOf("direction", upOrDown)}},
    {20304, {eachOf("semitones", numbers({7, 8, 9, 12})), only("direction", up)}},
    {20305, {eachOf("semitones", numbers({5, 7, 12})), only("direction", down)}},
    {20306, {eachOf("semitones", octaveIntervals), eachOf("direction", upOrDown)}},
    // Interval imitation.
    {20801, {eachOf("semitones", numbers({4, 7})), only("direction", up)}},
    {20802, {eachOf("semitones", numbers({3, 4, 5, 7})), eachOf("direction", upOrDown)}},
    {20803, {eachOf("semitones", numbers({3, 4, 7})), only("direction", together)}},
    {20804, {eachOf("semitones", octaveIntervals), eachOf("direction", upOrDown)}},
    {20805, {eachOf("semitones", octaveIntervals), only("direction", together)}},
    // Chord comparison.
    {24101, {eachOf("chord", majorMinor), only("direction", together),
             eachOf("changed notes", numbers({0, 1})), only("question", {QStringLiteral("same or different")})}},
    {24102, {eachOf("chord", triadInversions), only("direction", together),
             eachOf("changed notes", numbers({0, 1})), only("question", {QStringLiteral("same or different")})}},
    {24105, {eachOf("chord", triadInversions + QStringList{QStringLiteral("Augmented"), QStringLiteral("Diminished")}),
             eachOf("direction", {QStringLiteral("up"), QStringLiteral("together")}),
             eachOf("changed notes", numbers({0, 1})), only("question", {QStringLiteral("same or different")})}},
    {24104, {eachOf("chord", triadInversions + QStringList{QStringLiteral("Augmented"), QStringLiteral("Diminished"), QStringLiteral("Dominant 7th")}),
             eachOf("direction", {QStringLiteral("up"), QStringLiteral("together")}),
             eachOf("changed notes", numbers({0, 2})), only("question", {QStringLiteral("same or different")})}},
    {24106, {eachOf("chord", majorMinor), only("direction", together),
             eachOf("changed notes", numbers({0, 1})), only("question", {QStringLiteral("write")})}},
    {24103, {eachOf("chord", triadInversions + QStringList{QStringLiteral("Augmented"), QStringLiteral("Diminished")}),
             only("direction", together), eachOf("changed notes", numbers({0, 1})),
             only("question", {QStringLiteral("write")})}},
    {24107, {eachOf("chord", triadInversions + QStringList{QStringLiteral("Augmented"), QStringLiteral("Diminished"), QStringLiteral("Dominant 7th")}),
             eachOf("direction", {QStringLiteral("up"), QStringLiteral("together")}),
             eachOf("changed notes", numbers({0, 2})), only("question", {QStringLiteral("write")})}},
    // Chord recognition.
    {21101, {eachOf("chord", majorMinor), only("style", block)}},
    {21102, {eachOf("chord", majorMinor), only("style", {QStringLiteral("arpeggio")}), only("arpeggio", up)}},
    {21103, {eachOf("chord", fourTriads), only("style", block)}},
    {21104, {eachOf("chord", triadInversions), only("style", arpeggioThenChord)}},
    {21106, {eachOf("chord", fourTriads + QStringList{QStringLiteral("Dominant 7th")}), only("style", block)}},
    {21105, {eachOf("chord", fiveSevenths)}},
    {21107, {eachOf("chord", {QStringLiteral("Dominant 7th"), QStringLiteral("Dominant 7th 1st Inversion"),
                              QStringLiteral("Dominant 7th 2nd Inversion"), QStringLiteral("Dominant 7th 3rd Inversion")}),
             only("style", arpeggioThenChord)}},
    {21108, {eachOf("chord", {QStringLiteral("Major"), QStringLiteral("Minor"), QStringLiteral("Diminished"),
                              QStringLiteral("Dominant 7th")}),
             only("tonality", {QStringLiteral("major")}), only("key accidentals", upToTwo)}},
    {21109, {eachOf("chord", {QStringLiteral("Major"), QStringLiteral("Minor"), QStringLiteral("Dominant 7th")}),
             only("style", arpeggioThenChord)}},
    // Jazz chord recognition.
    {21501, {eachOf("chord", basicSevenths), only("style", block)}},
    {21502, {eachOf("chord", fiveSevenths)}},
    {21504, {eachOf("chord", {QStringLiteral("Major 6th"), QStringLiteral("Minor 6th"), QStringLiteral("Minor Major 7th")}),
             only("style", block)}},
    {21505, {eachOf("chord", fiveSevenths + QStringList{QStringLiteral("Minor Major 7th"), QStringLiteral("Major 7th Sharp 5")}),
             only("voiced", voiced)}},
    {21503, {eachOf("chord", {QStringLiteral("Major 9th"), QStringLiteral("Minor 9th"), QStringLiteral("Dominant 9th")}),
             only("voiced", voiced)}},
    {21506, {eachOf("chord", {QStringLiteral("Dominant 7th Flat 9"), QStringLiteral("Dominant 7th Sharp 9"),
                              QStringLiteral("Dominant 7th Sharp 5"), QStringLiteral("Altered Dominant")}),
             only("voiced", voiced)}},
    {21507, {eachOf("chord", {QStringLiteral("Dominant 11th"), QStringLiteral("Minor 11th"),
                              QStringLiteral("Major 7th Sharp 11"), QStringLiteral("Dominant 7th Sharp 11"),
                              QStringLiteral("Dominant 13th"), QStringLiteral("Dominant 13th Flat 9")}),
             only("voiced", voiced)}},
    // Chord singing.
    {21205, {eachOf("chord", {QStringLiteral("Major")}), only("direction", up)}},
    {21201, {eachOf("chord", majorMinor), only("direction", up)}},
    {21202, {eachOf("chord", majorMinor), eachOf("direction", upOrDown)}},
    {21203, {eachOf("chord", fourTriads), only("direction", up)}},
    {21206, {eachOf("chord", {QStringLiteral("Major 1st Inversion"), QStringLiteral("Major 2nd Inversion"),
                              QStringLiteral("Minor 1st Inversion"), QStringLiteral("Minor 2nd Inversion")}),
             only("direction", up)}},
    {21204, {eachOf("chord", {QStringLiteral("Dominant 7th"), QStringLiteral("Diminished 7th")}),
             only("direction", up)}},
    {21207, {eachOf("degree", {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("5")}),
             only("chord", {QStringLiteral("Major")}), only("tonality", {QStringLiteral("major")}),
             only("key accidentals", upToTwo), eachOf("direction", upOrDown)}},
    // Jazz chord singing.
    {21601, {eachOf("chord", basicSevenths), only("direction", up)}},
    {21603, {eachOf("chord", fiveSevenths), only("direction", up)}},
    {21602, {eachOf("chord", fiveSevenths), eachOf("direction", upOrDown)}},
    {21604, {eachOf("chord", {QStringLiteral("Major 6th"), QStringLiteral("Minor 6th")}), only("direction", up)}},
    // Chord imitation: "as a block chord" is sung from the bottom up.
    {22001, {eachOf("chord", majorMinor), only("direction", up), only("named", {QStringLiteral("1")})}},
    {22004, {eachOf("chord", majorMinor), eachOf("direction", upOrDown)}},
    {22002, {eachOf("chord", majorMinor), only("direction", together)}},
    {22003, {eachOf("chord", fourTriads), eachOf("direction", upOrDown)}},
    {22005, {eachOf("chord", fourTriads), only("direction", together)}},
    {22006, {eachOf("chord", {QStringLiteral("Dominant 7th")}),
             eachOf("direction", {QStringLiteral("up"), QStringLiteral("down"), QStringLiteral("together")}),
             only("named", {QStringLiteral("0")})}},
    // Jazz chord imitation.
    {24001, {eachOf("chord", basicSevenths), only("direction", up)}},
    {24002, {eachOf("chord", basicSevenths), only("direction", together)}},
    {24003, {eachOf("chord", fiveSevenths), only("direction", together)}},
    // Cluster chords: the chords after the starting note and their sizes.
    {21401, {only("chords", {QStringLiteral("1")}), only("sizes", {QStringLiteral("2")})}},
    {21402, {only("chords", {QStringLiteral("2")}), only("sizes", {QStringLiteral("2,3")})}},
    {21404, {only("chords", {QStringLiteral("3")}), only("sizes", {QStringLiteral("2,3,4")})}},
    {21403, {only("chords", {QStringLiteral("4")}), only("sizes", {QStringLiteral("2,3,4,4")})}},
    // Cadences.
    {21801, {eachOf("cadence", texts({"Perfect", "Plagal"})), only("tonality", {QStringLiteral("major")}),
             only("played", {QStringLiteral("alone")})}},
    {21802, {eachOf("cadence", texts({"Perfect", "Plagal", "Imperfect"})), eachOf("tonality", majorOrMinor),
             only("played", {QStringLiteral("alone")})}},
    {21803, {eachOf("cadence", fourCadences), eachOf("tonality", majorOrMinor),
             only("played", {QStringLiteral("alone")})}},
    {21805, {eachOf("cadence", fourCadences), only("played", {QStringLiteral("after a phrase")})}},
    {21806, {eachOf("cadence", fourCadences), eachOf("final", texts({"Perfect", "Plagal"})),
             only("played", {QStringLiteral("two in a melody")})}},
    {21808, {eachOf("cadence", texts({"Perfect", "Imperfect", "Interrupted"})), eachOf("tonality", majorOrMinor),
             eachOf("played", aloneOrAfterAPhrase)}},
    {21807, {eachOf("cadence", fourCadences), eachOf("tonality", majorOrMinor),
             eachOf("played", aloneOrAfterAPhrase)}},
    {21804, {eachOf("cadence", texts({"V - I", "IV - I", "V - VI", "I - V"})), eachOf("played", aloneOrAfterAPhrase)}},
    {21809, {eachOf("cadence", texts({"V - I", "IV - I", "V - VI", "I - V", "II - V", "IV - V", "VI - V", "IV6 - V"})),
             eachOf("final", texts({"V - I", "IV - I"})), only("played", {QStringLiteral("two in a melody")}),
             never("cadence in", {QStringLiteral("IV6 - V major")})}},
    // Modulation: the starting key's signature.
    {23701, {eachOf("modulation", texts({"Major Tonic to Major Dominant", "Major Tonic to Relative Minor"})),
             only("tonality", {QStringLiteral("major")}), only("key accidentals", numbers({0, 1})),
             only("asked", {QStringLiteral("modulation")})}},
    {23702, {eachOf("modulation", majorModulations), only("tonality", {QStringLiteral("major")}),
             only("key accidentals", upToTwo), only("asked", {QStringLiteral("modulation")})}},
    {23704, {eachOf("modulation", minorModulations), only("tonality", {QStringLiteral("minor")}),
             only("key accidentals", upToTwo), only("asked", {QStringLiteral("modulation")})}},
    {23703, {eachOf("modulation", majorModulations + minorModulations), eachOf("tonality", majorOrMinor),
             only("key accidentals", numbersFrom(0, 3)), only("asked", {QStringLiteral("modulation")})}},
    {23705, {eachOf("modulation", majorModulations + minorModulations), only("key accidentals", numbersFrom(0, 4)),
             only("asked", {QStringLiteral("key reached")})}},
    // Pitch comparison: the notes compared and how far apart they are.
    {23601, {only("white", {QStringLiteral("1")}), only("apart", numbersFrom(7, 12)),
             eachOf("answer", higherOrLower), only("instruments", {QStringLiteral("1")})}},
    {23605, {only("white", {QStringLiteral("1")}), only("apart", numbersFrom(3, 9)),
             eachOf("answer", higherOrLower), only("instruments", {QStringLiteral("1")})}},
    {23606, {eachOf("note", texts({"C", "D", "E", "G", "A"})),
             only("apart", QStringList{QStringLiteral("0")} + numbersFrom(2, 12)), eachOf("answer", higherLowerOrSame)}},
    {23602, {eachOf("note", twelveNotes), eachOf("apart", numbersFrom(0, 12)), eachOf("answer", higherLowerOrSame)}},
    {23607, {only("apart", numbersFrom(3, 12)), eachOf("answer", higherOrLower),
             only("instruments", {QStringLiteral("2")})}},
    {23603, {eachOf("apart", numbersFrom(0, 5)), eachOf("answer", higherLowerOrSame),
             only("instruments", {QStringLiteral("2")})}},
    {23604, {eachOf("note", texts({"C", "D", "E", "G", "A"})), only("bars", {QStringLiteral("2")}),
             eachOf("answer", higherLowerOrSame)}},
    {23608, {only("bars", {QStringLiteral("4")}), eachOf("apart", numbersFrom(0, 12)),
             eachOf("answer", higherLowerOrSame)}},
    // Pitch imitation.
    {23504, {eachOf("note", texts({"C", "E", "G"}))}},
    {23501, {eachOf("note", whiteNotes)}},
    {23505, {eachOf("note", whiteNotes)}},
    {23506, {eachOf("note", twelveNotes)}},
    {23502, {eachOf("note", twelveNotes)}},
    {23503, {eachOf("note", twelveNotes)}},
    {23507, {eachOf("note", twelveNotes)}},
    // Note recognition: which note of two or of a triad is sung.
    {23304, {only("notes", {QStringLiteral("2")}), only("target", {QStringLiteral("top")})}},
    {23301, {only("notes", {QStringLiteral("2")}), eachOf("target", texts({"top", "bottom"}))}},
    {23305, {only("shape", {QStringLiteral("0,4,7")}), eachOf("target", texts({"top", "bottom"}))}},
    {23302, {only("shape", {QStringLiteral("0,4,7")}), eachOf("target", texts({"top", "middle", "bottom"}))}},
    {23306, {eachOf("shape", texts({"0,4,7", "0,3,7"})), eachOf("target", texts({"top", "middle", "bottom"}))}},
    {23303, {eachOf("shape", texts({"0,4,7", "0,3,7", "0,3,8", "0,4,9", "0,5,9", "0,5,8"})),
             only("tonic asked", {QStringLiteral("1")})}},
    // Absolute pitch.
    {24205, {eachOf("note", texts({"C", "G"})), only("question", {QStringLiteral("one note")})}},
    {24206, {eachOf("note", texts({"C", "E", "G", "A"})), only("question", {QStringLiteral("one note")})}},
    {24201, {eachOf("note", whiteNotes), only("question", {QStringLiteral("one note")}),
             // Three octaves from the C below middle C, up to the C above them.
             only("midi", numbersFrom(48, 84)), some("octave", {QStringLiteral("4")}, 16),
             some("octave", {QStringLiteral("5")}, 16), some("octave", {QStringLiteral("6")}, 16)}},
    {24202, {eachOf("note", twelveNotes), only("question", {QStringLiteral("one note")})}},
    {24207, {only("white", {QStringLiteral("1")}), only("question", {QStringLiteral("two notes")}),
             only("apart", numbersFrom(7, 12))}},
    {24203, {eachOf("note", twelveNotes), only("question", {QStringLiteral("two notes")}),
             only("apart", numbersFrom(7, 12))}},
    {24204, {eachOf("shape", texts({"0,4,7", "0,3,7"})), only("question", {QStringLiteral("chord")})}},
    {24208, {eachOf("shape", texts({"0,4,7", "0,3,7", "0,4,8", "0,3,6", "0,4,7,10"})),
             only("question", {QStringLiteral("chord")})}},
    {24209, {eachOf("note", twelveNotes), only("sine", {QStringLiteral("1")})}},
    {24210, {eachOf("note", texts({"C", "G", "A"})), only("question", {QStringLiteral("recall")})}},
    // Tuning: how far out of tune, and which interval.
    {23201, {only("cents", {QStringLiteral("40")}), only("interval", {QStringLiteral("unison")}),
             only("question", {QStringLiteral("sharp or flat")})}},
    {23205, {only("cents", {QStringLiteral("25")}), only("interval", {QStringLiteral("unison")}),
             only("question", {QStringLiteral("sharp or flat")})}},
    {23206, {only("cents", {QStringLiteral("25")}), eachOf("interval", octaveOrFifth),
             only("question", {QStringLiteral("sharp or flat")})}},
    {23202, {only("cents", {QStringLiteral("15")}), eachOf("interval", fourIntervals),
             only("question", {QStringLiteral("sharp or flat")})}},
    {23203, {only("cents", {QStringLiteral("30")}), only("interval", {QStringLiteral("unison")}),
             only("question", {QStringLiteral("tune")})}},
    {23207, {only("cents", {QStringLiteral("25")}), eachOf("interval", octaveOrFifth),
             only("question", {QStringLiteral("tune")})}},
    {23204, {only("cents", {QStringLiteral("10")}), eachOf("interval", fourIntervals),
             eachOf("question", texts({"sharp or flat", "tune"}))}},
    // Two-part singing: the line sung, a note a chord.
    {23101, {only("line", {QStringLiteral("top")}), only("chords", {QStringLiteral("3")})}},
    {23102, {only("line", {QStringLiteral("bottom")}), only("chords", {QStringLiteral("3")})}},
    {23105, {only("line", {QStringLiteral("top")}), only("chords", {QStringLiteral("5")})}},
    {23106, {only("line", {QStringLiteral("bottom")}), only("chords", {QStringLiteral("5")})}},
    {23103, {eachOf("line", texts({"top", "bottom"})), only("chords", {QStringLiteral("5")})}},
    {23104, {eachOf("line", texts({"top", "bottom"})), only("chords", {QStringLiteral("8")})}},
    // Form.
    {23901, {eachOf("form", fiveForms.mid(0, 2)), only("one sound", {QStringLiteral("0")})}},
    {23904, {eachOf("form", fiveForms.mid(0, 3)), only("one sound", {QStringLiteral("0")})}},
    {23902, {eachOf("form", fiveForms.mid(0, 4)), only("one sound", {QStringLiteral("0")})}},
    {23903, {eachOf("form", fiveForms), only("one sound", {QStringLiteral("0")})}},
    {23905, {eachOf("form", fiveForms), only("one sound", {QStringLiteral("1")})}},
    // Jazz form.
    {23801, {eachOf("form", twoFiveOnes)}},
    {23802, {eachOf("form", blueses)}},
    {23804, {eachOf("form", rhythmChanges)}},
    {23803, {eachOf("form", twoFiveOnes + blueses + rhythmChanges)}},
    // Jazz chord progressions: the recordings by what they hold, and the
    // key they are moved to.
    {21701, {only("progression", {QStringLiteral("jazz_251_major")}), only("key", numbers({0, -1, -2})),
             only("question", {QStringLiteral("enter")})}},
    {21705, {only("progression", {QStringLiteral("jazz_251_major")}), eachOf("key", numbersFrom(-6, 6))}},
    {21702, {only("progression", {QStringLiteral("jazz_251_minor")}), only("tonality", {QStringLiteral("minor")})}},
    {21706, {eachOf("progression", texts({"jazz_251_tritone", "jazz_251_tritone_minor", "jazz_251_backdoor"})),
             eachOf("tonality", majorOrMinor), eachOf("question", texts({"enter", "choose"}))}},
    {21703, {eachOf("progression", texts({"jazz_turn_1625", "jazz_turn_3625", "jazz_turn_minor"}))}},
    {21707, {only("progression", {QStringLiteral("jazz_rhythm_a")}), eachOf("key", numbers({0, -1, -2, -3}))}},
    {21704, {eachOf("progression", texts({"jazz_blues_basic", "jazz_blues_jazz", "jazz_blues_minor", "jazz_blues_parker"}))}},
    {21708, {eachOf("progression", texts({"jazz_coltrane", "jazz_extract_bassline", "jazz_extract_cycle_minor",
                                          "jazz_extract_descending", "jazz_extract_minor_line",
                                          "jazz_extract_subdominant"})),
             some("slash", {QStringLiteral("1")}, 10), eachOf("question", texts({"enter", "choose"}))}},
    // Melodic dictation: the skips named.
    {23402, {some("skip", {QStringLiteral("1")}, kNamed)}},
    // Rhythm styles.
    {22401, {eachOf("style", texts({"Rock (even 8ths)", "Waltz", "Swing"}))}},
    {22402, {eachOf("style", texts({"Rock (ballad 12/8)", "Rock (shuffle)", "Disco / Dance", "Reggae", "Rap / Hiphop"}))}},
    {22403, {eachOf("style", texts({"Swing", "Early Jazz", "Jazz Waltz"}))}},
    {22405, {eachOf("style", texts({"Bossa Nova", "Samba", "Tango", "Cha-Cha"}))}},
    {22406, {eachOf("style", texts({"Bossa Nova", "Samba", "Cha-Cha", "Rhumba", "Mambo", "Carribbean"}))}},
    {22404, {eachOf("style", texts({"Rock (even 8ths)", "Waltz", "Swing", "Rock (ballad 12/8)", "Rock (shuffle)",
                                    "Disco / Dance", "Reggae", "Rap / Hiphop", "Early Jazz", "Jazz Waltz",
                                    "Bossa Nova", "Samba", "Tango", "Cha-Cha", "Rhumba", "Mambo", "Carribbean"}))}},
    // Rhythm elements: the beat asked.
    {22505, {eachOf("element", numbers({0, 3}))}},
    {22501, {eachOf("element", numbersFrom(0, 3))}},
    {22502, {eachOf("element", numbersFrom(0, 6))}},
    {22503, {only("element", simpleBeats), some("element", tripletsAndRests, kNamed),
             some("element", {QStringLiteral("7")}, 2)}},
    {22504, {eachOf("element", numbers({10, 11, 18}))}},
    {22506, {only("element", compoundBeats), some("element", compoundDottedAndSemiquavers, kNamed)}},
    {22507, {only("element", compoundBeats + compoundRests), some("element", compoundRests, 25)}},
    {22508, {only("element", numbersFrom(0, 50)), some("element", numbersFrom(0, 9) + numbersFrom(26, 33), 25),
             some("element", compoundBeats + compoundRests, 25), some("element", numbersFrom(26, 50), 25)}},
    // Rhythm element dictation: the metre, the bars and the beats in them.
    {22601, {only("metre", {QStringLiteral("2/4")}), only("bars", {QStringLiteral("1")}),
             eachOf("element", numbers({0, 3}))}},
    {22604, {eachOf("metre", texts({"2/4", "3/4"})), only("bars", {QStringLiteral("2")}),
             only("element", numbersFrom(0, 3)), some("element", numbers({1, 2}), kNamed)}},
    {22602, {only("metre", {QStringLiteral("4/4")}), only("bars", {QStringLiteral("2")}),
             only("element", numbersFrom(0, 6)), some("element", numbersFrom(4, 6), kNamed)}},
    {22605, {eachOf("metre", texts({"2/4", "3/4", "4/4"})), only("bars", {QStringLiteral("2")}),
             only("element", simpleBeats), some("element", tripletsAndRests, kNamed)}},
    {22603, {only("metre", {QStringLiteral("6/8")}), only("bars", {QStringLiteral("2")}),
             eachOf("element", numbers({10, 11, 18}))}},
    {22606, {eachOf("metre", texts({"6/8", "9/8"})), only("bars", {QStringLiteral("2")}),
             only("element", compoundBeats), some("element", compoundDottedAndSemiquavers, kNamed)}},
    {22607, {eachOf("metre", texts({"2/4", "3/4", "4/4", "6/8", "9/8"})), only("bars", {QStringLiteral("4")}),
             only("element", numbersFrom(0, 50)), some("element", compoundRests, 25)}},
    // Scale recognition.
    {20401, {eachOf("scale", {QStringLiteral("Major"), QStringLiteral("Natural Minor")}),
             only("direction", up)}},
    {20404, {eachOf("scale", {QStringLiteral("Major"), QStringLiteral("Natural Minor"),
                              QStringLiteral("Harmonic Minor")}),
             only("direction", up)}},
    // The melodic minor is asked ascending only.
    {20402, {eachOf("scale", {QStringLiteral("Major"), QStringLiteral("Natural Minor"),
                              QStringLiteral("Harmonic Minor"), QStringLiteral("Melodic Minor")}),
             eachOf("direction", {QStringLiteral("up"), QStringLiteral("down")}),
             never("asked", {QStringLiteral("Melodic Minor down")})}},
    {20405, {eachOf("scale", {QStringLiteral("Major"), QStringLiteral("Natural Minor"),
                              QStringLiteral("Harmonic Minor"), QStringLiteral("Melodic Minor")}),
             only("direction", upAndDown)}},
    {20406, {eachOf("scale", {QStringLiteral("Major"), QStringLiteral("Natural Minor"),
                              QStringLiteral("Dorian"), QStringLiteral("Mixolydian")}),
             only("direction", up)}},
    {20403, {eachOf("scale", majorModes), only("direction", up)}},
    {20407, {eachOf("scale", {QStringLiteral("Major Pentatonic"), QStringLiteral("Minor Pentatonic"),
                              QStringLiteral("Whole Tone"), QStringLiteral("Chromatic")}),
             only("direction", up)}},
    // Scale singing.
    {20501, {eachOf("scale", {QStringLiteral("Major")}), only("direction", up)}},
    {20502, {eachOf("scale", {QStringLiteral("Major")}), only("direction", upAndDown)}},
    {20504, {eachOf("scale", {QStringLiteral("Natural Minor")}), only("direction", up)}},
    {20505, {eachOf("scale", {QStringLiteral("Harmonic Minor")}), only("direction", upAndDown)}},
    {20506, {eachOf("scale", {QStringLiteral("Melodic Minor")}), only("direction", upAndDown)}},
    {20507, {eachOf("scale", {QStringLiteral("Dorian"), QStringLiteral("Mixolydian")}),
             only("direction", up)}},
    {20503, {eachOf("scale", majorModes), only("direction", up)}},
    {20508, {eachOf("scale", {QStringLiteral("Chromatic")}), only("direction", upAndDown),
             only("notes", {QStringLiteral("25")})}},
    // Jazz scale recognition.
    {20601, {eachOf("scale", majorModes)}},
    {20602, {eachOf("scale", melodicMinorModes)}},
    {20603, {eachOf("scale", symmetricScales)}},
    {20604, {eachOf("scale", bebopAndBlues)}},
    {20605, {eachOf("scale", majorModes + melodicMinorModes + symmetricScales + bebopAndBlues),
             only("choices", {QStringLiteral("16")})}},
    // Jazz scale singing.
    {20701, {eachOf("scale", {QStringLiteral("Dorian"), QStringLiteral("Mixolydian")}),
             only("direction", up)}},
    {20702, {eachOf("scale", majorModes)}},
    {20703, {eachOf("scale", {QStringLiteral("Lydian Dominant"), QStringLiteral("Altered")}),
             only("direction", up)}},
    {20704, {eachOf("scale", {QStringLiteral("Major Pentatonic"), QStringLiteral("Minor Pentatonic"),
                              QStringLiteral("Minor Blues")}),
             only("direction", up)}},
};

} // namespace

// Every level of the rhythm, melody and chord-progression topics of the
// default syllabus keeps what its name and description promise: over its
// questions the note values it is named after sound in a stated share of
// them in each metre it names, its syncopations, tuplets and the chords it
// is named after in a stated share, and no melody moves between
// neighbouring notes by more than its largest interval ("by step": a whole
// tone).
class TestLevelPromises : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once after the last test function, and not after each data row, so the
    // fixtures last through the whole run.
    void cleanupTestCase();
    void levelKeepsItsPromise_data();
    void levelKeepsItsPromise();
    void levelAsksWhatItNames_data();
    void levelAsksWhatItNames();
    void everyLevelOfTheTopicsHasAPromise();

private:
    // Hands out the shared fixture of a topic. The map keeps ownership, so callers must not delete
    // it, and they have to check for null.
    TopicFixture *fixture(int topic);

    std::map<int, std::unique_ptr<TopicFixture>> m_fixtures;
};

TopicFixture *TestLevelPromises::fixture(int topic)
{
    // operator[] adds an empty entry for a new topic, and the reference lets the new fixture be
    // stored straight into it. An entry left empty by a failure is tried again on the next call.
    std::unique_ptr<TopicFixture> &made = m_fixtures[topic];
    // Built once for each topic, since many rows share one. Level 0 is passed because the tests
    // pick the level themselves with setCurrentLevel.
    if (!made)
        made = TopicFixture::onSeededLevel(topic, 0);
    return made.get();
}

void TestLevelPromises::cleanupTestCase()
{
    m_fixtures.clear();
}

void TestLevelPromises::levelKeepsItsPromise_data()
{
    // The row's index is passed, so that LevelPromise need not be known to Qt's type system. The
    // tag is the level number, which lets a single level be run as levelKeepsItsPromise:22101.
    QTest::addColumn<int>("row");
    for (int row = 0; row < kPromises.size(); ++row)
        QTest::addRow("%d", kPromises.at(row).level) << row;
}

void TestLevelPromises::levelKeepsItsPromise()
{
    QFETCH(int, row);
    const LevelPromise &promise = kPromises.at(row);
    // 22101 divided by 100 gives 221; the division drops the level's place within the topic.
    const int topic = promise.level / 100;
    // Checked first because at() further down would throw for a topic without a reader.
    QVERIFY(questionReaders().count(topic) == 1);
    TopicFixture *topicFixture = fixture(topic);
    QVERIFY(topicFixture);
    TDrill &drill = *topicFixture->drill;
    QVERIFY2(drill.hasLevel(promise.level), "the table names a level the syllabus lacks");
    drill.setCurrentLevel(promise.level);
    // Seeded anew for each row, after the level is set, so that the numbers drawn do not depend on
    // how many the rows before it have used.
    seedRandom(quint32(promise.level));

    // For each value promise a map from metre to count; a metre appears in it with the first
    // question asked in it.
    std::vector<QMap<int, Tally>> values(size_t(promise.values.size()));
    std::vector<Tally> chords(size_t(promise.chords.size()));
    int unmade = 0;
    Tally syncopations;
    Tally tuplets;
    for (int i = 0; i < kQuestionsPerLevel; ++i) {
        const QString error = drill.generateQuestion();
        // Such a turn is passed over: it uses up one of the 200, but is left out of every count,
        // so the shares are taken of the questions that were made. Any other error fails the test
        // at once.
        if (error.startsWith(kNoProgression)) {
            ++unmade;
            continue;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const PlayedQuestion question = questionReaders().at(topic)(drill);
        for (int v = 0; v < promise.values.size(); ++v) {
            // A question in a metre the promise does not name is not counted as asked, so it
            // neither helps nor harms the share.
            if (!promise.values.at(v).metres.contains(question.timeSig)
                || (promise.values.at(v).inMelodies && !question.melodic))
                continue;
            Tally &tally = values[size_t(v)][question.timeSig];
            ++tally.asked;
            tally.holding += holdsValue(question, promise.values.at(v).value) ? 1 : 0;
        }
        for (int c = 0; c < promise.chords.size(); ++c) {
            // Progressions have no metre to sort by, so every question made counts for every chord
            // promise.
            ++chords[size_t(c)].asked;
            const ChordPromise &chord = promise.chords.at(c);
            // Both conditions have to be met by the same question. An empty alongside has to be
            // let through explicitly, because holdsRun returns false for an empty list.
            chords[size_t(c)].holding +=
                holdsRun(question, chord.runs)
                        && (chord.alongside.isEmpty() || holdsRun(question, chord.alongside))
                    ? 1
                    : 0;
        }
        ++syncopations.asked;
        ++tuplets.asked;
        // Not worked out unless promised: the search needs a real metre and tries every tick of
        // each note.
        if (promise.syncopationPercent > 0)
            syncopations.holding += holdsSyncopation(question) ? 1 : 0;
        if (promise.tupletPercent > 0)
            tuplets.holding += holdsTuplet(question) ? 1 : 0;
        // A rule for each question and not a share, so the first breach ends the row, with the
        // question's index in the message.
        if (promise.largestInterval >= 0) {
            const int widest = widestStep(question);
            QVERIFY2(widest <= promise.largestInterval,
                     qPrintable(QStringLiteral("question %1 moves %2 semitones at once")
                                    .arg(i)
                                    .arg(widest)));
        }
    }
    // Allows fewer than one question in a hundred: with 200 turns one failure gives 100 and
    // passes, two give 200 and fail.
    QVERIFY2(unmade * 100 < kQuestionsPerLevel, qPrintable(QString::number(unmade)));
    // Broken shares are collected and reported together, so that one run shows everything a level
    // fails to keep.
    QStringList broken;
    for (int v = 0; v < promise.values.size(); ++v) {
        const ValuePromise &value = promise.values.at(v);
        // Goes through the promised metres and not through those counted. For a metre that was
        // never asked, value() returns an empty tally, which failure() reports.
        for (TTimeSigClass::Type metre : value.metres) {
            // Duration 0 is the mark for any rest and has no name of its own, hence the separate
            // text.
            const QString item = QStringLiteral("%1 in %2").arg(
                value.value.duration == 0
                    ? QStringLiteral("a rest")
                    : TDuration::durationName(value.value.duration, value.value.rest,
                                              value.value.dotted, TDuration::British),
                TTimeSigData::timeSigText(metre));
            const QString failure = values.at(size_t(v)).value(metre).failure(item, value.percent);
            if (!failure.isEmpty())
                broken << failure;
        }
    }
    for (int c = 0; c < promise.chords.size(); ++c) {
        broken << chords.at(size_t(c)).failure(QLatin1String(promise.chords.at(c).name),
                                              promise.chords.at(c).percent);
    }
    if (promise.syncopationPercent > 0)
        broken << syncopations.failure(QStringLiteral("syncopation"), promise.syncopationPercent);
    if (promise.tupletPercent > 0)
        broken << tuplets.failure(QStringLiteral("a tuplet"), promise.tupletPercent);
    // Kept promises have added empty strings, which must go before the list is tested for being
    // empty.
    broken.removeAll(QString());
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral("; "))));
}

void TestLevelPromises::levelAsksWhatItNames_data()
{
    // Works like the data function above, with the index as data and the level number as tag.
    QTest::addColumn<int>("row");
    for (int row = 0; row < kSubjectPromises.size(); ++row)
        QTest::addRow("%d", kSubjectPromises.at(row).level) << row;
}

// Over a level's questions each of its promises of what is asked holds in
// its share of them.
void TestLevelPromises::levelAsksWhatItNames()
{
    QFETCH(int, row);
    const SubjectRow &promise = kSubjectPromises.at(row);
    const int topic = promise.level / 100;
    QVERIFY(subjectReaders().count(topic) == 1);
    TopicFixture *topicFixture = fixture(topic);
    QVERIFY(topicFixture);
    TDrill &drill = *topicFixture->drill;
    QVERIFY2(drill.hasLevel(promise.level), "the table names a level the syllabus lacks");
    drill.setCurrentLevel(promise.level);
    // The fixture may have served other rows or the other table before, so both the level and the
    // seed are set again here.
    seedRandom(quint32(promise.level));

    std::vector<Tally> tallies(size_t(promise.promises.size()));
    for (int i = 0; i < kQuestionsPerLevel; ++i) {
        const QString error = drill.generateQuestion();
        // No error is excused in this test, unlike in levelKeepsItsPromise, so each promise is
        // measured over the full 200 questions.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList subjects = subjectReaders().at(topic)(drill);
        for (int p = 0; p < promise.promises.size(); ++p) {
            // Every question counts for every promise, whether or not it reports the kind. A kind
            // seen in few questions can therefore reach only a small share, while "only" and
            // "never" are kept by the questions that lack it.
            ++tallies[size_t(p)].asked;
            tallies[size_t(p)].holding += promise.promises.at(p).keptBy(subjects) ? 1 : 0;
        }
    }
    QStringList broken;
    // An "only" or "never" promise fails here when a single question breaks it: 199 of 200 gives
    // 19900 against 20000.
    for (int p = 0; p < promise.promises.size(); ++p)
        broken << tallies.at(size_t(p)).failure(promise.promises.at(p).text(),
                                                promise.promises.at(p).percent);
    broken.removeAll(QString());
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral("; "))));
}

// The tables leave out no seeded level of a topic they read.
void TestLevelPromises::everyLevelOfTheTopicsHasAPromise()
{
    // The rows of both tables in one set, since a level is covered by a row in either.
    QSet<int> rows;
    for (const LevelPromise &promise : kPromises)
        rows.insert(promise.level);
    for (const SubjectRow &promise : kSubjectPromises)
        rows.insert(promise.level);
    // The topics come from the reader maps and not from the tables, so a topic with a reader but
    // no rows at all is noticed as well.
    QSet<int> topics;
    for (const auto &entry : questionReaders())
        topics.insert(entry.first);
    for (const auto &entry : subjectReaders())
        topics.insert(entry.first);
    QStringList missing;
    for (int topic : qAsConst(topics)) {
        TopicFixture *topicFixture = fixture(topic);
        QVERIFY(topicFixture);
        for (int i = 0; i < topicFixture->seededLevels.count(); ++i) {
            const int level = topicFixture->seededLevels.at(i)->levelDefNum;
            // Only levels whose number belongs to the topic are asked for; others that the fixture
            // may list are passed over.
            if (level / 100 == topic && !rows.contains(level))
                missing << QString::number(level);
        }
    }
    // A QSet has no fixed order, so the numbers are sorted to keep the message the same from run
    // to run.
    std::sort(missing.begin(), missing.end());
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

KORVEL_TEST_MAIN(TestLevelPromises)
#include "tst_levelpromises.moc"
