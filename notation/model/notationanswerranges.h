#ifndef NOTATION_MODEL_NOTATIONANSWERRANGES_H
#define NOTATION_MODEL_NOTATIONANSWERRANGES_H

#include <QVector>

// The stretches of a score that a student marked (or left unmarked) as an
// answer: per part and bar, from one division time to another.
struct TNotationAnswerRanges
{
    struct Range
    {
        int part = 0;
        int bar = 0;
        int from = 0;
        int to = 0;
    };

    void append(int part, int bar, int from, int to) { ranges.append({part, bar, from, to}); }

    QVector<Range> ranges;
    // A range begins or ends at a tied division.
    bool tie = false;
};

#endif // NOTATION_MODEL_NOTATIONANSWERRANGES_H
