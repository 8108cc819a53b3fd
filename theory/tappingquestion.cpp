#include "theory/tappingquestion.h"

QString TTappingQuestion::setup(int timeSig, bool alignToBar, int accuracy, int shortestNoteTicks,
                                int longestNoteTicks, int expectedTicks, int leftDrum,
                                bool bothHands, int anacrusisTicks, int rightDrum)
{
    Q_UNUSED(timeSig)
    Q_UNUSED(alignToBar)
    Q_UNUSED(accuracy)
    Q_UNUSED(shortestNoteTicks)
    Q_UNUSED(longestNoteTicks)
    Q_UNUSED(expectedTicks)
    Q_UNUSED(leftDrum)
    Q_UNUSED(bothHands)
    Q_UNUSED(anacrusisTicks)
    Q_UNUSED(rightDrum)
    return QString();
}

int TTappingQuestion::toleranceTicks(int accuracy, int shortestNoteTicks)
{
    Q_UNUSED(accuracy)
    Q_UNUSED(shortestNoteTicks)
    return 0;
}

void TTappingQuestion::analyse() {}

QString TTappingQuestion::assess(int &expected, int &errors, int &onTime, bool &perfect)
{
    expected = 0;
    errors = 0;
    onTime = 0;
    perfect = false;
    return QString();
}
