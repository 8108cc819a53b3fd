/*
 * Lays out and draws one staff: it unites its measures' bounds, evens out their vertical extent
 * and moves them when the staff is placed. The measures' bounds feed the staff's bounds, which
 * placeStaff relies on through placeBelow, so layout or alignMeasures comes first.
 */
#include "notation/model/notationstaff.h"

#include "notation/layout/notationmeasurelayout.h"
#include "notation/model/notationmeasure.h"

TNotationMeasure *TNotationStaff::measure(int i) const
{
    return static_cast<TNotationMeasure *>(at(i));
}

void TNotationStaff::draw(TCanvas *canvas, int x, int y)
{
    TNotationSymbol::draw(canvas, x, y);
    if (!name.text.isEmpty())
        drawTextItem(canvas, x + position.x, y + position.y, name, nameColour);
}

void TNotationStaff::layout(bool children)
{
    bounds = TNotationRect();
    int x = startX;
    for (int i = 0; i < measureCount(); ++i) {
        TNotationMeasure *m = measure(i);
        if (children)
            TNotationMeasureLayout(*m).updateBounds(false);
        uniteBounds(m->bounds.translated(m->position).translated(x, 0));
        // x serves the united bounds only; the measures' own positions are read and not changed.
        x += m->width;
    }
}

void TNotationStaff::alignMeasures()
{
    if (measureCount() == 0) {
        layout(false);
        return;
    }
    int lowest = 0;
    int highest = 0;
    for (int i = 0; i < measureCount(); ++i) {
        lowest = qMin(lowest, measure(i)->bounds.top);
        highest = qMax(highest, measure(i)->bounds.bottom);
    }
    for (int i = 0; i < measureCount(); ++i)
        TNotationMeasureLayout(*measure(i)).setFixedExtent(highest, lowest);
    // The first pass gives a common extent, and uniting again adds the measures' positions, so the
    // second pass hands out the staff's final top and bottom.
    layout(false);
    for (int i = 0; i < measureCount(); ++i)
        TNotationMeasureLayout(*measure(i)).setFixedExtent(bounds.bottom, bounds.top);
}

void TNotationStaff::placeStaff(TNotationStaff *above, int gap)
{
    placeBelow(above, gap);
    // With the staves at y 0 and 80, the upper staff's name ends at y 40.
    if (above && above->hasBrace && !above->name.text.isEmpty())
        moveItem(above->name, 0, (position.y - above->position.y) / 2 - above->name.y);
    if (partButtons)
        partButtons->move(indent + position.x, position.y + name.y - buttonsAboveName);
    for (int i = 0; i < measureCount(); ++i)
        measure(i)->position.y += position.y;
}
