// A chord-recognition level as a cloud answer brings it: the V_CHOREC row
// and the L_CHORD, L_CHORD_CONTEXT, L_CONTROLLER and L_KEY rows of a
// topic-levels answer, read for the level of the first row under the
// classical or the jazz topic, and checked. Without a chord catalogue no
// chord number names a chord, so every level read keeps no chords and is
// refused.

#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "topiclevelanswer.h"
#include "topics/chords/vchoreclevel.h"
#include "topics/chords/vchorectopic.h"

#include <QDomDocument>

namespace {

const QString levelTable = QStringLiteral("V_CHOREC");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    if (!answerTableHasColumns(document, levelTable,
                               {QStringLiteral("CHORD_STYLE"), QStringLiteral("USE_VOICED"),
                                QStringLiteral("START_KEYS"), QStringLiteral("START_FIXED"),
                                QStringLiteral("STARTING_NOTE"), QStringLiteral("CHORD_UP"),
                                QStringLiteral("CHORD_DOWN")})
        || !answerTableHasColumns(document, QStringLiteral("L_CHORD"),
                                  {QStringLiteral("CHORD_NUM")})
        || !answerTableHasColumns(document, QStringLiteral("L_CHORD_CONTEXT"),
                                  {QStringLiteral("CHORD_NUM"),
                                   QStringLiteral("CHORD_CONTEXT_NUM")})
        || !answerTableHasColumns(
            document, QStringLiteral("L_CONTROLLER"),
            {QStringLiteral("DEFAULT_CONTROLLER"), QStringLiteral("DISABLE_OTHER_ENTRY"),
             QStringLiteral("PIANO_CONTROLLER"), QStringLiteral("GUITAR_CONTROLLER"),
             QStringLiteral("SOLFEGE_CONTROLLER"), QStringLiteral("MIDI_IN_CONTROLLER")})
        || !answerTableHasColumns(document, QStringLiteral("L_KEY"),
                                  {QStringLiteral("TONALITY"), QStringLiteral("ACCIDENTALS"),
                                   QStringLiteral("SHARPS")}))
        return 0;
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    TVChoRecLevel level;
    level.levelDefNum = firstAnswerLevel(document);
    // Both topics read the row; only the jazz one keeps the voicing flag.
    level.topicNum = size % 2 == 0 ? TVChoRecTopic::classicalTopicNumber
                                   : TVChoRecTopic::jazzTopicNumber;
    TTaskResult result;
    TSqlQuery query;
    if (batch.selectTableRows(result, query, level.levelDefNum, levelTable) && query.next())
        level.readColumns(query);
    fuzzCheck(level.topicNum == TVChoRecTopic::jazzTopicNumber || !level.useVoiced,
              "the classical topic never plays voicings");
    result.clear();
    const bool ok = level.readDetails(result, batch);
    fuzzCheck(ok == result.isOk(), "the level's detail reader's outcome is its result's");
    fuzzCheck(level.startKeys || level.keys.isEmpty(), "keys are read only in keys mode");
    for (const TKey &key : level.keys)
        fuzzCheck(key.isValid(), "every key read is a key");
    fuzzCheck(level.chords.isEmpty(), "no chord is read that the catalogue lacks");
    fuzzCheck(!level.check().isEmpty(), "a level without chords is refused");
    level.updateRangeSpan();
    fuzzCheck(level.startNoteRange.semis == 0, "no chord spans nothing");
    return 0;
}
