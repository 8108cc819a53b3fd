// A scale-recognition level as a cloud answer brings it: the V_SCA row and
// the L_SCALE and L_CONTROLLER rows of a topic-levels answer, read for the
// level of the first row under the classical or the jazz topic over the
// small scale catalogue, checked, and, when it passes, asked questions
// that are then marked, played back and chosen.

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "smallscalecatalogue.h"
#include "theory/catalogues/scalelist.h"
#include "topiclevelanswer.h"
#include "topics/melody/vscadrill.h"
#include "topics/melody/vscalevel.h"
#include "topics/melody/vscatopic.h"

#include <QDomDocument>

namespace {

const QString scaLevelTable = QStringLiteral("V_SCA");
constexpr int scaQuestions = 4;

} // namespace

// Entry point that libFuzzer calls for each input. It reads the level first and asks questions
// only if the level passes. Input that is not XML, or that lacks a needed column, ends the run
// early without any check. The size is used twice: its parity picks the topic and its value seeds
// the random numbers, so the same bytes take the same path again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Has to come before the level is read, because the scales read are compared with the
    // catalogue's entries further down.
    fillSmallScaleCatalogue();
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    if (!answerTableHasColumns(document, scaLevelTable,
                               {QStringLiteral("START_FIXED"), QStringLiteral("STARTING_NOTE"),
                                QStringLiteral("SCALE_UP"), QStringLiteral("SCALE_DOWN"),
                                QStringLiteral("SCALE_UP_DOWN")})
        || !answerTableHasColumns(document, QStringLiteral("L_SCALE"),
                                  {QStringLiteral("SCALE_NUM")})
        || !answerTableHasColumns(
            document, QStringLiteral("L_CONTROLLER"),
            {QStringLiteral("DEFAULT_CONTROLLER"), QStringLiteral("DISABLE_OTHER_ENTRY"),
             QStringLiteral("PIANO_CONTROLLER"), QStringLiteral("GUITAR_CONTROLLER"),
             QStringLiteral("SOLFEGE_CONTROLLER"), QStringLiteral("MIDI_IN_CONTROLLER")}))
        return 0;
    // A default-constructed QSqlDatabase is an invalid connection, so the rows have to come from
    // the document given to setAnswer, which must precede the first select.
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    // Both topics read the same row the same way.
    TVScaTopic &topic = size % 2 == 0 ? TVScaTopic::classical() : TVScaTopic::jazz();
    TVScaLevel level;
    level.setTopic(&topic);
    level.levelDefNum = firstAnswerLevel(document);
    TTaskResult result;
    TSqlQuery query;
    // next() must step onto the first row before its columns can be read. With no row the level
    // keeps its constructed values and still goes through the checks below.
    if (batch.selectTableRows(result, query, level.levelDefNum, scaLevelTable) && query.next())
        level.readColumns(query);
    // Drops what the row select may have reported. Otherwise an old error could make result
    // disagree with the outcome of readDetails in the check that follows.
    result.clear();
    const bool ok = level.readDetails(result, batch);
    fuzzCheck(ok == result.isOk(), "the level's detail reader's outcome is its result's");
    // Compares pointers, not numbers: a copy of a catalogue scale with the same SCALE_NUM would
    // fail.
    for (const TScale *scale : level.scales.scales)
        fuzzCheck(TScaleList::instance()->findScale(scale->SCALE_NUM) == scale,
                  "every scale read is the catalogue's");
    const QString problem = level.check();
    // Reads as "too few scales implies a problem". It holds one way only, since a level with
    // enough scales may still be refused for another reason.
    fuzzCheck(level.scales.scales.count() >= TVScaLevel::minimumScales || !problem.isEmpty(),
              "fewer than two scales are refused");
    fuzzCheck(level.scales.up || level.scales.down || level.scales.upDown || !problem.isEmpty(),
              "a level without a direction is refused");
    if (!ok || !problem.isEmpty() || !level.startNoteRange.parseError.isEmpty())
        return 0;

    seedRandom(quint32(size));
    TVScaDrill drill(&topic, nullptr);
    // The drill is given the level's address. The level is declared earlier, so it is destroyed
    // after the drill.
    drill.setTopicLevel(&level, {});
    for (int i = 0; i < scaQuestions; ++i) {
        if (!drill.generateQuestion().isEmpty()) {
            // Only the melodic minor is left out of a descending question.
            fuzzCheck(drill.direction == TLevelScale::Descending, "only a descent finds no scale");
            continue;
        }
        // value() yields a null pointer for an index outside the list, so a bad correctIndex shows
        // up as a failed check and not as an access out of bounds.
        fuzzCheck(drill.choices.value(drill.correctIndex) == drill.scale,
                  "the scale asked is among the choices");
        fuzzCheck(level.scales.scales.contains(drill.scale), "the scale asked is the level's");
        fuzzCheck(drill.choices.count() <= TVScaDrill::maxChoices, "at most sixteen choices");
        fuzzCheck(drill.direction != TLevelScale::Descending
                      || drill.scale->SCALE_NUM != TScale::MelodicMinorNumber,
                  "the melodic minor is never asked descending");
        fuzzCheck(drill.questionNoteCount == drill.questionNotes.count(),
                  "the note count is the notes'");
        // No choice has index -1, so this first marking rests on the notes.
        drill.answer.choice = -1;
        drill.answer.notes = drill.questionNotes;
        fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the scale's own notes are right");
        // With the notes cleared, the choice alone decides the second marking. If correctIndex is
        // 2, choice 2 must give an empty verdict and choice 0 a text.
        drill.answer.notes.clear();
        drill.answer.choice = randomInt(drill.choices.count());
        fuzzCheck(drill.isAnswerCorrect().isEmpty() == (drill.answer.choice == drill.correctIndex),
                  "only the right choice is right");
    }
    return 0;
}
