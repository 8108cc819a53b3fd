// The score's layout: bars and measures lined up, the shown clefs, keys and
// time signatures decided, bars spaced, broken into systems, justified and
// stacked; with auto-shrink the zoom falls until the score fits.

#include "notation/model/notationbar.h"
#include "notation/model/notationdivision.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationspacinglist.h"
#include "notation/model/notationsystem.h"

#include <QVector>

namespace {

// Auto-shrink: the zoom falls by this step down to the floor.
constexpr int shrinkStep = 5;
// Compared before each step down: from 100 in fives the zoom passes 45 and reaches 40, which is
// under 41 and is kept whatever the height.
constexpr int shrinkFloor = 41;
constexpr int fullZoom = 100;
// Least gap between event columns while beams are edited by hand, and else.
constexpr int beamingEventGap = 18;
constexpr int normalEventGap = 6;
// Room the buttons before the names keep from them.
constexpr int buttonsGap = 6;
// Room a row of chord symbols takes above and below the systems.
constexpr int jazzRowHeight = 32;
constexpr int figuredRowHeight = 34;
// Where the division labels go below and above a staff.
constexpr int labelsBelowY = 32;
constexpr int labelsAboveY = -32;

bool isJazzMode(TNotationMouseMode mode)
{
    return mode == TNotationMouseMode::EditingJazzChords
        || mode == TNotationMouseMode::DrillJazzChords;
}

bool isFiguredMode(TNotationMouseMode mode)
{
    return mode == TNotationMouseMode::EditingFiguredChords
        || mode == TNotationMouseMode::DrillFiguredChords;
}

// The right edge serves as the bar's width in all the sums below.
int barLength(const TNotationBar *bar) { return bar->rightEdge; }

} // namespace

// Settles what the bars hold once, then breaks and stacks systems, repeatedly if auto-shrink has
// to lower the zoom. The results are in scaled units, while the layout itself works in unscaled
// ones.
void TNotationScore::layout(int &height, int &width)
{
    height = 0;
    width = 0;
    m_prompt->positioned = false;
    // Starts again from full size, so that a score that has become shorter can grow back.
    if (autoShrink && zoom < fullZoom)
        zoom = fullZoom;
    syncBarsAndMeasures();
    prepareBars();
    prepareParts();
    for (;;) {
        // A lower zoom gives the same viewport more unscaled width, so each pass breaks the bars
        // anew.
        layoutSystems(unscaled(viewportWidth));
        width = scaled(m_systems.position.x + m_systems.bounds.right);
        // Makes up for the one unit that rounding can lose at a reduced zoom.
        if (zoom < fullZoom && width == viewportWidth - 1)
            width = viewportWidth;
        height = scaled(m_systems.height()) + 2;
        if (!autoShrink || height <= viewportHeight || zoom < shrinkFloor) {
            layoutDone();
            return;
        }
        // The last pass may have forced clefs and keys onto bars that will no longer start a
        // system; they go back to the saved state before the next one.
        for (int i = 0; i < barCount(); ++i)
            restoreSavedFlags(barAt(i), i);
        zoom -= shrinkStep;
    }
}

// Pads both ways: bars up to the longest part, then every part up to the bars. The links are
// rebuilt last, because new bars and measures are not yet joined.
void TNotationScore::syncBarsAndMeasures()
{
    int longest = 0;
    for (int p = 0; p < partCount(); ++p)
        longest = qMax(longest, part(p)->measureCount());
    while (barCount() < longest)
        insertBar(-1);
    for (int p = 0; p < partCount(); ++p) {
        while (part(p)->measureCount() < barCount())
            part(p)->insertMeasure(-1);
    }
    linkMeasuresToBars();
}

void TNotationScore::linkMeasuresToBars()
{
    for (int b = 0; b < barCount(); ++b) {
        TNotationBar *item = barAt(b);
        // The measures are taken out, not deleted, as the parts still hold them; they are then
        // appended afresh in part order.
        while (item->count() > 0)
            item->takeAt(item->count() - 1);
        for (int p = 0; p < partCount(); ++p) {
            if (TNotationMeasure *m = part(p)->measureAt(b))
                item->append(m);
        }
    }
}

