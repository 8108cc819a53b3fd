/*
 * Turns an event, either a rest or a chord, into placed glyphs, stem, flag, ledger lines and
 * tuplet number, then into a bounding box and clearances. prepareLayout settles stem direction,
 * stem length and flag; placeParts turns them into rectangles; layout unites these into bounds.
 * linkTies belongs between prepareLayout and layout, since the first clears the tie flags and the
 * last reads them. The overlap tests, edge queries and shiftX all work on the rectangles left by
 * placeParts. Vertical values grow downward from the middle staff line at 0, and the code relies
 * on sorted notes running from the lowest, at index 0, to the highest.
 */
#include "notation/model/notationevent.h"

#include "notation/layout/notationfonts.h"
#include "notation/layout/notationnames.h"
#include "notation/model/notationeventdivision.h"

namespace {

constexpr int layoutStemUp = static_cast<int>(TNotationStemDirection::Up);
constexpr int layoutStemDown = static_cast<int>(TNotationStemDirection::Down);
constexpr int layoutStaffSpace = 10;
constexpr int layoutStep = 5;
// The staff lines lie at -20, -10, 0, 10 and 20, so the first ledger line below is at 30 and the
// first above at -30.
constexpr int layoutLedgerStart = 30;
constexpr int layoutTopLine = -20;
constexpr int layoutBottomLine = 20;
constexpr int layoutLedgerOverhang = 2;
constexpr int layoutFlagBase = 2;
constexpr int layoutFlagThirtySecond = 7;
constexpr int layoutTupletGap = 2;
// Height kept free above or below a head for its tie.
constexpr int layoutTieBand = 8;
constexpr int layoutWholeHead = 10;
constexpr int layoutHalfHead = 23;
constexpr int layoutBlackHead = 24;
constexpr int layoutBreveHead = 55;
constexpr int layoutFlagUp = 25;
constexpr int layoutFlagUpShort = 26;
constexpr int layoutFlagDown = 28;
constexpr int layoutFlagDownShort = 29;
constexpr int layoutQuarterRest = 19;
constexpr int layoutEighthRest = 20;
constexpr int layoutSixteenthRest = 21;
constexpr int layoutShortRest = 22;

// Duration codes are the denominators of the note value (1 whole, 2 half, 4 quarter and so on),
// except 5, which stands for the breve, and 0, which stands for no duration. Numeric comparisons
// of codes therefore have to treat 5 and 0 apart.
bool isWholeOrBreve(int code) { return code == 1 || code == 5; }
bool isThirtySecondOrShorter(int code) { return code > 0 && durationNotLonger(code, 32); }
bool isSixteenthOrShorter(int code) { return code > 0 && durationNotLonger(code, 16); }

int headGlyphOf(int code)
{
    switch (code) {
    case 1: return layoutWholeHead;
    case 2: return layoutHalfHead;
    case 5: return layoutBreveHead;
    default: return layoutBlackHead;
    }
}

// Ledger lines a position needs above (negative) or below the staff.
int ledgerCountAbove(int position) { return position < -29 ? position / -10 - 2 : 0; }
// A head at 30 needs 30 / 10 - 2 = 1 line; one at 35 hangs under that same line and still needs 1;
// one at 40 needs 2. The count above mirrors this, with -30 giving 1 and -40 giving 2.
int ledgerCountBelow(int position) { return position >= layoutLedgerStart ? position / 10 - 2 : 0; }

int floorToStep(int value)
{
    // The remainder of a negative number is negative in C++, so it is brought into 0 to 4 first.
    // For -13 it goes from -3 to 2, and the result is -15; plain truncation would give -10, which
    // is the wrong way.
    const int r = ((value % layoutStep) + layoutStep) % layoutStep;
    return value - r;
}

int ceilToStep(int value) { return -floorToStep(-value); }

TNotationGlyph placedGlyph(int x, int y, int glyph)
{
    TNotationGlyph item;
    item.x = x;
    item.y = y;
    item.glyph = glyph;
    item.rect = TNotationSymbol::glyphItemRect(item);
    return item;
}

} // namespace

