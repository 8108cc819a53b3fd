// A chord-comparison level row as a school's levels or a cloud answer may
// hold it, read and checked, and, when it passes, asked questions over the
// small catalogue that are marked against the right and the wrong answer.
// One row a line, fields separated by ";":
// ASK_SAME_OR_DIFF;ASK_ENTER_CHORD;AS_MELODY;AS_CHORD;NUM_MUTATIONS;MAJOR;
// MAJOR1;MAJOR2;MINOR;MINOR1;MINOR2;AUG;DIM;DOM7

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "smallchordcatalogue.h"
#include "topiclevelanswer.h"
#include "topics/chords/vchocomdrill.h"
#include "topics/chords/vchocomlevel.h"

#include <QStringList>

#include <memory>

namespace {

const QStringList kColumns{"ASK_SAME_OR_DIFF", "ASK_ENTER_CHORD", "AS_MELODY", "AS_CHORD",
                           "NUM_MUTATIONS",    "MAJOR",           "MAJOR1",    "MAJOR2",
                           "MINOR",            "MINOR1",          "MINOR2",    "AUG",
                           "DIM",              "DOM7"};
constexpr int kQuestions = 6;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fillSmallChordCatalogue();
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != kColumns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;

    TVChoComLevel level;
    level.readColumns(*row);
    TSqlQuery binding;
    level.bindColumns(binding);
    if (!level.check().isEmpty())
        return 0;

    TVChoComDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kQuestions; ++question) {
        fuzzCheck(drill.generateQuestion().isEmpty(), "a valid level makes its questions");
        fuzzCheck(level.questionTypes[drill.questionType], "the question is of the level's types");
        fuzzCheck(drill.melodic ? level.playMelodically : level.playHarmonically,
                  "the chords are played in one of the level's styles");
        fuzzCheck(!drill.firstNotes.isEmpty() && !drill.secondNotes.isEmpty(),
                  "both chords have notes");
        fuzzCheck(drill.chordsDiffer == 1 || drill.secondNotes == drill.firstNotes,
                  "a chord said to be the same is the same");
        if (drill.questionType == TVChoComLevel::EnterChord) {
            drill.userChoice = 0;
            drill.userNotes = drill.secondNotes;
            fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the second chord's notes are right");
            drill.userNotes.removeLast();
            fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "a chord with a note left out is wrong");
        } else {
            drill.userChoice = drill.chordsDiffer;
            fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the right choice is right");
            drill.userChoice = 1 - drill.chordsDiffer;
            fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "the other choice is wrong");
        }
    }
    return 0;
}
