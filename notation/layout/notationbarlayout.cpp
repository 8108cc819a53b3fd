/*
 * Spaces a bar's columns from left to right and later moves them when the bar is stretched.
 * layout() empties the column list, has the chord symbols and the measures register in it, sorts
 * it and then gives the columns their x positions; finish() hands the resulting width to the
 * measures. The stretching methods work on columns that layout() has already placed and sorted.
 * Moves go through moveDivision(), so that a column's children follow it. The object holds nothing
 * but a reference to the bar, where the results stay.
 */
#include "notation/layout/notationbarlayout.h"

#include "notation/geometry/notationnames.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/layout/notationmeasurelayout.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationeventdivision.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationspacinglist.h"

#include <QHash>
#include <QPair>

namespace {

// The code below compares these values with < and > as well as ==. It relies on their order: signs
// before the notes lie below Event, closing signs above it.
constexpr int kindRepeatLeft = static_cast<int>(TNotationDivisionKind::RepeatLeft);
constexpr int kindTimeSig = static_cast<int>(TNotationDivisionKind::TimeSig);
constexpr int kindEvent = static_cast<int>(TNotationDivisionKind::Event);
constexpr int kindRepeatRight = static_cast<int>(TNotationDivisionKind::RepeatRight);
constexpr int kindBarLine = static_cast<int>(TNotationDivisionKind::BarLine);

// Also the unit of proportional spacing: the shortest event of the bar gets this gap, and longer
// ones a multiple of it.
constexpr int columnGap = 6;
constexpr int repeatGap = 3;
// The least gap after a column with ties, so that the tie shows.
constexpr int tiedGap = 18;
// The least gap between a stem on the right of a note and a rest after it,
// so that the rest does not lean on the stem.
constexpr int stemRestGap = 12;
// The least distance of a chord symbol from the bar's start.
constexpr int chordStartMargin = 4;
// The least gap between two chord symbols of the same row.
constexpr int chordSpacing = 4;
constexpr int eventLeftMargin = 2;
constexpr int restBarGap = 40;
constexpr int fixedEndMargin = 12;
// Room after the last column beyond which its right extent counts.
constexpr int tailOverhang = 5;

// How far the column reaches to the right of its own x, by its bounds or its right extent,
// whichever is larger.
int rightOf(const TNotationDivision *d) { return qMax(d->bounds.right, d->rightExtent()); }

int rightEnd(const TNotationDivision *d) { return d->position.x + rightOf(d); }

// The cast is unchecked, so the column must be of kind Event, whose children are event divisions.
// The same holds for hasChildEvent().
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

// An unchecked cast again: calling this for a sign or bar line column would read the wrong type.
const TNotationSymbolRefList *chordsOf(const TNotationDivision *column)
{
    return &static_cast<const TNotationBarEventDivision *>(column)->chords;
}

} // namespace

// The column's x and its children change in one step. Writing position.x alone would leave the
// symbols behind.
void TNotationBarLayout::moveDivision(TNotationDivision *division, int dx)
{
    division->position.x += dx;
    TNotationBarDivisionList::shiftChildren(division, dx);
}

// The nominal length is the lower limit, and an overfull measure extends it. With a nominal length
// of 96 and measures that use 96 and 120, the bar is laid out with 120.
int TNotationBarLayout::lengthForLayout() const
{
    int longest = m_bar.nominalLength();
    for (int i = 0; i < m_bar.measureCount(); ++i)
        longest = qMax(longest, m_bar.measure(i)->usedLength());
    return longest;
}

// A measure that reports zero or less has nothing to offer and is skipped: 0, 48 and 24 give 24.
// The result is zero if no measure has an event, and callers must test for that before dividing by
// it.
int TNotationBarLayout::shortestMeasureEvent() const
{
    int shortest = 0;
    for (int i = 0; i < m_bar.measureCount(); ++i) {
        const int s = m_bar.measure(i)->shortestEventLength();
        if (s > 0 && (shortest == 0 || s < shortest))
            shortest = s;
    }
    return shortest;
}

