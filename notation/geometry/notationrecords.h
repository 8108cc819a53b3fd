#ifndef NOTATION_GEOMETRY_NOTATIONRECORDS_H
#define NOTATION_GEOMETRY_NOTATIONRECORDS_H

#include "notation/geometry/notationrect.h"

#include <QString>

// A glyph of the music font placed inside a symbol; glyph 0 draws nothing.
struct TNotationGlyph
{
    int x = 0;
    int y = 0;
    TNotationRect rect;
    int glyph = 0;
};

// A circle drawn inside a symbol around its centre (x, y).
struct TNotationCircle
{
    int x = 0;
    int y = 0;
    TNotationRect rect;
    int radius = 0;
};

// A text placed inside a symbol. Measuring it fills rect (relative to the
// symbol) and the offsets at which the canvas draws the text.
struct TNotationText
{
    int x = 0;
    int y = 0;
    TNotationRect rect;
    int textDx = 0;
    int textDy = 0;
    QString text;
    int textStyle = 2;
};

// Staff positions of a chord's notes, gathered for the stem rule.
struct TPositionStats
{
    int count = 0;
    int max = 0;
    int min = 0;
    int sum = 0;

    void add(int position)
    {
        if (count == 0) {
            max = position;
            min = position;
        } else {
            max = qMax(max, position);
            min = qMin(min, position);
        }
        ++count;
        sum += position;
    }
};

#endif // NOTATION_GEOMETRY_NOTATIONRECORDS_H
