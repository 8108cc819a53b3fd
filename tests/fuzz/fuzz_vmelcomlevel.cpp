// A melody-comparison level row as a school's levels or a cloud answer may
// hold it, read and checked with a major and a harmonic-minor tonality over
// a small melody catalogue, and, when it passes, asked questions that are
// marked against the right and the wrong answer. One row a line, the
// V_MELCOM columns the level reads in table order, separated by ";":
// QTYPE_HIGHLIGHT; QTYPE_SAMEORDIFF; QTYPE_NOTATE;
// DISPLAY_NUMBER_ALTERATIONS; NUM_ALTERATIONS; MAX_INTERVAL, then the
// melody part's columns as in the melodic-dictation target.

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "smallmelodycatalogue.h"
#include "smalltimesigcatalogue.h"
#include "theory/timesigdata.h"
#include "topiclevelanswer.h"
#include "topics/melody/vmelcomdrill.h"
#include "topics/melody/vmelcomlevel.h"

#include <QStringList>

#include <memory>

namespace {

// Turns one line of text into a level, adds tonalities the row has no columns for, and lets a
// drill ask six questions on it if the check passes. For each question made, the two melodies are
// compared note by note, then the answer is filled in as a student would leave it and marked.
// Values are paired with these names by position, so the order here is the input format: moving a
// name changes what existing inputs mean.
const QStringList kColumns{
    "QTYPE_HIGHLIGHT", "QTYPE_SAMEORDIFF", "QTYPE_NOTATE", "DISPLAY_NUMBER_ALTERATIONS",
    "NUM_ALTERATIONS", "MAX_INTERVAL", "TIME_2_4", "TIME_3_4", "TIME_4_4", "TIME_6_8",
    "TIME_9_8", "TIME_12_8", "NUMBER_BAR", "SIMP_RHYTHM_LEVEL", "SIMP_RHYTHM_REST",
    "SIMP_RHYTHM_QUAVER_TRIPLETS", "COMP_RHYTHM_LEVEL", "COMP_RHYTHM_REST", "SIMP_TEMPO",
    "COMP_TEMPO", "DISPLAY_FIRST_NOTE", "PLAY_FIRST_NOTE", "STUDENT_PLAYBACK", "CLEF_TREBLE",
    "CLEF_ALTO", "CLEF_TENOR", "CLEF_BASS", "SHOW_KEY_SIGNATURE", "KEY_SHARP_0", "KEY_SHARP_1",
    "KEY_SHARP_2", "KEY_SHARP_3", "KEY_SHARP_4", "KEY_SHARP_5", "KEY_SHARP_6", "KEY_SHARP_7",
    "KEY_FLAT_0", "KEY_FLAT_1", "KEY_FLAT_2", "KEY_FLAT_3", "KEY_FLAT_4", "KEY_FLAT_5",
    "KEY_FLAT_6", "KEY_FLAT_7", "STARTING_PITCH"};
constexpr int kQuestions = 6;

// Allows all seven scale degrees but a single note set, which has to suit the tonality: the caller
// pairs major with the major octave set and harmonic minor with the minor one.
TLevelMelodyTonality octaveItem(int tonality, int noteSet)
{
    TLevelMelodyTonality item;
    item.tonality = tonality;
    item.scaleDegrees = {1, 2, 3, 4, 5, 6, 7};
    item.noteSets = {noteSet};
    item.intervalMax = 7;
    return item;
}

// The notes whose pitch the second melody changed.
int alteredCount(const QList<TMidiPlayNote> &first, const QList<TMidiPlayNote> &second)
{
    // Compares sounding pitch, so a C sharp respelled as D flat counts as unchanged. Notes beyond
    // the shorter list are not counted, which is why the caller checks that the sizes match before
    // it relies on the count.
    int count = 0;
    for (int i = 0; i < first.size() && i < second.size(); ++i)
        count += first.at(i).pitch().midiNumber() != second.at(i).pitch().midiNumber() ? 1 : 0;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    loadSmallTimeSigCatalogue();
    fillSmallMelodyCatalogue();
    // Empty fields are kept by split(), so a line needs exactly 44 separators for its 45 columns;
    // an empty input gives one field and is turned away.
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != kColumns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;

    TVMelComLevel level;
    level.topicNum = 247;
    level.readColumns(*row);
    TSqlQuery binding;
    level.bindColumns(binding);
    // These items must be in place before check() and the drill look at the level.
    level.melodyRhythm.melody.items = {
        octaveItem(TTonalityClass::tonMajor, kMajorOctaveNoteSet),
        octaveItem(TTonalityClass::tonHarmonicMinor, kMinorOctaveNoteSet)};
    if (!level.check().isEmpty())
        return 0;

    TVMelComDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    // Seeding from the input's length makes a run repeatable: the same bytes lead to the same
    // random choices.
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kQuestions; ++question) {
        const QString error = drill.generateQuestion();
        // Tested before the error is looked at, so the drill has to pick a valid question type
        // even for a question it then fails to make.
        fuzzCheck(level.questionTypes[drill.questionType], "the question is of the level's types");
        if (!error.isEmpty()) {
            fuzzCheck(error.startsWith(QStringLiteral("Too many melody attempts\n")),
                      "a question that cannot be made says so after its attempts");
            continue;
        }
        fuzzCheck(drill.melody.bars.size() == level.melodyRhythm.numberOfBars,
                  "the melody has the level's bars");
        fuzzCheck(drill.alteredNotes.size() == drill.notes.size(),
                  "the second melody keeps the rhythm");
        const int altered = alteredCount(drill.notes, drill.alteredNotes);
        // The count must match exactly: if alterationsForDifferent() gives 2, one or three changed
        // pitches both fail. An unchanged melody is accepted for SameOrDifferent alone, so
        // Highlight and Notate questions must differ.
        if (drill.melodiesDiffer)
            fuzzCheck(altered == level.alterationsForDifferent(),
                      "a different melody alters the level's pitches");
        else
            fuzzCheck(altered == 0 && drill.questionType == TVMelComLevel::SameOrDifferent,
                      "only a same-or-different question repeats the melody");
        const bool compound = TTimeSigData::timeSigItem(drill.melody.timeSig).compound;
        fuzzCheck(drill.tempo == (compound ? level.melodyRhythm.compoundTempo
                                           : level.melodyRhythm.simpleTempo),
                  "the tempo is the level's for the metre");

        // 1 stands for different and 0 for the same, so the wrong choice further down is 1 minus
        // this value.
        drill.answer.sameOrDifferent = drill.melodiesDiffer ? 1 : 0;
        // A highlighting answer is a copy of the first melody, taken after highlightChangedNotes()
        // has run; the other types copy the altered melody.
        if (drill.questionType == TVMelComLevel::Highlight) {
            drill.highlightChangedNotes();
            drill.answerPart.assign(drill.firstPart, true, false, true);
        } else {
            drill.answerPart.assign(drill.alteredPart, true, false, true);
        }
        fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the right answer is right");
        if (drill.questionType == TVMelComLevel::SameOrDifferent) {
            drill.answer.sameOrDifferent = 1 - drill.answer.sameOrDifferent;
            fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "the other choice is wrong");
        } else if (drill.questionType == TVMelComLevel::Notate) {
            // This is sure to be a wrong answer because the check above has already required a
            // Notate question's melodies to differ.
            drill.answerPart.assign(drill.firstPart, true, false, true);
            fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "the first melody unchanged is wrong");
        }
    }
    return 0;
}
