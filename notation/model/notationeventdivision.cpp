/*
 * Lays out, draws and hit-tests the events of several voices that start at one time. The core is
 * layoutDivision, in which later steps read the places that earlier ones have settled. Labels come
 * in two stages: they are attached first and get their heights from placeLabels. Horizontal
 * spacing uses the finished bounds, through avoidCollisions and the extents, and follows the
 * previous links to earlier divisions.
 */
#include "notation/model/notationeventdivision.h"

#include "notation/geometry/notationfonts.h"
#include "notation/layout/notationeventgeometry.h"
#include "notation/layout/notationeventlayout.h"
#include "notation/model/notationaccidentallist.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationhover.h"
#include "notation/model/notationlabel.h"
#include "notation/model/notationprompt.h"
#include "notation/paint/notationeventpainter.h"

#include <QVector>

#include <algorithm>

namespace {

constexpr int divisionCollisionMargin = 3;
constexpr int divisionBetweenLabelGap = 6;
constexpr int divisionDotStep = 5;
constexpr int divisionLineSpacing = 10;
constexpr int divisionSignGap = 2;
constexpr int divisionWideSignShift = 2;
constexpr int divisionSignShift = 1;
constexpr int signNatural = static_cast<int>(TNotationAccidentalType::Natural);
constexpr int signDoubleSharp = static_cast<int>(TNotationAccidentalType::DoubleSharp);
constexpr int selectToPlay = static_cast<int>(TNotationMouseMode::SelectToPlay);

// Up before Down before Either.
int stemRank(int direction)
{
    switch (direction) {
    case static_cast<int>(TNotationStemDirection::Up): return 0;
    case static_cast<int>(TNotationStemDirection::Down): return 1;
    default: return 2;
    }
}

// Staff positions are heights: multiples of 10 lie on a line, so 20 is a line and 15 a space. The
// remainder is 0 for negative multiples too.
bool isLine(int position) { return position % divisionLineSpacing == 0; }

// Takes the first free height of the candidates; false when all are used.
bool takeHeight(QVector<int> &used, std::initializer_list<int> candidates, int &height)
{
    for (int candidate : candidates) {
        if (!used.contains(candidate)) {
            used.append(candidate);
            height = candidate;
            return true;
        }
    }
    return false;
}

} // namespace

TNotationEventDivision::TNotationEventDivision()
    : TNotationDivision(static_cast<int>(TNotationDivisionKind::Event))
{}

TNotationEvent *TNotationEventDivision::event(int i) const
{
    return static_cast<TNotationEvent *>(at(i));
}

void TNotationEventDivision::draw(TCanvas *canvas, int x, int y)
{
    const int ox = x + position.x;
    const int oy = y + position.y;
    for (int i = 0; i < count(); ++i) {
        TNotationEvent *item = event(i);
        // The prompt adds its cursor marks to the event it previews.
        if (auto *prompt = dynamic_cast<TNotationPrompt *>(item))
            prompt->draw(canvas, ox, oy);
        else
            TNotationEventPainter(*item).draw(canvas, ox, oy);
    }
    if (labelAbove)
        labelAbove->draw(canvas, ox, oy);
    if (labelBelow)
        labelBelow->draw(canvas, ox, oy);
}

void TNotationEventDivision::layout(bool children)
{
    if (children) {
        for (int i = 0; i < count(); ++i)
            TNotationEventLayout(*event(i)).updateBounds();
    }
    TNotationDivision::layout(false);
    for (const TNotationLabel *label : {labelAbove, labelBelow}) {
        if (!label)
            continue;
        const TNotationRect &rect = label->text.rect;
        // A between label belongs to the gap before the next division and must not widen this one:
        // placed, it adds a strip one unit wide, and unplaced it adds nothing. Another unplaced
        // label has no settled height yet, hence the strip from 0 to 1.
        if (labelsPlaced)
            uniteBounds(label->between ? TNotationRect{0, rect.top, 1, rect.bottom} : rect);
        else if (!label->between)
            uniteBounds({rect.left, 0, rect.right, 1});
    }
}

