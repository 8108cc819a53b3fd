// The horizontal spacing of a bar: its measures register their symbols in
// the bar's columns, and the columns are placed from left to right.

#include "notation/layout/notationnames.h"
#include "notation/layout/staffarithmetic.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationeventdivision.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationmeasurelayout.h"
#include "notation/model/notationpart.h"

#include <QHash>
#include <QPair>

namespace {

// Kinds are compared as numbers: values up to TimeSig form the prefix, Event is the middle, and
// greater values close the bar. The loops below depend on this order.
constexpr int kindRepeatLeft = static_cast<int>(TNotationDivisionKind::RepeatLeft);
constexpr int kindTimeSig = static_cast<int>(TNotationDivisionKind::TimeSig);
constexpr int kindEvent = static_cast<int>(TNotationDivisionKind::Event);
constexpr int kindRepeatRight = static_cast<int>(TNotationDivisionKind::RepeatRight);
constexpr int kindBarLine = static_cast<int>(TNotationDivisionKind::BarLine);

// The gap between plain neighbours, and also the room that the bar's shortest event length gets in
// proportional spacing.
constexpr int columnGap = 6;
constexpr int repeatGap = 3;
// The least gap after a column with ties, so that the tie shows.
constexpr int tiedGap = 18;
// The least gap between a stem on the right of a note and a rest after it,
// so that the rest does not lean on the stem.
constexpr int stemRestGap = 12;
// The least distance of a chord symbol from the bar's start.
constexpr int chordStartMargin = 4;
constexpr int chordSpacing = 4;
constexpr int eventLeftMargin = 2;
constexpr int restBarGap = 40;
constexpr int fixedEndMargin = 12;
// Room after the last column beyond which its right extent counts.
constexpr int tailOverhang = 5;

int rightOf(const TNotationDivision *d) { return qMax(d->bounds.right, d->rightExtent()); }

int rightEnd(const TNotationDivision *d) { return d->position.x + rightOf(d); }

bool hasTiedChild(const TNotationDivision *column)
{
    for (int i = 0; i < column->count(); ++i) {
        if (static_cast<const TNotationEventDivision *>(column->at(i))->hasTies)
            return true;
    }
    return false;
}

// Whether some event of the column has a stem right of its head, or is
// a rest.
bool hasChildEvent(const TNotationDivision *column, bool rest)
{
    for (int i = 0; i < column->count(); ++i) {
        const auto *child = static_cast<const TNotationEventDivision *>(column->at(i));
        for (int e = 0; e < child->count(); ++e) {
            const TNotationEvent *item = child->event(e);
            if (rest ? item->rest : !item->rest && item->stemLength > 0 && item->stem.rect.left > 0)
                return true;
        }
    }
    return false;
}

const TNotationSymbolRefList *chordsOf(const TNotationDivision *column)
{
    return &static_cast<const TNotationBarEventDivision *>(column)->chords;
}

} // namespace

// Moves by a distance, not to a place. The children get the same dx as the column, which setting
// position.x alone would not give them.
void TNotationBar::moveDivision(TNotationDivision *division, int dx)
{
    division->position.x += dx;
    TNotationBarDivisionList::shiftChildren(division, dx);
}

// An overfull measure lengthens the whole bar: a nominal length of 96 with measures using 96 and
// 108 gives 108.
int TNotationBar::lengthForLayout() const
{
    int longest = nominalLength();
    for (int i = 0; i < measureCount(); ++i)
        longest = qMax(longest, measure(i)->usedLength());
    return longest;
}

// Returns 0 when no measure reports a positive length; spaceColumns divides by the result, so it
// tests for that first.
int TNotationBar::shortestMeasureEvent() const
{
    int shortest = 0;
    for (int i = 0; i < measureCount(); ++i) {
        const int s = measure(i)->shortestEventLength();
        if (s > 0 && (shortest == 0 || s < shortest))
            shortest = s;
    }
    return shortest;
}

