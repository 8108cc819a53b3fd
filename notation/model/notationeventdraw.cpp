/*
 * Paints an event from the places an earlier layout has set, and changes none of them. draw
 * handles the rest or the notes with stem, flag, ties and tuplet mark; ledger lines and beams have
 * calls of their own. draw takes the origin of the event's division and adds the event's position
 * to it. Ties and tuplet marks reach a partner in another division, even in another bar, by way of
 * divisionX.
 */
#include "notation/model/notationevent.h"

#include "notation/layout/canvas.h"
#include "notation/layout/notationnames.h"
#include "notation/model/notationeventdivision.h"

namespace {

constexpr int drawStemUp = static_cast<int>(TNotationStemDirection::Up);
constexpr int drawRestLineOverhang = 5;
constexpr int drawSecondFlagStep = 7;
constexpr int drawIncomingTieLength = 20;
constexpr int drawOpenTieLength = 30;
constexpr int drawTieGap = 2;
constexpr int drawBracketGap = 2;
constexpr int drawBracketHook = 10;
constexpr int drawBracketClearance = 20;
constexpr int drawBeamWidth = 5;
constexpr int drawStubLeft = 8;
constexpr int drawStubRight = 9;
constexpr int drawCrossSize = 5;
constexpr int drawCrossPen = 3;

bool drawIsWholeOrBreve(int code) { return code == 1 || code == 5; }

// The x of the bar that holds an event division; 0 for other holders.
int barXOf(const TNotationSymbol *division)
{
    const auto *column = dynamic_cast<const TNotationEventDivision *>(division);
    return column ? column->barX : 0;
}

} // namespace

int TNotationEvent::divisionX() const
{
    // The bar's x plus the division's place in it. Ties and tuplets use the difference between two
    // events: with x 140, an own value of 120 and the partner's 300, the partner's division starts
    // at 140 - 120 + 300 = 320.
    return division ? division->position.x + barXOf(division) : 0;
}

void TNotationEvent::draw(TCanvas *canvas, int x, int y)
{
    const int ox = x + position.x;
    const int oy = y + position.y;
    // A valid override replaces both colours. Otherwise heads, rests, dots and signs take
    // currentColour while stems and ties stay black.
    const QColor mainColour = overrideColour.isValid() ? overrideColour : currentColour;
    const QColor lineColour = overrideColour.isValid() ? overrideColour : QColor(Qt::black);

    if (rest) {
        if (restSymbol.glyph != 0) {
            drawGlyphItem(canvas, ox, oy, restSymbol, mainColour);
        } else if (restSymbol.rect.isValid()) {
            const TNotationRect &block = restSymbol.rect;
            fillRectAt(canvas, ox, oy, block, mainColour);
            // For duration 1 the line runs along the top of the block, which hangs from it;
            // otherwise the block stands on the line. A block from 0 to 10 gets a line from -5 to
            // 14, since right is exclusive.
            const int lineY = oy + (duration == 1 ? block.top : block.bottom);
            canvas->drawLine(ox + block.left - drawRestLineOverhang, lineY,
                             ox + block.right - 1 + drawRestLineOverhang, lineY, 1, lineColour);
        }
        drawDots(canvas, ox, oy, dotCount, restDotsX, restDotsY, mainColour);
    } else if (notes.count() > 0 && notes.noteAt(0)->noteName != TNoteNameClass::nnNone) {
        const bool up = stemDirection == drawStemUp;
        const bool flagVisible = hasFlag && !beamPreviewLeft && !beamPreviewRight;
        if (stemLength > 0) {
            // Lengthened as a copy, so the stem set by the layout stays as it is. A beam preview
            // hides the flag and with it the extension.
            TNotationVLine drawn = stem;
            if (flagVisible) {
                if (up)
                    drawn.top -= flagExtension;
                else
                    drawn.bottom += flagExtension;
            }
            drawn.draw(canvas, ox, oy, lineColour);
        }
        if (flagVisible && flag.glyph != 0) {
            const QColor flagColour = flagMarkedWrong ? QColor(Qt::red) : lineColour;
            const int fx = ox + flag.x - (up ? 1 : 0);
            canvas->drawGlyph(fx, oy + flag.y, flag.glyph, flagColour);
            // The second flag lies 7 units nearer the head: lower on an upward stem, higher on a
            // downward one.
            if (duration > 0 && durationNotLonger(duration, 32))
                canvas->drawGlyph(fx, oy + flag.y + (up ? drawSecondFlagStep : -drawSecondFlagStep),
                                  flag.glyph, flagColour);
        }
        for (int i = 0; i < notes.count(); ++i) {
            const TNotationNote *item = notes.noteAt(i);
            // A note's own highlight shows only while the event has its normal colour; otherwise
            // all heads take the event's colour.
            const QColor headColour =
                item->highlighted && mainColour == normalColour ? item->currentColour : mainColour;
            drawGlyphItem(canvas, ox, oy, item->head, headColour);
            drawDots(canvas, ox, oy, item->dotCount, item->dotsX, item->dotsY, mainColour);
            if (item->sign.glyph != 0)
                drawGlyphItem(canvas, ox, oy, item->sign, mainColour);
            // Gets the division's origin, not ox and oy: drawTies adds the position itself and
            // needs the plain x to reach the partner.
            drawTies(canvas, x, y, item, lineColour);
        }
    }
    drawTuplet(canvas, x, y, lineColour);
}