void TNotationEventDivision::addEvent(TNotationEvent *item)
{
    append(item);
    // TNotationEvent::divisionX finds the event's horizontal place through this pointer and gives
    // 0 without it.
    item->division = this;
}

void TNotationEventDivision::attachLabel(TNotationLabel *label)
{
    if (label->position == TNotationLabel::Above)
        labelAbove = label;
    else
        labelBelow = label;
    // A new label has no height yet, so layout counts the labels by width alone until placeLabels
    // runs again.
    labelsPlaced = false;
}

void TNotationEventDivision::placeLabels(int yBelow, int yAbove, const TNotationDivision *next)
{
    for (TNotationLabel *label : {labelAbove, labelBelow}) {
        if (!label)
            continue;
        int x = 0;
        // x is relative to this division: with this one at 40 and the next at 100, a between label
        // goes to 30. With no next division, a label 20 wide goes to 10 + 6 = 16.
        if (label->between) {
            x = next ? (next->position.x - position.x) / 2
                     : label->text.rect.width() / 2 + divisionBetweenLabelGap;
        }
        const int y = label == labelAbove ? yAbove : yBelow;
        // Moves by the difference from the current place, so repeated calls do not add up.
        TNotationSymbol::moveItem(label->text, x - label->text.x, y - label->text.y);
    }
    labelsPlaced = true;
    layout(false);
}

void TNotationEventDivision::layoutDivision(bool skipAccidentals)
{
    // The order matters: sorting decides which event stays put, the dots need the note column as
    // it stands after the shifts, and the signs are tested against events already moved. The
    // bounds come last because these steps change them.
    sortForLayout();
    resolveCollisions();
    placeDots();
    if (!skipAccidentals)
        placeSignColumns();
    layout(true);
}

// resolveCollisions leaves earlier events in place and moves later ones, so this sort is a
// ranking: fewer dots first, then by stem, then more notes, then more ticks. A plain event
// outranks a dotted one even if that has more notes.
void TNotationEventDivision::sortForLayout()
{
    sort([](const TNotationSymbol *a, const TNotationSymbol *b) {
        const auto *x = static_cast<const TNotationEvent *>(a);
        const auto *y = static_cast<const TNotationEvent *>(b);
        if (x->dotCount != y->dotCount)
            return compareSign(x->dotCount - y->dotCount);
        if (stemRank(x->stemDirection) != stemRank(y->stemDirection))
            return compareSign(stemRank(x->stemDirection) - stemRank(y->stemDirection));
        if (x->noteCount() != y->noteCount())
            return compareSign(y->noteCount() - x->noteCount());
        return compareSign(y->ticks(true) - x->ticks(true));
    });
}

// The first event never moves. A later one steps right until it clears the event it is tested
// against, then takes the collision gap on top: clear after 7 steps, it ends 9 further right.
void TNotationEventDivision::resolveCollisions()
{
    for (int i = 1; i < count(); ++i) {
        TNotationEvent *moving = event(i);
        for (int j = 0; j < i; ++j) {
            const TNotationEvent *fixed = event(j);
            if (!TNotationEventGeometry(*moving).overlaps(*fixed, 0, 0, false))
                continue;
            TNotationEventLayout layout(*moving);
            while (TNotationEventGeometry(*moving).overlaps(*fixed, 0, 0, false))
                layout.shiftX(1);
            layout.shiftX(collisionGap);
        }
    }
}