void TNotationBar::placeChordColumns()
{
    // Keyed by isJazz and row, so that a chord is linked only to the nearest earlier one in the
    // list with the same key. spaceColumns uses the link to keep the two symbols apart.
    QHash<QPair<bool, int>, TNotationBarChord *> lastInRow;
    for (int i = 0; i < chordCount(); ++i) {
        TNotationBarChord *c = chord(i);
        auto *column = static_cast<TNotationBarEventDivision *>(divisions.divisionAt(kindEvent, c->offset));
        if (c->text().isEmpty() && !c->hasWidget())
            continue;
        const QPair<bool, int> key(c->isJazz, c->row);
        c->previousInRow = lastInRow.value(key, nullptr);
        lastInRow.insert(key, c);
        column->chords.append(c);
    }
}

void TNotationBar::arrangeMeasures(const QList<TNotationPart *> &parts, int barLength)
{
    for (int j = 0; j < measureCount(); ++j) {
        TNotationMeasure *m = measure(j);
        const TNotationPart *part = parts.value(j, nullptr);
        m->position.y = 0;
        m->drawClef = showClef && (!part || part->clefDraw);
        m->drawKey = showKey && (!part || part->keySigDraw);
        m->drawTimeSig = showTimeSig && (!part || part->timeSigDraw);
        // The measures keep the repeat signs they were given (or read).
        TNotationMeasureLayout(*m).arrangeSymbols(&divisions, barLength);
        // Here the two flags are only switched on, and one measure is enough to do it; layoutBar
        // clears them beforehand.
        if (m->barLineColour != QColor(Qt::black))
            barLine.highlighted = true;
        if (m->tiesContinue)
            tiesToNext = true;
    }
}

void TNotationBar::layoutBar(const QList<TNotationPart *> &parts, bool spaceLastEvent,
                             bool barRestsDraw, int fixedWidth, int minimumEventGap)
{
    // The order matters. The columns are cleared before chords and measures register in them, and
    // the bar line is laid out after arrangeMeasures because its width depends on highlighted.
    // Sorting precedes spaceColumns, which walks the columns once from left to right.
    length = lengthForLayout();
    divisions.clear();
    endDivision = nullptr;
    barLine.highlighted = false;
    tiesToNext = false;
    placeChordColumns();
    arrangeMeasures(parts, length);
    // With an event column at the bar's end, the last event gets its room from the event loop, in
    // proportion to its length like the others.
    if (spaceLastEvent)
        endDivision = divisions.divisionAt(kindEvent, length);
    barLine.owner = this;
    barLine.position = TNotationPoint();
    barLine.offset = length;
    barLine.type = barLineType;
    // Top and bottom only have to differ here: equal values would make the bar line lay out and
    // draw nothing, while the drawn heights come from the staves.
    barLine.top = 0;
    barLine.bottom = 1;
    barLine.layout(false);
    divisions.divisionAt(kindBarLine, length)->append(&barLine);
    divisions.sortDivisions();
    divisions.layout(true);
    divisions.computeDurations();
    spaceColumns(fixedWidth, barRestsDraw, minimumEventGap);
}

