#ifndef NOTATION_MODEL_NOTATIONSELECTIONRANGE_H
#define NOTATION_MODEL_NOTATIONSELECTIONRANGE_H

// A range of a score from (firstPart, firstBar, firstTick) to (lastPart,
// lastBar, lastTick); lastTick -1 stands for the end of the last bar.
struct TNotationSelectionRange
{
    int firstPart = -1;
    int firstBar = 0;
    int firstTick = 0;
    int lastPart = -1;
    int lastBar = 0;
    int lastTick = 0;

    // Clearing keeps lastTick.
    void clear()
    {
        firstPart = -1;
        firstBar = 0;
        firstTick = 0;
        lastPart = -1;
        lastBar = 0;
    }
};

#endif // NOTATION_MODEL_NOTATIONSELECTIONRANGE_H
