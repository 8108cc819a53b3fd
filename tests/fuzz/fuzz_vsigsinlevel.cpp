// A sight-singing level row as a school's levels or a cloud answer may
// hold it, read and checked with a major and a harmonic-minor tonality over
// a small catalogue (a half-note rhythm fragment and the octave from the
// tonic in both tonalities), and, when it passes, asked questions that are
// marked against the melody itself and against the melody a semitone
// higher. One row a line, the V_SIGSIN columns the level reads in table
// order, separated by ";": DIFFERENT_OCTAVE_OK; GIVE_FEEDBACK;
// NUM_PITCHES; TIME_2_4 .. TIME_12_8; NUMBER_BAR; SIMP_RHYTHM_LEVEL;
// SIMP_RHYTHM_REST; SIMP_RHYTHM_QUAVER_TRIPLETS; COMP_RHYTHM_LEVEL;
// COMP_RHYTHM_REST; DISPLAY_FIRST_NOTE; PLAY_FIRST_NOTE; STUDENT_PLAYBACK;
// CLEF_TREBLE .. CLEF_BASS; CLEF_VOICE; SHOW_KEY_SIGNATURE; KEY_SHARP_0 ..
// KEY_SHARP_7; KEY_FLAT_0 .. KEY_FLAT_7; STARTING_PITCH.

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "smalltimesigcatalogue.h"
#include "theory/generators/melody/melnoteset.h"
#include "theory/generators/melody/melscadeg.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "topiclevelanswer.h"
#include "topics/melody/vsigsindrill.h"
#include "topics/melody/vsigsinlevel.h"
#include "topics/melody/vsigsintopic.h"

#include <QStringList>

#include <memory>

namespace {

// The fields of an input are matched to these names by position, so the order here is the input
// format. There are 41 names, and the third field is therefore NUM_PITCHES. Moving or adding a
// name changes the meaning of saved inputs.
const QStringList kSigSinColumns{
    "DIFFERENT_OCTAVE_OK", "GIVE_FEEDBACK", "NUM_PITCHES", "TIME_2_4", "TIME_3_4", "TIME_4_4",
    "TIME_6_8", "TIME_9_8", "TIME_12_8", "NUMBER_BAR", "SIMP_RHYTHM_LEVEL", "SIMP_RHYTHM_REST",
    "SIMP_RHYTHM_QUAVER_TRIPLETS", "COMP_RHYTHM_LEVEL", "COMP_RHYTHM_REST", "DISPLAY_FIRST_NOTE",
    "PLAY_FIRST_NOTE", "STUDENT_PLAYBACK", "CLEF_TREBLE", "CLEF_ALTO", "CLEF_TENOR", "CLEF_BASS",
    "CLEF_VOICE", "SHOW_KEY_SIGNATURE", "KEY_SHARP_0", "KEY_SHARP_1", "KEY_SHARP_2", "KEY_SHARP_3",
    "KEY_SHARP_4", "KEY_SHARP_5", "KEY_SHARP_6", "KEY_SHARP_7", "KEY_FLAT_0", "KEY_FLAT_1",
    "KEY_FLAT_2", "KEY_FLAT_3", "KEY_FLAT_4", "KEY_FLAT_5", "KEY_FLAT_6", "KEY_FLAT_7",
    "STARTING_PITCH"};
constexpr int kSigSinQuestions = 4;
constexpr int kSigSinHalfNoteFragment = 3;
// This number and the next tie a level's melody item to its note set. Each is used once to build
// the set and once in the item, and the two uses must agree.
constexpr int kSigSinMajorOctave = 7;
constexpr int kSigSinMinorOctave = 19;
constexpr int kSigSinTonicOctave = 5;
// Index into the level's time signatures, counted from 0 in the order of the TIME columns: 2/4 is
// 0, 3/4 is 1 and 4/4 is 2.
constexpr int kSigSinFourFour = 2;

// The half note serves every beat type, as the built-in fragment does.
void addSigSinHalfNote()
{
    auto *fragment = new TRhythmFragment;
    fragment->rhythmNum = kSigSinHalfNoteFragment;
    fragment->lengths = {{1, 2, 4, 8, 1, 2, 4, 8}};
    fragment->defaultGrouping = QStringLiteral("2");
    fragment->setRhythm(QStringLiteral("M"));
    // The shared list keeps the pointer, and nothing here deletes the fragment, so it stays for
    // later inputs.
    rhythmFragments().append(fragment);
}

// Builds a rising octave of eight notes: degrees 1 to 7 in octave 5, then degree 1 again in octave
// 6. The set is kept in the shared list under its number and tonality.
void addSigSinOctave(int number, TTonalityClass::Type tonality)
{
    auto *set = new TMel_NoteSet(number, tonality);
    for (int degree = 1; degree <= 7; ++degree)
        set->addDegree(new TMel_ScaDeg(degree, 0, kSigSinTonicOctave));
    set->addDegree(new TMel_ScaDeg(1, 0, kSigSinTonicOctave + 1));
    melodyNoteSets().append(set);
}

void fillSigSinCatalogue()
{
    // The catalogues outlive one input while the entry point runs for every input. Without this
    // test each run would append the same entries again. The fragment list can stand for the note
    // sets too, because all are filled together.
    if (!rhythmFragments().isEmpty())
        return;
    addSigSinHalfNote();
    addSigSinOctave(kSigSinMajorOctave, TTonalityClass::tonMajor);
    addSigSinOctave(kSigSinMinorOctave, TTonalityClass::tonHarmonicMinor);
}

// Makes the part of a level that its row does not hold: one tonality, with all seven degrees
// allowed and a single note set named by its catalogue number.
TLevelMelodyTonality sigSinOctaveItem(int tonality, int noteSet)
{
    TLevelMelodyTonality item;
    item.tonality = tonality;
    item.scaleDegrees = {1, 2, 3, 4, 5, 6, 7};
    item.noteSets = {noteSet};
    item.intervalMax = 7;
    return item;
}

} // namespace