void TNotationScore::updateChordRows()
{
    // In a chord mode a row is reserved even while there are no chords, so that there is room to
    // put the first one.
    int jazz = isJazzMode(mouseMode) ? 1 : 0;
    int figured = isFiguredMode(mouseMode) ? 1 : 0;
    for (int b = 0; b < barCount(); ++b) {
        const TNotationBar *item = barAt(b);
        for (int c = 0; c < item->chordCount(); ++c) {
            const TNotationBarChord *chord = item->chord(c);
            if (chord->isJazz)
                jazz = qMax(jazz, chord->row + 1);
            else
                figured = qMax(figured, chord->row + 1);
        }
    }
    jazzChordRows = jazz;
    figuredChordRows = figured;
    // Rows count from 0, so a jazz chord in row 1 means two rows and a top margin of at least 64.
    // A margin that is already larger stays.
    systemMarginTop = qMax(systemMarginTop, jazz * jazzRowHeight);
    systemMarginBottom = qMax(systemMarginBottom, figured * figuredRowHeight);
}

// The chord rows come first because they set the system margins, which propagateMeasureSettings
// hands on to the measures.
void TNotationScore::prepareBars()
{
    updateChordRows();
    const int single = static_cast<int>(TNotationBarLineType::Single);
    const int finalLine = static_cast<int>(TNotationBarLineType::DoubleThickRight);
    for (int b = 0; b < barCount(); ++b) {
        TNotationBar *item = barAt(b);
        item->position.x = 0;
        // Rebuilt at each layout; propagateMeasureSettings then switches the flags on for later
        // bars where something changes.
        item->showClef = b == 0 && clefDraw;
        item->showKey = b == 0 && keySigDraw;
        item->showTimeSig = b == 0 && timeSigDraw;
        if (barLineTypesAuto)
            item->barLineType = b == barCount() - 1 ? finalLine : single;
    }
    propagateMeasureSettings();
    for (int b = 0; b < barCount(); ++b) {
        // Saved before any line breaking, so that restoreSavedFlags can undo what makeSystemStart
        // does to a bar.
        barAt(b)->savedShowClef = barAt(b)->showClef;
        barAt(b)->savedShowKey = barAt(b)->showKey;
    }
}

// Runs from left to right so that inherited values travel along: bar 2 copies from bar 1 after bar
// 1 has copied from bar 0. The first bar inherits from the score's defaults, its measures from
// their part.
void TNotationScore::propagateMeasureSettings()
{
    const int lastIndex = partCount() - 1;
    for (int b = 0; b < barCount(); ++b) {
        TNotationBar *item = barAt(b);
        if (item->timeSigCopyPrev) {
            const TNotationBar *previous = b > 0 ? barAt(b - 1) : nullptr;
            item->beamGrouping = previous ? previous->beamGrouping : defaultBeamGrouping;
            item->beatGrouping = previous ? previous->beatGrouping : defaultBeatGrouping;
            item->timeSig = previous ? previous->timeSig : defaultTimeSignature;
        }
        for (int p = 0; p <= lastIndex; ++p) {
            TNotationPart *owner = part(p);
            TNotationMeasure *m = owner->measureAt(b);
            if (!m)
                continue;
            const TNotationMeasure *previous = b > 0 ? owner->measureAt(b - 1) : nullptr;
            if (m->spacingCopy) {
                // Only the outermost parts carry the system margins, where the chord rows stand; a
                // lone part gets both of them.
                m->extraTopMargin = p == 0 ? systemMarginTop : measureMarginTop;
                m->extraBottomMargin = p == lastIndex ? systemMarginBottom : measureMarginBottom;
                m->minimumAbove = measureMinimumAbove;
                m->minimumBelow = measureMinimumBelow;
            }
            // The flag belongs to the whole bar, so one part with a clef of its own makes the bar
            // show clefs.
            if (!m->clefCopyPrev) {
                item->showClef = clefDraw;
            } else {
                m->clefType = previous ? previous->clefType : owner->clefType;
                m->clefShift = previous ? previous->clefShift : owner->clefShift;
                m->staffLines = previous ? previous->staffLines : owner->staffLines;
            }
            if (!m->keyCopyPrev) {
                item->showKey = keySigDraw;
            } else {
                m->keyCount = previous ? previous->keyCount : owner->keyCount;
                m->keyType = previous ? previous->keyType : owner->keyType;
            }
            // The bar's own time signature has been settled above, so the measure copies the final
            // one.
            if (m->timeSigCopyBar)
                m->copyTimeSignature(*item);
            // One part that differs from its previous measure is enough; once set, the flag is not
            // cleared by the parts after it.
            if (previous && !item->showTimeSig)
                item->showTimeSig = m->timeSigType != previous->timeSigType;
        }
    }
}