void TNotationBar::spaceColumns(int fixedWidth, bool barRestsDraw, int minimumEventGap)
{
    const int n = divisions.count();
    const int shortest = shortestMeasureEvent();
    auto place = [this](TNotationDivision *d, const TNotationDivision *after, int gap) {
        // Puts d's left bound at the given gap after the right bound of the earlier column. With
        // that column at 20, its right bound 8, a gap of 6 and d's left bound -3, x is 37 and d
        // begins at 34.
        const int x = (after ? after->position.x + after->bounds.right : 0) + gap - d->bounds.left;
        moveDivision(d, x - d->position.x);
    };
    auto setX = [this](TNotationDivision *d, int x) { moveDivision(d, x - d->position.x); };

    eventsStartX = 0;
    int i = 0;
    TNotationDivision *previous = nullptr;
    while (i < n && divisions.division(i)->kind <= kindTimeSig) {
        TNotationDivision *d = divisions.division(i);
        place(d, previous, d->kind == kindRepeatLeft ? repeatGap : columnGap);
        previous = d;
        ++i;
    }

    int nextGap = columnGap;
    bool atFixedEnd = false;
    int fixedEnd = 0;
    if (i < n && divisions.division(i)->kind == kindEvent) {
        TNotationDivision *first = divisions.division(i);
        eventsStartX = previous ? rightEnd(previous) : 0;
        const int x0 = eventsStartX + columnGap;
        // The first column's distance from x0. A chord symbol is centred on the column and may
        // push it right: with x0 6, o 6 and width 40, left is -8, so o grows by 12 to 18 and left
        // becomes 4.
        int o = qMax(first->leftExtent() + columnGap, eventLeftMargin - first->bounds.left);
        int chordRight = INT_MIN;
        const TNotationSymbolRefList *firstChords = chordsOf(first);
        for (int c = 0; c < firstChords->count(); ++c) {
            const int w = static_cast<TNotationBarChord *>(firstChords->at(c))->widgetWidth();
            int left = x0 + o - w / 2;
            if (left <= chordStartMargin - 1) {
                o += chordStartMargin - left;
                left = x0 + o - w / 2;
            }
            chordRight = qMax(chordRight, left + w);
        }
        TNotationDivision *last = first;
        if (fixedWidth <= 0) {
            setX(first, x0 + o);
            for (++i; i < n && divisions.division(i)->kind == kindEvent; ++i) {
                TNotationDivision *e = divisions.division(i);
                const int dt = e->offset - last->offset;
                // Time becomes room with the shortest event as the unit: 24 ticks with a shortest
                // of 12 give a gap of 12. Columns at the same offset fall back to columnGap. The
                // minimums that follow can only widen the gap.
                int gap = shortest > 0 && dt > 0 ? dt * columnGap / shortest : columnGap;
                if (hasTiedChild(last))
                    gap = qMax(gap, tiedGap);
                if (hasChildEvent(e, true) && hasChildEvent(last, false))
                    gap = qMax(gap, stemRestGap);
                gap = qMax(gap, minimumEventGap);
                const int planned = gap + rightEnd(last) + e->leftExtent();
                int x = planned;
                e->avoidCollisions(x);
                const TNotationSymbolRefList *chords = chordsOf(e);
                for (int c = 0; c < chords->count(); ++c) {
                    const auto *item = static_cast<const TNotationBarChord *>(chords->at(c));
                    const int w = item->widgetWidth();
                    int left = x - w / 2;
                    const TNotationBarChord *before = item->previousInRow;
                    const TNotationDivision *beforeColumn =
                        before ? eventColumnAt(before->offset) : nullptr;
                    // eventColumnAt returns the nearest column at or before the time, so the
                    // offsets are compared to be sure that this is the earlier chord's own column.
                    if (beforeColumn && beforeColumn->offset == before->offset) {
                        const int pw = before->widgetWidth();
                        // The part right of the centre is pw - pw / 2, which also holds for odd
                        // widths: 15 splits into 7 and 8. With the earlier column at 50, pw 30 and
                        // left 60, limit is 69 and x moves by 9.
                        const int limit = beforeColumn->position.x + pw - pw / 2 + chordSpacing;
                        if (limit > left) {
                            x += limit - left;
                            left = x - w / 2;
                        }
                    }
                    chordRight = qMax(chordRight, left + w);
                }
                // Records a push to the right as a negative number: planned 80 and x 89 leave -9.
                // applyExtraWidths passes over negative values.
                last->extra = planned - x;
                setX(e, x);
                last = e;
            }
            if (i < n) {
                const TNotationDivision *next = divisions.division(i);
                const int d = qMin(next->offset - last->offset, last->shortestTicks());
                const int proportional = shortest > 0 && d > 0 ? d * columnGap / shortest : columnGap;
                const int over = rightOf(last);
                const int overhang = over - last->bounds.right;
                // The next column is placed from bounds.right, so what reaches past it must be
                // part of the gap. With a proportional part of 12, an overhang of 8 gives 20,
                // while one of 3 is too small to count and gives 6 + 12 = 18.
                const int tail = (overhang > tailOverhang ? overhang : columnGap) + proportional;
                nextGap = tail;
                if (chordRight > over + last->position.x + tail)
                    nextGap += chordRight - (over + last->position.x + tail);
            }
            previous = last;
        } else {
            // A bar of irregular length gets its share of the fixed width: half of barTicks gives
            // half of the width.
            const int span = irregularLength != 0
                ? irregularLength * fixedWidth / barTicks(timeSigOr(TTimeSigClass::ts44))
                : fixedWidth;
            // At least 1, because it is a divisor below. After x0 + o the offset alone sets the
            // place: with a span of 200 and a length of 96, offset 48 lands 100 further on.
            const int barLength = qMax(length, 1);
            for (; i < n && divisions.division(i)->kind == kindEvent; ++i) {
                last = divisions.division(i);
                setX(last, x0 + o + last->offset * span / barLength);
            }
            // The end of the span, unless the last column reaches so far that the margin after it
            // ends later.
            fixedEnd = qMax(rightEnd(last) + fixedEndMargin, x0 + o + span);
            atFixedEnd = true;
            previous = last;
        }
    } else {
        if (previous)
            eventsStartX = previous->position.x + previous->bounds.right;
        // Without events a fixed width still starts after the prefix.
        nextGap = fixedWidth != 0 ? fixedWidth : (barRestsDraw ? restBarGap : columnGap);
    }

    // Only the first closing column uses the gap or position worked out above. If nothing precedes
    // it, place starts from 0.
    for (bool firstAfter = true; i < n; ++i, firstAfter = false) {
        TNotationDivision *d = divisions.division(i);
        if (firstAfter && atFixedEnd)
            setX(d, fixedEnd);
        else if (firstAfter)
            place(d, previous, nextGap);
        else
            place(d, previous, previous->kind == kindRepeatRight ? repeatGap : columnGap);
        previous = d;
    }
    rightEdge = previous ? rightEnd(previous) : 0;
}