void TNotationEvent::drawTies(TCanvas *canvas, int x, int y, const TNotationNote *item,
                              const QColor &lineColour)
{
    const int ox = x + position.x;
    const int oy = y + position.y;
    const bool above = item->tieSide == 0;
    const TNotationRect &head = item->head.rect;
    if (item->tieIn) {
        const int ty = oy + (above ? head.top : head.bottom);
        canvas->drawSlur(ox - drawIncomingTieLength, ty, ox + head.left, ty, above, lineColour);
    }
    if (item->tieState != TNotationNote::TiedInSystem
        && item->tieState != TNotationNote::TiedAcrossBreak)
        return;
    QColor colour = lineColour;
    if (tiePartner && tiePartner->overrideColour.isValid())
        colour = tiePartner->overrideColour;
    const bool up = stemDirection == drawStemUp;
    // An upward stem stands at the right of the head, so the slur starts 2 units later to clear
    // it. At the partner a downward stem stands at the left, and the end backs off likewise.
    const int startX =
        ox + head.right + (up && !drawIsWholeOrBreve(duration) ? drawTieGap : 0);
    const int startY = oy + (above ? head.top : head.bottom);
    int endX = 0;
    int endY = startY;
    if (item->tieState == TNotationNote::TiedInSystem && tiePartner && item->tieTarget) {
        const TNotationRect &target = item->tieTarget->head.rect;
        const int partnerX = x - divisionX() + tiePartner->divisionX() + tiePartner->position.x;
        const int partnerY = y + tiePartner->position.y;
        const bool partnerDown = tiePartner->stemDirection != drawStemUp;
        endX = partnerX + target.left
             - (partnerDown && !drawIsWholeOrBreve(tiePartner->duration) ? drawTieGap : 0);
        endY = partnerY + (above ? target.top : target.bottom);
    } else if (item->tieState == TNotationNote::TiedAcrossBreak) {
        endX = x + systemBreakX;
    } else {
        // A tie within the system whose partner or target note is not set gets a fixed length of
        // 30 units.
        endX = ox + drawOpenTieLength;
    }
    if (endX > startX)
        canvas->drawSlur(startX, startY, endX, endY, above, colour);
}