void TNotationEventDivision::placeDots()
{
    QList<TNotationEvent *> dotted;
    for (int i = 0; i < count(); ++i) {
        if (event(i)->dotCount > 0)
            dotted.append(event(i));
    }
    if (dotted.isEmpty())
        return;
    // Heights go to whoever asks first, so events with more dots choose before the others.
    std::sort(dotted.begin(), dotted.end(), [](const TNotationEvent *a, const TNotationEvent *b) {
        return a->dotCount > b->dotCount;
    });
    QVector<int> used;
    // Notes in spaces come first because their dots have one possible height, their own, while
    // rests and notes on lines have a choice. A second note at the same height gets 0 dots and
    // leaves them to the first.
    for (TNotationEvent *item : qAsConst(dotted)) {
        if (item->rest)
            continue;
        for (int n = 0; n < item->noteCount(); ++n) {
            TNotationNote *note = item->note(n);
            if (isLine(note->staffPosition))
                continue;
            const bool free = !used.contains(note->staffPosition);
            note->dotCount = free ? item->dotCount : 0;
            if (free) {
                note->dotsY = note->staffPosition;
                used.append(note->staffPosition);
            }
        }
    }
    for (TNotationEvent *item : qAsConst(dotted)) {
        if (item->rest) {
            const int y = item->restSymbol.y;
            int height = y;
            // takeHeight leaves height alone when it fails, so a rest with both neighbouring
            // heights used keeps its dots at its own y instead of losing them.
            takeHeight(used, {y - divisionDotStep, y + divisionDotStep}, height);
            item->restDotsY = height;
            continue;
        }
        for (int n = 0; n < item->noteCount(); ++n) {
            TNotationNote *note = item->note(n);
            if (!isLine(note->staffPosition))
                continue;
            // Dots of a note on a line go to the space above or, if that is used, below: at 10 it
            // tries 5, then 15. With both used the note shows no dots.
            const int p = note->staffPosition;
            int height = p;
            const bool taken = takeHeight(used, {p - divisionDotStep, p + divisionDotStep}, height);
            note->dotCount = taken ? item->dotCount : 0;
            if (taken)
                note->dotsY = height;
        }
    }
    int column = 0;
    for (int i = 0; i < count(); ++i) {
        const int right = TNotationEventGeometry(*event(i)).noteColumnRight();
        // Undotted events count too, so the shared dot column lies beyond the heads of every
        // voice. Starting from the first event keeps a negative edge from being lost against 0.
        column = i == 0 ? right : qMax(column, right);
    }
    for (TNotationEvent *item : qAsConst(dotted)) {
        if (item->rest) {
            item->restDotsX = column;
            continue;
        }
        for (int n = 0; n < item->noteCount(); ++n) {
            TNotationNote *note = item->note(n);
            if (note->dotCount <= 0)
                continue;
            note->dotsX = column;
            note->dotsRect = dotsRect(note->dotCount, note->dotsX, note->dotsY);
        }
    }
}