void TNotationBar::finishLayout(bool barRestsDraw)
{
    if (divisions.count() > 0) {
        divisions.layout(false);
        divisions.bounds.left = 0;
        const TNotationDivision *last = divisions.division(divisions.count() - 1);
        const int w = last->position.x + last->bounds.right;
        const int middle = divisions.eventsMiddle(w);
        // The measures share one width, the right bound of the last column, and one x for the bar
        // rest. barRestDrawn is only switched off here, never on.
        for (int i = 0; i < measureCount(); ++i) {
            TNotationMeasure *m = measure(i);
            m->width = w;
            m->barRestX = middle;
            if (!barRestsDraw)
                m->barRestDrawn = false;
        }
    }
    for (int i = 0; i < measureCount(); ++i)
        TNotationMeasureLayout(*measure(i)).updateBounds(false);
    layout(false);
}

int TNotationBar::firstDivisionAfterEvents() const
{
    for (int i = 0; i < divisions.count(); ++i) {
        if (divisions.division(i)->kind > kindEvent)
            return i;
    }
    return divisions.count();
}

// A bar without events yields its first closing column instead, or the count if there is none, so
// that a loop started there does nothing.
int TNotationBar::firstEventIndex() const
{
    for (int i = 0; i < divisions.count(); ++i) {
        if (divisions.division(i)->kind >= kindEvent)
            return i;
    }
    return divisions.count();
}

void TNotationBar::stretchTail(int extra)
{
    for (int i = firstDivisionAfterEvents(); i < divisions.count(); ++i)
        moveDivision(divisions.division(i), extra);
}

// Keeps the events in the middle of the added room: with an extra of 9 they move by 4 and the
// closing columns by 9.
void TNotationBar::stretchEvents(int extra)
{
    for (int i = firstEventIndex(); i < divisions.count(); ++i) {
        TNotationDivision *d = divisions.division(i);
        moveDivision(d, d->kind == kindEvent ? extra / 2 : extra);
    }
}

