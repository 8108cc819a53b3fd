#ifndef THEORY_DURATION_H
#define THEORY_DURATION_H

#include <QObject>

// A note value: duration code with dots, rest flag and tuplet membership.
// Codes count how many such notes make a whole note (1 whole, 2 half,
// 4 quarter ...), 5 is the breve and 0 means no duration.
class TDuration
{
    Q_GADGET

public:
    // Place of a note within its tuplet.
    enum NotationPosition : int { None = 0, Only = 1, Start = 2, Middle = 3, End = 4 };
    Q_ENUM(NotationPosition)

    TDuration(int duration = 0, int dotted = 0, bool rest = false)
        : duration(duration), dotted(dotted), rest(rest)
    {}

    // Tuplet bases of 0 or less all mean "not in a tuplet" here; the
    // position and the companion are not part of the value.
    bool operator==(const TDuration &other) const
    {
        return duration == other.duration && dotted == other.dotted && rest == other.rest
            && tupletLeft == other.tupletLeft && tupletRight == other.tupletRight
            && (tupletBase == other.tupletBase || (tupletBase <= 0 && other.tupletBase <= 0));
    }
    bool operator!=(const TDuration &other) const { return !(*this == other); }

    int duration;
    int dotted;
    bool rest;
    int tupletBase = -1;
    int tupletLeft = 0;
    int tupletRight = 0;
    NotationPosition tupletPosition = None;
    int companionIndex = -1;
};

#endif // THEORY_DURATION_H
