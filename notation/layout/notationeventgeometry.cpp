/*
 * Answers questions about an event whose parts are already placed: whether it collides with a
 * rectangle or another event, and how far its heads, stem or rest reach. It reads rectangles that
 * the event layout has set and changes nothing in the event, so the answers are only as current as
 * the last placement. Overlap tests end in overlapsRectAt(), and the questions about head edges in
 * headEdge(). Coordinates are the event's own, with y growing downwards.
 */
#include "notation/layout/notationeventgeometry.h"

#include "notation/geometry/notationnames.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationeventmetrics.h"

namespace {

// Rounds towards smaller y, also below zero, where the % operator alone would yield a negative
// remainder. For a step of 5, -12 has the remainder 3 and becomes -15.
int floorToStep(int value)
{
    const int step = TNotationEventMetrics::step;
    const int r = ((value % step) + step) % step;
    return value - r;
}

} // namespace

bool TNotationEventGeometry::overlapsRect(const TNotationRect &rect, bool includeLedger) const
{
    return overlapsRectAt(rect, 0, 0, includeLedger);
}

// Moves the given rectangle by dx and dy, while the event's own parts stay in place. A rest is
// tested by its symbol and dots, other events by their notes; stem, flag and tuplet number are
// common to both.
bool TNotationEventGeometry::overlapsRectAt(const TNotationRect &rect, int dx, int dy,
                                            bool includeLedger) const
{
    const TNotationRect probe = rect.translated(dx, dy);
    auto hits = [&probe](const TNotationRect &part) {
        return TNotationRect::intersects(part, probe);
    };
    if (m_event.rest) {
        if (hits(m_event.restSymbol.rect)
            || (m_event.dotCount > 0
                && hits(TNotationSymbol::dotsRect(m_event.dotCount, m_event.restDotsX,
                                                  m_event.restDotsY))))
            return true;
    } else {
        // An accidental counts only if it has a glyph, and dots only if there are some, so
        // rectangles of absent parts play no role.
        for (int i = 0; i < m_event.notes.count(); ++i) {
            const TNotationNote *item = m_event.notes.noteAt(i);
            if (hits(item->headBoxForCollision())
                || (item->sign.glyph != 0 && hits(item->sign.rect))
                || (item->dotCount > 0 && hits(item->dotsRect)))
                return true;
        }
    }
    if ((m_event.stemLength > 0 && hits(m_event.stem.rect))
        || (m_event.flag.glyph != 0 && hits(m_event.flag.rect))
        || (m_event.tupletMarkKind != TNotationEvent::NoMark && hits(m_event.tupletText.rect)))
        return true;
    if (includeLedger) {
        for (const TNotationHLine &line : m_event.ledgerAbove + m_event.ledgerBelow) {
            if (hits(line.rect))
                return true;
        }
    }
    return false;
}

// The offsets say where this event lies as seen from the other: with this one at 40 and the other
// at 30, dx is 10. The parts collected here mirror those in overlapsRectAt(), so a new kind of
// part has to be added in both places.
bool TNotationEventGeometry::overlaps(const TNotationEvent &other, int dx, int dy,
                                      bool includeLedger) const
{
    QList<TNotationRect> parts;
    if (m_event.rest) {
        parts << m_event.restSymbol.rect;
        if (m_event.dotCount > 0)
            parts << TNotationSymbol::dotsRect(m_event.dotCount, m_event.restDotsX,
                                               m_event.restDotsY);
    } else {
        for (int i = 0; i < m_event.notes.count(); ++i) {
            const TNotationNote *item = m_event.notes.noteAt(i);
            parts << item->headBoxForCollision();
            if (item->sign.glyph != 0)
                parts << item->sign.rect;
            if (item->dotCount > 0)
                parts << item->dotsRect;
        }
    }
    if (m_event.stemLength > 0)
        parts << m_event.stem.rect;
    if (m_event.flag.glyph != 0)
        parts << m_event.flag.rect;
    if (m_event.tupletMarkKind != TNotationEvent::NoMark)
        parts << m_event.tupletText.rect;
    if (includeLedger) {
        for (const TNotationHLine &line : m_event.ledgerAbove + m_event.ledgerBelow)
            parts << line.rect;
    }
    for (const TNotationRect &part : qAsConst(parts)) {
        // Absent parts can leave an invalid rectangle, which is skipped before the costlier test
        // against all parts of the other event.
        if (part.isValid()
            && TNotationEventGeometry(other).overlapsRectAt(part, dx, dy, includeLedger))
            return true;
    }
    return false;
}