// Resets what depends on layout, then derives stem direction, stem length and flag. It has to run
// before placeParts, which reads all three. A rest, an empty event or one without a duration ends
// up with no stem and no flag.
void TNotationEvent::prepareLayout(bool percussiveStaff, bool resetBeams, bool resetTuplet,
                                   bool fixedStem)
{
    percussive = percussiveStaff;
    stemAnchorX = 0;
    stemAnchorY = 0;
    tiePartner = nullptr;
    hasOutgoingTies = false;
    hasIncomingTies = false;
    systemBreakX = 0;
    if (resetBeams) {
        for (auto &side : beams) {
            for (Beam &beam : side)
                beam = Beam();
        }
    } else {
        // Beams that are kept can replace the flag, so the flag is settled from them here; with
        // beams reset, the duration alone decides further down.
        updateHasFlag();
    }
    if (resetTuplet) {
        tupletPartner = nullptr;
        tupletMarkKind = tupletPosition == TDuration::Start ? Bracket
                       : tupletPosition == TDuration::Only  ? NumberBeside
                                                            : NoMark;
        tupletText.textStyle = static_cast<int>(TNotationTextStyle::TupletStem);
    }
    // Sorting comes first because the code below and the placing methods take index 0 for the
    // lowest note and the last index for the highest.
    sortNotes();
    for (int i = 0; i < notes.count(); ++i)
        notes.noteAt(i)->setClef(clefType, clefShift, percussive);

    if (!rest && notes.count() > 0 && duration >= 1
        && notes.noteAt(0)->noteName != TNoteNameClass::nnNone) {
        // The flag must be known before the stem is measured, as stemDirectionAndLength takes it
        // as an input.
        if (resetBeams)
            hasFlag = durationNotLonger(duration, 8);
        TPositionStats stats;
        addPositions(stats);
        int extension = 0;
        stemDirectionAndLength(voiceStemDirection, stats, fixedStem, duration, hasFlag,
                               stemDirection, extension);
        // The stem covers the whole chord plus the extension past its far note. With notes at 10
        // and -10 and an extension of 35, the length is 20 + 35 = 55, so an upward stem from 10
        // ends at -45, which is 35 above the top note.
        stemLength = isWholeOrBreve(duration) ? 0 : (stats.max - stats.min) + extension;
        return;
    }
    hasFlag = false;
    stemLength = 0;
    if (directionFollowsVoice)
        stemDirection = voiceStemDirection;
}

// Builds every part anew from the state prepareLayout left. The tuplet text is measured first,
// because placeStemUp needs its height to set the number above the notes.
void TNotationEvent::placeParts()
{
    tupletText.x = 0;
    tupletText.y = 0;
    if (hasTuplet()) {
        // The two common ratios shrink to one digit, 2:3 to "2" and 3:2 to "3"; others are written
        // out, such as "5:4".
        if (tupletLeft == 2 && tupletRight == 3)
            tupletText.text = QStringLiteral("2");
        else if (tupletLeft == 3 && tupletRight == 2)
            tupletText.text = QStringLiteral("3");
        else
            tupletText.text = QStringLiteral("%1:%2").arg(tupletLeft).arg(tupletRight);
        updateTextItemRect(tupletText);
    } else {
        tupletText.text.clear();
        tupletText.rect = TNotationRect();
    }
    // placeHeads appends ledger lines and only ever raises their reach, so without this a second
    // pass would double the lines and keep old widths.
    clearLedgerLines();
    restSymbol = TNotationGlyph();
    flag = TNotationGlyph();
    stem = TNotationVLine();
    flagExtension = 0;
    if (rest) {
        placeRest();
    } else if (notes.count() > 0 && notes.noteAt(0)->noteName != TNoteNameClass::nnNone) {
        placeHeads();
        if (stemDirection == layoutStemUp)
            placeStemUp();
        else
            placeStemDown();
        // The stem methods run even for stemless notes, since they also set the anchor and the
        // number beside the note. Only the rectangle is blanked, so that it takes no room.
        if (stemLength > 0)
            stem.updateRect();
        else
            stem.rect = TNotationRect();
    } else {
        tupletMarkKind = NoMark;
    }
}

