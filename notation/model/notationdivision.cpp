/*
 * Gives a layout column neutral defaults for the bar's spacing: extents and ticks of 0, and no
 * collisions to avoid.
 */
#include "notation/model/notationdivision.h"

TNotationDivision::TNotationDivision(int divisionKind)
    : kind(divisionKind)
{}

void TNotationDivision::draw(TCanvas *canvas, int x, int y) { TNotationSymbol::draw(canvas, x, y); }

void TNotationDivision::layout(bool children)
{
    // An event column without children gets a box centred on its x, so that it still takes up
    // room.
    if (isEventColumn() && count() == 0) {
        bounds = {-emptyEventHalfWidth, 0, emptyEventHalfWidth, 1};
        return;
    }
    TNotationSymbolList::layout(children);
}

void TNotationDivision::avoidCollisions(int &) {}

bool TNotationDivision::startsInsideGroup() const { return false; }

int TNotationDivision::shortestTicks() const { return 0; }

int TNotationDivision::leftExtent() const { return 0; }

int TNotationDivision::rightExtent() const { return 0; }