// A bar's width depends on its clef and key flags, so this has to run again after either changes
// and before the width is read.
void TNotationScore::layoutBar(TNotationBar *item, int)
{
    const int gap = mouseMode == TNotationMouseMode::EditingBeamingHard ? beamingEventGap
                                                                         : normalEventGap;
    item->layoutBar(m_parts.parts(), spaceLastEvent, barRestsDraw, spacingUnit, gap);
}

// Works out the indents, spaces the bars, breaks them into systems and stacks these. The width is
// unscaled. Without bars or parts it leaves no systems and a content width of 0.
void TNotationScore::layoutSystems(int width)
{
    m_systems.clear();
    m_systems.bounds = TNotationRect();
    contentWidth = 0;
    if (barCount() == 0 || partCount() == 0)
        return;
    int f = systemLineDraw ? 1 : 0;
    int bracedIndex = 0;
    if (bracesDraw && m_parts.firstBracedPart(bracedIndex))
        f += TNotationSystem::braceWidth;
    // Later systems are indented by the system line and brace alone; buttons, names and extra
    // indent are added for the first one only.
    otherSystemIndent = f;
    int buttons = m_parts.labelButtonsWidth();
    if (buttons > 0)
        buttons += buttonsGap;
    f += buttons;
    bool namesShown = false;
    if (partNamesDraw && m_parts.hasPartLabels()) {
        m_parts.layout(true);
        // The names reach to the left of zero, so subtracting their left bound widens the indent:
        // a bound of -50 adds 50.
        f -= m_parts.bounds.left;
        namesShown = true;
    }
    f += extraIndent;
    firstSystemIndent = f;
    // With time spacing all systems share one indent, so that bars under each other line up.
    if (timeSpacingUnit > 0)
        otherSystemIndent = f;

    spaceBars(width);
    buildSystems(namesShown, width, buttons);

    for (int s = 0; s < systemCount(); ++s) {
        TNotationSystem *line = system(s);
        line->position.y = 0;
        line->placeBelow(s > 0 ? system(s - 1) : nullptr, 0);
    }
    m_systems.layout(false);
}

// Lays out all bars at the base spacing and, with time spacing, again with the spare room divided
// among them. If the bars do not all fit on one line, the base spacing stands.
void TNotationScore::spaceBars(int width)
{
    spacingUnit = timeSpacingUnit;
    for (int b = 0; b < barCount(); ++b)
        layoutBar(barAt(b), b);
    if (timeSpacingUnit < 1)
        return;
    int room = width - firstSystemIndent - lastBar()->barLineWidth() + barAt(0)->barLineWidth();
    double shares = 0;
    for (int b = 0; b < barCount(); ++b) {
        const TNotationBar *item = barAt(b);
        if (barLength(item) >= room)
            return;
        room -= barLength(item);
        // A pickup counts by its length: 24 of 96 is a quarter share. With three full bars that
        // makes 3.25 shares, so a room of 340 adds 104 to the unit, rounded down to stay within
        // the width.
        shares += item->irregularLength > 0
            ? double(item->irregularLength) / item->timeSigLength()
            : 1.0;
    }
    if (room <= 0 || shares <= 0)
        return;
    spacingUnit += int(room / shares);
    for (int b = 0; b < barCount(); ++b)
        layoutBar(barAt(b), b);
}