// Sets the rest at a height that depends on the stem direction, then pushes it clear of a beam
// that runs over it. Stem down puts it at 20, stem up at -10, and a percussion staff or any other
// direction at 0.
void TNotationEvent::placeRest()
{
    const int x = specialXOffset;
    const int y = percussive ? 0
                : stemDirection == layoutStemDown ? 20
                : stemDirection == layoutStemUp   ? -10
                                                  : 0;
    switch (duration) {
    case 0:
        break;
    case 1:
        // Whole, half and breve rests are plain boxes without a glyph, so their rectangles are
        // given by hand. A half rest with stem down covers -5 to 0 moved by 20, which is 15 to 20.
        restSymbol.rect = percussive ? TNotationRect{-5, 1, 6, 5} : TNotationRect{-5, -10, 6, -4};
        restSymbol.rect.translate(x, y);
        break;
    case 2:
        restSymbol.rect = TNotationRect{-5, -5, 6, 0}.translated(x, y);
        break;
    case 5:
        restSymbol.rect = TNotationRect{-5, -10, 6, 0}.translated(x, y);
        break;
    case 4: restSymbol = placedGlyph(x, y, layoutQuarterRest); break;
    case 8: restSymbol = placedGlyph(x, y, layoutEighthRest); break;
    case 16: restSymbol = placedGlyph(x, y, layoutSixteenthRest); break;
    default: restSymbol = placedGlyph(x, y, layoutShortRest); break;
    }
    // The box rests have not set their origin yet, and the anchor at the end of this method is
    // taken from it.
    restSymbol.x = x;
    restSymbol.y = y;
    if (dotCount > 0) {
        restDotsX = restSymbol.rect.right;
        restDotsY = y;
    }
    if (tupletMarkKind == NumberBeside) {
        tupletText.textStyle = static_cast<int>(TNotationTextStyle::TupletStem);
        tupletText.x = restSymbol.rect.right + layoutTupletGap;
        tupletText.y = y - 3;
        updateTextItemRect(tupletText);
    }

    // The left side is asked first and the right side only if it has no full beam; with neither,
    // the rest stays where it is.
    int level = deepestFullBeamLevel(LeftSide);
    if (level < 0)
        level = deepestFullBeamLevel(RightSide);
    if (level < 0)
        return;
    const int c = level * 7;
    const bool up = stemDirection == layoutStemUp;
    // Deeper beams lie 7 apart and stack toward the rest, so the deepest one sets the limit. With
    // stems up, an anchor at -40 and level 1, the limit is -40 + 2 + 7 = -31.
    const int beamY = stemAnchorY + position.y + (up ? 2 + c : -2 - c);
    const int step = up ? layoutStaffSpace : -layoutStaffSpace;
    // The rest moves away from the beam by whole staff spaces, so it keeps its place relative to
    // the lines. With stems up and a limit of -31, a top at -35 becomes -25 and the loop ends. The
    // dots are stored apart from the symbol and have to be moved along.
    while (up ? restSymbol.rect.top <= beamY : restSymbol.rect.bottom >= beamY) {
        moveItem(restSymbol, 0, step);
        restDotsY += step;
    }
    stemAnchorX = restSymbol.x;
}

