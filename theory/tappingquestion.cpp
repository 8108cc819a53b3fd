/*
 * Prepares a tapping question's timing settings and judges the student's taps against the expected
 * rhythm. With expectedTaps filled, setup derives the bar, grid and tolerance and checks the
 * drums. assess then runs analyse, which merges expected and recorded taps into one sorted list
 * and pairs direct neighbours in successive passes, strictest first. A pass pairs items still
 * unknown, so the order of the passes decides the result. The tally built at the end supplies the
 * counts that assess reports.
 */
#include "theory/tappingquestion.h"

#include "theory/musicconstants.h"
#include "theory/timesigdata.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

namespace {

// Tapping ends no sooner than a minim after the longest note.
constexpr int tappingQuestionStopMarginTicks = Music::PlayTicksPerWhole / Music::HalfNote;

// The pass that decides which neighbours of an item may be matched with it.
using TappingQuestionQualifies = bool (*)(const TTapItem &item, const TTapItem &neighbour,
                                          int tolerance, bool before);

// The index of the nearer qualifying direct neighbour of analysed[index]
// (the one before on a tie); -1 when neither qualifies.
int tappingQuestionWinner(const QList<TTapItem> &analysed, int index, int tolerance,
                          TappingQuestionQualifies qualifies)
{
    // Only direct neighbours in the sorted list are candidates, so a tap further off is passed
    // over even when it lies within the tolerance.
    const TTapItem &item = analysed.at(index);
    const int before = index - 1;
    const int after = index + 1;
    const bool beforeQualifies = before >= 0
                                 && qualifies(item, analysed.at(before), tolerance, true);
    const bool afterQualifies = after < analysed.size()
                                && qualifies(item, analysed.at(after), tolerance, false);
    if (beforeQualifies && afterQualifies) {
        const int beforeDistance = std::abs(item.time - analysed.at(before).time);
        const int afterDistance = std::abs(analysed.at(after).time - item.time);
        // For an item at 512 with neighbours at 500 and 530 the distances are 12 and 18, so the
        // earlier one wins.
        return afterDistance < beforeDistance ? after : before;
    }
    if (beforeQualifies)
        return before;
    if (afterQualifies)
        return after;
    return -1;
}

bool tappingQuestionWithinWindow(const TTapItem &item, const TTapItem &neighbour, int tolerance,
                                 bool before)
{
    // The list is sorted, so one bound per side is enough, and both bounds are inclusive: an item
    // at 512 with tolerance 64 accepts 448 to 576.
    return before ? neighbour.time >= item.time - tolerance
                  : neighbour.time <= item.time + tolerance;
}

bool tappingQuestionUnknownRecorded(const TTapItem &neighbour)
{
    return !neighbour.question && neighbour.result == TTapEnums::Tap_Unknown;
}

// Gives the item and its winner one result; with copyDrawPosition the
// recorded one of the two is drawn where the expected one is.
void tappingQuestionMatch(QList<TTapItem> &analysed, int index, int winner,
                          TTapEnums::TTapResult result, bool copyDrawPosition)
{
    // The two always differ in question, so exactly one is the expected tap and the other is the
    // recorded one.
    const int expected = analysed.at(index).question ? index : winner;
    const int recorded = expected == index ? winner : index;
    const TTapItem expectedTap = analysed.at(expected);
    analysed[index].result = result;
    analysed[winner].result = result;
    if (copyDrawPosition) {
        analysed[recorded].drawBarIndex = expectedTap.drawBarIndex;
        analysed[recorded].drawBarOffset = expectedTap.drawBarOffset;
    }
}

} // namespace

