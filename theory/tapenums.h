#ifndef THEORY_TAPENUMS_H
#define THEORY_TAPENUMS_H

#include <QObject>

// The enumerations with which the tapping drills describe taps, their
// judgement, the drill kind, the metronome and the timing tolerance.
class TTapEnums
{
    Q_GADGET

public:
    enum TTapKey {
        tkLeft = 0,
        tkRight = 1,
        NUM_TAP_KEY = 2
    };
    Q_ENUM(TTapKey)

    enum TTapResult {
        Tap_Unknown = 0,
        Tap_OnTime = 1,
        Tap_WrongSide = 2,
        Tap_Early = 3,
        Tap_Late = 4,
        Tap_Missed = 5,
        Tap_Extra = 6,
        NUM_TAP_RESULT = 7
    };
    Q_ENUM(TTapResult)

    enum TTapDrillType {
        tapDrillNoPlay = 0,
        tapDrillDuringPlay = 1,
        tapDrillAfterPlay = 2,
        NUM_TAP_DRILL_TYPES = 3
    };
    Q_ENUM(TTapDrillType)

    enum TTapMetronomeType {
        tapMetronomeNone = 0,
        tapMetronomeBeat = 1,
        tapMetronomeBar = 2
    };
    Q_ENUM(TTapMetronomeType)

    // Tolerances named after note values.
    enum TRhyTap_Accuracy {
        TRhyTap_Demi = 0,
        TRhyTap_DottedDemi = 1,
        TRhyTap_Semi = 2,
        TRhyTap_DottedSemi = 3,
        TRhyTap_Quaver = 4,
        TRhyTap_HalfSmallest = 5,
        NUM_RHYTAP_ACCURACY = 6
    };
    Q_ENUM(TRhyTap_Accuracy)
};

#endif // THEORY_TAPENUMS_H