// Places heads from the stem's starting note outward, so that this note always keeps the normal
// side. Ledger lines come last because their width is taken from the placed heads.
void TNotationEvent::placeHeads()
{
    const int lowest = notes.noteAt(0)->staffPosition;
    const int highest = notes.noteAt(notes.count() - 1)->staffPosition;
    const int countAbove = ledgerCountAbove(highest);
    const int countBelow = ledgerCountBelow(lowest);
    const int glyph = headGlyphOf(duration);
    const int w = notationGlyphRect(glyph).width();
    const int x = specialXOffset;
    const bool up = stemDirection == layoutStemUp;

    const int n = notes.count();
    bool previousDisplaced = false;
    int previousPosition = 0;
    for (int k = 0; k < n; ++k) {
        TNotationNote *item = notes.noteAt(up ? k : n - 1 - k);
        const int pos = item->staffPosition;
        // Two heads a step or less apart would collide, so the second goes to the other side of
        // the stem. The one after a displaced head returns to the normal side: with stem up, notes
        // at 10, 5 and 0 are placed normal, displaced, normal.
        const bool displaced =
            k > 0 && !previousDisplaced && qAbs(pos - previousPosition) <= layoutStep;
        int headX = x;
        if (displaced) {
            // The one unit of overlap lets both heads touch the same stem: a head 12 wide is
            // displaced by 11.
            headX = up ? x + w - 1 : x + 1 - w;
            // Remembers how far out displaced heads need ledger lines, so that just those lines
            // are widened.
            ledgerAboveReach = qMax(ledgerAboveReach, ledgerCountAbove(pos));
            ledgerBelowReach = qMax(ledgerBelowReach, ledgerCountBelow(pos));
            if (item->tieState != TNotationNote::NotTied)
                item->tieState = TNotationNote::TieSuppressed;
        }
        item->head = placedGlyph(headX, pos - 1, glyph);
        // Ties go on the side away from the stem: 1 is below the head, 0 above it.
        if (item->tieState != TNotationNote::NotTied)
            item->tieSide = up ? 1 : 0;
        previousDisplaced = displaced;
        previousPosition = pos;
    }
    addLedgerLines(ledgerAbove, countAbove, ledgerAboveReach, true);
    addLedgerLines(ledgerBelow, countBelow, ledgerBelowReach, false);
}

void TNotationEvent::addLedgerLines(QList<TNotationHLine> &lines, int count, int reach,
                                    bool above)
{
    for (int k = 1; k <= count; ++k) {
        // Lines up to the reach span all heads, while those farther out span only the head the
        // stem starts from. With a count of 2 and a reach of 1, the line at 30 is wide and the one
        // at 40 is narrow.
        const bool all = reach >= k;
        TNotationHLine line;
        line.y = above ? layoutTopLine - layoutStaffSpace * k
                       : layoutBottomLine + layoutStaffSpace * k;
        line.x1 = headsLeft(all, false) - layoutLedgerOverhang;
        line.x2 = headsRight(all, false) + layoutLedgerOverhang;
        line.thickness = 1;
        line.updateRect();
        lines.append(line);
    }
}

// Runs the stem up from the right edge of the lowest head and hangs the flag on its top. The heads
// must be placed already.
void TNotationEvent::placeStemUp()
{
    const TNotationNote *low = notes.noteAt(0);
    const TNotationNote *high = notes.noteAt(notes.count() - 1);
    stem.x = low->head.rect.right - 1;
    stem.top = low->staffPosition - stemLength;
    stem.bottom = low->staffPosition - 2;
    stem.thickness = 1;
    // The flag starts 2 above the stem's top, or 2 + 7 = 9 for a thirty-second or shorter.
    flagExtension = hasFlag ? layoutFlagBase + (isThirtySecondOrShorter(duration) ? 7 : 0) : 0;
    stemAnchorX = stem.x;
    stemAnchorY = stem.top;
    if (hasFlag) {
        const int glyph = isSixteenthOrShorter(duration) ? layoutFlagUpShort : layoutFlagUp;
        flag = placedGlyph(stemAnchorX - notationGlyphRect(glyph).left + 1,
                           stem.top - flagExtension, glyph);
        // These durations share the sixteenth's glyph, so the rectangle is stretched by the amount
        // the flag was raised, to reserve room for the additional flags.
        if (isThirtySecondOrShorter(duration))
            flag.rect.bottom += layoutFlagThirtySecond;
    }
    if (tupletMarkKind == NumberBeside) {
        tupletText.textStyle = static_cast<int>(TNotationTextStyle::TupletStem);
        if (hasFlag) {
            tupletText.x = flag.rect.right + layoutTupletGap;
            tupletText.y = high->staffPosition - 25;
        } else {
            tupletText.x = isWholeOrBreve(duration) ? low->head.rect.right + layoutTupletGap
                                                    : stem.x + 3;
            tupletText.y = high->staffPosition - tupletText.rect.height() - 10;
        }
        updateTextItemRect(tupletText);
    }
}