TNotationSystem *TNotationScore::newSystem(bool partNames)
{
    auto *line = new TNotationSystem;
    line->drawBraces = bracesDraw;
    line->drawSystemLine = systemLineDraw;
    line->drawPartNames = partNames;
    // Appended while still empty, so systemCount() already includes it; breakSystems recognises
    // the first system by a count of 1.
    m_systems.append(line);
    return line;
}

// Gives the bar the clef and key that open a system. This can change its width, so callers do it
// before they measure or add the bar where that width decides the break.
void TNotationScore::makeSystemStart(TNotationBar *item, int index)
{
    if (item->showClef == clefDraw && item->showKey == keySigDraw)
        return;
    item->showClef = clefDraw;
    item->showKey = keySigDraw;
    layoutBar(item, index);
}

void TNotationScore::restoreSavedFlags(TNotationBar *item, int index)
{
    if (item->showClef == item->savedShowClef && item->showKey == item->savedShowKey)
        return;
    item->showClef = item->savedShowClef;
    item->showKey = item->savedShowKey;
    layoutBar(item, index);
}

int TNotationScore::systemWidth(const TNotationSystem *line) const
{
    int w = m_systems.indexOf(line) == 0 ? firstSystemIndent : otherSystemIndent;
    for (int b = 0; b < line->barCount(); ++b)
        w += barLength(line->bar(b));
    return w;
}

// Measures the bars as one line, breaks them by the justification in force, then finishes bars and
// systems.
void TNotationScore::buildSystems(bool namesShown, int width, int buttonsWidth)
{
    // Taken before line breaking, so clefs and keys added at later system starts are not in it.
    contentWidth = firstSystemIndent;
    for (int b = 0; b < barCount(); ++b)
        contentWidth += barLength(barAt(b));

    if (justified != TNotationJustification::Multi)
        layoutSingleSystem(namesShown, width);
    else if (timeSpacingUnit <= 0)
        breakSystems(namesShown, width);
    else
        breakSystemsByTime(namesShown, width);

    // Labels and bar finishing wait until justification has stopped moving the events.
    for (int b = 0; b < barCount(); ++b) {
        TNotationBar *item = barAt(b);
        for (int m = 0; m < item->measureCount(); ++m)
            item->measure(m)->placeDivisionLabels(labelsBelowY, labelsAboveY);
        item->finishLayout(barRestsDraw);
    }
    // The index of each system's first bar: systems of 4 and 3 bars start at 0 and 4.
    int first = 0;
    for (int s = 0; s < systemCount(); ++s) {
        TNotationSystem *line = system(s);
        line->layoutSystem(m_parts, s == 0 ? firstSystemIndent : otherSystemIndent, first,
                           buttonsWidth);
        first += line->barCount();
    }
}

void TNotationScore::layoutSingleSystem(bool namesShown, int width)
{
    TNotationSystem *line = newSystem(namesShown);
    for (int b = 0; b < barCount(); ++b)
        line->appendBar(barAt(b));
    // Nothing is squeezed: a line wider than the viewport keeps its natural width.
    const int extra = width - contentWidth;
    if (extra <= 0)
        return;
    switch (justified) {
    case TNotationJustification::SingleLeft:
        lastBar()->stretchTail(extra);
        break;
    case TNotationJustification::SingleMiddle:
        justifyByColumns(extra);
        break;
    case TNotationJustification::Single:
        justifyBySpacing(line, extra);
        break;
    default:
        break;
    }
}

