// A chord-comparison level row as a school's levels or a cloud answer may
// hold it, read and checked, and, when it passes, asked questions over the
// small catalogue that are marked against the right and the wrong answer,
// by the drill and from the question's data by its assessor.
// One row a line, fields separated by ";":
// ASK_SAME_OR_DIFF;ASK_ENTER_CHORD;AS_MELODY;AS_CHORD;NUM_MUTATIONS;MAJOR;
// MAJOR1;MAJOR2;MINOR;MINOR1;MINOR2;AUG;DIM;DOM7

#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/drillfeedback.h"
#include "data/topics/drillquestion.h"
#include "data/topics/drilluseranswer.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "smallchordcatalogue.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "theory/notes/noteoperations.h"
#include "topiclevelanswer.h"
#include "topics/chords/vchocomassessor.h"
#include "topics/chords/vchocomdrill.h"
#include "topics/chords/vchocomlevel.h"

#include <QStringList>

#include <memory>

namespace {

// One row becomes a level, and a level that passes its check drives a drill through six questions.
// Each question is marked along two paths: by an assessor filled from the drill, and by the drill
// itself from its answer member. Both take the expected answer from the state the last
// generateQuestion left in the drill, so a question must be generated before either path runs.
const QStringList kColumns{"ASK_SAME_OR_DIFF", "ASK_ENTER_CHORD", "AS_MELODY", "AS_CHORD",
                           "NUM_MUTATIONS",    "MAJOR",           "MAJOR1",    "MAJOR2",
                           "MINOR",            "MINOR1",          "MINOR2",    "AUG",
                           "DIM",              "DOM7"};
constexpr int kQuestions = 6;

// The question's data marks the right answer right and refuses a
// malformed one.
void assessFromData(TVChoComDrill &drill)
{
    TDrill::Question question;
    TVChoComAssessor assessor;
    // The assessor is new here and assess is handed only the answer, so whatever it marks against
    // has to come from this call, which must precede every assess below.
    fuzzCheck(drill.fillQuestion(question, &assessor), "the question describes itself");
    TDrill::UserAnswer answer;
    TDrill::Feedback feedback;
    TTaskResult result;
    if (drill.questionType == TVChoComLevel::EnterChord) {
        fuzzCheck(question.notation && question.notation->partCount() == 1,
                  "a written question has its staff");
        answer.notation = QSharedPointer<TNotationScore>::create(nullptr);
        answer.notation->assign(*question.notation, true, false, true);
        // The second chord goes through asBlockChord whether or not the drill plays melodically,
        // so the written answer is built the same way for both styles.
        const QList<TMidiPlayNote> chord = asBlockChord(drill.secondNotes);
        // Measures count from 0, so measure 1 is the second bar. The event range includes its last
        // index: a chord of three notes is written from 0 to 2.
        answer.notation->part(0)->measure(1)->setVoiceFromMusicEvents(
            chord, 0, int(chord.size()) - 1, 0, int(TNotationStemDirection::Either));
        fuzzCheck(assessor.assess(answer, feedback, result) && feedback.correct,
                  "the second chord written is right");
        // The bar is removed only after the complete answer was marked, because both checks share
        // one score. A malformed answer makes assess return false with InvalidAnswerData, whereas
        // the outcome of a well-formed one is in feedback.correct.
        answer.notation->part(0)->deleteMeasure(1);
        fuzzCheck(!assessor.assess(answer, feedback, result)
                      && result.code() == TTaskResult::InvalidAnswerData,
                  "a staff without the second bar is refused");
    } else {
        // chordsDiffer doubles as the right choice: 0 for the same chord, 1 for a different one.
        // That makes 2 the first value out of range below.
        answer.choice = drill.chordsDiffer;
        fuzzCheck(assessor.assess(answer, feedback, result) && feedback.correct,
                  "the right choice is right from the data");
        answer.choice = 2;
        fuzzCheck(!assessor.assess(answer, feedback, result)
                      && result.code() == TTaskResult::InvalidAnswerData,
                  "a choice past the two is refused");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fillSmallChordCatalogue();
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    // The whole input is a single row split at ";" alone, so it needs exactly thirteen separators
    // for its fourteen fields; a line break stays inside its field.
    if (values.size() != kColumns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;

    TVChoComLevel level;
    level.readColumns(*row);
    // Binding runs on a query that is never prepared or executed, and before the check, so levels
    // that are refused later go through bindColumns too.
    TSqlQuery binding;
    level.bindColumns(binding);
    if (!level.check().isEmpty())
        return 0;

    TVChoComDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    // Seeding from the input's size before the first question makes the same input draw the same
    // questions again.
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kQuestions; ++question) {
        // Only levels with an empty check message get here, so any error from the drill means that
        // check and generator disagree.
        fuzzCheck(drill.generateQuestion().isEmpty(), "a valid level makes its questions");
        fuzzCheck(level.questionTypes[drill.questionType], "the question is of the level's types");
        fuzzCheck(drill.melodic ? level.playMelodically : level.playHarmonically,
                  "the chords are played in one of the level's styles");
        fuzzCheck(!drill.firstNotes.isEmpty() && !drill.secondNotes.isEmpty(),
                  "both chords have notes");
        // With chordsDiffer 0 the two note lists must be equal; with 1 this check asks nothing of
        // them.
        fuzzCheck(drill.chordsDiffer == 1 || drill.secondNotes == drill.firstNotes,
                  "a chord said to be the same is the same");
        assessFromData(drill);
        if (drill.questionType == TVChoComLevel::EnterChord) {
            drill.answer.choice = 0;
            drill.answer.notes = drill.secondNotes;
            fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the second chord's notes are right");
            // The list has a last note to remove because secondNotes was checked to be non-empty
            // above.
            drill.answer.notes.removeLast();
            fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "a chord with a note left out is wrong");
        } else {
            drill.answer.choice = drill.chordsDiffer;
            fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the right choice is right");
            // Subtracting from 1 swaps the two choices: 0 becomes 1 and 1 becomes 0.
            drill.answer.choice = 1 - drill.chordsDiffer;
            fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "the other choice is wrong");
        }
    }
    return 0;
}
