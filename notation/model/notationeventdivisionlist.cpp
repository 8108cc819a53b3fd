/*
 * Keeps one division for each event time of a measure, found by time through m_index and created
 * on demand by divisionAt. New divisions go to the end, so the list has to be sorted before
 * layoutDivisions links the neighbours. The drawing methods and setBarX hand their work on to each
 * division.
 */
#include "notation/model/notationeventdivisionlist.h"

#include "notation/model/notationbardivisionlist.h"

void TNotationEventDivisionList::draw(TCanvas *canvas, int x, int y)
{
    drawChildren(canvas, x + position.x, y + position.y);
}

TNotationEventDivision *TNotationEventDivisionList::divisionAt(int time)
{
    TNotationEventDivision *found = findDivision(time);
    if (found)
        return found;
    auto *division = new TNotationEventDivision;
    division->offset = time;
    // The index reads its key from offset, so offset has to be set before this call.
    m_index.append(*this, division);
    return division;
}

TNotationEventDivision *TNotationEventDivisionList::findDivision(int time) const
{
    return static_cast<TNotationEventDivision *>(m_index.find(*this, time));
}

int TNotationEventDivisionList::indexOfDivision(int time) const
{
    const TNotationEventDivision *found = findDivision(time);
    return found ? indexOf(found) : -1;
}

void TNotationEventDivisionList::layoutDivisions(bool skipAccidentals)
{
    TNotationEventDivision *before = nullptr;
    for (int i = 0; i < count(); ++i) {
        division(i)->layoutDivision(skipAccidentals);
        // avoidCollisions walks these links, so they must be made again after divisions are added
        // or re-sorted.
        division(i)->previous = before;
        before = division(i);
    }
}

void TNotationEventDivisionList::setBarX(int x)
{
    // TNotationEvent::divisionX adds barX, which lets ties, tuplets and beams reach into another
    // bar.
    for (int i = 0; i < count(); ++i)
        division(i)->barX = x;
}

bool TNotationEventDivisionList::hasTiedDivision() const
{
    for (int i = 0; i < count(); ++i) {
        if (division(i)->hasTies)
            return true;
    }
    return false;
}

void TNotationEventDivisionList::drawLedgerLines(TCanvas *canvas, int x, int y)
{
    TNotationSymbol::draw(canvas, x, y);
    for (int i = 0; i < count(); ++i)
        division(i)->drawLedgerLines(canvas, x + position.x, y + position.y);
}

void TNotationEventDivisionList::registerInBar(TNotationBarDivisionList &bar)
{
    const int eventKind = static_cast<int>(TNotationDivisionKind::Event);
    for (int i = 0; i < count(); ++i) {
        TNotationEventDivision *item = division(i);
        item->position = TNotationPoint();
        bar.divisionAt(eventKind, item->offset)->append(item);
    }
}

int TNotationEventDivisionList::middleX(int width) const
{
    if (count() == 0)
        return width / 2;
    const TNotationEventDivision *first = division(0);
    const TNotationEventDivision *last = division(count() - 1);
    // Edges at 10 + 12 = 22 and 90 - 8 = 82 give 52. A single division gives the middle of its own
    // bounds: edges 22 and 2 give 12.
    const int a = first->position.x + first->bounds.right;
    const int b = last->position.x + last->bounds.left;
    return a + (b - a) / 2;
}