QString TTappingQuestion::setup(int timeSig, bool alignToBar, int accuracy, int shortestNoteTicks,
                                int longestNoteTicks, int expectedTicks, int leftDrum,
                                bool bothHands, int anacrusisTicks, int rightDrum)
{
    this->bothHands = bothHands;
    if (expectedTaps.isEmpty())
        return tr("The generated rhythm to tap is empty or only has rests.");
    this->shortestNoteTicks = shortestNoteTicks;

    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    ticksPerBar = item.barTicks;
    ticksPerPulse = item.pulseTicks;
    this->expectedTicks = expectedTicks;
    // The first tap aligns to whole bars or to the written beat, not the pulse: in 6/8 that is 768
    // or 128 ticks. A beat type of 0 gives no grid instead of a division by zero.
    firstTapTicksFactor = alignToBar ? item.barTicks
                                     : (item.beatType > 0
                                            ? Music::PlayTicksPerWhole / item.beatType
                                            : 0);

    // Needs the shortest note's length, as the tolerance may be half of it; a shortest note under
    // 2 ticks then gives 0 and ends in the error below.
    allowedErrorTicks = tapAccuracyTicks(accuracy, shortestNoteTicks);
    if (allowedErrorTicks <= 0)
        return tr("Unknown tapping accuracy.");

    // The whole bars before the first tap are not part of the question's
    // time axis.
    const int firstTime = expectedTaps.first().time;
    // In 4/4 a first tap at 2304 gives 2304 - 256 = 2048, two whole bars.
    if (ticksPerBar > 0 && ticksPerBar < firstTime)
        firstTapTicksAdjust = firstTime - firstTime % ticksPerBar;

    this->anacrusisTicks = anacrusisTicks;
    // The delay also covers a whole bar: in 4/4 a longest note of 256 gives 768, raised to 1024,
    // while one of 1024 gives 1536.
    stopDelayTicks = qMax(longestNoteTicks + tappingQuestionStopMarginTicks, ticksPerBar);

    if (bothHands && rightDrum == 0)
        return tr("Right hand drum number not set in the drill.");
    // The cached sound belongs to the old drum number and is dropped only when that number
    // changes, so an unchanged drum needs no reloading.
    if (leftDrum != drumNumberLeft) {
        leftTapSound.clear();
        drumNumberLeft = leftDrum;
    }
    if (bothHands && rightDrum != drumNumberRight) {
        rightTapSound.clear();
        drumNumberRight = rightDrum;
    }
    return QString();
}

int tapAccuracyTicks(int accuracy, int smallestLength)
{
    switch (accuracy) {
    case TTapEnums::TRhyTap_Demi:
        // One demisemiquaver, 1024 / 32; the dotted cases are one and a half times the plain value
        // before them.
        return 32;
    case TTapEnums::TRhyTap_DottedDemi:
        return 48;
    case TTapEnums::TRhyTap_Semi:
        return 64;
    case TTapEnums::TRhyTap_DottedSemi:
        return 96;
    case TTapEnums::TRhyTap_Quaver:
        return 128;
    case TTapEnums::TRhyTap_HalfSmallest:
        return smallestLength / 2;
    default:
        return 0;
    }
}