// Links each visible chord symbol to the one before it in the same row, so that spaceColumns() can
// keep the two apart. Jazz symbols form rows of their own, hence the pair as key. "Before" means
// the order of the bar's chord list.
void TNotationBarLayout::placeChordColumns()
{
    QHash<QPair<bool, int>, TNotationBarChord *> lastInRow;
    for (int i = 0; i < m_bar.chordCount(); ++i) {
        TNotationBarChord *c = m_bar.chord(i);
        // The column is requested before the test for an empty symbol, so even a symbol without
        // text or widget has a column at its offset.
        auto *column = static_cast<TNotationBarEventDivision *>(
            m_bar.divisions.divisionAt(kindEvent, c->offset));
        if (c->text().isEmpty() && !c->hasWidget())
            continue;
        const QPair<bool, int> key(c->isJazz, c->row);
        c->previousInRow = lastInRow.value(key, nullptr);
        lastInRow.insert(key, c);
        column->chords.append(c);
    }
}

// Parts and measures are matched by index. A measure without a part is treated like a part that
// shows clef, key and time signature.
void TNotationBarLayout::arrangeMeasures(const QList<TNotationPart *> &parts, int barLength)
{
    for (int j = 0; j < m_bar.measureCount(); ++j) {
        TNotationMeasure *m = m_bar.measure(j);
        const TNotationPart *part = parts.value(j, nullptr);
        m->position.y = 0;
        m->drawClef = m_bar.showClef && (!part || part->clefDraw);
        m->drawKey = m_bar.showKey && (!part || part->keySigDraw);
        m->drawTimeSig = m_bar.showTimeSig && (!part || part->timeSigDraw);
        // The measures keep the repeat signs they were given (or read).
        TNotationMeasureLayout(*m).arrangeSymbols(&m_bar.divisions, barLength);
        // This flag and tiesToNext are only raised here, never lowered, which is why layout()
        // resets both before the call.
        if (m->barLineColour != QColor(Qt::black))
            m_bar.barLine.highlighted = true;
        if (m->tiesContinue)
            m_bar.tiesToNext = true;
    }
}

void TNotationBarLayout::layout(const QList<TNotationPart *> &parts, bool spaceLastEvent,
                                bool barRestsDraw, int fixedWidth, int minimumEventGap)
{
    // The length comes first because the measures, the end column and the bar line all use it.
    m_bar.length = lengthForLayout();
    m_bar.divisions.clear();
    m_bar.endDivision = nullptr;
    m_bar.barLine.highlighted = false;
    m_bar.tiesToNext = false;
    placeChordColumns();
    arrangeMeasures(parts, m_bar.length);
    // The extra event column at the bar's end makes spaceColumns() treat the end like one more
    // event, so the last note gets room in proportion to its duration.
    if (spaceLastEvent)
        m_bar.endDivision = m_bar.divisions.divisionAt(kindEvent, m_bar.length);
    m_bar.barLine.owner = &m_bar;
    m_bar.barLine.position = TNotationPoint();
    m_bar.barLine.offset = m_bar.length;
    m_bar.barLine.type = m_bar.barLineType;
    m_bar.barLine.top = 0;
    m_bar.barLine.bottom = 1;
    m_bar.barLine.layout(false);
    // The bar line is a member of the bar, and the column receives its address. It therefore has
    // to be registered again after each clear().
    m_bar.divisions.divisionAt(kindBarLine, m_bar.length)->append(&m_bar.barLine);
    // Sorting must precede the spacing, which walks the columns by index and expects opening
    // signs, then events, then closing signs.
    m_bar.divisions.sortDivisions();
    m_bar.divisions.layout(true);
    m_bar.divisions.computeDurations();
    spaceColumns(fixedWidth, barRestsDraw, minimumEventGap);
}

