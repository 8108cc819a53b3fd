/*
 * Answers for a whole event column by combining the answers of its children, one for each measure
 * with events at that time.
 */
#include "notation/model/notationbareventdivision.h"

TNotationBarEventDivision::TNotationBarEventDivision()
    : TNotationDivision(static_cast<int>(TNotationDivisionKind::Event))
{}

void TNotationBarEventDivision::avoidCollisions(int &x)
{
    // x is passed by reference, so each child starts from the value the previous one left, and
    // child order matters.
    for (int i = 0; i < count(); ++i)
        child(i)->avoidCollisions(x);
}

bool TNotationBarEventDivision::startsInsideGroup() const
{
    for (int i = 0; i < count(); ++i) {
        if (child(i)->startsInsideGroup())
            return true;
    }
    return false;
}

int TNotationBarEventDivision::shortestTicks() const
{
    int shortest = 0;
    for (int i = 0; i < count(); ++i) {
        const int ticks = child(i)->shortestTicks();
        // Zero means no value here and must not win: 0, 480 and 240 give 240.
        if (ticks > 0 && (shortest == 0 || ticks < shortest))
            shortest = ticks;
    }
    return shortest;
}

int TNotationBarEventDivision::leftExtent() const
{
    if (count() == 0)
        return qMax(-bounds.left, 0);
    // Starting from the first child instead of 0 keeps a negative result: extents of -3 and -5
    // give -3. rightExtent does the same.
    int extent = child(0)->leftExtent();
    for (int i = 1; i < count(); ++i)
        extent = qMax(extent, child(i)->leftExtent());
    return extent;
}

int TNotationBarEventDivision::rightExtent() const
{
    int extent = 0;
    for (int i = 0; i < count(); ++i)
        extent = i == 0 ? child(i)->rightExtent() : qMax(extent, child(i)->rightExtent());
    return extent;
}
