/*
 * Lays out a single event in its own coordinates, where y grows downwards and the staff reaches
 * from -20 to 20. prepareLayout() resets links and decides on stem and flag, placeParts() turns
 * these decisions into glyphs, lines and rectangles, and updateBounds() unites the rectangles. The
 * steps depend on each other in that order, and relayout() runs them for an event that has
 * changed. linkTies() belongs between preparation and bounds, since the first clears ties and the
 * second reserves room for them. Results are stored in the event.
 */
#include "notation/layout/notationeventlayout.h"

#include "notation/geometry/notationfonts.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationeventdivision.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationeventmetrics.h"
#include "notation/layout/notationeventgeometry.h"

namespace {

constexpr int layoutStemDown = static_cast<int>(TNotationStemDirection::Down);
// The position of the first ledger line below the staff, one staff space under the bottom line.
constexpr int layoutLedgerStart = 30;
constexpr int layoutTopLine = -20;
constexpr int layoutBottomLine = 20;
constexpr int layoutLedgerOverhang = 2;
constexpr int layoutFlagBase = 2;
constexpr int layoutFlagThirtySecond = 7;
constexpr int layoutTupletGap = 2;
constexpr int layoutTieBand = 8;
// From here to layoutShortRest the values are glyph numbers for the music font, not sizes.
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

// Code 5 is the breve. These two values have a head but no stem.
bool isWholeOrBreve(int code) { return code == 1 || code == 5; }
// Code 0 means no duration and must not count as short.
bool isSixteenthOrShorter(int code) { return code > 0 && durationNotLonger(code, 16); }

// Anything not listed gets the black head, from the quarter down to the shortest value.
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
// Position 30 gives 3 - 2 = 1 line, 35 still 1, and 40 gives 2. The version for above mirrors
// this, with -30 as the first position that needs a line.
int ledgerCountBelow(int position) { return position >= layoutLedgerStart ? position / 10 - 2 : 0; }

// The rectangle is derived from the finished item, so position and glyph must be set before it.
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

// Must run before placeParts(), which reads the stem, flag and tuplet decisions made here. Without
// resetBeams or resetTuplet the beams or the tuplet marks found earlier survive.
void TNotationEventLayout::prepareLayout(bool percussiveStaff, bool resetBeams, bool resetTuplet,
                                         bool fixedStem)
{
    m_event.percussive = percussiveStaff;
    m_event.stemAnchorX = 0;
    m_event.stemAnchorY = 0;
    // Drops all tie links of the event, including the flag that its predecessor raised, so
    // linkTies() has to run after the events on both sides are prepared.
    m_event.tiePartner = nullptr;
    m_event.hasOutgoingTies = false;
    m_event.hasIncomingTies = false;
    m_event.systemBreakX = 0;
    if (resetBeams) {
        for (auto &side : m_event.beams) {
            for (TNotationEvent::Beam &beam : side)
                beam = TNotationEvent::Beam();
        }
    } else {
        // Kept beams decide whether a flag is needed. Without beams the duration decides further
        // below.
        m_event.updateHasFlag();
    }
    if (resetTuplet) {
        m_event.tupletPartner = nullptr;
        // The start of a group carries the bracket, a group of one event has its number beside it,
        // and the other members show nothing.
        m_event.tupletMarkKind =
            m_event.tupletPosition == TDuration::Start  ? TNotationEvent::Bracket
              : m_event.tupletPosition == TDuration::Only ? TNotationEvent::NumberBeside
                                                          : TNotationEvent::NoMark;
        m_event.tupletText.textStyle = static_cast<int>(TNotationTextStyle::TupletStem);
    }
    // From here on the first note is the lowest and the last the highest; the stem, head and tie
    // code all rely on it.
    m_event.sortNotes();
    for (int i = 0; i < m_event.notes.count(); ++i)
        m_event.notes.noteAt(i)->setClef(m_event.clefType, m_event.clefShift, m_event.percussive);

    // A first note without a name marks an event with nothing to draw, which is handled like a
    // rest below.
    if (!m_event.rest && m_event.notes.count() > 0 && m_event.duration >= 1
        && m_event.notes.noteAt(0)->noteName != TNoteNameClass::nnNone) {
        // With the beams just cleared, an eighth or shorter value is assumed to need a flag.
        if (resetBeams)
            m_event.hasFlag = durationNotLonger(m_event.duration, 8);
        TPositionStats stats;
        TNotationEventGeometry(m_event).addPositions(stats);
        int extension = 0;
        stemDirectionAndLength(m_event.voiceStemDirection, stats, fixedStem, m_event.duration,
                               m_event.hasFlag, m_event.stemDirection, extension);
        // The stem is measured from the note where it starts, so it has to span the whole chord
        // first. Positions from -5 to 10 with an extension of 30 give 45.
        m_event.stemLength =
            isWholeOrBreve(m_event.duration) ? 0 : (stats.max - stats.min) + extension;
        return;
    }
    // Rests and empty events have no stem, but the direction is still needed: placeRest() takes
    // the height of the rest from it.
    m_event.hasFlag = false;
    m_event.stemLength = 0;
    if (m_event.directionFollowsVoice)
        m_event.stemDirection = m_event.voiceStemDirection;
}

// Rebuilds the event's drawn parts from the decisions of prepareLayout(). Old parts are cleared
// first, since ledger lines are appended and their reach can only grow.
void TNotationEventLayout::placeParts()
{
    m_event.tupletText.x = 0;
    m_event.tupletText.y = 0;
    if (m_event.hasTuplet()) {
        // The two common ratios are shortened to one digit, 2:3 to "2" and 3:2 to "3". Others are
        // written in full, such as "5:4".
        if (m_event.tupletLeft == 2 && m_event.tupletRight == 3)
            m_event.tupletText.text = QStringLiteral("2");
        else if (m_event.tupletLeft == 3 && m_event.tupletRight == 2)
            m_event.tupletText.text = QStringLiteral("3");
        else
            m_event.tupletText.text =
                QStringLiteral("%1:%2").arg(m_event.tupletLeft).arg(m_event.tupletRight);
        TNotationSymbol::updateTextItemRect(m_event.tupletText);
    } else {
        m_event.tupletText.text.clear();
        m_event.tupletText.rect = TNotationRect();
    }
    clearLedgerLines();
    m_event.restSymbol = TNotationGlyph();
    m_event.flag = TNotationGlyph();
    m_event.stem = TNotationVLine();
    m_event.flagExtension = 0;
    if (m_event.rest) {
        placeRest();
    } else if (m_event.notes.count() > 0
               && m_event.notes.noteAt(0)->noteName != TNoteNameClass::nnNone) {
        // Heads come first, because the stem takes its x from the rectangle of a placed head.
        placeHeads();
        if (m_event.stemDirection == TNotationEventMetrics::stemUp)
            placeStemUp();
        else
            placeStemDown();
        // Whole notes and breves pass through the stem code as well, which gives them an anchor.
        // Their stem gets an empty rectangle, so it takes no room.
        if (m_event.stemLength > 0)
            m_event.stem.updateRect();
        else
            m_event.stem.rect = TNotationRect();
    } else {
        // Nothing is drawn, so there is nothing the tuplet mark could belong to.
        m_event.tupletMarkKind = TNotationEvent::NoMark;
    }
}

// Places the symbol at the height of its voice, then its dots and tuplet number, and finally
// pushes a rest under a beam out of the beam's way.
void TNotationEventLayout::placeRest()
{
    const int x = m_event.specialXOffset;
    // Rests of a voice with stems down go 20 lower and those with stems up 10 higher, so that two
    // voices do not share one place. Percussion staves keep them in the middle.
    const int y = m_event.percussive                                     ? 0
                  : m_event.stemDirection == layoutStemDown                ? 20
                  : m_event.stemDirection == TNotationEventMetrics::stemUp ? -10
                                                                           : 0;
    // Whole, half and breve rests are plain rectangles without a glyph; the others come from the
    // font. Code 0 leaves the symbol empty.
    switch (m_event.duration) {
    case 0:
        break;
    case 1:
        // The whole rest hangs from the line at -10, while the half rest below sits on the middle
        // line. With y at 20 the whole rest reaches from 10 to 16.
        m_event.restSymbol.rect =
            m_event.percussive ? TNotationRect{-5, 1, 6, 5} : TNotationRect{-5, -10, 6, -4};
        m_event.restSymbol.rect.translate(x, y);
        break;
    case 2:
        m_event.restSymbol.rect = TNotationRect{-5, -5, 6, 0}.translated(x, y);
        break;
    case 5:
        m_event.restSymbol.rect = TNotationRect{-5, -10, 6, 0}.translated(x, y);
        break;
    case 4: m_event.restSymbol = placedGlyph(x, y, layoutQuarterRest); break;
    case 8: m_event.restSymbol = placedGlyph(x, y, layoutEighthRest); break;
    case 16: m_event.restSymbol = placedGlyph(x, y, layoutSixteenthRest); break;
    default: m_event.restSymbol = placedGlyph(x, y, layoutShortRest); break;
    }
    // The rests given as rectangles have no position yet, and the stem anchor below reads it.
    m_event.restSymbol.x = x;
    m_event.restSymbol.y = y;
    if (m_event.dotCount > 0) {
        m_event.restDotsX = m_event.restSymbol.rect.right;
        m_event.restDotsY = y;
    }
    if (m_event.tupletMarkKind == TNotationEvent::NumberBeside) {
        m_event.tupletText.textStyle = static_cast<int>(TNotationTextStyle::TupletStem);
        m_event.tupletText.x = m_event.restSymbol.rect.right + layoutTupletGap;
        m_event.tupletText.y = y - 3;
        TNotationSymbol::updateTextItemRect(m_event.tupletText);
    }

    // The beams on the left side are asked first, then those on the right. A negative level means
    // that no full beam touches the rest, and it stays where it is.
    int level = m_event.deepestFullBeamLevel(TNotationEvent::LeftSide);
    if (level < 0)
        level = m_event.deepestFullBeamLevel(TNotationEvent::RightSide);
    if (level < 0)
        return;
    const int c = level * 7;
    const bool up = m_event.stemDirection == TNotationEventMetrics::stemUp;
    // The edge of the innermost beam facing the rest. Beams are 7 apart, so level 1 under an
    // upward stem lies 2 + 7 = 9 below the anchor. stemAnchorY must therefore hold the height of
    // the beam already.
    const int beamY = m_event.stemAnchorY + m_event.position.y + (up ? 2 + c : -2 - c);
    const int step = up ? TNotationEventMetrics::staffSpace : -TNotationEventMetrics::staffSpace;
    // Moves by whole staff spaces, so that the rest keeps its relation to the staff lines, away
    // from the beam until the two no longer touch. The dots have a y of their own and must move
    // too.
    while (up ? m_event.restSymbol.rect.top <= beamY : m_event.restSymbol.rect.bottom >= beamY) {
        TNotationSymbol::moveItem(m_event.restSymbol, 0, step);
        m_event.restDotsY += step;
    }
    m_event.stemAnchorX = m_event.restSymbol.x;
}

// Places the heads from the start of the stem outwards and moves every second one of a cluster to
// the other side of the stem. Ledger lines follow last, because their width comes from the placed
// heads.
void TNotationEventLayout::placeHeads()
{
    const int lowest = m_event.notes.noteAt(0)->staffPosition;
    const int highest = m_event.notes.noteAt(m_event.notes.count() - 1)->staffPosition;
    const int countAbove = ledgerCountAbove(highest);
    const int countBelow = ledgerCountBelow(lowest);
    const int glyph = headGlyphOf(m_event.duration);
    const int w = notationGlyphRect(glyph).width();
    const int x = m_event.specialXOffset;
    const bool up = m_event.stemDirection == TNotationEventMetrics::stemUp;

    const int n = m_event.notes.count();
    bool previousDisplaced = false;
    int previousPosition = 0;
    for (int k = 0; k < n; ++k) {
        // Upward stems begin with the lowest note, downward ones with the highest, so the head at
        // the start of the stem is never displaced.
        TNotationNote *item = m_event.notes.noteAt(up ? k : n - 1 - k);
        const int pos = item->staffPosition;
        // A head is displaced if it is at most a step from its neighbour and the neighbour is not
        // displaced itself. Three adjacent notes thus alternate: normal, displaced, normal.
        const bool displaced = k > 0 && !previousDisplaced
                               && qAbs(pos - previousPosition) <= TNotationEventMetrics::step;
        int headX = x;
        if (displaced) {
            // The shift is one less than the head's width, so that both heads meet at the stem
            // without a gap.
            headX = up ? x + w - 1 : x + 1 - w;
            // Remembers how many ledger lines the displaced head needs; these have to be wide
            // enough for both sides.
            m_event.ledgerAboveReach = qMax(m_event.ledgerAboveReach, ledgerCountAbove(pos));
            m_event.ledgerBelowReach = qMax(m_event.ledgerBelowReach, ledgerCountBelow(pos));
            // A suppressed tie is passed over by linkTies() and reserves no room in
            // updateBounds().
            if (item->tieState != TNotationNote::NotTied)
                item->tieState = TNotationNote::TieSuppressed;
        }
        item->head = placedGlyph(headX, pos - 1, glyph);
        // The tie lies opposite the stem: 1 is below the head, 0 above it.
        if (item->tieState != TNotationNote::NotTied)
            item->tieSide = up ? 1 : 0;
        previousDisplaced = displaced;
        previousPosition = pos;
    }
    addLedgerLines(m_event.ledgerAbove, countAbove, m_event.ledgerAboveReach, true);
    addLedgerLines(m_event.ledgerBelow, countBelow, m_event.ledgerBelowReach, false);
}

// Lines are counted outwards from the staff. Up to the reach they span all heads, including
// displaced ones; further out they cover just the head at the start of the stem.
void TNotationEventLayout::addLedgerLines(QList<TNotationHLine> &lines, int count, int reach,
                                          bool above)
{
    const TNotationEventGeometry geometry(m_event);
    for (int k = 1; k <= count; ++k) {
        const bool all = reach >= k;
        TNotationHLine line;
        line.y = above ? layoutTopLine - TNotationEventMetrics::staffSpace * k
                       : layoutBottomLine + TNotationEventMetrics::staffSpace * k;
        line.x1 = geometry.headsLeft(all, false) - layoutLedgerOverhang;
        line.x2 = geometry.headsRight(all, false) + layoutLedgerOverhang;
        line.thickness = 1;
        line.updateRect();
        lines.append(line);
    }
}

// The stem runs upwards from the right edge of the lowest head, overlapping it by one. With the
// lowest note at 10 and a length of 45, its tip is at -35.
void TNotationEventLayout::placeStemUp()
{
    const TNotationNote *low = m_event.notes.noteAt(0);
    const TNotationNote *high = m_event.notes.noteAt(m_event.notes.count() - 1);
    m_event.stem.x = low->head.rect.right - 1;
    m_event.stem.top = low->staffPosition - m_event.stemLength;
    m_event.stem.bottom = low->staffPosition - 2;
    m_event.stem.thickness = 1;
    const bool shortFlag = TNotationEventMetrics::isThirtySecondOrShorter(m_event.duration);
    // An eighth or sixteenth flag adds 2 above the tip and a shorter one 9. The stem line itself
    // is not lengthened; the extra stays in flagExtension.
    m_event.flagExtension = m_event.hasFlag ? layoutFlagBase + (shortFlag ? 7 : 0) : 0;
    m_event.stemAnchorX = m_event.stem.x;
    m_event.stemAnchorY = m_event.stem.top;
    if (m_event.hasFlag) {
        const int glyph = isSixteenthOrShorter(m_event.duration) ? layoutFlagUpShort : layoutFlagUp;
        // Subtracting the glyph's own left edge puts the visible flag one unit right of the stem,
        // whatever the font's origin is.
        m_event.flag = placedGlyph(m_event.stemAnchorX - notationGlyphRect(glyph).left + 1,
                           m_event.stem.top - m_event.flagExtension, glyph);
        // The same glyph serves sixteenths and shorter values, so the room for further flags is
        // added to the rectangle by hand.
        if (TNotationEventMetrics::isThirtySecondOrShorter(m_event.duration))
            m_event.flag.rect.bottom += layoutFlagThirtySecond;
    }
    if (m_event.tupletMarkKind == TNotationEvent::NumberBeside) {
        m_event.tupletText.textStyle = static_cast<int>(TNotationTextStyle::TupletStem);
        // The number goes to the right of whatever stands there: the flag, else the stem or,
        // without a stem, the head.
        if (m_event.hasFlag) {
            m_event.tupletText.x = m_event.flag.rect.right + layoutTupletGap;
            m_event.tupletText.y = high->staffPosition - 25;
        } else {
            m_event.tupletText.x = isWholeOrBreve(m_event.duration)
                                       ? low->head.rect.right + layoutTupletGap
                                       : m_event.stem.x + 3;
            // The height comes from the rectangle that placeParts() computed from the text; it is
            // computed again below once the position is known.
            m_event.tupletText.y = high->staffPosition - m_event.tupletText.rect.height() - 10;
        }
        TNotationSymbol::updateTextItemRect(m_event.tupletText);
    }
}

// The mirror of placeStemUp(): the stem hangs from the left edge of the highest head, and the
// anchor is its lower end.
void TNotationEventLayout::placeStemDown()
{
    const TNotationNote *low = m_event.notes.noteAt(0);
    const TNotationNote *high = m_event.notes.noteAt(m_event.notes.count() - 1);
    m_event.stem.x = high->head.rect.left;
    m_event.stem.top = high->staffPosition + 1;
    m_event.stem.bottom = high->staffPosition + m_event.stemLength;
    m_event.stem.thickness = 1;
    const bool shortFlag = TNotationEventMetrics::isThirtySecondOrShorter(m_event.duration);
    // Unlike an upward stem, eighths and sixteenths add nothing here.
    m_event.flagExtension = m_event.hasFlag && shortFlag ? layoutFlagThirtySecond : 0;
    m_event.stemAnchorX = m_event.stem.x;
    m_event.stemAnchorY = m_event.stem.bottom;
    if (m_event.hasFlag) {
        const int glyph =
            isSixteenthOrShorter(m_event.duration) ? layoutFlagDownShort : layoutFlagDown;
        const TNotationRect rect = notationGlyphRect(glyph);
        // Aligns the lower edge of the flag with the end of the stem plus the extension, again
        // independent of the glyph's origin.
        m_event.flag =
            placedGlyph(m_event.stemAnchorX - rect.left,
                          m_event.stem.bottom + m_event.flagExtension - rect.bottom, glyph);
        // Here the room for further flags grows upwards, towards the head.
        if (TNotationEventMetrics::isThirtySecondOrShorter(m_event.duration))
            m_event.flag.rect.top -= layoutFlagThirtySecond;
    }
    if (m_event.tupletMarkKind == TNotationEvent::NumberBeside) {
        m_event.tupletText.textStyle = static_cast<int>(TNotationTextStyle::TupletStem);
        if (m_event.hasFlag)
            m_event.tupletText.x = high->head.rect.right + layoutTupletGap;
        else
            m_event.tupletText.x = isWholeOrBreve(m_event.duration)
                                       ? high->head.rect.left + layoutTupletGap
                                       : m_event.stem.x + 3;
        m_event.tupletText.y = low->staffPosition + 10;
        TNotationSymbol::updateTextItemRect(m_event.tupletText);
    }
}

// Connects tied notes with their counterparts in the following event. A positive breakX means that
// this event lies behind a system break. Returns whether a tie leaves the event.
bool TNotationEventLayout::linkTies(TNotationEvent *next, int breakX)
{
    m_event.hasOutgoingTies = false;
    m_event.systemBreakX = 0;
    m_event.tiePartner = nullptr;
    for (int i = 0; i < m_event.notes.count(); ++i) {
        TNotationNote *item = m_event.notes.noteAt(i);
        // Untied and suppressed notes are left alone, so the states set by placeHeads() remain.
        if (item->tieState != TNotationNote::TiedInSystem
            && item->tieState != TNotationNote::TiedAcrossBreak)
            continue;
        item->tieTarget = nullptr;
        if (item->noteName == TNoteNameClass::nnNone) {
            item->tieState = TNotationNote::NotTied;
            continue;
        }
        // Without a following event the tie has no target but still counts as outgoing, so
        // updateBounds() keeps room for it.
        if (!next) {
            m_event.hasOutgoingTies = true;
            continue;
        }
        // The counterpart must have the same name and octave. If there is none, the note keeps its
        // state but has no target and does not count as outgoing.
        const int index = next->notes.indexOf(item->noteName, item->octave);
        if (index < 0)
            continue;
        TNotationNote *target = next->notes.noteAt(index);
        item->tieTarget = target;
        if (breakX <= 0) {
            item->tieState = TNotationNote::TiedInSystem;
        } else {
            // Across a break the target is marked as well, since the tie has to be continued in
            // the next system.
            item->tieState = TNotationNote::TiedAcrossBreak;
            target->tieIn = true;
            m_event.systemBreakX = breakX;
        }
        m_event.hasOutgoingTies = true;
        m_event.tiePartner = next;
        next->hasIncomingTies = true;
    }
    return m_event.hasOutgoingTies;
}

// Starts from empty bounds, so it can be repeated after any change. Parts must be placed and ties
// linked before it.
void TNotationEventLayout::updateBounds()
{
    m_event.bounds = TNotationRect();
    if (m_event.rest) {
        m_event.uniteBounds(m_event.restSymbol.rect);
        if (m_event.dotCount > 0)
            m_event.uniteBounds(
                TNotationSymbol::dotsRect(m_event.dotCount, m_event.restDotsX, m_event.restDotsY));
    } else if (m_event.notes.count() > 0
               && m_event.notes.noteAt(0)->noteName != TNoteNameClass::nnNone) {
        if (m_event.stemLength > 0)
            m_event.uniteBounds(m_event.stem.rect);
        for (int i = 0; i < m_event.notes.count(); ++i) {
            const TNotationNote *item = m_event.notes.noteAt(i);
            m_event.uniteBounds(item->head.rect);
            if (item->dotCount > 0)
                m_event.uniteBounds(item->dotsRect);
            if (item->sign.glyph != 0)
                m_event.uniteBounds(item->sign.rect);
        }
        if (m_event.flag.glyph != 0)
            m_event.uniteBounds(m_event.flag.rect);
    }
    // A number beside the event takes its full width. The text of a bracket may extend over
    // neighbouring columns, so only its height counts, as a strip one unit wide.
    if (m_event.tupletMarkKind == TNotationEvent::NumberBeside)
        m_event.uniteBounds(m_event.tupletText.rect);
    else if (m_event.tupletMarkKind != TNotationEvent::NoMark)
        m_event.uniteBounds({0, m_event.tupletText.rect.top, 1, m_event.tupletText.rect.bottom});
    if (!m_event.hasOutgoingTies)
        return;
    const TNotationNote *aboveNote = nullptr;
    const TNotationNote *belowNote = nullptr;
    for (int i = 0; i < m_event.notes.count(); ++i) {
        const TNotationNote *item = m_event.notes.noteAt(i);
        if (item->tieState == TNotationNote::NotTied
            || item->tieState == TNotationNote::TieSuppressed)
            continue;
        // Notes run from low to high: the last match above is the highest note and the first match
        // below the lowest, so both bands lie outside the chord.
        if (item->tieSide == 0)
            aboveNote = item;
        else if (!belowNote)
            belowNote = item;
    }
    // With the top of the head at -16 the band reaches from -24 to -16.
    if (aboveNote)
        m_event.uniteBounds(
            {0, aboveNote->head.rect.top - layoutTieBand, 1, aboveNote->head.rect.top});
    if (belowNote)
        m_event.uniteBounds(
            {0, belowNote->head.rect.bottom, 1, belowNote->head.rect.bottom + layoutTieBand});
}

// Adds the tuplet text in its full width, and must follow updateBounds(), which starts anew. The
// rectangle is computed afresh before its top is raised, so repeated calls do not let it grow.
void TNotationEventLayout::updateTupletTextBounds()
{
    if (m_event.tupletMarkKind == TNotationEvent::NoMark || m_event.tupletText.text.isEmpty())
        return;
    TNotationSymbol::updateTextItemRect(m_event.tupletText);
    m_event.tupletText.rect.top -= 1;
    m_event.uniteBounds(m_event.tupletText.rect);
}

// Resolves accidentals first, because they belong to the notes that are then placed. Beam, tuplet
// and tie links are reset on the way, so a caller that needs them has to set them again.
void TNotationEventLayout::relayout(TNotationAccidentalState &keyContext)
{
    m_event.notes.resolveAllInBar(keyContext, false);
    m_event.notes.showSameLetterAccidentals();
    prepareLayout(false, true, true, false);
    placeParts();
    updateBounds();
    updateTupletTextBounds();
    // An event in no column, or in a column of another type, gives null here and needs no further
    // update.
    if (auto *column = dynamic_cast<TNotationEventDivision *>(m_event.division))
        column->layoutDivision(false);
}

// Moves the placed parts without a new layout; position.x and the bounds keep their values. A new
// kind of part has to be added here, or it stays behind.
void TNotationEventLayout::shiftX(int dx)
{
    TNotationSymbol::moveItem(m_event.restSymbol, dx, 0);
    m_event.restDotsX += dx;
    for (int i = 0; i < m_event.notes.count(); ++i) {
        TNotationNote *item = m_event.notes.noteAt(i);
        TNotationSymbol::moveItem(item->head, dx, 0);
        if (item->sign.glyph != 0)
            TNotationSymbol::moveItem(item->sign, dx, 0);
        // The dots keep both a coordinate and a rectangle, and the two must agree.
        item->dotsX += dx;
        item->dotsRect.translate(dx, 0);
    }
    m_event.stem.moveBy(dx, 0);
    TNotationSymbol::moveItem(m_event.flag, dx, 0);
    TNotationSymbol::moveItem(m_event.tupletText, dx, 0);
    for (TNotationHLine &line : m_event.ledgerAbove)
        line.moveBy(dx, 0);
    for (TNotationHLine &line : m_event.ledgerBelow)
        line.moveBy(dx, 0);
    // The anchor is a separate copy of the stem's x and would otherwise point to the old place.
    m_event.stemAnchorX += dx;
}

// The reaches are cleared with the lines: placeHeads() only raises them, so an old value would
// make new lines too wide.
void TNotationEventLayout::clearLedgerLines()
{
    m_event.ledgerAbove.clear();
    m_event.ledgerBelow.clear();
    m_event.ledgerAboveReach = 0;
    m_event.ledgerBelowReach = 0;
}

// Centres on the stem for notes with a mark and on zero otherwise. The rectangle still belongs to
// the old position until updateTupletTextBounds() computes it again.
void TNotationEventLayout::setTupletTextPosition(int y, int style)
{
    m_event.tupletText.x = m_event.tupletMarkKind != TNotationEvent::NoMark && !m_event.rest
                               ? m_event.stemAnchorX
                               : 0;
    m_event.tupletText.y = y;
    m_event.tupletText.textStyle = style;
}
