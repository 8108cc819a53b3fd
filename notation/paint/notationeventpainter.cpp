/*
 * Turns the finished layout of one event into canvas calls and leaves the event unchanged; a stem
 * or text that needs adjusting is copied first. Offsets of the event's symbols count from its own
 * position, so the methods for its body add that to the (x, y) they are given. The far end of a
 * tie, bracket or beam lies on another event and is reached through the offsets of the divisions
 * and bars that hold the two. Ties and the tuplet mark are drawn as part of the body, while ledger
 * lines and beams wait for calls of their own.
 */
#include "notation/paint/notationeventpainter.h"

#include "notation/geometry/canvas.h"
#include "notation/geometry/notationnames.h"
#include "notation/layout/notationeventgeometry.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationeventdivision.h"

namespace {

constexpr int drawStemUp = static_cast<int>(TNotationStemDirection::Up);
constexpr int drawRestLineOverhang = 5;
constexpr int drawSecondFlagStep = 7;
constexpr int drawIncomingTieLength = 20;
constexpr int drawOpenTieLength = 30;
// Keeps the end of a tie clear of a stem standing on that side of the head.
constexpr int drawTieGap = 2;
constexpr int drawBracketGap = 2;
constexpr int drawBracketHook = 10;
constexpr int drawBracketClearance = 20;
constexpr int drawBeamWidth = 5;
constexpr int drawStubLeft = 8;
constexpr int drawStubRight = 9;
constexpr int drawCrossSize = 5;
constexpr int drawCrossPen = 3;

// Ties use this to leave out the stem gap, since these durations have no stem.
bool drawIsWholeOrBreve(int code) { return code == 1 || code == 5; }

// The x of the bar that holds an event division; 0 for other holders.
int barXOf(const TNotationSymbol *division)
{
    const auto *column = dynamic_cast<const TNotationEventDivision *>(division);
    return column ? column->barX : 0;
}

// The x of the event's division in its measure.
int divisionXOf(const TNotationEvent &event)
{
    return event.division ? event.division->position.x + barXOf(event.division) : 0;
}

} // namespace

void TNotationEventPainter::draw(TCanvas *canvas, int x, int y) const
{
    const int ox = x + m_event.position.x;
    const int oy = y + m_event.position.y;
    const QColor mainColour =
        m_event.overrideColour.isValid() ? m_event.overrideColour : m_event.currentColour;
    // Stems, flags, ties and the tuplet number follow an override but not the current colour, so a
    // merely recoloured event keeps them black.
    const QColor lineColour =
        m_event.overrideColour.isValid() ? m_event.overrideColour : QColor(Qt::black);

    if (m_event.rest) {
        if (m_event.restSymbol.glyph != 0) {
            TNotationSymbol::drawGlyphItem(canvas, ox, oy, m_event.restSymbol, mainColour);
        } else if (m_event.restSymbol.rect.isValid()) {
            const TNotationRect &block = m_event.restSymbol.rect;
            TNotationSymbol::fillRectAt(canvas, ox, oy, block, mainColour);
            // The line runs along the top of the block for duration 1, which hangs from it, and
            // along the bottom for the others, which sit on it. It reaches 5 past the block on
            // both sides: a block from 0 to 12 gets a line from -5 to 16, as its right edge is
            // exclusive.
            const int lineY = oy + (m_event.duration == 1 ? block.top : block.bottom);
            canvas->drawLine(ox + block.left - drawRestLineOverhang, lineY,
                             ox + block.right - 1 + drawRestLineOverhang, lineY, 1, lineColour);
        }
        TNotationSymbol::drawDots(canvas, ox, oy, m_event.dotCount, m_event.restDotsX,
                                  m_event.restDotsY, mainColour);
    } else if (m_event.notes.count() > 0
               && m_event.notes.noteAt(0)->noteName != TNoteNameClass::nnNone) {
        const bool up = m_event.stemDirection == drawStemUp;
        // A beam preview on either side takes the place of the flag, so the flag and its stem
        // extension are both left out.
        const bool flagVisible =
            m_event.hasFlag && !m_event.beamPreviewLeft && !m_event.beamPreviewRight;
        if (m_event.stemLength > 0) {
            // Lengthened on a copy, so that repeated drawing does not make the laid-out stem grow.
            TNotationVLine drawn = m_event.stem;
            if (flagVisible) {
                // y grows downwards: the free end of an upward stem is its top, that of a downward
                // stem its bottom.
                if (up)
                    drawn.top -= m_event.flagExtension;
                else
                    drawn.bottom += m_event.flagExtension;
            }
            drawn.draw(canvas, ox, oy, lineColour);
        }
        if (flagVisible && m_event.flag.glyph != 0) {
            const QColor flagColour = m_event.flagMarkedWrong ? QColor(Qt::red) : lineColour;
            const int fx = ox + m_event.flag.x - (up ? 1 : 0);
            canvas->drawGlyph(fx, oy + m_event.flag.y, m_event.flag.glyph, flagColour);
            // The second flag repeats the glyph 7 units nearer the heads, which is down for an
            // upward stem and up for a downward one.
            if (m_event.duration > 0 && durationNotLonger(m_event.duration, 32))
                canvas->drawGlyph(
                    fx, oy + m_event.flag.y + (up ? drawSecondFlagStep : -drawSecondFlagStep),
                    m_event.flag.glyph, flagColour);
        }
        for (int i = 0; i < m_event.notes.count(); ++i) {
            const TNotationNote *item = m_event.notes.noteAt(i);
            // A note's highlight shows while the event has its normal colour; an override or
            // another current colour wins over it.
            const QColor headColour = item->highlighted && mainColour == m_event.normalColour
                                          ? item->currentColour
                                          : mainColour;
            TNotationSymbol::drawGlyphItem(canvas, ox, oy, item->head, headColour);
            TNotationSymbol::drawDots(canvas, ox, oy, item->dotCount, item->dotsX, item->dotsY,
                                      mainColour);
            if (item->sign.glyph != 0)
                TNotationSymbol::drawGlyphItem(canvas, ox, oy, item->sign, mainColour);
            // Gets the unshifted x and y, because drawTies adds the event's position itself and
            // measures the system break from x.
            drawTies(canvas, x, y, item, lineColour);
        }
    }
    drawTuplet(canvas, x, y, lineColour);
}