void TNotationEventDivision::placeSignColumns()
{
    TNotationAccidentalList signs;
    QVector<QList<TNotationNote *>> owners;
    for (int i = 0; i < count(); ++i) {
        TNotationEvent *item = event(i);
        if (item->rest)
            continue;
        for (int n = 0; n < item->noteCount(); ++n) {
            TNotationNote *note = item->note(n);
            if (note->accidentalType == 0)
                continue;
            // Drops the sign of an earlier layout, which would otherwise still be on the note
            // while new places are tested.
            note->sign.glyph = 0;
            // Notes of equal height and sign share one entry. owners grows together with signs, so
            // one index serves both.
            const int index = signs.indexOfPlacedSign(note->staffPosition, note->accidentalType);
            if (index >= 0) {
                owners[index].append(note);
                continue;
            }
            TNotationAccidental *sign = signs.at(signs.count());
            sign->staffPosition = note->staffPosition;
            sign->accidentalType = note->accidentalType;
            sign->sign = TNotationGlyph();
            sign->sign.y = note->staffPosition;
            sign->sign.glyph = note->accidentalType;
            sign->sign.rect = glyphItemRect(sign->sign);
            sign->column = 0;
            owners.append({note});
        }
    }
    QVector<int> order(signs.count());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    auto byPlace = [&signs](int a, int b) {
        const TNotationAccidental *x = signs.accidentalAt(a);
        const TNotationAccidental *y = signs.accidentalAt(b);
        // In the first sort all columns are still 0, so the signs run from top to bottom. In the
        // second the columns lead, and signs are placed from the heads outwards.
        if (x->column != y->column)
            return x->column < y->column;
        if (x->staffPosition != y->staffPosition)
            return x->staffPosition < y->staffPosition;
        return x->accidentalType > y->accidentalType;
    };
    std::sort(order.begin(), order.end(), byPlace);
    for (int start = 0; start < order.size();) {
        const int groupBottom = signs.accidentalAt(order[start])->sign.rect.bottom;
        int end = start + 1;
        // A group takes in the signs that begin above the bottom edge of its topmost one; the next
        // group starts again at column 1.
        while (end < order.size() && signs.accidentalAt(order[end])->sign.rect.top < groupBottom)
            ++end;
        int top = start;
        int bottom = end - 1;
        // Columns are dealt alternately from the top and the bottom, which puts the outer signs
        // nearest the heads: four signs from top to bottom get columns 1, 3, 4, 2.
        int column = 1;
        while (top <= bottom) {
            signs.accidentalAt(order[top++])->column = column++;
            if (top <= bottom)
                signs.accidentalAt(order[bottom--])->column = column++;
        }
        start = end;
    }
    std::sort(order.begin(), order.end(), byPlace);
    for (int index : qAsConst(order)) {
        TNotationGlyph placed = signs.accidentalAt(index)->sign;
        const TNotationNote *first = owners[index].first();
        const TNotationRect glyphRect = notationGlyphRect(placed.glyph);
        // The glyph's right edge starts 2 units inside the head, and the loop below walks left
        // until nothing is touched, so the sign ends close to the notes. With head.left -5 and
        // glyphRect.right 8, x starts at -5 + 2 - 8 = -11.
        placed.x = first->head.rect.left + divisionSignGap - glyphRect.right;
        placed.rect = glyphItemRect(placed);
        auto collides = [this](const TNotationRect &rect) {
            for (int i = 0; i < count(); ++i) {
                const TNotationEvent *item = event(i);
                if (TNotationEventGeometry(*item).overlapsRectAt(rect, -item->position.x,
                                                                 -item->position.y, true))
                    return true;
            }
            return false;
        };
        while (collides(placed.rect))
            moveItem(placed, -1, 0);
        const bool wide = placed.glyph == signNatural || placed.glyph == signDoubleSharp;
        moveItem(placed, wide ? -divisionWideSignShift : -divisionSignShift, 0);
        // Stored before the next sign is tried, so that the collision test then runs on events
        // that already carry this one.
        for (TNotationNote *note : qAsConst(owners[index]))
            note->sign = placed;
    }
}

// x is the place proposed for this division and can only grow. The previous links from
// layoutDivisions and the positions of the earlier divisions must be set by now.
void TNotationEventDivision::avoidCollisions(int &x)
{
    bool overlapped = false;
    for (TNotationEventDivision *earlier = previous; earlier; earlier = earlier->previous) {
        const int earlierRight = earlier->position.x + earlier->bounds.right;
        // With x 50 and bounds.left -6 the limit is 41: a right edge at 40 ends the walk, one at
        // 41 is examined.
        if (earlierRight < x + bounds.left - divisionCollisionMargin)
            break;
        // Taking the margin off the distance makes events count as clear only when they are 3
        // units further apart. With x 50 and the earlier division at 20, dx starts at 27; if it is
        // clear at 31, x has become 54, and the final margin makes it 57.
        int dx = x - earlier->position.x - divisionCollisionMargin;
        auto overlapping = [&] {
            for (int i = 0; i < count(); ++i) {
                if (earlier->overlapsAny(*event(i), dx, 0))
                    return true;
            }
            return labelsOverlap(*earlier, dx);
        };
        while (overlapping()) {
            overlapped = true;
            ++x;
            ++dx;
        }
    }
    if (overlapped)
        x += divisionCollisionMargin;
}

bool TNotationEventDivision::labelsOverlap(const TNotationEventDivision &earlier, int dx) const
{
    auto clash = [dx](const TNotationLabel *mine, const TNotationLabel *theirs) {
        return mine && theirs
            && TNotationRect::intersects(mine->text.rect.translated(dx, 0), theirs->text.rect);
    };
    return clash(labelAbove, earlier.labelAbove) || clash(labelBelow, earlier.labelBelow);
}