// Entry point that libFuzzer calls for each input. It fills the catalogues, reads one row into a
// level, adds the melody items and compares the verdict of check() with the rule worked out here.
// Only a level that passes is asked questions.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    loadSmallTimeSigCatalogue();
    fillSigSinCatalogue();
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    // The count must match exactly, so one separator too many or too few ends the run. Empty text
    // splits into one empty field and is turned away here too.
    if (values.size() != kSigSinColumns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kSigSinColumns, values);
    if (!row)
        return 0;

    TVSigSinLevel level;
    level.readColumns(*row);
    // Holds whatever the TIME_4_4 field says, even if it is 0.
    fuzzCheck(level.melodyRhythm.timeSigs[kSigSinFourFour], "4/4 is always selected");
    const int stored = row->valueInt(QStringLiteral("STARTING_PITCH"));
    // Maps the stored number to the one the level holds: 0 becomes 1, 1 becomes 0 and 2 stays 2.
    // The range test below also keeps the index inside this array, and other stored numbers are
    // not compared.
    const int exchanged[] = {1, 0, 2};
    if (stored >= 0 && stored <= 2)
        fuzzCheck(level.melodyRhythm.startingPitch.value == exchanged[stored],
                  "the tonic chord and the tonic note are stored exchanged");
    TSqlQuery binding;
    level.bindColumns(binding);
    // A reference, so the items set through it reach the level. They have to be in place before
    // check() is called.
    TLevelMelodyRhythm &part = level.melodyRhythm;
    part.melody.items = {sigSinOctaveItem(TTonalityClass::tonMajor, kSigSinMajorOctave),
                         sigSinOctaveItem(TTonalityClass::tonHarmonicMinor, kSigSinMinorOctave)};
    const QString problem = level.check();
    // Works both ways: a level that meets the rule must pass, and one that breaks it must be
    // refused. With a clef and a key, 3 and 16 pitches pass while 2 and 17 need a problem text.
    fuzzCheck(problem.isEmpty()
                  == (part.clefs.count() > 0 && part.keySignatures.count() > 0
                      && level.numPitches >= TVSigSinLevel::minPitches
                      && level.numPitches <= TVSigSinLevel::maxPitches),
              "a level passes with a clef, a key and a note count of 3 to 16");
    if (!problem.isEmpty())
        return 0;

    TVSigSinDrill drill(&TVSigSinTopic::instance(), nullptr);
    drill.setTopicLevel(&level, {});
    // Seeding before the first question makes the same input ask the same questions again.
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kSigSinQuestions; ++question) {
        const QString error = drill.generateQuestion();
        if (!error.isEmpty()) {
            // Nothing of an earlier question may be left after a failure, neither the notes nor
            // their count.
            fuzzCheck(drill.melodyNotes.isEmpty() && drill.noteCount == 0,
                      "a question that fails keeps no melody");
            continue;
        }
        fuzzCheck(drill.noteCount == level.numPitches
                      && drill.melodyNotes.size() == level.numPitches,
                  "the melody has the level's number of notes");
        // qAsConst stops the loop from detaching the shared list, which would copy it.
        for (const TMidiPlayNote &note : qAsConst(drill.melodyNotes))
            fuzzCheck(note.isPitched() && note.duration == Music::WholeNote,
                      "every note of the melody is a whole note");
        fuzzCheck(drill.clef != TClefTypeClass::ctPercussion, "the voice clef is resolved");
        // The answer is a copy, so transposing it below leaves the melody it is marked against as
        // it was.
        drill.answerNotes = drill.melodyNotes;
        fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the melody itself is right");
        transposeNotesBySemitones(drill.answerNotes, 1);
        fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "the melody a semitone higher is wrong");
        // The score belongs to the latest marking, so it is read after the transposed answer is
        // marked. Every expected note must count as incorrect, and a single one accepted fails the
        // check.
        fuzzCheck(drill.questionComplexScore.incorrect == drill.questionComplexScore.expected,
                  "every note a semitone off is wrong");
    }
    return 0;
}