void TNotationEventPainter::drawTies(TCanvas *canvas, int x, int y, const TNotationNote *item,
                                     const QColor &lineColour) const
{
    const int ox = x + m_event.position.x;
    const int oy = y + m_event.position.y;
    const bool above = item->tieSide == 0;
    const TNotationRect &head = item->head.rect;
    // The arriving half of a tie is a short arc that ends at the left edge of the head. It does
    // not depend on tieState, so a note can have both this arc and an outgoing tie.
    if (item->tieIn) {
        const int ty = oy + (above ? head.top : head.bottom);
        canvas->drawSlur(ox - drawIncomingTieLength, ty, ox + head.left, ty, above, lineColour);
    }
    if (item->tieState != TNotationNote::TiedInSystem
        && item->tieState != TNotationNote::TiedAcrossBreak)
        return;
    // The tie takes the override colour of the note it leads to, not that of a separate setting on
    // the tie.
    QColor colour = lineColour;
    if (m_event.tiePartner && m_event.tiePartner->overrideColour.isValid())
        colour = m_event.tiePartner->overrideColour;
    const bool up = m_event.stemDirection == drawStemUp;
    // An upward stem stands at the right of the head, so the tie starts 2 further right there.
    const int startX =
        ox + head.right + (up && !drawIsWholeOrBreve(m_event.duration) ? drawTieGap : 0);
    const int startY = oy + (above ? head.top : head.bottom);
    int endX = 0;
    int endY = startY;
    if (item->tieState == TNotationNote::TiedInSystem && m_event.tiePartner && item->tieTarget) {
        const TNotationRect &target = item->tieTarget->head.rect;
        // x is the origin of this event's division, so taking off its offset and adding the
        // partner's moves to the partner's division. With divisions at 140 and 210, counted with
        // their bars, the origin moves by 70, even across a bar line.
        const int partnerX = x - divisionXOf(m_event) + divisionXOf(*m_event.tiePartner)
                             + m_event.tiePartner->position.x;
        const int partnerY = y + m_event.tiePartner->position.y;
        // A downward stem stands at the left of the partner's head, so the tie ends 2 short of it.
        const bool partnerDown = m_event.tiePartner->stemDirection != drawStemUp;
        endX = partnerX + target.left
             - (partnerDown && !drawIsWholeOrBreve(m_event.tiePartner->duration) ? drawTieGap : 0);
        endY = partnerY + (above ? target.top : target.bottom);
    } else if (item->tieState == TNotationNote::TiedAcrossBreak) {
        endX = x + m_event.systemBreakX;
    } else {
        // A tie within the system that lacks a partner or a target note is drawn as an open arc of
        // fixed length.
        endX = ox + drawOpenTieLength;
    }
    // When the events stand so close that the gaps use up the distance, no arc is drawn.
    if (endX > startX)
        canvas->drawSlur(startX, startY, endX, endY, above, colour);
}