// Mirrors placeStemUp: the stem hangs from the left edge of the highest head, and the anchor is
// its lower end.
void TNotationEvent::placeStemDown()
{
    const TNotationNote *low = notes.noteAt(0);
    const TNotationNote *high = notes.noteAt(notes.count() - 1);
    stem.x = high->head.rect.left;
    stem.top = high->staffPosition + 1;
    stem.bottom = high->staffPosition + stemLength;
    stem.thickness = 1;
    flagExtension = hasFlag && isThirtySecondOrShorter(duration) ? layoutFlagThirtySecond : 0;
    stemAnchorX = stem.x;
    stemAnchorY = stem.bottom;
    if (hasFlag) {
        const int glyph = isSixteenthOrShorter(duration) ? layoutFlagDownShort : layoutFlagDown;
        const TNotationRect rect = notationGlyphRect(glyph);
        // Subtracting the glyph's own bottom makes the flag end at the stem's end plus the
        // extension. With the stem ending at 45, an extension of 7 and a glyph bottom of 20, the
        // origin is 45 + 7 - 20 = 32.
        flag = placedGlyph(stemAnchorX - rect.left, stem.bottom + flagExtension - rect.bottom,
                           glyph);
        if (isThirtySecondOrShorter(duration))
            flag.rect.top -= layoutFlagThirtySecond;
    }
    if (tupletMarkKind == NumberBeside) {
        tupletText.textStyle = static_cast<int>(TNotationTextStyle::TupletStem);
        if (hasFlag)
            tupletText.x = high->head.rect.right + layoutTupletGap;
        else
            tupletText.x = isWholeOrBreve(duration) ? high->head.rect.left + layoutTupletGap
                                                    : stem.x + 3;
        tupletText.y = low->staffPosition + 10;
        updateTextItemRect(tupletText);
    }
}

// Connects tied notes to the same notes in the next event and returns whether a tie leaves this
// one. A positive breakX means a system break lies between the two. The next event must have been
// through prepareLayout already, because that would clear the incoming flag set here.
bool TNotationEvent::linkTies(TNotationEvent *next, int breakX)
{
    hasOutgoingTies = false;
    systemBreakX = 0;
    tiePartner = nullptr;
    for (int i = 0; i < notes.count(); ++i) {
        TNotationNote *item = notes.noteAt(i);
        // Both tied states are accepted and set afresh below, so this can run again when system
        // breaks move.
        if (item->tieState != TNotationNote::TiedInSystem
            && item->tieState != TNotationNote::TiedAcrossBreak)
            continue;
        item->tieTarget = nullptr;
        if (item->noteName == TNoteNameClass::nnNone) {
            item->tieState = TNotationNote::NotTied;
            continue;
        }
        // Without a following event the tie still counts as outgoing and keeps its room, but it
        // has no target.
        if (!next) {
            hasOutgoingTies = true;
            continue;
        }
        const int index = next->notes.indexOf(item->noteName, item->octave);
        // With no matching note in the next event, the note keeps its tie state but has no target
        // and does not count as outgoing.
        if (index < 0)
            continue;
        TNotationNote *target = next->notes.noteAt(index);
        item->tieTarget = target;
        if (breakX <= 0) {
            item->tieState = TNotationNote::TiedInSystem;
        } else {
            item->tieState = TNotationNote::TiedAcrossBreak;
            target->tieIn = true;
            systemBreakX = breakX;
        }
        hasOutgoingTies = true;
        tiePartner = next;
        next->hasIncomingTies = true;
    }
    return hasOutgoingTies;
}

