#ifndef DRILL_KIT_DRILLTAPPING_H
#define DRILL_KIT_DRILLTAPPING_H

#include "theory/tapenums.h"
#include "theory/tappingquestion.h"

#include <QString>

class TDrill;
class TMidiPlay;

// The drill side of a tapping question: records the student's taps against
// the MIDI player's clock, sounds them, and tells the form when tapping has
// ended by itself. Per question: reset, fill expectedTaps, generate; per
// attempt: clearTaps, recordTap for every tap while the form polls stopDue;
// at the end assess. All on the GUI thread.
class TDrillTapping : public TTappingQuestion
{
    Q_GADGET
    Q_DECLARE_TR_FUNCTIONS(TDrillTapping)

public:
    // Positions come from the player given, by default the sound facade's.
    explicit TDrillTapping(TMidiPlay *player = nullptr);

    // A new question: the options back to their new values except
    // usingMetronome and the drum numbers; the cached sounds are kept.
    void reset();
    // setup, then the drum sounds that are not cached yet.
    QString generate(int timeSig, bool alignToBar, int accuracy, int shortestNoteTicks,
                     int longestNoteTicks, int expectedTicks, int leftDrum, bool bothHands,
                     int anacrusisTicks, int rightDrum);
    // A new attempt.
    void clearTaps();

    // One tap now, at the player's position less the output's latency.
    void recordTap(TTapEnums::TTapKey key);
    // One tap at a play position already corrected for latency.
    void recordTapAt(TTapEnums::TTapKey key, int position);
    void playTapSound(TTapEnums::TTapKey key);

    // Tapping should end now.
    bool stopDue() const;
    // The same at a play position with no latency correction.
    bool stopDueAt(int playPosition) const;

    using TTappingQuestion::assess;
    // The verdict for the drill, whose complex counts it stores; empty
    // means correct.
    QString assess(TDrill *drill);

    TMidiPlay *player() const { return m_player; }
    // The latency in milliseconds by which a tap's play position is
    // reckoned back: the output's own plus the settings' adjustment.
    int latencyMs() const;

    // Tapping is under way.
    bool started = false;
    // Play position at which tapping ends by itself; 0 = none.
    int stopPosition = 0;
    // Play position of question time 0 (metronome mode).
    int origin = 0;
    // Position of the latest tap: the play position in metronome mode, the
    // question's time in music mode.
    int lastPosition = 0;

private:
    TMidiPlay *m_player;
};

#endif // DRILL_KIT_DRILLTAPPING_H
