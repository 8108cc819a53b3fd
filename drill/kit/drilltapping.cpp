/*
 * Fixes the MIDI player a tapping question refers to, and passes the question's parameters on to
 * setup, whose text generate returns unchanged.
 */
#include "drill/kit/drilltapping.h"

#include "sound/audiosystem.h"

// A null player selects the one inside the audio system, so player() gives a usable pointer from
// construction on. The player is not owned here and has to outlive this object.
TDrillTapping::TDrillTapping(TMidiPlay *player)
    : m_player(player ? player : &TAudioSystem::instance()->midiPlay)
{
}

void TDrillTapping::reset() {}

QString TDrillTapping::generate(int timeSig, bool alignToBar, int accuracy,
                                int shortestNoteTicks, int longestNoteTicks, int expectedTicks,
                                int leftDrum, bool bothHands, int anacrusisTicks, int rightDrum)
{
    return setup(timeSig, alignToBar, accuracy, shortestNoteTicks, longestNoteTicks,
                 expectedTicks, leftDrum, bothHands, anacrusisTicks, rightDrum);
}

void TDrillTapping::clearTaps() {}

void TDrillTapping::recordTap(TTapEnums::TTapKey key)
{
    recordTapAt(key, 0);
}

void TDrillTapping::recordTapAt(TTapEnums::TTapKey key, int position)
{
    Q_UNUSED(key)
    Q_UNUSED(position)
}

void TDrillTapping::playTapSound(TTapEnums::TTapKey key)
{
    Q_UNUSED(key)
}

bool TDrillTapping::stopDue() const
{
    return stopDueAt(0);
}

bool TDrillTapping::stopDueAt(int playPosition) const
{
    Q_UNUSED(playPosition)
    return false;
}

QString TDrillTapping::assess(TDrill *drill)
{
    Q_UNUSED(drill)
    return QString();
}

int TDrillTapping::latencyMs() const
{
    return 0;
}
