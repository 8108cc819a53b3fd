#include "drill/kit/drilltapping.h"

#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "sound/audiosystem.h"
#include "sound/midi/midioutput.h"

#include <QtGlobal>

namespace {

// A metronome-mode attempt ends this long after the rhythm's end.
constexpr int drillTappingEndMarginMs = 500;
// The General MIDI percussion channel; the player sends its notes at
// velocity 80.
constexpr int drillTappingDrumChannel = 10;

} // namespace

TDrillTapping::TDrillTapping(TMidiPlay *player)
    : m_player(player ? player : &TAudioSystem::instance()->midiPlay)
{
}

void TDrillTapping::reset()
{
    bothHands = false;
    tempo = DefaultTempo;
    allowedErrorTicks = 0;
    anacrusisTicks = 0;
    firstTapTicksAdjust = 0;
    firstTapTicksFactor = 0;
    ticksPerBar = 0;
    ticksPerPulse = 0;
    shortestNoteTicks = 0;
    stopDelayTicks = 0;
    expectedTicks = 0;
    expectedTaps.clear();
    recordedTaps.clear();
    analysedTaps.clear();
    tally.clear();
    started = false;
    stopPosition = 0;
    origin = 0;
    lastPosition = 0;
}

QString TDrillTapping::generate(int timeSig, bool alignToBar, int accuracy,
                                int shortestNoteTicks, int longestNoteTicks, int expectedTicks,
                                int leftDrum, bool bothHands, int anacrusisTicks, int rightDrum)
{
    QString error = setup(timeSig, alignToBar, accuracy, shortestNoteTicks, longestNoteTicks,
                          expectedTicks, leftDrum, bothHands, anacrusisTicks, rightDrum);
    if (!error.isEmpty())
        return error;
    if (leftTapSound.isEmpty()) {
        error = TDrill::tapWave(leftTapSound, drumNumberLeft);
        if (!error.isEmpty())
            return error;
    }
    if (this->bothHands && rightTapSound.isEmpty())
        return TDrill::tapWave(rightTapSound, drumNumberRight);
    return QString();
}

void TDrillTapping::clearTaps()
{
    recordedTaps.clear();
    started = false;
    stopPosition = 0;
    origin = 0;
    lastPosition = 0;
}

void TDrillTapping::recordTap(TTapEnums::TTapKey key)
{
    recordTapAt(key, qMax(0, m_player->playPositionTicks(latencyMs())));
}

void TDrillTapping::recordTapAt(TTapEnums::TTapKey key, int position)
{
    lastPosition = position;
    int time = 0;
    if (usingMetronome) {
        if (!started) {
            started = true;
            const int factor = firstTapTicksFactor;
            if (factor > 0) {
                origin = position - position % factor - firstTapTicksAdjust;
                // A tap a little before a grid point belongs to that point.
                if ((position - origin) % factor > factor - allowedErrorTicks)
                    origin += factor;
            } else {
                origin = position - firstTapTicksAdjust;
            }
            if (anacrusisTicks > 0) {
                // The first tap is either the first pickup note or the first
                // downbeat.
                if (position - origin > ticksPerBar - anacrusisTicks - allowedErrorTicks)
                    origin += ticksPerBar - anacrusisTicks;
                else
                    origin -= anacrusisTicks;
            }
            if (expectedTicks > 0)
                stopPosition = position + expectedTicks
                               + m_player->msToTicks(drillTappingEndMarginMs);
        }
        time = position - origin;
    } else {
        // The played music is the time axis, less the bars before the
        // rhythm.
        time = position - firstTapTicksAdjust;
        lastPosition = time;
        if (time < -allowedErrorTicks) {
            playTapSound(key);
            return;
        }
    }

    TTapItem tap;
    tap.time = time;
    tap.key = key;
    recordedTaps.append(tap);
    playTapSound(key);
}

void TDrillTapping::playTapSound(TTapEnums::TTapKey key)
{
    const bool right = key == TTapEnums::tkRight && bothHands;
    if (TProgramSettings::instance()->midi_output_for_tapping) {
        const int drum = right ? drumNumberRight : drumNumberLeft;
        m_player->noteOff(drillTappingDrumChannel, drum);
        m_player->noteOn(drillTappingDrumChannel, drum);
        return;
    }
    TAudioSystem::instance()->playSoundData(right ? rightTapSound : leftTapSound, nullptr,
                                            false, 1.0f);
}

bool TDrillTapping::stopDue() const
{
    return stopDueAt(m_player->playPositionTicks(0));
}

bool TDrillTapping::stopDueAt(int playPosition) const
{
    // The last position is on the question's axis in music mode, so the play
    // position is compared on that axis too: the count-in before the
    // rhythm is no silence after a tap.
    const int position = usingMetronome ? playPosition : playPosition - firstTapTicksAdjust;
    if (started && position - lastPosition > stopDelayTicks)
        return true;
    return stopPosition > 0 && playPosition >= stopPosition;
}

QString TDrillTapping::assess(TDrill *drill)
{
    int expected = 0;
    int errors = 0;
    int onTime = 0;
    bool perfect = false;
    QString text = TTappingQuestion::assess(expected, errors, onTime, perfect);
    if (text.isEmpty() && !perfect)
        text = tr("Incorrect.");
    drill->setComplexScore(expected, errors, onTime);
    return text;
}

int TDrillTapping::latencyMs() const
{
    TMidiOutput *output = m_player->output();
    const int outputLatency = output ? output->latencyMs() : 0;
    return outputLatency + TProgramSettings::instance()->midi_output_latency_adjust;
}