// Works in three passes over one index: the opening signs, the event columns, and whatever follows
// them. The event pass sets either nextGap or fixedEnd, which tells the last pass where the first
// closing sign goes.
void TNotationBarLayout::spaceColumns(int fixedWidth, bool barRestsDraw, int minimumEventGap)
{
    const int n = m_bar.divisions.count();
    const int shortest = shortestMeasureEvent();
    // Puts the left edge of d's bounds the given gap after the right edge of the other column's
    // bounds. With that column at 20 and its right at 8, a gap of 6 and a left of -5, d goes to 20
    // + 8 + 6 + 5 = 39. Without a column before it, it counts from zero.
    auto place = [this](TNotationDivision *d, const TNotationDivision *after, int gap) {
        const int x = (after ? after->position.x + after->bounds.right : 0) + gap - d->bounds.left;
        moveDivision(d, x - d->position.x);
    };
    auto setX = [this](TNotationDivision *d, int x) { moveDivision(d, x - d->position.x); };

    m_bar.eventsStartX = 0;
    int i = 0;
    TNotationDivision *previous = nullptr;
    while (i < n && m_bar.divisions.division(i)->kind <= kindTimeSig) {
        TNotationDivision *d = m_bar.divisions.division(i);
        place(d, previous, d->kind == kindRepeatLeft ? repeatGap : columnGap);
        previous = d;
        ++i;
    }

    int nextGap = columnGap;
    bool atFixedEnd = false;
    int fixedEnd = 0;
    if (i < n && m_bar.divisions.division(i)->kind == kindEvent) {
        TNotationDivision *first = m_bar.divisions.division(i);
        m_bar.eventsStartX = previous ? rightEnd(previous) : 0;
        const int x0 = m_bar.eventsStartX + columnGap;
        // The distance of the first column's origin from x0. It leaves room for the left extent
        // and keeps a minimum margin: an extent of 5 and a left bound of -5 give the larger of 11
        // and 7.
        int o = qMax(first->leftExtent() + columnGap, eventLeftMargin - first->bounds.left);
        int chordRight = INT_MIN;
        const TNotationSymbolRefList *firstChords = chordsOf(first);
        for (int c = 0; c < firstChords->count(); ++c) {
            const int w = static_cast<TNotationBarChord *>(firstChords->at(c))->widgetWidth();
            int left = x0 + o - w / 2;
            // Chord symbols are centred on their column, so a wide one could begin before the bar
            // does. If left is 1, o grows by 3 and the symbol starts at 4; the first note moves
            // with it.
            if (left <= chordStartMargin - 1) {
                o += chordStartMargin - left;
                left = x0 + o - w / 2;
            }
            chordRight = qMax(chordRight, left + w);
        }
        TNotationDivision *last = first;
        // Without a fixed width the gaps follow durations and collisions. With one, x depends on
        // time alone.
        if (fixedWidth <= 0) {
            setX(first, x0 + o);
            for (++i; i < n && m_bar.divisions.division(i)->kind == kindEvent; ++i) {
                TNotationDivision *e = m_bar.divisions.division(i);
                const int dt = e->offset - last->offset;
                // With a shortest event of 24 ticks, a distance of 48 gives a gap of 12. The test
                // for zero protects the division in bars without events.
                int gap = shortest > 0 && dt > 0 ? dt * columnGap / shortest : columnGap;
                if (hasTiedChild(last))
                    gap = qMax(gap, tiedGap);
                if (hasChildEvent(e, true) && hasChildEvent(last, false))
                    gap = qMax(gap, stemRestGap);
                gap = qMax(gap, minimumEventGap);
                // The planned place is kept apart from x, because collisions and chord symbols can
                // still change x and the difference is stored below.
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
                        before ? m_bar.eventColumnAt(before->offset) : nullptr;
                    // The column found must have the very offset of the earlier symbol, otherwise
                    // its x says nothing about that symbol. It was placed in an earlier turn, so
                    // its position can be used here.
                    if (beforeColumn && beforeColumn->offset == before->offset) {
                        const int pw = before->widgetWidth();
                        // The right edge of the earlier symbol: it starts at x - pw / 2, so a
                        // width of 15 ends 8 after the column's x. Writing pw / 2 instead would
                        // lose one unit for odd widths.
                        const int limit = beforeColumn->position.x + pw - pw / 2 + chordSpacing;
                        if (limit > left) {
                            x += limit - left;
                            left = x - w / 2;
                        }
                    }
                    chordRight = qMax(chordRight, left + w);
                }
                // Negative when the column had to go further right than planned. It is stored with
                // the column before the gap, and applyExtraWidths() ignores negative values.
                last->extra = planned - x;
                setX(e, x);
                last = e;
            }
            if (i < n) {
                const TNotationDivision *next = m_bar.divisions.division(i);
                // The room after the last event follows its shortest duration, but no more than
                // the time left before the next column.
                const int d = qMin(next->offset - last->offset, last->shortestTicks());
                const int proportional = shortest > 0 && d > 0 ? d * columnGap / shortest : columnGap;
                const int over = rightOf(last);
                // place() measures from the bounds, so whatever the extent adds beyond them must
                // go into the gap. An overhang of 9 is added as it is; one of 3 is replaced by the
                // usual gap of 6.
                const int overhang = over - last->bounds.right;
                const int tail = (overhang > tailOverhang ? overhang : columnGap) + proportional;
                nextGap = tail;
                // A chord symbol that reaches beyond this tail widens the gap by the excess.
                if (chordRight > over + last->position.x + tail)
                    nextGap += chordRight - (over + last->position.x + tail);
            }
            previous = last;
        } else {
            // An irregular bar gets its share of the fixed width: if it has a quarter of the ticks
            // of its time signature, a width of 200 becomes 50. A bar without a time signature
            // counts as 4/4.
            const int span = m_bar.irregularLength != 0
                ? m_bar.irregularLength * fixedWidth
                    / barTicks(m_bar.timeSigOr(TTimeSigClass::ts44))
                : fixedWidth;
            // Guards the division below against a bar of length zero.
            const int barLength = qMax(m_bar.length, 1);
            for (; i < n && m_bar.divisions.division(i)->kind == kindEvent; ++i) {
                last = m_bar.divisions.division(i);
                // An event halfway through the bar, with a span of 200, lies 100 to the right of
                // offset zero, whatever the symbols around it need.
                setX(last, x0 + o + last->offset * span / barLength);
            }
            // The end follows the span, but never comes closer than the margin to the last event's
            // right edge.
            fixedEnd = qMax(rightEnd(last) + fixedEndMargin, x0 + o + span);
            atFixedEnd = true;
            previous = last;
        }
    } else {
        // If there is no opening sign either, eventsStartX keeps the zero set at the start.
        if (previous)
            m_bar.eventsStartX = previous->position.x + previous->bounds.right;
        // Without events a fixed width still starts after the prefix.
        nextGap = fixedWidth != 0 ? fixedWidth : (barRestsDraw ? restBarGap : columnGap);
    }

    // The first closing column uses the distance found above. Those after it follow with fixed
    // gaps, a smaller one behind a right repeat.
    for (bool firstAfter = true; i < n; ++i, firstAfter = false) {
        TNotationDivision *d = m_bar.divisions.division(i);
        if (firstAfter && atFixedEnd)
            setX(d, fixedEnd);
        else if (firstAfter)
            place(d, previous, nextGap);
        else
            place(d, previous, previous->kind == kindRepeatRight ? repeatGap : columnGap);
        previous = d;
    }
    m_bar.rightEdge = previous ? rightEnd(previous) : 0;
}

