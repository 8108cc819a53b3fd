#ifndef NOTATION_MODEL_RHYTHMELEMENTSCORE_H
#define NOTATION_MODEL_RHYTHMELEMENTSCORE_H

#include "notation/model/notationscore.h"

// A rhythm element laid out as its picture shows it: the element's music
// string as one voice on a one-line staff, without clef, time signature,
// key or bar line, beamed as a beat of 2/4 when it fills a crotchet and as
// a beat of 6/8, by the dotted crotchet, when it fills a dotted crotchet.
// The beam groups come from the time-signature catalogue, which is loaded
// first.
class TRhythmElementScore
{
public:
    explicit TRhythmElementScore(int element);

    TNotationScore &score() { return m_score; }
    const TNotationScore &score() const { return m_score; }
    // The laid-out size.
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    TNotationScore m_score;
    int m_width = 0;
    int m_height = 0;
};

#endif // NOTATION_MODEL_RHYTHMELEMENTSCORE_H
