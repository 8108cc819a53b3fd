// A pulse-tapping level row as a school's levels or a cloud answer may hold
// it, read and bound; the start-by bar it gives then marks taps on every
// pulse of an eight-bar 4/4 extract from that bar on as right, and the same
// taps one bar later as too late to start.
// One row a line, fields separated by ";":
// START_BY_BAR;GIVE_FEEDBACK;DISPLAY_TIMESIG

#include "data/db/sqlquery.h"
#include "fuzzinput.h"
#include "topiclevelanswer.h"
#include "topics/rhythm/vpultapdrill.h"
#include "topics/rhythm/vpultaplevel.h"

#include <QStringList>

#include <memory>

namespace {

const QStringList kColumns{"START_BY_BAR", "GIVE_FEEDBACK", "DISPLAY_TIMESIG"};
constexpr int kPulseTicks = 256;
constexpr int kPulsesPerBar = 4;
constexpr int kBarTicks = kPulseTicks * kPulsesPerBar;
constexpr int kTolerance = 64;
// Start-by bars past the extract leave nothing to tap.
constexpr int kLastBar = TVPulTapLevel::extractBars;

void markTapsFrom(int startByBar, int firstBar, bool right)
{
    TTappingQuestion tapping;
    tapping.usingMetronome = false;
    tapping.ticksPerPulse = kPulseTicks;
    tapping.ticksPerBar = kBarTicks;
    tapping.allowedErrorTicks = kTolerance;
    const int extractTicks = TVPulTapLevel::extractBars * kBarTicks;
    for (int time = 0; time < extractTicks; time += kPulseTicks) {
        TTapItem pulse;
        pulse.time = time;
        tapping.expectedTaps.append(pulse);
        if (time >= (firstBar - 1) * kBarTicks) {
            TTapItem tap = pulse;
            tapping.recordedTaps.append(tap);
        }
    }
    QString message;
    int expected = 0;
    int incorrect = 0;
    int correct = 0;
    TVPulTapDrill::assessTaps(message, tapping, expected, incorrect, correct,
                              (startByBar - 1) * kPulsesPerBar, (startByBar - 1) * kBarTicks,
                              extractTicks, startByBar);
    fuzzCheck(message.isEmpty() == right, "taps from the start-by bar on are right");
    fuzzCheck(expected == (TVPulTapLevel::extractBars - firstBar + 1) * kPulsesPerBar,
              "the pulses before the first tap are not expected");
    fuzzCheck(correct == expected && incorrect == 0, "every tap is on its pulse");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList values = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (values.size() != kColumns.size())
        return 0;
    const std::unique_ptr<TSqlQuery> row = readLevelRow(kColumns, values);
    if (!row)
        return 0;

    TVPulTapLevel level;
    level.readColumns(*row);
    TSqlQuery binding;
    level.bindColumns(binding);
    fuzzCheck(level.startByBar >= TVPulTapLevel::firstStartByBar,
              "a start-by bar reads as the second bar or later");
    fuzzCheck(level.check() == QStringLiteral("You must select at least one time signature!"),
              "a level without time signatures fails its check");
    if (level.startByBar >= kLastBar)
        return 0;
    markTapsFrom(level.startByBar, level.startByBar, true);
    markTapsFrom(level.startByBar, level.startByBar + 1, false);
    return 0;
}