void TNotationEventPainter::drawTuplet(TCanvas *canvas, int x, int y,
                                       const QColor &lineColour) const
{
    if (m_event.tupletMarkKind == TNotationEvent::NoMark)
        return;
    const int ox = x + m_event.position.x;
    const int oy = y + m_event.position.y;
    // A copy, because centring moves the text and the laid-out one has to stay where it is.
    TNotationText text = m_event.tupletText;
    // Without a partner and both divisions there is no far end to measure, so the number alone is
    // drawn at its laid-out place.
    const bool linked =
        m_event.tupletPartner && m_event.division && m_event.tupletPartner->division;
    const int partnerX = linked ? x - divisionXOf(m_event) + divisionXOf(*m_event.tupletPartner)
                                      + m_event.tupletPartner->position.x
                                : 0;
    if (m_event.tupletMarkKind == TNotationEvent::Bracket && linked) {
        const int start =
            ox + TNotationEventGeometry(m_event).headsLeft(true, false) - drawBracketGap;
        const TNotationEvent *partner = m_event.tupletPartner;
        const TNotationNote *partnerStart = TNotationEventGeometry(*partner).stemStartNote();
        // The bracket ends at the right edge of the partner's rest or stem-start head; a partner
        // with neither counts as 0 wide.
        const int partnerRight = partner->rest ? partner->restSymbol.rect.right
                                : partnerStart ? partnerStart->head.rect.right
                                               : 0;
        const int end = partnerX + partnerRight + drawBracketGap;
        if (end - start > 0) {
            // From 100 to 161 the centre is 100 + 30 - 1 = 129. The text is then moved by the
            // difference to its present x.
            const int centre = start + (end - start) / 2 - 1;
            TNotationSymbol::moveItem(text, centre - (ox + text.x), 0);
            const bool aboveStaff =
                text.textStyle == static_cast<int>(TNotationTextStyle::TupletAbove);
            // The line runs at half the height of the number but keeps at least 20 away from the
            // event's origin.
            int by = oy + text.rect.top + text.rect.height() / 2;
            by = aboveStaff ? qMin(by, oy - drawBracketClearance)
                            : qMax(by, oy + drawBracketClearance);
            // The hooks point back towards the notes: down from a bracket above, up from one
            // below.
            const int hook = aboveStaff ? drawBracketHook : -drawBracketHook;
            // Leaves an opening for the number: half its width and one unit more on each side of
            // its centre.
            const int half = text.rect.width() / 2 + 1;
            const int textCentre = ox + text.rect.left + text.rect.width() / 2;
            const QColor black(Qt::black);
            canvas->drawLine(start, by, textCentre - half, by, 1, black);
            canvas->drawLine(start, by, start, by + hook, 1, black);
            canvas->drawLine(textCentre + half, by, end, by, 1, black);
            canvas->drawLine(end, by, end, by + hook, 1, black);
        }
    } else if (m_event.tupletMarkKind == TNotationEvent::NumberCentred && linked) {
        // Here the number goes midway between the two stem anchors and keeps its laid-out height.
        const int centre =
            (ox + m_event.stemAnchorX + partnerX + m_event.tupletPartner->stemAnchorX) / 2;
        TNotationSymbol::moveItem(text, centre - (ox + text.x), 0);
    }
    TNotationSymbol::drawTextItem(canvas, ox, oy, text, lineColour);
}

void TNotationEventPainter::drawLedgerLines(TCanvas *canvas, int x, int y) const
{
    const int ox = x + m_event.position.x;
    const int oy = y + m_event.position.y;
    // Filled before the lines so that it cannot cover them, and also for an event whose duration
    // is below 1, which gets no ledger lines.
    if (m_event.backgroundColour != QColor(Qt::transparent))
        TNotationSymbol::fillRectAt(canvas, ox, oy, m_event.bounds, m_event.backgroundColour);
    if (m_event.duration < 1)
        return;
    const QColor colour =
        m_event.overrideColour.isValid() ? m_event.overrideColour : QColor(Qt::black);
    for (const TNotationHLine &line : qAsConst(m_event.ledgerAbove))
        line.draw(canvas, ox, oy, colour);
    for (const TNotationHLine &line : qAsConst(m_event.ledgerBelow))
        line.draw(canvas, ox, oy, colour);
}

void TNotationEventPainter::drawBeamSegment(TCanvas *canvas, int x, int y, int level,
                                            const TNotationEvent *other, const QColor &colour,
                                            bool mark) const
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    m_event.beamAnchor(x, y, level, x1, y1);
    other->beamAnchor(x, y, level, x2, y2);
    // Both anchors are taken from the same origin, although the events may stand in different
    // bars. With this bar at 100 and the other at 300, the far end moves 200 to the right; within
    // one bar the shift is 0.
    x2 += barXOf(other->division) - barXOf(m_event.division);
    // The other event has to lie to the right, so callers pass the pair from left to right.
    if (x1 >= x2)
        return;
    canvas->drawLine(x1, y1, x2, y2, drawBeamWidth, colour);
    if (mark)
        TNotationSymbol::drawCross(canvas, (x1 + x2) / 2, (y1 + y2) / 2, drawCrossSize,
                                   drawCrossPen, colour);
}

void TNotationEventPainter::drawBeamStub(TCanvas *canvas, int x, int y, int level, bool toTheRight,
                                         const QColor &colour, bool mark) const
{
    int ax = 0;
    int ay = 0;
    m_event.beamAnchor(x, y, level, ax, ay);
    // A stub is level and belongs to this event alone: it runs 8 to the left or 9 to the right of
    // the anchor.
    const int x1 = toTheRight ? ax : ax - drawStubLeft;
    const int x2 = toTheRight ? ax + drawStubRight : ax;
    canvas->drawLine(x1, ay, x2, ay, drawBeamWidth, colour);
    if (mark)
        TNotationSymbol::drawCross(canvas, (x1 + x2) / 2, ay, drawCrossSize, drawCrossPen, colour);
}
