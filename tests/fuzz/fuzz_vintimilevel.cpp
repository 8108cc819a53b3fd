// An interval-imitation level row as a school's levels or a cloud answer
// may hold it, with one selected interval, and a question of the level. One
// row a line, fields separated by ";":
// RANGE;RANGE_START;RANGE_FINISH;START_FIXED;STARTING_NOTE;INT_UP;INT_DOWN;
// DISPLAY_NAME;STARTNOTE_NATURAL;GROUP_NUM;INTERVAL_NUM

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "data/topics/registeredtopic.h"
#include "fuzzinput.h"
#include "theory/notename.h"
#include "topiclevelanswer.h"
#include "topics/intervals/vintimidrill.h"
#include "topics/intervals/vintimilevel.h"
#include "topics/intervals/vintimitopic.h"

#include <QStringList>

#include <memory>

namespace {

// These nine names match the first nine fields. The group and the interval follow as two detail
// fields, so a line needs eleven in all.
const QStringList kColumns{"RANGE",         "RANGE_START", "RANGE_FINISH",
                           "START_FIXED",   "STARTING_NOTE", "INT_UP",
                           "INT_DOWN",      "DISPLAY_NAME", "STARTNOTE_NATURAL"};
constexpr int kDetailFields = 2;
constexpr int kQuestions = 8;
constexpr int kLowestMidi = 0;
constexpr int kHighestMidi = 127;
// Two neighbouring starts hold a white key.
constexpr int kRoomForANatural = 2;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != kColumns.size() + kDetailFields)
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;
    TSqlQuery &query = *row;

    TVIntImiLevel level;
    level.readColumns(query);
    // Fields 9 and 10, counted from zero. Text that is no number turns into 0, and the test
    // against the offered groups and intervals decides whether the item stays.
    const TLevelIntervalItem item(values.at(kColumns.size()).toInt(),
                                  TIntervalNameClass::Type(values.at(kColumns.size() + 1).toInt()));
    // Reading drops what the level does not offer.
    if (level.intervals.offeredGroups.contains(item.group)
        && level.intervals.offeredIntervals.contains(item.interval))
        level.intervals.entries.append(item);
    TSqlQuery binding;
    level.bindColumns(binding);
    if (!level.startNoteRange.parseError.isEmpty() || !level.check().isEmpty())
        return 0;
    // The level holds at most this one interval, so the span worked out for its range can be
    // compared with it directly.
    fuzzCheck(level.startNoteRange.semis == intervalSemitones(item.interval),
              "a valid level's span is its interval's");

    // The drill gets only a raw pointer to the topic. Declaring the shared pointer first keeps the
    // topic alive until after the drill is destroyed.
    const QSharedPointer<TTopic> topic =
        findTopic(TRegisteredTopic::registry(), TVIntImiTopic::topicNumber);
    TVIntImiDrill drill(dynamic_cast<TRegisteredTopic *>(topic.data()), nullptr);
    drill.setTopicLevel(&level, {});
    const TLevelStartNoteRange &range = level.startNoteRange;
    // A natural start is demanded only if the level asks for it, no fixed note sets the start, and
    // the range leaves room beyond the interval. From 60 to 72, an interval of 7 semitones leaves
    // 5 and qualifies, while one of 11 leaves 1 and does not.
    const bool drawsNaturals = level.startNoteNatural
        && (!range.fixedStart || range.startNote.isNone())
        && range.range.top.midiNumber() - range.range.bottom.midiNumber()
                - intervalSemitones(item.interval)
            >= kRoomForANatural;
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kQuestions; ++question) {
        fuzzCheck(drill.generateQuestion().isEmpty(), "a valid level makes its questions");
        fuzzCheck(drill.expectedNotes.size() == 2, "a question has two notes");
        const TNoteName given = drill.expectedNotes.at(0).noteName;
        fuzzCheck(!drawsNaturals || given == naturalNoteName(given),
                  "a range with room gives a natural start");
        // The rule covers natural starts only: a fourth up from F gives B flat, a single
        // accidental, while a start that is already altered may need a double one.
        fuzzCheck(given != naturalNoteName(given)
                      || !isDoubleAccidental(drill.expectedNotes.at(1).noteName),
                  "an interval from a natural note needs no double accidental");
        const int first = drill.expectedNotes.at(0).noteNum;
        const int second = drill.expectedNotes.at(1).noteNum;
        // Note number 0 is skipped along with anything below it or above 127, so the semitone and
        // swap checks see only numbers from 1 to 127. The name checks above have already run for
        // such a question.
        if (first <= kLowestMidi || second <= kLowestMidi || first > kHighestMidi
            || second > kHighestMidi)
            continue;
        // The absolute difference lets one check serve intervals asked upwards and downwards.
        fuzzCheck(qAbs(second - first) == intervalSemitones(item.interval),
                  "the second note completes the interval");
        // The right notes in the wrong order must fail: if 60 then 67 is expected, 67 then 60 is
        // refused. The count is set by hand because nothing is sung here.
        drill.answerNotes = drill.expectedNotes;
        std::swap(drill.answerNotes[0], drill.answerNotes[1]);
        drill.sungCount = 2;
        fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "the notes swapped are wrong");
    }
    return 0;
}