// A rest adds nothing, so the caller's statistics stay as they were.
void TNotationEventGeometry::addPositions(TPositionStats &stats) const
{
    if (m_event.rest)
        return;
    for (int i = 0; i < m_event.notes.count(); ++i)
        stats.add(m_event.notes.noteAt(i)->staffPosition);
}

// Notes are sorted from the lowest to the highest: an upward stem starts at the first, a downward
// one at the last.
TNotationNote *TNotationEventGeometry::stemStartNote() const
{
    if (m_event.notes.count() == 0)
        return nullptr;
    return m_event.stemDirection == TNotationEventMetrics::stemUp ? m_event.notes.noteAt(0)
                                                 : m_event.notes.noteAt(m_event.notes.count() - 1);
}

// With allNotes false only the head at the start of the stem counts, which leaves out heads
// displaced to the other side. An event without notes yields zero.
int TNotationEventGeometry::headEdge(bool allNotes, bool right) const
{
    if (m_event.rest)
        return right ? m_event.restSymbol.rect.right : m_event.restSymbol.rect.left;
    if (!allNotes) {
        const TNotationNote *start = stemStartNote();
        return start ? (right ? start->head.rect.right : start->head.rect.left) : 0;
    }
    int edge = 0;
    for (int i = 0; i < m_event.notes.count(); ++i) {
        const TNotationRect &head = m_event.notes.noteAt(i)->head.rect;
        const int value = right ? head.right : head.left;
        // The first head sets the value. Starting from zero instead would give a wrong edge when
        // all heads lie on one side of it.
        edge = i == 0 ? value : (right ? qMax(edge, value) : qMin(edge, value));
    }
    return edge;
}

// The minimum is stored as a positive distance, hence the minus sign: a left edge of -5 with a
// minimum of 8 gives -8.
int TNotationEventGeometry::headsLeft(bool allNotes, bool withMinimum) const
{
    const int left = headEdge(allNotes, false);
    return withMinimum ? qMin(left, -m_event.minWidthLeft) : left;
}

// The mirror case without a change of sign: a right edge of 6 with a minimum of 9 gives 9.
int TNotationEventGeometry::headsRight(bool allNotes, bool withMinimum) const
{
    const int right = headEdge(allNotes, true);
    return withMinimum ? qMax(right, m_event.minWidthRight) : right;
}

int TNotationEventGeometry::noteColumnRight() const
{
    if (m_event.rest) {
        // Duration codes are note value denominators, except 5, which stands for the breve.
        const bool wide = m_event.duration == 1 || m_event.duration == 2 || m_event.duration == 5
                       || TNotationEventMetrics::isThirtySecondOrShorter(m_event.duration);
        return qMax(m_event.restSymbol.rect.right, 0) + (wide ? 1 : 0);
    }
    int right = headEdge(true, true);
    if (m_event.stemLength > 0)
        right = qMax(right, m_event.stem.rect.right);
    // The breve's code 5 is excluded by itself, since as a number it would look shorter than a
    // quarter.
    const bool quarterOrShorter =
        m_event.duration > 0 && m_event.duration != 5 && durationNotLonger(m_event.duration, 4);
    return right + (quarterOrShorter ? 1 : 0);
}

// Yields a y coordinate, not a distance: smaller values lie higher. Without notes the result is
// zero.
int TNotationEventGeometry::clearanceAbove() const
{
    if (!m_event.rest && m_event.notes.count() == 0)
        return 0;
    // Rounds up to the next step and then leaves a staff line position for the space above it.
    // With a step of 5 and a staff space of 10, -18 becomes -20 and then -25, while -12 becomes
    // -15 and stays there.
    auto above = [](int top) {
        int value = floorToStep(top);
        if (value % TNotationEventMetrics::staffSpace == 0)
            value -= TNotationEventMetrics::step;
        return value;
    };
    if (m_event.rest)
        return above(m_event.restSymbol.rect.top) + (m_event.duration == 4 ? 11 : 1);
    // An upward stem is the highest part, so the room begins one step above its tip.
    if (m_event.stemLength > 0 && m_event.stemDirection == TNotationEventMetrics::stemUp)
        return m_event.stemAnchorY - TNotationEventMetrics::step;
    return above(m_event.notes.noteAt(0)->head.rect.top) + 1;
}
