/*
 * Draws the line or pair of lines that closes a bar, in two stages. The layout stage turns the
 * type and the highlight into horizontal offsets and thicknesses; the drawing stage reuses these
 * and takes the heights from the staves. A changed type or highlight therefore needs a new layout
 * before it is drawn.
 */
#include "notation/model/notationbarline.h"

#include "notation/geometry/notationnames.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"

namespace {

constexpr int doubleLineGap = 4;
constexpr int thickThinGap = 7;
constexpr int thickFactor = 4;

} // namespace

TNotationBarLine::TNotationBarLine()
{
    line1.thickness = 1;
    line2.thickness = 1;
}

void TNotationBarLine::layout(bool)
{
    bounds = TNotationRect();
    if (top == bottom)
        return;
    // The highlight doubles the thick line as well, from 4 to 8, but leaves the distances between
    // the lines as they are.
    const int w = highlighted ? 2 : 1;
    const int thick = thickFactor * w;
    switch (static_cast<TNotationBarLineType>(type)) {
    case TNotationBarLineType::Single:
        setVerticalLine(line1, 0, top, bottom, w);
        break;
    case TNotationBarLineType::Double:
        setVerticalLine(line1, 0, top, bottom, w);
        setVerticalLine(line2, doubleLineGap, top, bottom, w);
        break;
    case TNotationBarLineType::DoubleThickLeft:
        setVerticalLine(line1, 0, top, bottom, thick);
        setVerticalLine(line2, thickThinGap, top, bottom, w);
        break;
    case TNotationBarLineType::DoubleThickRight:
        setVerticalLine(line1, 0, top, bottom, w);
        setVerticalLine(line2, doubleLineGap, top, bottom, thick);
        break;
    // Nothing is drawn for this type, but the bounds keep a width so that the column still takes
    // up room.
    case TNotationBarLineType::None:
        bounds = {0, top, w, bottom};
        break;
    }
}

void TNotationBarLine::drawLines(TCanvas *canvas, int x, int y, int from, int to) const
{
    // Works on copies, so that the heights of one run of staves do not alter the lines that layout
    // prepared.
    TNotationVLine first = line1;
    first.top = from;
    first.bottom = to;
    first.draw(canvas, x, y, currentColour);
    if (type == static_cast<int>(TNotationBarLineType::Single))
        return;
    TNotationVLine second = line2;
    second.top = from;
    second.bottom = to;
    second.draw(canvas, x, y, currentColour);
}

void TNotationBarLine::draw(TCanvas *canvas, int x, int y)
{
    TNotationSymbol::draw(canvas, x, y);
    if (type == static_cast<int>(TNotationBarLineType::None) || top == bottom)
        return;
    const int ox = x + position.x;
    const int oy = y + position.y;
    if (!owner) {
        drawLines(canvas, ox, oy, top, bottom);
        return;
    }
    const int count = owner->measureCount();
    int first = 0;
    // Part groups 1, 1, 2 give one line through measures 0 and 1 and another through 2. The first
    // measure of a run decides whether it is drawn.
    while (first < count) {
        const TNotationMeasure *start = owner->measure(first);
        int last = first;
        while (last + 1 < count && owner->measure(last + 1)->partGroup == start->partGroup)
            ++last;
        if (start->barLineColour != QColor(Qt::transparent))
            drawLines(canvas, ox, oy, start->staffTop(),
                      owner->measure(last)->staffBottom() - 1);
        first = last + 1;
    }
}