void TNotationEvent::drawTuplet(TCanvas *canvas, int x, int y, const QColor &lineColour)
{
    if (tupletMarkKind == NoMark)
        return;
    const int ox = x + position.x;
    const int oy = y + position.y;
    // A copy, so that moving the text lasts for this drawing only.
    TNotationText text = tupletText;
    // divisionX gives 0 without a division, so the partner's place is usable only when both events
    // have one.
    const bool linked = tupletPartner && division && tupletPartner->division;
    const int partnerX =
        linked ? x - divisionX() + tupletPartner->divisionX() + tupletPartner->position.x : 0;
    if (tupletMarkKind == Bracket && linked) {
        const int start = ox + headsLeft(true, false) - drawBracketGap;
        const TNotationEvent *partner = tupletPartner;
        const TNotationNote *partnerStart = partner->stemStartNote();
        const int partnerRight = partner->rest ? partner->restSymbol.rect.right
                                : partnerStart ? partnerStart->head.rect.right
                                               : 0;
        const int end = partnerX + partnerRight + drawBracketGap;
        // With start 100 and end 180 the text moves to 139. If end is not right of start, the
        // lines are left out and the number stays at its own place.
        if (end - start > 0) {
            const int centre = start + (end - start) / 2 - 1;
            moveItem(text, centre - (ox + text.x), 0);
            const bool aboveStaff = text.textStyle == static_cast<int>(TNotationTextStyle::TupletAbove);
            // The line runs at the number's mid-height but at least 20 units from oy: a middle 13
            // above is pushed to 20 above. The hooks point back towards the staff.
            int by = oy + text.rect.top + text.rect.height() / 2;
            by = aboveStaff ? qMin(by, oy - drawBracketClearance)
                            : qMax(by, oy + drawBracketClearance);
            const int hook = aboveStaff ? drawBracketHook : -drawBracketHook;
            const int half = text.rect.width() / 2 + 1;
            const int textCentre = ox + text.rect.left + text.rect.width() / 2;
            const QColor black(Qt::black);
            canvas->drawLine(start, by, textCentre - half, by, 1, black);
            canvas->drawLine(start, by, start, by + hook, 1, black);
            canvas->drawLine(textCentre + half, by, end, by, 1, black);
            canvas->drawLine(end, by, end, by + hook, 1, black);
        }
    } else if (tupletMarkKind == NumberCentred && linked) {
        const int centre = (ox + stemAnchorX + partnerX + tupletPartner->stemAnchorX) / 2;
        moveItem(text, centre - (ox + text.x), 0);
    }
    drawTextItem(canvas, ox, oy, text, lineColour);
}

void TNotationEvent::drawLedgerLines(TCanvas *canvas, int x, int y)
{
    const int ox = x + position.x;
    const int oy = y + position.y;
    // Filled first so that the ledger lines lie on top, and ahead of the duration check so that an
    // event with duration 0 still shows its background.
    if (backgroundColour != QColor(Qt::transparent))
        fillRectAt(canvas, ox, oy, bounds, backgroundColour);
    if (duration < 1)
        return;
    const QColor colour = overrideColour.isValid() ? overrideColour : QColor(Qt::black);
    for (const TNotationHLine &line : qAsConst(ledgerAbove))
        line.draw(canvas, ox, oy, colour);
    for (const TNotationHLine &line : qAsConst(ledgerBelow))
        line.draw(canvas, ox, oy, colour);
}

void TNotationEvent::drawBeamSegment(TCanvas *canvas, int x, int y, int level,
                                     const TNotationEvent *other, const QColor &colour,
                                     bool mark)
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    beamAnchor(x, y, level, x1, y1);
    other->beamAnchor(x, y, level, x2, y2);
    // Both anchors were worked out from this event's bar, so the distance to the other event's bar
    // is still lacking: bars at 100 and 250 add 150.
    x2 += barXOf(other->division) - barXOf(division);
    if (x1 >= x2)
        return;
    canvas->drawLine(x1, y1, x2, y2, drawBeamWidth, colour);
    if (mark)
        drawCross(canvas, (x1 + x2) / 2, (y1 + y2) / 2, drawCrossSize, drawCrossPen, colour);
}

void TNotationEvent::drawBeamStub(TCanvas *canvas, int x, int y, int level, bool toTheRight,
                                  const QColor &colour, bool mark)
{
    int ax = 0;
    int ay = 0;
    beamAnchor(x, y, level, ax, ay);
    // The stub starts at the anchor: from 50 it covers 42 to 50 on the left or 50 to 59 on the
    // right, with the cross at 46 or 54.
    const int x1 = toTheRight ? ax : ax - drawStubLeft;
    const int x2 = toTheRight ? ax + drawStubRight : ax;
    canvas->drawLine(x1, ay, x2, ay, drawBeamWidth, colour);
    if (mark)
        drawCross(canvas, (x1 + x2) / 2, ay, drawCrossSize, drawCrossPen, colour);
}