// Rebuilds the bounds from the placed parts. Ledger lines are not included.
void TNotationEvent::layout(bool)
{
    bounds = TNotationRect();
    if (rest) {
        uniteBounds(restSymbol.rect);
        if (dotCount > 0)
            uniteBounds(dotsRect(dotCount, restDotsX, restDotsY));
    } else if (notes.count() > 0 && notes.noteAt(0)->noteName != TNoteNameClass::nnNone) {
        if (stemLength > 0)
            uniteBounds(stem.rect);
        for (int i = 0; i < notes.count(); ++i) {
            const TNotationNote *item = notes.noteAt(i);
            uniteBounds(item->head.rect);
            if (item->dotCount > 0)
                uniteBounds(item->dotsRect);
            if (item->sign.glyph != 0)
                uniteBounds(item->sign.rect);
        }
        if (flag.glyph != 0)
            uniteBounds(flag.rect);
    }
    if (tupletMarkKind == NumberBeside)
        uniteBounds(tupletText.rect);
    else if (tupletMarkKind != NoMark)
        uniteBounds({0, tupletText.rect.top, 1, tupletText.rect.bottom});
    // prepareLayout clears this flag and linkTies sets it, so ties get room only when linkTies has
    // run in between.
    if (!hasOutgoingTies)
        return;
    const TNotationNote *aboveNote = nullptr;
    const TNotationNote *belowNote = nullptr;
    for (int i = 0; i < notes.count(); ++i) {
        const TNotationNote *item = notes.noteAt(i);
        if (item->tieState == TNotationNote::NotTied
            || item->tieState == TNotationNote::TieSuppressed)
            continue;
        // Notes run from low to high, so the last one with a tie above is the topmost and the
        // first one with a tie below is the lowest; the outermost ties decide the room.
        if (item->tieSide == 0)
            aboveNote = item;
        else if (!belowNote)
            belowNote = item;
    }
    if (aboveNote)
        uniteBounds({0, aboveNote->head.rect.top - layoutTieBand, 1, aboveNote->head.rect.top});
    if (belowNote)
        uniteBounds(
            {0, belowNote->head.rect.bottom, 1, belowNote->head.rect.bottom + layoutTieBand});
}

void TNotationEvent::updateTupletTextBounds()
{
    if (tupletMarkKind == NoMark || tupletText.text.isEmpty())
        return;
    // Measuring afresh keeps the extra unit on top from adding up over repeated calls.
    updateTextItemRect(tupletText);
    tupletText.rect.top -= 1;
    uniteBounds(tupletText.rect);
}

// Lays out this event alone after a change. Accidentals are settled before anything is placed, as
// their signs count in the bounds. Beams and the tuplet partner are reset, and the column follows
// last, once this event's bounds are complete.
void TNotationEvent::relayout(TNotationAccidentalState &keyContext)
{
    notes.resolveAllInBar(keyContext, false);
    notes.showSameLetterAccidentals();
    prepareLayout(false, true, true, false);
    placeParts();
    layout(true);
    updateTupletTextBounds();
    if (auto *column = dynamic_cast<TNotationEventDivision *>(division))
        column->layoutDivision(false);
}

bool TNotationEvent::overlapsRect(const TNotationRect &rect, bool includeLedger) const
{
    return overlapsRectAt(rect, 0, 0, includeLedger);
}

