// A scale-singing level as a cloud answer brings it: the V_SCASIN row with
// its range and the L_SCALE and L_CONTROLLER rows of a topic-levels
// answer, read for the level of the first row under the classical or the
// jazz topic over the small scale catalogue, checked, and, when it passes,
// asked questions of no more notes than the form has lights, marked
// against the scale's notes and against the scale with its last note
// missing.

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "smallscalecatalogue.h"
#include "theory/catalogues/scalelist.h"
#include "topiclevelanswer.h"
#include "topics/melody/vscasindrill.h"
#include "topics/melody/vscasinlevel.h"
#include "topics/melody/vscasintopic.h"

#include <QDomDocument>

namespace {

const QString scaSinLevelTable = QStringLiteral("V_SCASIN");
constexpr int scaSinQuestions = 4;

} // namespace

// Entry point that libFuzzer calls for each input. The steps depend on each other: catalogue,
// document, batch, level row, level details, check, then questions. Leaving early returns 0 as
// well, so only a failed check marks an input as bad. An even size picks the classical topic, an
// odd one the jazz topic.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fillSmallScaleCatalogue();
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    // The tests stop at the first table that fails, and the level is read only if all three have
    // their columns.
    if (!answerTableHasColumns(document, scaSinLevelTable,
                               {QStringLiteral("RANGE"), QStringLiteral("RANGE_START"),
                                QStringLiteral("RANGE_FINISH"), QStringLiteral("START_FIXED"),
                                QStringLiteral("STARTING_NOTE"), QStringLiteral("SCALE_UP"),
                                QStringLiteral("SCALE_DOWN"), QStringLiteral("SCALE_UP_DOWN")})
        || !answerTableHasColumns(document, QStringLiteral("L_SCALE"),
                                  {QStringLiteral("SCALE_NUM")})
        || !answerTableHasColumns(
            document, QStringLiteral("L_CONTROLLER"),
            {QStringLiteral("DEFAULT_CONTROLLER"), QStringLiteral("DISABLE_OTHER_ENTRY"),
             QStringLiteral("PIANO_CONTROLLER"), QStringLiteral("GUITAR_CONTROLLER"),
             QStringLiteral("SOLFEGE_CONTROLLER"), QStringLiteral("MIDI_IN_CONTROLLER")}))
        return 0;
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    TVScaSinTopic &topic = size % 2 == 0 ? TVScaSinTopic::classical() : TVScaSinTopic::jazz();
    TVScaSinLevel level;
    level.setTopic(&topic);
    // The row select uses this number, so it must be set before the reading starts.
    level.levelDefNum = firstAnswerLevel(document);
    TTaskResult result;
    TSqlQuery query;
    // The select must succeed before next() is tried, and a level without a row goes on with its
    // constructed values.
    if (batch.selectTableRows(result, query, level.levelDefNum, scaSinLevelTable) && query.next())
        level.readColumns(query);
    // Keeps an error of the row select out of the comparison below, which is about readDetails
    // alone.
    result.clear();
    const bool ok = level.readDetails(result, batch);
    fuzzCheck(ok == result.isOk(), "the level's detail reader's outcome is its result's");
    for (const TScale *scale : level.scales.scales)
        fuzzCheck(TScaleList::instance()->findScale(scale->SCALE_NUM) == scale,
                  "every scale read is the catalogue's");
    const QString problem = level.check();
    // One scale is enough here, and an empty list must give a problem text.
    fuzzCheck(!level.scales.scales.isEmpty() || !problem.isEmpty(), "a level without a scale is refused");
    // The start note range keeps its own parse error, which is tested here apart from the result
    // of check().
    if (!ok || !problem.isEmpty() || !level.startNoteRange.parseError.isEmpty())
        return 0;

    seedRandom(quint32(size));
    TVScaSinDrill drill(&topic, nullptr);
    drill.setTopicLevel(&level, {});
    for (int i = 0; i < scaSinQuestions; ++i) {
        const QString failure = drill.generateQuestion();
        if (!failure.isEmpty()) {
            // A failed question is accepted only if the level itself lists no scale and direction
            // within maxSungNotes. A single entry in that list means a question could have been
            // made, so the check fails.
            fuzzCheck(level.scales.scaleDirections(true, TVScaSinDrill::maxSungNotes).isEmpty(),
                      "a question fails only when no scale and direction fits the lights");
            continue;
        }
        fuzzCheck(level.scales.scales.contains(drill.scale), "the scale asked is the level's");
        // The stored count and the list must agree, because the marking below is given both kinds
        // of value for the answer.
        fuzzCheck(drill.questionNoteCount == drill.questionNotes.count()
                      && drill.questionNoteCount <= TVScaSinDrill::maxSungNotes,
                  "a question has no more notes than the form has lights");
        fuzzCheck(drill.startNote.noteNum == drill.questionNotes.first().noteNum,
                  "the note played is the scale's first");
        drill.sungNotes = drill.questionNotes;
        // sungCount is set by hand whenever sungNotes changes, so that the two describe the same
        // answer.
        drill.sungCount = drill.sungNotes.count();
        fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the scale's own notes are right");
        // Shortens only the answer, as sungNotes is a copy and questionNotes stays whole. For an
        // eight-note question, seven notes are then marked and the verdict must not be empty.
        drill.sungNotes.removeLast();
        drill.sungCount = drill.sungNotes.count();
        fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "a scale with a note missing is wrong");
    }
    return 0;
}