void TNotationScore::justifyByColumns(int extra)
{
    if (barCount() == 1) {
        barAt(0)->stretchEvents(extra);
        return;
    }
    QVector<int> weights;
    int total = 0;
    for (int b = 0; b < barCount(); ++b) {
        // An empty bar weighs 1, which also keeps the total above zero for the division.
        const int c = qMax(1, barAt(b)->eventColumnCount());
        weights.append(c);
        total += c;
    }
    QVector<int> shares;
    int given = 0;
    for (int b = 0; b < barCount(); ++b) {
        shares.append(extra * weights.at(b) / total);
        given += shares.last();
    }
    // Whole-number shares fall short, and the first bar takes the rest: 100 over 4, 2 and 1
    // columns gives 57, 28 and 14, and the missing 1 makes the first 58.
    shares[0] += extra - given;
    for (int b = 0; b < barCount(); ++b) {
        if (shares.at(b) > 0)
            barAt(b)->stretchEvents(shares.at(b));
    }
}

// Spreads the extra width over the event columns, by duration if proportionalSpread is set, and
// deals out what is left one unit at a time.
void TNotationScore::justifyBySpacing(TNotationSystem *line, int extra)
{
    TNotationSpacingList items;
    int duration = 0;
    for (int b = 0; b < line->barCount(); ++b) {
        line->bar(b)->collectSpacingColumns(items);
        duration += line->bar(b)->length;
    }
    // Without columns the dealing loop below would divide by zero.
    if (items.count() == 0)
        return;
    int v = extra;
    if (duration > 0 && proportionalSpread) {
        for (int i = 0; i < items.count(); ++i) {
            TNotationDivision *item = items.division(i);
            // With an extra of 41 and durations of 48, 24 and 24, the columns get 20, 10 and 10,
            // and 1 is left for the loop below.
            const int added = item->durationToNext * extra / duration;
            item->extra += added;
            if (added > 0)
                v -= added;
        }
    }
    for (int i = 0; v > 0; i = (i + 1) % items.count()) {
        TNotationDivision *item = items.division(i);
        // A column below zero is first brought back up without using any of the width to be
        // shared.
        const bool negative = item->extra < 0;
        item->extra += 1;
        if (!negative)
            --v;
    }
    for (int b = 0; b < line->barCount(); ++b)
        line->bar(b)->applyExtraWidths();
}

// Fills each system with as many bars as fit. A bar too wide on its own raises the target for all
// systems, which may call for a fresh pass; the target only grows, so the passes come to an end.
void TNotationScore::breakSystems(bool namesShown, int width)
{
    int target = width;
    bool again = true;
    while (again) {
        again = false;
        m_systems.clear();
        int b = 0;
        while (b < barCount()) {
            TNotationSystem *line = newSystem(systemCount() == 0 && namesShown);
            const bool firstLine = systemCount() == 1;
            int used = firstLine ? firstSystemIndent : otherSystemIndent;
            while (b < barCount()) {
                TNotationBar *item = barAt(b);
                // The opening clef and key must be on the bar before it is measured, as they take
                // part of the line.
                if (!firstLine && line->barCount() == 0)
                    makeSystemStart(item, b);
                // The first bar is accepted whatever its width; otherwise the loop would never get
                // past a bar wider than the target.
                if (line->barCount() > 0 && used + barLength(item) > target)
                    break;
                used += barLength(item);
                line->appendBar(item);
                ++b;
            }
            if (used > target) {
                // At a width of 500, a bar that brings the third system to 580 makes the next pass
                // break everything at 580.
                target = used;
                if (systemCount() > 2)
                    again = true;
            }
        }
        if (again) {
            for (int i = 0; i < barCount(); ++i)
                restoreSavedFlags(barAt(i), i);
        }
    }
    // Must precede justification, since moving bars changes the widths that are filled up here.
    if (equaliseLastSystem && systemCount() > 1)
        equaliseLastSystemBars(width);
    for (int s = 0; s < systemCount(); ++s) {
        TNotationSystem *line = system(s);
        const int w = systemWidth(line);
        if (w < target || line->barCount() > 1 || s == systemCount() - 1)
            justifyBySpacing(line, target - w);
    }
}

