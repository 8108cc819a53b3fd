// An interval comparison level as a cloud answer brings it: its V_INTCOM
// row and L_INTERVAL rows of a topic-levels answer, read for the level of
// the first row, checked, and then asked for questions by the drill, which
// must keep to what the level allows whatever the row holds.

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/registeredtopic.h"
#include "fuzzinput.h"
#include "theory/pitchrange.h"
#include "topiclevelanswer.h"
#include "topics/intervals/vintcomdrill.h"
#include "topics/intervals/vintcomlevel.h"
#include "topics/intervals/vintcomtopic.h"

#include <QDomDocument>

#include <algorithm>

namespace {

// Questions asked of each level, so that one input reaches several of the drill's random choices.
constexpr int questions = 8;
const QString levelTable = QStringLiteral("V_INTCOM");

} // namespace

// Takes the answer through batch, level and drill in that order. Input that is not XML, lacks a
// needed column or fails to read ends the run early; only a level read without error is given to
// the drill.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    if (!answerTableHasColumns(document, levelTable,
                               {"STARTNOTE_SAME", "STARTNOTE_INTERVAL", "EITHERUPDOWN",
                                "STARTNOTE_NATURAL"})
        || !answerTableHasColumns(document, QStringLiteral("L_INTERVAL"),
                                  {"GROUP_NUM", "INTERVAL_NUM"}))
        return 0;
    // The braces matter: with parentheses this line would declare a function. The database is a
    // default-constructed, invalid connection, so the rows have to come from the answer set on the
    // next line.
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    TVIntComLevel level;
    level.levelDefNum = firstAnswerLevel(document);
    TTaskResult result;
    const bool ok = level.read(result, batch, levelTable, TPitchRange());
    fuzzCheck(ok == result.isOk(), "the level reader's outcome is its result's");
    if (!ok)
        return 0;
    for (const TLevelIntervalItem &item : level.intervals.entries)
        fuzzCheck(level.intervals.offeredGroups.contains(item.group)
                      && level.intervals.offeredIntervals.contains(item.interval),
                  "every interval read is offered");
    // Runs before the drill gets the level, so the questions are made from the level as this call
    // leaves it.
    level.check();

    // The cast gives null both when no topic is found and when it has another type; the check
    // below stops either case before the drill is built.
    auto *topic = dynamic_cast<TRegisteredTopic *>(
        findTopic(TRegisteredTopic::registry(), TVIntComTopic::number).data());
    fuzzCheck(topic != nullptr, "the comparison topic is registered");
    TVIntComDrill drill(topic, nullptr);
    drill.setTopicLevel(&level, {});
    // A fixed seed makes the draws repeatable, so an input that fails once can fail again when
    // replayed.
    seedRandom(1);
    for (int question = 0; question < questions; ++question) {
        // A non-empty return means there is no finished question to look at, so the checks are
        // skipped and the next one is tried.
        if (!drill.generateQuestion().isEmpty())
            continue;
        fuzzCheck(drill.interval1 != drill.interval2, "the two intervals differ");
        const auto &naturals = TVIntComDrill::naturalStartNoteNames;
        // Reads as "if the level wants natural starts, the first note is one"; without that
        // setting the check passes for any note.
        fuzzCheck(!level.STARTNOTE_NATURAL
                      || std::find(naturals.cbegin(), naturals.cend(), drill.startNote1.noteName)
                          != naturals.cend(),
                  "a natural start is a natural note");
        // The second note may lie below the first, so the distance is taken without its sign.
        const int apart = qAbs(drill.startNote2.midiNumber() - drill.startNote1.midiNumber());
        fuzzCheck(apart <= TVIntComLevel::maxStartNoteInterval,
                  "the starting notes are at most an octave apart");
        fuzzCheck(drill.choices.count() == 2, "two answer labels");
        fuzzCheck(drill.questionSMF.eventCount() > 0, "the question plays");
    }
    return 0;
}
