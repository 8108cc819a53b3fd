// An interval-recognition level as a cloud answer brings it: the V_INTREC
// row and the L_INTERVAL and L_CONTROLLER rows of a topic-levels answer,
// read for the level of the first row, checked, and asked one question when
// the interval sounds alone, which needs no melody catalogues.

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "topiclevelanswer.h"
#include "topics/intervals/vintrecdrill.h"
#include "topics/intervals/vintreclevel.h"
#include "topics/intervals/vintrectopic.h"

#include <QDomDocument>

namespace {

// Takes raw bytes through XML parsing, a column test, the row read, the detail read and the level
// check, then has a drill make one question and mark an answer. Input that cannot go further
// returns 0 early. The level is filled in two steps, its own row and then its details, and the
// drill is given its address, so the level must outlive the drill.
const QString levelTable = QStringLiteral("V_INTREC");
constexpr int lowestNote = 48;
constexpr int highestNote = 72;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    if (!answerTableHasColumns(document, levelTable,
                               {QStringLiteral("MELODY"), QStringLiteral("MELODY_START"),
                                QStringLiteral("MELODY_END"), QStringLiteral("START_FIXED"),
                                QStringLiteral("STARTING_NOTE")})
        || !answerTableHasColumns(document, QStringLiteral("L_INTERVAL"),
                                  {QStringLiteral("GROUP_NUM"), QStringLiteral("INTERVAL_NUM")})
        || !answerTableHasColumns(
            document, QStringLiteral("L_CONTROLLER"),
            {QStringLiteral("DEFAULT_CONTROLLER"), QStringLiteral("DISABLE_OTHER_ENTRY"),
             QStringLiteral("PIANO_CONTROLLER"), QStringLiteral("GUITAR_CONTROLLER"),
             QStringLiteral("SOLFEGE_CONTROLLER"), QStringLiteral("MIDI_IN_CONTROLLER")}))
        return 0;
    // The braces matter: with parentheses around QSqlDatabase() this line would declare a
    // function. A default-constructed connection is not a valid one, so the rows have to come from
    // setAnswer().
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    TVIntRecLevel level;
    level.levelDefNum = firstAnswerLevel(document);
    TTaskResult result;
    TSqlQuery query;
    if (batch.selectTableRows(result, query, level.levelDefNum, levelTable) && query.next())
        level.readColumns(query);
    // An error left over from the row select would keep result from being ok even when
    // readDetails() succeeds, and the comparison below would then fail without cause.
    result.clear();
    const bool ok = level.readDetails(result, batch);
    fuzzCheck(ok == result.isOk(), "the level's detail reader's outcome is its result's");
    for (const TLevelIntervalItem &item : level.intervals.entries)
        fuzzCheck(level.intervals.offeredGroups.contains(item.group)
                      && level.intervals.offeredIntervals.contains(item.interval),
                  "every interval read is offered");
    const QString problem = level.check();
    fuzzCheck(!level.intervals.entries.isEmpty() || !problem.isEmpty(),
              "a level without intervals is refused");
    // A non-empty problem does not end the run: a level that has entries and no melody goes on to
    // the drill even when check() refused it.
    if (level.melody || level.intervals.entries.isEmpty())
        return 0;

    seedRandom(quint32(size));
    TVIntRecDrill drill(&TVIntRecTopic::instance(), nullptr);
    drill.setTopicLevel(&level, {});
    fuzzCheck(drill.generateQuestion().isEmpty(), "an interval alone is always asked");
    fuzzCheck(drill.questionNotes.size() == 2, "a question has two notes");
    // Both notes must fit the range, ends included: a start on 60 with an octave up reaches 72 and
    // passes, while 61 would reach 73 and fail. A fixed start is exempt.
    if (!level.startNoteRange.fixedStart) {
        for (const TMidiPlayNote &note : drill.questionNotes) {
            const int midi = note.pitch().midiNumber();
            fuzzCheck(midi >= lowestNote && midi <= highestNote, "a random question stays in C4..C6");
        }
    }
    // The choice is the same whatever interval was asked, so it may be right or wrong; the marking
    // is run and its result ignored.
    drill.answer.choice = TIntervalNameClass::intMaj3;
    drill.isAnswerCorrect();
    return 0;
}