// Moves bars from the last system but one to the last until their counts differ by less than two:
// 5 and 1 become 4 and 2, then 3 and 3. It stops early when the next bar would not fit.
void TNotationScore::equaliseLastSystemBars(int width)
{
    TNotationSystem *last = system(systemCount() - 1);
    TNotationSystem *before = system(systemCount() - 2);
    while (before->barCount() >= last->barCount() + 2) {
        TNotationBar *moved = before->lastBar();
        int lastWidth = otherSystemIndent;
        for (int b = 0; b < last->barCount(); ++b)
            lastWidth += barLength(last->bar(b));
        if (lastWidth + barLength(moved) > width)
            return;
        TNotationBar *formerFirst = last->barCount() > 0 ? last->bar(0) : nullptr;
        before->removeBar(moved);
        last->insertBar(0, moved);
        // The moved bar now opens the system, and the bar that did so before goes back to its
        // saved clef and key.
        makeSystemStart(moved, m_bars.indexOf(moved));
        if (formerFirst)
            restoreSavedFlags(formerFirst, m_bars.indexOf(formerFirst));
    }
}

// The first system takes what fits, and its bar count is then used for all the others, so that
// equal bars stand under each other.
void TNotationScore::breakSystemsByTime(bool namesShown, int width)
{
    TNotationSystem *line = newSystem(namesShown);
    int used = firstSystemIndent;
    int b = 0;
    while (b < barCount()) {
        if (line->barCount() > 0 && used + barLength(barAt(b)) > width)
            break;
        used += barLength(barAt(b));
        line->appendBar(barAt(b));
        ++b;
    }
    // At least 1, because the first bar is taken without a test; with 0 the loop below would not
    // advance.
    const int perSystem = line->barCount();
    const int header = barAt(0)->eventsStartX;
    while (b < barCount()) {
        line = newSystem(false);
        for (int k = 0; k < perSystem && b < barCount(); ++k, ++b) {
            TNotationBar *item = barAt(b);
            if (k == 0) {
                makeSystemStart(item, b);
                // A shorter prefix is padded: if events start at 60 in the first bar and at 45
                // here, 15 is added.
                if (item->eventsStartX < header)
                    item->padPrefix(header - item->eventsStartX);
            }
            line->appendBar(item);
        }
    }
}

int TNotationScore::scaledContentHeight() const
{
    return scaled(m_systems.height()) + 2 * viewMargin + 2;
}

int TNotationScore::scaledContentWidth() const
{
    int w = contentWidth;
    // Broken into systems, the score is as wide as its widest system and at least as wide as the
    // viewport; the one-line width does not apply.
    if (justified == TNotationJustification::Multi) {
        int widest = 0;
        for (int s = 0; s < systemCount(); ++s)
            widest = qMax(widest, system(s)->position.x + system(s)->bounds.right);
        w = qMax(unscaled(viewportWidth), widest);
    }
    return scaled(w) + 2 * viewMargin + 6;
}

// A negative index means the last system; without systems the result is 0.
int TNotationScore::scaledSystemTop(int i) const
{
    if (systemCount() == 0)
        return 0;
    return scaled(system(i < 0 ? systemCount() - 1 : i)->systemTop());
}

int TNotationScore::scaledSystemBottom(int i) const
{
    if (systemCount() == 0)
        return 0;
    return scaled(system(i < 0 ? systemCount() - 1 : i)->systemBottom());
}

void TNotationScore::setTapSpacing(int shortestNoteTicks, int ticksPerBar)
{
    // Zero ticks turn time spacing off and avoid the division. A shortest note of 12 in a bar of
    // 96 gives 8 * 24 = 192.
    timeSpacingUnit = shortestNoteTicks == 0
        ? 0
        : int(float(ticksPerBar) / float(shortestNoteTicks) * 6 * 4);
}