void TTappingQuestion::analyse()
{
    analysedTaps.clear();
    for (TTapItem item : qAsConst(expectedTaps)) {
        item.question = true;
        analysedTaps.append(item);
    }
    // Recorded taps must arrive with question false, since that flag alone tells the two kinds
    // apart from here on.
    analysedTaps.append(recordedTaps);
    std::stable_sort(analysedTaps.begin(), analysedTaps.end());
    for (TTapItem &item : analysedTaps)
        item.result = TTapEnums::Tap_Unknown;
    tally.clear();

    const int tolerance = allowedErrorTicks;
    const int count = analysedTaps.size();

    // Pass 1: with both hands, a tap of the same hand within the window.
    if (bothHands) {
        // Running this first keeps a nearer tap of the other hand from taking the match: with left
        // expected at 512, right tapped at 510 and left at 520, the left tap wins if the tolerance
        // is 8 or more.
        for (int i = 0; i < count; ++i) {
            if (!analysedTaps.at(i).question)
                continue;
            const int winner = tappingQuestionWinner(
                analysedTaps, i, tolerance,
                [](const TTapItem &item, const TTapItem &neighbour, int window, bool before) {
                    return tappingQuestionUnknownRecorded(neighbour) && neighbour.key == item.key
                           && tappingQuestionWithinWindow(item, neighbour, window, before);
                });
            if (winner < 0)
                continue;
            tappingQuestionMatch(analysedTaps, i, winner, TTapEnums::Tap_OnTime, true);
        }
    }

    // Pass 2: any tap within the window; the wrong hand when both take part.
    for (int i = 0; i < count; ++i) {
        if (!analysedTaps.at(i).question || analysedTaps.at(i).result != TTapEnums::Tap_Unknown)
            continue;
        const int winner = tappingQuestionWinner(
            analysedTaps, i, tolerance,
            [](const TTapItem &item, const TTapItem &neighbour, int window, bool before) {
                return tappingQuestionUnknownRecorded(neighbour)
                       && tappingQuestionWithinWindow(item, neighbour, window, before);
            });
        if (winner < 0)
            continue;
        // With one hand in use the key is ignored and the pair counts as in time.
        const bool otherHand = analysedTaps.at(winner).key != analysedTaps.at(i).key;
        tappingQuestionMatch(analysedTaps, i, winner,
                             bothHands && otherHand ? TTapEnums::Tap_WrongSide
                                                    : TTapEnums::Tap_OnTime,
                             true);
    }

    // Pass 3: a recorded tap with an unmatched expected neighbour at any
    // distance.
    for (int i = 0; i < count; ++i) {
        if (analysedTaps.at(i).question || analysedTaps.at(i).result != TTapEnums::Tap_Unknown)
            continue;
        const int winner = tappingQuestionWinner(
            analysedTaps, i, tolerance, [](const TTapItem &, const TTapItem &neighbour, int, bool) {
                return neighbour.question && neighbour.result == TTapEnums::Tap_Unknown;
            });
        if (winner < 0)
            continue;
        // The winner is the expected tap here, so one lying earlier means the student was late.
        // The recorded tap keeps its own draw position.
        tappingQuestionMatch(analysedTaps, i, winner,
                             winner < i ? TTapEnums::Tap_Late : TTapEnums::Tap_Early, false);
    }

    // Pass 4: an expected tap with an unmatched recorded neighbour at any
    // distance.
    for (int i = 0; i < count; ++i) {
        if (!analysedTaps.at(i).question || analysedTaps.at(i).result != TTapEnums::Tap_Unknown)
            continue;
        const int winner = tappingQuestionWinner(
            analysedTaps, i, tolerance, [](const TTapItem &, const TTapItem &neighbour, int, bool) {
                return tappingQuestionUnknownRecorded(neighbour);
            });
        if (winner < 0)
            continue;
        tappingQuestionMatch(analysedTaps, i, winner,
                             winner < i ? TTapEnums::Tap_Early : TTapEnums::Tap_Late, false);
    }

    // Pass 5: what is left was missed or is extra.
    for (TTapItem &item : analysedTaps) {
        if (item.result == TTapEnums::Tap_Unknown)
            item.result = item.question ? TTapEnums::Tap_Missed : TTapEnums::Tap_Extra;
    }

    // A matched pair counts once, through its recorded tap; a missed tap has none and counts
    // through the expected one. Four expected and three matched on time give three in time and one
    // missed.
    for (const TTapItem &item : qAsConst(analysedTaps)) {
        if (!item.question)
            ++tally.counts[item.result];
        else if (item.result == TTapEnums::Tap_Missed)
            ++tally.counts[TTapEnums::Tap_Missed];
    }
}

QString TTappingQuestion::assess(int &expected, int &errors, int &onTime, bool &perfect)
{
    analyse();
    expected = expectedTaps.size();
    onTime = tally.counts[TTapEnums::Tap_OnTime];
    errors = tally.errorCount();
    perfect = false;
    if (recordedTaps.isEmpty()) {
        errors = expected;
        return tr("No taps were recorded.");
    }
    if (!analysedTaps.isEmpty() && tally.counts[TTapEnums::Tap_Unknown] == 0) {
        // The extra count matters separately: four of four in time plus one extra tap is one error
        // and not perfect.
        perfect = onTime == expected && tally.counts[TTapEnums::Tap_Extra] == 0;
        return QString();
    }
    errors = qMax(expected, recordedTaps.size());
    return tr("Internal error occurred during tapping analysis.");
}