// Shifts the given rectangle, not this event, and tests it against each part separately, so a
// shape may sit in a gap within the bounds without counting as an overlap.
bool TNotationEvent::overlapsRectAt(const TNotationRect &rect, int dx, int dy,
                                    bool includeLedger) const
{
    const TNotationRect probe = rect.translated(dx, dy);
    auto hits = [&probe](const TNotationRect &part) {
        return TNotationRect::intersects(part, probe);
    };
    if (rest) {
        if (hits(restSymbol.rect) || (dotCount > 0 && hits(dotsRect(dotCount, restDotsX, restDotsY))))
            return true;
    } else {
        for (int i = 0; i < notes.count(); ++i) {
            const TNotationNote *item = notes.noteAt(i);
            if (hits(item->headBoxForCollision()) || (item->sign.glyph != 0 && hits(item->sign.rect))
                || (item->dotCount > 0 && hits(item->dotsRect)))
                return true;
        }
    }
    if ((stemLength > 0 && hits(stem.rect)) || (flag.glyph != 0 && hits(flag.rect))
        || (tupletMarkKind != NoMark && hits(tupletText.rect)))
        return true;
    if (includeLedger) {
        for (const TNotationHLine &line : ledgerAbove + ledgerBelow) {
            if (hits(line.rect))
                return true;
        }
    }
    return false;
}

// Tests this event, moved by dx and dy, against the other where it stands. If this one sits 12 to
// the right of the other, dx is 12.
bool TNotationEvent::overlaps(const TNotationEvent &other, int dx, int dy,
                              bool includeLedger) const
{
    QList<TNotationRect> parts;
    if (rest) {
        parts << restSymbol.rect;
        if (dotCount > 0)
            parts << dotsRect(dotCount, restDotsX, restDotsY);
    } else {
        for (int i = 0; i < notes.count(); ++i) {
            const TNotationNote *item = notes.noteAt(i);
            parts << item->headBoxForCollision();
            if (item->sign.glyph != 0)
                parts << item->sign.rect;
            if (item->dotCount > 0)
                parts << item->dotsRect;
        }
    }
    if (stemLength > 0)
        parts << stem.rect;
    if (flag.glyph != 0)
        parts << flag.rect;
    if (tupletMarkKind != NoMark)
        parts << tupletText.rect;
    if (includeLedger) {
        for (const TNotationHLine &line : ledgerAbove + ledgerBelow)
            parts << line.rect;
    }
    for (const TNotationRect &part : qAsConst(parts)) {
        if (part.isValid() && other.overlapsRectAt(part, dx, dy, includeLedger))
            return true;
    }
    return false;
}

// Moves the placed parts sideways, with the stem anchor following so that it stays on the stem.
// The bounds are not moved, so layout has to run again for them to match.
void TNotationEvent::shiftX(int dx)
{
    moveItem(restSymbol, dx, 0);
    restDotsX += dx;
    for (int i = 0; i < notes.count(); ++i) {
        TNotationNote *item = notes.noteAt(i);
        moveItem(item->head, dx, 0);
        if (item->sign.glyph != 0)
            moveItem(item->sign, dx, 0);
        item->dotsX += dx;
        item->dotsRect.translate(dx, 0);
    }
    stem.moveBy(dx, 0);
    moveItem(flag, dx, 0);
    moveItem(tupletText, dx, 0);
    for (TNotationHLine &line : ledgerAbove)
        line.moveBy(dx, 0);
    for (TNotationHLine &line : ledgerBelow)
        line.moveBy(dx, 0);
    stemAnchorX += dx;
}

void TNotationEvent::addPositions(TPositionStats &stats) const
{
    if (rest)
        return;
    for (int i = 0; i < notes.count(); ++i)
        stats.add(notes.noteAt(i)->staffPosition);
}

void TNotationEvent::clearLedgerLines()
{
    ledgerAbove.clear();
    ledgerBelow.clear();
    ledgerAboveReach = 0;
    ledgerBelowReach = 0;
}

// Any direction other than up counts as down here, as it does in placeParts. An empty event gives
// null.
TNotationNote *TNotationEvent::stemStartNote() const
{
    if (notes.count() == 0)
        return nullptr;
    return stemDirection == layoutStemUp ? notes.noteAt(0) : notes.noteAt(notes.count() - 1);
}

