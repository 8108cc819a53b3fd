#ifndef THEORY_TAPPINGOPTIONS_H
#define THEORY_TAPPINGOPTIONS_H

#include <QObject>

#include <tuple>

// The time grid, tolerance and sounds of one tapping question. Lengths and
// positions are in ticks, 1024 to a whole note.
class TTappingOptions
{
    Q_GADGET
    Q_PROPERTY(bool usingMetronome MEMBER usingMetronome)
    Q_PROPERTY(bool bothHands MEMBER bothHands)
    Q_PROPERTY(int tempo MEMBER tempo)
    Q_PROPERTY(int allowedErrorTicks MEMBER allowedErrorTicks)
    Q_PROPERTY(int anacrusisTicks MEMBER anacrusisTicks)
    Q_PROPERTY(int firstTapTicksAdjust MEMBER firstTapTicksAdjust)
    Q_PROPERTY(int firstTapTicksFactor MEMBER firstTapTicksFactor)
    Q_PROPERTY(int ticksPerBar MEMBER ticksPerBar)
    Q_PROPERTY(int ticksPerPulse MEMBER ticksPerPulse)
    Q_PROPERTY(int shortestNoteTicks MEMBER shortestNoteTicks)
    Q_PROPERTY(int stopDelayTicks MEMBER stopDelayTicks)
    Q_PROPERTY(int expectedTicks MEMBER expectedTicks)
    Q_PROPERTY(int drumNumberLeft MEMBER drumNumberLeft)
    Q_PROPERTY(int drumNumberRight MEMBER drumNumberRight)

public:
    static constexpr int DefaultTempo = 90;

    // True: the student taps against a free-running metronome and the first
    // tap fixes the time axis; false: the played music is the time axis.
    bool usingMetronome = true;
    bool bothHands = false;
    int tempo = DefaultTempo;
    // The matching window, plus or minus.
    int allowedErrorTicks = 0;
    int anacrusisTicks = 0;
    int firstTapTicksAdjust = 0;
    // The grid to which the first tap is aligned.
    int firstTapTicksFactor = 0;
    int ticksPerBar = 0;
    int ticksPerPulse = 0;
    int shortestNoteTicks = 0;
    // The silence after the last tap that ends tapping.
    int stopDelayTicks = 0;
    int expectedTicks = 0;
    // General MIDI percussion notes sounded for the two hands.
    int drumNumberLeft = 0;
    int drumNumberRight = 0;

    // Any of the fourteen values differs.
    friend bool operator!=(const TTappingOptions &a, const TTappingOptions &b);

private:
    auto values() const
    {
        return std::tie(usingMetronome, bothHands, tempo, allowedErrorTicks, anacrusisTicks,
                        firstTapTicksAdjust, firstTapTicksFactor, ticksPerBar, ticksPerPulse,
                        shortestNoteTicks, stopDelayTicks, expectedTicks, drumNumberLeft,
                        drumNumberRight);
    }
};

inline bool operator!=(const TTappingOptions &a, const TTappingOptions &b)
{
    return a.values() != b.values();
}

#endif // THEORY_TAPPINGOPTIONS_H
