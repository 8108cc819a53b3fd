#ifndef NOTATION_MODEL_NOTATIONDIVISION_H
#define NOTATION_MODEL_NOTATIONDIVISION_H

#include "notation/geometry/notationnames.h"
#include "notation/model/notationsymbollist.h"

// One column of a bar: the symbols of every staff that belong at one time
// and of one kind (clefs, key signatures, an event time, the bar line ...).
// The symbols are owned by their measures; offset holds the column's time
// in ticks from the start of the bar.
class TNotationDivision : public TNotationSymbolRefList
{
public:
    // How far left of a symbol's left edge the pointer still hits it.
    static constexpr int hitSlack = 6;
    // The half width of an empty event column.
    static constexpr int emptyEventHalfWidth = 12;

    explicit TNotationDivision(int divisionKind = 0);

    // The background only: the owners draw the symbols.
    void draw(TCanvas *canvas, int x, int y) override;
    // An empty event column gets the bounds (-12, 0, 12, 1).
    void layout(bool children) override;

    // The event columns override these for the bar's spacing. x is the
    // proposed place of the column, moved right to clear earlier columns.
    virtual void avoidCollisions(int &x);
    virtual bool startsInsideGroup() const;
    virtual int shortestTicks() const;
    virtual int leftExtent() const;
    virtual int rightExtent() const;

    bool isEventColumn() const { return kind == static_cast<int>(TNotationDivisionKind::Event); }

    // TNotationDivisionKind.
    int kind = 0;
    // Width added by justification after the column (before it for the
    // columns after the events); negative when collisions already pushed
    // the next column right.
    int extra = 0;
    int durationToNext = 0;
};

#endif // NOTATION_MODEL_NOTATIONDIVISION_H