int TNotationEvent::headEdge(bool allNotes, bool right) const
{
    if (rest)
        return right ? restSymbol.rect.right : restSymbol.rect.left;
    if (!allNotes) {
        const TNotationNote *start = stemStartNote();
        return start ? (right ? start->head.rect.right : start->head.rect.left) : 0;
    }
    int edge = 0;
    for (int i = 0; i < notes.count(); ++i) {
        const TNotationRect &head = notes.noteAt(i)->head.rect;
        const int value = right ? head.right : head.left;
        // The first head seeds the result, so that edges all on one side of 0 are not pulled to 0:
        // right edges of -8 and -3 give -3.
        edge = i == 0 ? value : (right ? qMax(edge, value) : qMin(edge, value));
    }
    return edge;
}

int TNotationEvent::headsLeft(bool allNotes, bool withMinimum) const
{
    const int left = headEdge(allNotes, false);
    // The minimum width is a distance to the left, hence the minus sign: a head edge at -5 with a
    // minimum of 8 gives -8.
    return withMinimum ? qMin(left, -minWidthLeft) : left;
}

int TNotationEvent::headsRight(bool allNotes, bool withMinimum) const
{
    const int right = headEdge(allNotes, true);
    return withMinimum ? qMax(right, minWidthRight) : right;
}

int TNotationEvent::noteColumnRight() const
{
    if (rest) {
        const bool wide = duration == 1 || duration == 2 || duration == 5
                       || isThirtySecondOrShorter(duration);
        return qMax(restSymbol.rect.right, 0) + (wide ? 1 : 0);
    }
    int right = headEdge(true, true);
    if (stemLength > 0)
        right = qMax(right, stem.rect.right);
    // The breve is excluded by its code, since 5 is not a fraction to compare with 4.
    const bool quarterOrShorter = duration > 0 && duration != 5 && durationNotLonger(duration, 4);
    return right + (quarterOrShorter ? 1 : 0);
}

// Gives the height from which something can stand above the event: past the stem's end if the stem
// points up, otherwise next to the head or rest. An event without notes gives 0.
int TNotationEvent::clearanceAbove() const
{
    if (!rest && notes.count() == 0)
        return 0;
    auto above = [](int top) {
        int value = floorToStep(top);
        // Rounds up the page to a half space and then off any staff line, as lines lie on
        // multiples of 10. A top at -13 gives -15, which is a space; one at -17 gives -20, a line,
        // and so becomes -25.
        if (value % layoutStaffSpace == 0)
            value -= layoutStep;
        return value;
    };
    if (rest)
        return above(restSymbol.rect.top) + (duration == 4 ? 11 : 1);
    if (stemLength > 0 && stemDirection == layoutStemUp)
        return stemAnchorY - layoutStep;
    return above(notes.noteAt(0)->head.rect.top) + 1;
}

int TNotationEvent::clearanceBelow() const
{
    if (!rest && notes.count() == 0)
        return 0;
    auto below = [](int bottom) {
        // The same rounding downward: 13 gives 15, while 17 gives 20 and then 25.
        int value = ceilToStep(bottom);
        if (value % layoutStaffSpace == 0)
            value += layoutStep;
        return value;
    };
    if (rest)
        return below(restSymbol.rect.bottom);
    if (stemLength > 0 && stemDirection != layoutStemUp)
        return stemAnchorY + layoutStep;
    return below(notes.noteAt(0)->head.rect.bottom) - 10;
}

// Only stores the position and style; the text's rectangle stays as it was until
// updateTupletTextBounds measures it again. Notes under a tuplet mark align the text with the
// stem, while rests use 0.
void TNotationEvent::setTupletTextPosition(int y, int style)
{
    tupletText.x = tupletMarkKind != NoMark && !rest ? stemAnchorX : 0;
    tupletText.y = y;
    tupletText.textStyle = style;
}

int TNotationEvent::tupletTextX() const { return tupletText.x; }
