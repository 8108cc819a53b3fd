#ifndef NOTATION_MODEL_NOTATIONBAREVENTDIVISION_H
#define NOTATION_MODEL_NOTATIONBAREVENTDIVISION_H

#include "notation/model/notationdivision.h"

// The event column of a bar at one time: its children are the event
// divisions of that time in every measure of the bar, and chords holds the
// bar's chords at that time. Neither list owns its members.
class TNotationBarEventDivision : public TNotationDivision
{
public:
    TNotationBarEventDivision();

    // Each child's collision pass in turn moves x.
    void avoidCollisions(int &x) override;
    bool startsInsideGroup() const override;
    // The smallest positive value of the children, 0 when none.
    int shortestTicks() const override;
    // The largest of the children; without children the negated left edge
    // of the bounds when positive.
    int leftExtent() const override;
    int rightExtent() const override;

    TNotationDivision *child(int i) const { return static_cast<TNotationDivision *>(at(i)); }

    TNotationSymbolRefList chords;
};

#endif // NOTATION_MODEL_NOTATIONBAREVENTDIVISION_H
