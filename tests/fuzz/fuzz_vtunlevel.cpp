// A tuning level row as a school's levels or a cloud answer may hold it,
// read, bound back and checked, and, when it passes, asked questions whose
// files bend the second note within what a bend plays, marked against the
// right and a wrong answer of each question type.
// One row a line, fields separated by ";":
// QUESTION_1;QUESTION_2;INTERVAL_UNISON;INTERVAL_FOURTH;INTERVAL_FIFTH;
// INTERVAL_OCTAVE;TUNING_VARIATION;ANSWER_VARIATION

#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "theory/midifile/smfevent.h"
#include "topiclevelanswer.h"
#include "topics/pitch/vtundrill.h"
#include "topics/pitch/vtunlevel.h"

#include <QStringList>

#include <memory>

namespace {

// Matched by position with the fields of a line, so the order here is the row format; a new column
// belongs at the same place in both.
const QStringList kColumns{"QUESTION_1",      "QUESTION_2",     "INTERVAL_UNISON",
                           "INTERVAL_FOURTH", "INTERVAL_FIFTH", "INTERVAL_OCTAVE",
                           "TUNING_VARIATION", "ANSWER_VARIATION"};
constexpr int kQuestions = 6;
constexpr int kMaxBend = 16383;

// The bend of channel 2 the file sends; -1 for none.
int upperBend(const TSMF &smf)
{
    for (int i = 0; i < smf.eventCount(); ++i) {
        const TSMFEvent event = smf.event(i);
        // The first bend event decides. Its value has 14 bits, the low seven in the message's
        // second byte and the high seven in the third: bytes 0x00 and 0x40 give 64 * 128 = 8192,
        // the centre, and 0x7F twice gives 16383.
        if (event.type == TSMFEvent::evPitchBend)
            return int(((event.message >> 8) & 0x7F) | (((event.message >> 16) & 0x7F) << 7));
    }
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    // Empty fields count, so ";;;;;;;" is a full row of eight empty values and goes on to the
    // reader.
    if (values.size() != kColumns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;

    TVTunLevel level;
    level.readColumns(*row);
    TSqlQuery binding;
    // Bound before the check, so that rows the check refuses go through the binding too.
    level.bindColumns(binding);
    if (!level.check().isEmpty())
        return 0;

    TVTunDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    // Seeded from the input alone, so a kept input draws the same questions when it is run again.
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kQuestions; ++question) {
        fuzzCheck(drill.generateQuestion().isEmpty(), "a valid level makes its questions");
        fuzzCheck(level.questionTypes[drill.questionType], "the question is of the level's types");
        fuzzCheck(level.intervals[drill.intervalIndex], "the interval is one of the level's");
        fuzzCheck(qAbs(drill.mistuneCents) <= TVTunDrill::widestMistuning
                      && drill.correctCents == -drill.mistuneCents,
                  "the mistuning lies within a bend and its correction undoes it");
        const int bend = upperBend(drill.questionSMF);
        fuzzCheck(bend >= 0 && bend <= kMaxBend, "the question bends the second note");
        // The centre counts as not sharp: a positive mistuning must reach at least 8193, while a
        // flat one may round to 8192 itself.
        fuzzCheck((bend > 8192) == (drill.mistuneCents > 0), "the bend goes the question's way");
        fuzzCheck(upperBend(drill.correctSMF) == 8192, "the interval in tune is not bent");

        if (drill.questionType == TVTunLevel::TuneInterval) {
            drill.answerCents = drill.correctCents;
            const bool right = drill.isAnswerCorrect().isEmpty();
            // The exact correction leaves an error of 0, which only a negative variation can
            // refuse.
            fuzzCheck(right == (level.answerVariation >= 0),
                      "the exact correction is right within any variation");
            drill.answerCents = 0;
            // With the slider at 0 the whole correction is the error: for -30 cents a variation of
            // 30 accepts it and one of 29 does not.
            fuzzCheck(drill.isAnswerCorrect().isEmpty()
                          == (qAbs(drill.correctCents) <= level.answerVariation),
                      "an untouched slider is right only within the variation");
        } else {
            drill.answerSelected = true;
            drill.answerSharp = drill.questionSharp;
            fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the question's direction is right");
            drill.answerSharp = !drill.questionSharp;
            fuzzCheck(!drill.isAnswerCorrect().isEmpty(), "the other direction is wrong");
            // Read after the wrong direction was judged. A mistuning of +20 has the correction
            // -20, so the answer is -40 and the note sounds 20 - 40 = -20 cents off, as far out on
            // the other side.
            fuzzCheck(drill.answerCents == 2 * drill.correctCents,
                      "a wrong choice plays the mistuning mirrored");
        }
        // Built from the answer left last, the untouched slider or the wrong direction.
        drill.buildAnswerSmf();
        const int answered = upperBend(drill.answerSMF);
        fuzzCheck(answered >= 0 && answered <= kMaxBend, "the answer file bends within range");
    }
    return 0;
}