// The width runs from the bar's start to the right bound of the last column, so all columns must
// have their final place. barRestDrawn is only switched off here, never on.
void TNotationBarLayout::finish(bool barRestsDraw)
{
    if (m_bar.divisions.count() > 0) {
        m_bar.divisions.layout(false);
        m_bar.divisions.bounds.left = 0;
        const TNotationDivision *last = m_bar.divisions.division(m_bar.divisions.count() - 1);
        const int w = last->position.x + last->bounds.right;
        const int middle = m_bar.divisions.eventsMiddle(w);
        for (int i = 0; i < m_bar.measureCount(); ++i) {
            TNotationMeasure *m = m_bar.measure(i);
            m->width = w;
            m->barRestX = middle;
            if (!barRestsDraw)
                m->barRestDrawn = false;
        }
    }
    // Runs for a bar without columns too; its measures then keep their former width.
    for (int i = 0; i < m_bar.measureCount(); ++i)
        TNotationMeasureLayout(*m_bar.measure(i)).updateBounds(false);
    m_bar.layout(false);
}

// Relies on the sorted order. Returns the count if there is no closing sign, so a loop that starts
// there does nothing.
int TNotationBarLayout::firstDivisionAfterEvents() const
{
    for (int i = 0; i < m_bar.divisions.count(); ++i) {
        if (m_bar.divisions.division(i)->kind > kindEvent)
            return i;
    }
    return m_bar.divisions.count();
}

