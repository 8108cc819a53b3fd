// A rhythm-comparison level row as a school's levels or a cloud answer may
// hold it, read and checked with one 4/4 drum rhythm of the row's bar count
// over a catalogue of crotchets, quaver pairs and minims, and, when it
// passes, asked questions that are marked against the right and the wrong
// answer. One row a line, fields separated by ";":
// QTYPE_HIGHLIGHT;QTYPE_SAMEORDIFF;QTYPE_NOTATE;DISPLAY_NUMBER_ALTERATIONS;
// NUM_ALTERATIONS;NUMBER_BAR

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/notes/musicstring.h"
#include "topiclevelanswer.h"
#include "topics/rhythm/vrhycomdrill.h"
#include "topics/rhythm/vrhycomlevel.h"

#include <QStringList>

#include <algorithm>
#include <memory>

namespace {

// Only the five columns read from the row stand here. The bar count, the sixth field of the line,
// goes into the rhythm entry instead.
const QStringList kColumns{"QTYPE_HIGHLIGHT", "QTYPE_SAMEORDIFF", "QTYPE_NOTATE",
                           "DISPLAY_NUMBER_ALTERATIONS", "NUM_ALTERATIONS"};
constexpr int kBarsField = 5;
// The bar count is the rhythm's, not the row's: kept within one to eight.
constexpr int kMostBars = 8;
constexpr int kQuestions = 6;

// The catalogue is shared by the whole process while the entry point runs once per input, so it is
// filled on the first run only; without the test for empty it would grow with every input. The
// list holds plain pointers, and nothing here deletes the fragments.
void fillFragmentCatalogue()
{
    if (!rhythmFragments().isEmpty())
        return;
    const QList<std::pair<QString, int>> rows{{QStringLiteral("C"), 1},
                                              {QStringLiteral("QQ"), 1},
                                              {QStringLiteral("M"), 2}};
    int number = 1;
    for (const auto &[rhythm, length] : rows) {
        auto *fragment = new TRhythmFragment;
        fragment->rhythmNum = number++;
        fragment->lengths.fill(length);
        fragment->setRhythm(rhythm);
        rhythmFragments().append(fragment);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fillFragmentCatalogue();
    QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != kColumns.size() + 1)
        return 0;
    // Taking the field out also shortens the list to match the columns, so this must come before
    // the row is read. Text that is not a number gives 0 and becomes 1 bar; 12 becomes 8.
    const int bars = std::clamp(values.takeAt(kBarsField).trimmed().toInt(), 1, kMostBars);
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;

    TVRhyComLevel level;
    level.readColumns(*row);
    TSqlQuery binding;
    level.bindColumns(binding);
    // The rhythm does not come from the row, so it is added before the check. Equal minimum and
    // maximum fix the bar count, and the note values are those the catalogue's fragments use. Only
    // drum playing is on.
    TLevelRhythmTimeSig entry;
    entry.playPercussive = true;
    entry.playMelodic = false;
    entry.barsMin = bars;
    entry.barsMax = bars;
    entry.noteValues = {TDuration(4), TDuration(8), TDuration(2)};
    level.rhythm.items << entry;
    if (!level.check().isEmpty())
        return 0;

    TVRhyComDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kQuestions; ++question) {
        fuzzCheck(drill.generateQuestion().isEmpty(), "a valid level makes its questions");
        fuzzCheck(level.questionTypes[drill.questionType], "the question is of the level's types");
        const bool same = notesToRhythmText(drill.firstDisplayNotes)
                          == notesToRhythmText(drill.secondDisplayNotes);
        // Checked both ways: equal texts need the flag at 0, and different texts need it non-zero.
        fuzzCheck(same == (drill.rhythmsDiffer == 0), "rhythms said to differ differ");
        fuzzCheck(drill.rhythmsDiffer == 1 || drill.questionType == TVRhyComLevel::SameOrDifferent,
                  "only a same-or-different question repeats the rhythm");
        // A level that stores 0 alterations may still have one bar changed, and a short rhythm
        // caps the number at its own bars.
        fuzzCheck(drill.alteredBars <= std::max(1, level.numAlterations)
                      && drill.alteredBars <= drill.generator.bars.size(),
                  "no more bars change than the level alters");
        drill.answer.sameOrDifferent = drill.rhythmsDiffer;
        if (drill.questionType == TVRhyComLevel::Highlight) {
            // The changed notes must be marked before the copy, because the answer is taken from
            // the marked first part. The other question types take the second part as the right
            // answer.
            drill.highlightChangedNotes();
            drill.answerPart.assign(drill.firstPart, true, false, true);
        } else {
            drill.answerPart.assign(drill.secondPart, true, false, true);
        }
        fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the right answer is right");
        if (drill.questionType == TVRhyComLevel::SameOrDifferent) {
            // The flag is 0 or 1, so subtracting it from 1 gives the opposite choice.
            drill.answer.sameOrDifferent = 1 - drill.rhythmsDiffer;
            fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "the other choice is wrong");
        } else if (drill.questionType == TVRhyComLevel::Notate) {
            // Only a same-or-different question may repeat the rhythm, as checked above, so here
            // the first part is sure to differ from the second. Highlight questions are tried with
            // the right answer only.
            drill.answerPart.assign(drill.firstPart, true, false, true);
            fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "the first rhythm unchanged is wrong");
        }
    }
    return 0;
}
