/*
 * Finds or creates a bar's columns by kind and time, then orders them and measures the gaps
 * between them. divisionAt appends in the order of the requests, so sortDivisions has to run
 * before computeDurations and before the searches that rely on list order. eventsMiddle also needs
 * the columns to have their positions.
 */
#include "notation/model/notationbardivisionlist.h"

#include "notation/model/notationbareventdivision.h"

namespace {

constexpr int eventKind = static_cast<int>(TNotationDivisionKind::Event);

} // namespace

void TNotationBarDivisionList::draw(TCanvas *canvas, int x, int y)
{
    // Calling the base symbol's draw skips the list's own version, so the columns are not drawn
    // from here.
    TNotationSymbol::draw(canvas, x, y);
}

TNotationDivision *TNotationBarDivisionList::divisionAt(int kind, int time)
{
    TNotationDivision *found = findDivision(kind, time);
    if (found)
        return found;
    TNotationDivision *division = kind == eventKind ? new TNotationBarEventDivision
                                                    : new TNotationDivision(kind);
    // The time must be set before the append, since the index derives its key from the kind and
    // offset.
    division->offset = time;
    m_index.append(*this, division);
    return division;
}

TNotationDivision *TNotationBarDivisionList::findDivision(int kind, int time) const
{
    // The kind fills the upper 32 bits of the key and the time the lower: kind 8 at time 480 gives
    // 8 * 4294967296 + 480.
    return static_cast<TNotationDivision *>(m_index.find(*this, keyOf(kind, time)));
}

TNotationDivision *TNotationBarDivisionList::firstEventDivision() const
{
    for (int i = 0; i < count(); ++i) {
        if (division(i)->isEventColumn())
            return division(i);
    }
    return nullptr;
}

TNotationDivision *TNotationBarDivisionList::lastEventDivisionExcept(
    const TNotationDivision *except) const
{
    for (int i = count() - 1; i >= 0; --i) {
        if (division(i)->isEventColumn() && division(i) != except)
            return division(i);
    }
    return nullptr;
}

void TNotationBarDivisionList::sortDivisions()
{
    sort([](const TNotationSymbol *a, const TNotationSymbol *b) {
        // At the same time the lower kind goes first, so a prefix column at 480 precedes the event
        // column at 480.
        if (a->offset != b->offset)
            return a->offset < b->offset ? -1 : 1;
        const int kindA = static_cast<const TNotationDivision *>(a)->kind;
        const int kindB = static_cast<const TNotationDivision *>(b)->kind;
        return kindA < kindB ? -1 : (kindA > kindB ? 1 : 0);
    });
}

void TNotationBarDivisionList::computeDurations()
{
    if (count() == 1) {
        division(0)->durationToNext = division(0)->offset;
        return;
    }
    for (int i = 0; i < count(); ++i) {
        // Sorted offsets 0, 0, 240 and 960 give 0, 240, 720 and 0.
        division(i)->durationToNext =
            i + 1 < count() ? division(i + 1)->offset - division(i)->offset : 0;
    }
}

int TNotationBarDivisionList::eventsMiddle(int fallback) const
{
    int prefixEnd = 0;
    int afterStart = fallback;
    bool afterFound = false;
    for (int i = 0; i < count(); ++i) {
        const TNotationDivision *item = division(i);
        if (item->kind < eventKind)
            prefixEnd = item->position.x + item->bounds.right;
        else if (item->kind > eventKind && !afterFound) {
            afterStart = item->position.x + item->bounds.left;
            afterFound = true;
        }
    }
    // The two edges may come in either order: a prefix ending at 60 and a later column starting at
    // 200 give 130, and so do 200 and 60.
    const int low = qMin(prefixEnd, afterStart);
    const int high = qMax(prefixEnd, afterStart);
    return low + (high - low) / 2;
}

TNotationDivision *TNotationBarDivisionList::groupStart(TNotationDivision *start) const
{
    if (!start || !start->isEventColumn())
        return start;
    int i = indexOf(start);
    if (i < 0)
        return start;
    while (division(i)->startsInsideGroup() && i > 0)
        --i;
    if (division(i)->isEventColumn())
        return division(i);
    // The walk back can end on a column before the events. It began on an event column, so at
    // least one step was taken and i + 1 is within the list.
    return division(i + 1);
}

void TNotationBarDivisionList::shiftChildren(TNotationDivision *division, int dx)
{
    for (int i = 0; i < division->count(); ++i)
        division->at(i)->moveBy(dx, 0);
}