bool TNotationEventDivision::overlapsAny(const TNotationEvent &other, int dx, int dy,
                                         int *index) const
{
    for (int i = 0; i < count(); ++i) {
        if (TNotationEventGeometry(other).overlaps(*event(i), dx, dy, true)) {
            if (index)
                *index = i;
            return true;
        }
    }
    if (index)
        *index = -1;
    return false;
}

bool TNotationEventDivision::startsInsideGroup() const
{
    for (int i = 0; i < count(); ++i) {
        if (event(i)->continuesGroupFromLeft())
            return true;
    }
    return false;
}

int TNotationEventDivision::shortestTicks() const
{
    int shortest = 0;
    for (int i = 0; i < count(); ++i) {
        const int ticks = event(i)->ticks(true);
        // Events without ticks are passed over, so 0, 480 and 240 give 240; the result is 0 only
        // when no event has ticks.
        if (ticks > 0 && (shortest == 0 || ticks < shortest))
            shortest = ticks;
    }
    return shortest;
}

// The extents reach the ends of the ledger lines, so that the ledger lines
// of neighbouring notes stay apart and the notes on them never look joined.
int TNotationEventDivision::leftExtent() const
{
    // Extents are distances, positive outwards: a ledger line starting at x -9 asks for 9 on the
    // left.
    int extent = minLeftExtent;
    for (int i = 0; i < count(); ++i) {
        const TNotationEvent *item = event(i);
        extent = qMax(extent, -TNotationEventGeometry(*item).headsLeft(true, true));
        for (const TNotationHLine &line : item->ledgerAbove + item->ledgerBelow)
            extent = qMax(extent, -line.x1);
    }
    return extent;
}

int TNotationEventDivision::rightExtent() const
{
    int extent = minRightExtent;
    for (int i = 0; i < count(); ++i) {
        const TNotationEvent *item = event(i);
        extent = qMax(extent, TNotationEventGeometry(*item).headsRight(true, true));
        for (const TNotationHLine &line : item->ledgerAbove + item->ledgerBelow)
            extent = qMax(extent, line.x2);
    }
    return extent;
}

bool TNotationEventDivision::hitEvent(int x, int y, TNotationHover &hit) const
{
    const int px = x - position.x;
    const int py = y - position.y;
    const TNotationRect point = TNotationRect::fromSize(px, py, 1, 1);
    // In this mode a lone event is hit wherever the point lies. Among several the bounds decide,
    // and only a point inside more than one goes on to the closer test below.
    if (hit.mouseMode == selectToPlay) {
        if (count() == 1) {
            hit.event = event(0);
            return true;
        }
        TNotationEvent *found = nullptr;
        int inside = 0;
        for (int i = 0; i < count(); ++i) {
            if (TNotationRect::intersects(event(i)->bounds.translated(event(i)->position), point)) {
                found = event(i);
                ++inside;
            }
        }
        if (inside == 0)
            return false;
        if (inside == 1) {
            hit.event = found;
            return true;
        }
    }
    for (int i = 0; i < count(); ++i) {
        const TNotationEvent *item = event(i);
        // The negated position takes the point into the event's own coordinates. On a tie the
        // earlier event in the list wins.
        if (TNotationEventGeometry(*item).overlapsRectAt(point, -item->position.x,
                                                         -item->position.y, true)) {
            hit.event = event(i);
            return true;
        }
    }
    return false;
}

void TNotationEventDivision::drawLedgerLines(TCanvas *canvas, int x, int y)
{
    // The qualified call runs the base draw, not the override that would paint the events here.
    TNotationSymbol::draw(canvas, x, y);
    for (int i = 0; i < count(); ++i)
        TNotationEventPainter(*event(i)).drawLedgerLines(canvas, x + position.x, y + position.y);
}

void TNotationEventDivision::setOverrideColour(const QColor &colour)
{
    // An invalid colour lifts the override, as the event drawing checks isValid before using it.
    for (int i = 0; i < count(); ++i)
        event(i)->overrideColour = colour;
}