// A bar without events still offers one column: the last of the prefix, or the very first when
// there is no prefix.
void TNotationBar::collectSpacingColumns(TNotationSpacingList &list) const
{
    int prefixEnd = -1;
    bool anyEvent = false;
    for (int i = 0; i < divisions.count(); ++i) {
        TNotationDivision *d = divisions.division(i);
        if (d->kind == kindEvent) {
            list.append(d);
            anyEvent = true;
        } else if (d->kind < kindEvent) {
            prefixEnd = i;
        }
    }
    if (!anyEvent && divisions.count() > 0)
        list.append(divisions.division(qMax(prefixEnd, 0)));
}

// Room goes after prefix and event columns but before closing ones: two events with 5 and 3 and a
// bar line with 2 move by 0, 5 and 10. The extras stay set, so a second call would move the
// columns again.
void TNotationBar::applyExtraWidths()
{
    int sum = 0;
    for (int i = 0; i < divisions.count(); ++i) {
        TNotationDivision *d = divisions.division(i);
        if (d->kind > kindEvent && d->extra >= 0)
            sum += d->extra;
        moveDivision(d, sum);
        if (d->kind <= kindEvent && d->extra >= 0)
            sum += d->extra;
    }
}

// Acts only on a bar without a time signature that has columns after its prefix. eventsStartX and
// rightEdge are stored positions, so they must move by the same amount.
void TNotationBar::padPrefix(int amount)
{
    int i = 0;
    while (i < divisions.count() && divisions.division(i)->kind < kindTimeSig)
        ++i;
    if (i == divisions.count() || divisions.division(i)->kind == kindTimeSig)
        return;
    for (; i < divisions.count(); ++i)
        moveDivision(divisions.division(i), amount);
    eventsStartX += amount;
    rightEdge += amount;
}

int TNotationBar::eventColumnCount() const
{
    int columns = 0;
    for (int i = 0; i < divisions.count(); ++i)
        columns += divisions.division(i)->kind == kindEvent ? 1 : 0;
    return columns;
}

// Counts event columns only, because n-- runs just when the kind test has passed. An n that is
// negative or too large gives nullptr.
TNotationBarEventDivision *TNotationBar::eventColumn(int n) const
{
    for (int i = 0; i < divisions.count(); ++i) {
        if (divisions.division(i)->kind == kindEvent && n-- == 0)
            return static_cast<TNotationBarEventDivision *>(divisions.division(i));
    }
    return nullptr;
}

// Finds the last event column at or before time: with columns at 0, 24 and 48, time 30 gives the
// one at 24 and index 1. If none is that early, the result is nullptr and the index -1. The early
// break needs sorted columns.
TNotationBarEventDivision *TNotationBar::eventColumnAt(int time, int *index) const
{
    TNotationBarEventDivision *found = nullptr;
    int foundIndex = -1;
    int column = 0;
    for (int i = 0; i < divisions.count(); ++i) {
        TNotationDivision *d = divisions.division(i);
        if (d->kind != kindEvent)
            continue;
        if (d->offset > time)
            break;
        found = static_cast<TNotationBarEventDivision *>(d);
        foundIndex = column++;
    }
    if (index)
        *index = foundIndex;
    return found;
}

// The loop stops one short of the end so that found + 1 exists. The result may be a closing
// column, such as the bar line after the last event.
TNotationDivision *TNotationBar::nextColumnAfter(int time) const
{
    int found = -1;
    for (int i = 0; i + 1 < divisions.count(); ++i) {
        const TNotationDivision *d = divisions.division(i);
        if (d->kind == kindEvent && d->offset <= time)
            found = i;
    }
    return found < 0 ? nullptr : divisions.division(found + 1);
}

// A closing column leads back to the last event column; a prefix column or null leads to the
// first. The result is tested before groupStart because a bar may have no events.
TNotationDivision *TNotationBar::promptColumn(TNotationDivision *division, bool toGroupStart) const
{
    TNotationDivision *result = nullptr;
    if (division && division->kind == kindEvent)
        result = division;
    else if (division && division->kind > kindEvent)
        result = divisions.lastEventDivisionExcept(nullptr);
    else
        result = divisions.firstEventDivision();
    return toGroupStart && result ? divisions.groupStart(result) : result;
}