// Because of the >= this yields the first closing sign when the bar has no events.
int TNotationBarLayout::firstEventIndex() const
{
    for (int i = 0; i < m_bar.divisions.count(); ++i) {
        if (m_bar.divisions.division(i)->kind >= kindEvent)
            return i;
    }
    return m_bar.divisions.count();
}

// The new room opens between the last event and the closing signs; notes stay where they are.
void TNotationBarLayout::stretchTail(int extra)
{
    for (int i = firstDivisionAfterEvents(); i < m_bar.divisions.count(); ++i)
        moveDivision(m_bar.divisions.division(i), extra);
}

// Events move by half of the room and closing signs by all of it, which keeps the events centred:
// with 20 extra, notes move by 10 and the bar line by 20.
void TNotationBarLayout::stretchEvents(int extra)
{
    for (int i = firstEventIndex(); i < m_bar.divisions.count(); ++i) {
        TNotationDivision *d = m_bar.divisions.division(i);
        moveDivision(d, d->kind == kindEvent ? extra / 2 : extra);
    }
}

// Lists the columns after which room may be added. A bar without events offers its last opening
// sign or, failing that, its first column, so that any bar with columns can still be widened.
void TNotationBarLayout::collectSpacingColumns(TNotationSpacingList &list) const
{
    int prefixEnd = -1;
    bool anyEvent = false;
    for (int i = 0; i < m_bar.divisions.count(); ++i) {
        TNotationDivision *d = m_bar.divisions.division(i);
        if (d->kind == kindEvent) {
            list.append(d);
            anyEvent = true;
        } else if (d->kind < kindEvent) {
            prefixEnd = i;
        }
    }
    if (!anyEvent && m_bar.divisions.count() > 0)
        list.append(m_bar.divisions.division(qMax(prefixEnd, 0)));
}

// Carries a running sum from left to right. An opening sign or event adds its extra behind itself,
// a closing sign in front of itself. With extras of 4 and 6 on two events and 2 on the bar line,
// they move by 0, 4 and 12.
void TNotationBarLayout::applyExtraWidths()
{
    int sum = 0;
    for (int i = 0; i < m_bar.divisions.count(); ++i) {
        TNotationDivision *d = m_bar.divisions.division(i);
        if (d->kind > kindEvent && d->extra >= 0)
            sum += d->extra;
        moveDivision(d, sum);
        if (d->kind <= kindEvent && d->extra >= 0)
            sum += d->extra;
    }
}

// Makes room where other bars have a time signature. A bar that has one itself, or has nothing
// after its opening signs, stays unchanged.
void TNotationBarLayout::padPrefix(int amount)
{
    int i = 0;
    while (i < m_bar.divisions.count() && m_bar.divisions.division(i)->kind < kindTimeSig)
        ++i;
    if (i == m_bar.divisions.count() || m_bar.divisions.division(i)->kind == kindTimeSig)
        return;
    for (; i < m_bar.divisions.count(); ++i)
        moveDivision(m_bar.divisions.division(i), amount);
    // Both edges are stored numbers, not read from the columns, so they have to move along.
    m_bar.eventsStartX += amount;
    m_bar.rightEdge += amount;
}
