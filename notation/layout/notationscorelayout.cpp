/*
 * Breaks a score's bars into systems for the viewport width, spreads the space left over and, with
 * auto-shrink, repeats this at smaller zooms until the height fits. Bars and parts are prepared
 * once; each pass then spaces the bars, distributes them over systems, places labels and stacks
 * the systems. A bar that opens a system gains clef and key, which changes its width, so
 * prepareBars saves the flags and they are restored before bars are broken anew. Spacing unit and
 * indents live in the score and must be set before the steps that read them.
 */
#include "notation/layout/notationscorelayout.h"

#include "notation/layout/notationbarlayout.h"
#include "notation/layout/notationmeasurelayout.h"
#include "notation/layout/notationsystemlayout.h"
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
// The test is zoom below 41, so from 100 the steps run 95, 90 and so on to 45 and 40, and 40 is
// the last zoom tried.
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

int barLength(const TNotationBar *bar) { return bar->rightEdge; }

} // namespace

void TNotationScoreLayout::layout(int &height, int &width)
{
    height = 0;
    width = 0;
    m_score.prompt()->positioned = false;
    // Starts again from full zoom, so a score shrunk earlier can grow back when there is room. A
    // zoom above 100 is kept.
    if (m_score.autoShrink && m_score.zoom < fullZoom)
        m_score.zoom = fullZoom;
    m_score.syncBarsAndMeasures();
    prepareBars();
    m_score.prepareParts();
    for (;;) {
        // A smaller zoom leaves more score units across the viewport, so the line breaks must be
        // worked out again in each pass.
        layoutSystems(m_score.unscaled(m_score.viewportWidth));
        width = m_score.scaled(m_score.systems().position.x + m_score.systems().bounds.right);
        // At a reduced zoom, a width one pixel short of the viewport counts as filling it.
        if (m_score.zoom < fullZoom && width == m_score.viewportWidth - 1)
            width = m_score.viewportWidth;
        height = m_score.scaled(m_score.systems().height()) + 2;
        if (!m_score.autoShrink || height <= m_score.viewportHeight || m_score.zoom < shrinkFloor) {
            m_score.layoutDone();
            return;
        }
        // The next pass may break elsewhere. Without this, bars that opened a system in this pass
        // would keep their clef and key in mid-line.
        for (int i = 0; i < m_score.barCount(); ++i)
            restoreSavedFlags(m_score.barAt(i));
        m_score.zoom -= shrinkStep;
    }
}

// Rows count from 0, so a chord in row 1 needs two rows. The editing and drill modes keep one row
// open even without chords. The margins only grow here: two jazz rows raise the top margin to at
// least 64, and a larger one stays.
void TNotationScoreLayout::updateChordRows()
{
    int jazz = isJazzMode(m_score.mouseMode) ? 1 : 0;
    int figured = isFiguredMode(m_score.mouseMode) ? 1 : 0;
    for (int b = 0; b < m_score.barCount(); ++b) {
        const TNotationBar *item = m_score.barAt(b);
        for (int c = 0; c < item->chordCount(); ++c) {
            const TNotationBarChord *chord = item->chord(c);
            if (chord->isJazz)
                jazz = qMax(jazz, chord->row + 1);
            else
                figured = qMax(figured, chord->row + 1);
        }
    }
    m_score.jazzChordRows = jazz;
    m_score.figuredChordRows = figured;
    m_score.systemMarginTop = qMax(m_score.systemMarginTop, jazz * jazzRowHeight);
    m_score.systemMarginBottom = qMax(m_score.systemMarginBottom, figured * figuredRowHeight);
}

// The chord rows come first because propagateMeasureSettings copies the margins they may raise.
void TNotationScoreLayout::prepareBars()
{
    updateChordRows();
    const int single = static_cast<int>(TNotationBarLineType::Single);
    const int finalLine = static_cast<int>(TNotationBarLineType::DoubleThickRight);
    for (int b = 0; b < m_score.barCount(); ++b) {
        TNotationBar *item = m_score.barAt(b);
        item->position.x = 0;
        item->showClef = b == 0 && m_score.clefDraw;
        item->showKey = b == 0 && m_score.keySigDraw;
        item->showTimeSig = b == 0 && m_score.timeSigDraw;
        if (m_score.barLineTypesAuto)
            item->barLineType = b == m_score.barCount() - 1 ? finalLine : single;
    }
    // Can switch on clef and key for later bars, so the flags are saved only after it.
    propagateMeasureSettings();
    for (int b = 0; b < m_score.barCount(); ++b) {
        m_score.barAt(b)->savedShowClef = m_score.barAt(b)->showClef;
        m_score.barAt(b)->savedShowKey = m_score.barAt(b)->showKey;
    }
}

// Runs bar by bar from the left, so the previous bar is already resolved and a setting travels
// through any run of copying bars. The first bar falls back on the defaults of the score or the
// part.
void TNotationScoreLayout::propagateMeasureSettings()
{
    const int lastIndex = m_score.partCount() - 1;
    for (int b = 0; b < m_score.barCount(); ++b) {
        TNotationBar *item = m_score.barAt(b);
        if (item->timeSigCopyPrev) {
            const TNotationBar *previous = b > 0 ? m_score.barAt(b - 1) : nullptr;
            item->beamGrouping = previous ? previous->beamGrouping : m_score.defaultBeamGrouping;
            item->beatGrouping = previous ? previous->beatGrouping : m_score.defaultBeatGrouping;
            item->timeSig = previous ? previous->timeSig : m_score.defaultTimeSignature;
        }
        // The bar's own time signature is settled by now, as measures that follow the bar copy it.
        // The top part takes the system's top margin and the last part its bottom margin; a single
        // part gets both.
        for (int p = 0; p <= lastIndex; ++p) {
            TNotationPart *owner = m_score.part(p);
            TNotationMeasure *m = owner->measureAt(b);
            if (!m)
                continue;
            const TNotationMeasure *previous = b > 0 ? owner->measureAt(b - 1) : nullptr;
            if (m->spacingCopy) {
                m->extraTopMargin = p == 0 ? m_score.systemMarginTop : m_score.measureMarginTop;
                m->extraBottomMargin = p == lastIndex ? m_score.systemMarginBottom
                                                      : m_score.measureMarginBottom;
                m->minimumAbove = m_score.measureMinimumAbove;
                m->minimumBelow = m_score.measureMinimumBelow;
            }
            // One measure with its own clef makes the whole bar show clefs, if clefs are drawn at
            // all. Copying measures leave the flag alone, so the order of parts doesn't matter.
            // The key works the same way.
            if (!m->clefCopyPrev) {
                item->showClef = m_score.clefDraw;
            } else {
                m->clefType = previous ? previous->clefType : owner->clefType;
                m->clefShift = previous ? previous->clefShift : owner->clefShift;
                m->staffLines = previous ? previous->staffLines : owner->staffLines;
            }
            if (!m->keyCopyPrev) {
                item->showKey = m_score.keySigDraw;
            } else {
                m->keyCount = previous ? previous->keyCount : owner->keyCount;
                m->keyType = previous ? previous->keyType : owner->keyType;
            }
            if (m->timeSigCopyBar)
                m->copyTimeSignature(*item);
            // A change in any one part is enough to show the time signature for the bar.
            if (previous && !item->showTimeSig)
                item->showTimeSig = m->timeSigType != previous->timeSigType;
        }
    }
}

// Reads the score's spacingUnit, so spaceBars must have set it before any bar is laid out.
void TNotationScoreLayout::layoutBar(TNotationBar *item)
{
    const int gap = m_score.mouseMode == TNotationMouseMode::EditingBeamingHard ? beamingEventGap
                                                                                : normalEventGap;
    TNotationBarLayout(*item).layout(m_score.parts().parts(), m_score.spaceLastEvent,
                                     m_score.barRestsDraw, m_score.spacingUnit, gap);
}

// Takes the width in score units. Without bars or parts it leaves an empty system list with zero
// bounds, and the steps below may rely on a first and a last bar.
void TNotationScoreLayout::layoutSystems(int width)
{
    m_score.systems().clear();
    m_score.systems().bounds = TNotationRect();
    m_score.contentWidth = 0;
    if (m_score.barCount() == 0 || m_score.partCount() == 0)
        return;
    int f = m_score.systemLineDraw ? 1 : 0;
    int bracedIndex = 0;
    if (m_score.bracesDraw && m_score.parts().firstBracedPart(bracedIndex))
        f += TNotationSystem::braceWidth;
    // Later systems are indented only for system line and brace; buttons and names widen the first
    // one alone. With the line, no brace and buttons 20 wide, the indents are 1 and 1 + 26 = 27,
    // before names and extraIndent.
    m_score.otherSystemIndent = f;
    int buttons = m_score.parts().labelButtonsWidth();
    if (buttons > 0)
        buttons += buttonsGap;
    f += buttons;
    bool namesShown = false;
    if (m_score.partNamesDraw && m_score.parts().hasPartLabels()) {
        m_score.parts().layout(true);
        // Names reach left of zero, so subtracting a left bound of -40 adds 40.
        f -= m_score.parts().bounds.left;
        namesShown = true;
    }
    f += m_score.extraIndent;
    m_score.firstSystemIndent = f;
    // Spacing by time repeats the first system's number of bars on the others, so all systems get
    // the same indent.
    if (m_score.timeSpacingUnit > 0)
        m_score.otherSystemIndent = f;

    spaceBars(width);
    buildSystems(namesShown, width, buttons);

    // Stacking waits until the systems are built and laid out, because each one is placed below
    // the one before.
    for (int s = 0; s < m_score.systemCount(); ++s) {
        TNotationSystem *line = m_score.system(s);
        line->position.y = 0;
        line->placeBelow(s > 0 ? m_score.system(s - 1) : nullptr, 0);
    }
    m_score.systems().layout(false);
}

// Lays the bars out with the basic unit first to learn their widths, then once more with a larger
// unit if all of them fit on one line with room to spare.
void TNotationScoreLayout::spaceBars(int width)
{
    m_score.spacingUnit = m_score.timeSpacingUnit;
    for (int b = 0; b < m_score.barCount(); ++b)
        layoutBar(m_score.barAt(b));
    if (m_score.timeSpacingUnit < 1)
        return;
    int room = width - m_score.firstSystemIndent - m_score.lastBar()->barLineWidth()
        + m_score.barAt(0)->barLineWidth();
    double shares = 0;
    for (int b = 0; b < m_score.barCount(); ++b) {
        const TNotationBar *item = m_score.barAt(b);
        // The bars don't fit on one line with room left, so the first pass stands and the unit
        // keeps its basic value.
        if (barLength(item) >= room)
            return;
        room -= barLength(item);
        // A short bar takes a smaller share: an irregular length of 24 in a signature of 96 counts
        // 0.25. With three full bars the shares are 3.25, so 325 units of room raise the unit by
        // 100.
        shares += item->irregularLength > 0
            ? double(item->irregularLength) / item->timeSigLength()
            : 1.0;
    }
    if (room <= 0 || shares <= 0)
        return;
    m_score.spacingUnit += int(room / shares);
    for (int b = 0; b < m_score.barCount(); ++b)
        layoutBar(m_score.barAt(b));
}

// The system is already in the score's list on return, so breakSystems recognises the first one by
// a count of 1.
TNotationSystem *TNotationScoreLayout::newSystem(bool partNames)
{
    auto *line = new TNotationSystem;
    line->drawBraces = m_score.bracesDraw;
    line->drawSystemLine = m_score.systemLineDraw;
    line->drawPartNames = partNames;
    m_score.systems().append(line);
    return line;
}

// Lays the bar out again only when a flag changes. Its width may then differ, so callers must read
// barLength afterwards.
void TNotationScoreLayout::makeSystemStart(TNotationBar *item)
{
    if (item->showClef == m_score.clefDraw && item->showKey == m_score.keySigDraw)
        return;
    item->showClef = m_score.clefDraw;
    item->showKey = m_score.keySigDraw;
    layoutBar(item);
}

void TNotationScoreLayout::restoreSavedFlags(TNotationBar *item)
{
    if (item->showClef == item->savedShowClef && item->showKey == item->savedShowKey)
        return;
    item->showClef = item->savedShowClef;
    item->showKey = item->savedShowKey;
    layoutBar(item);
}

// The system must already be in the score's list, as its index chooses the indent.
int TNotationScoreLayout::systemWidth(const TNotationSystem *line) const
{
    int w = m_score.systems().indexOf(line) == 0 ? m_score.firstSystemIndent
                                                 : m_score.otherSystemIndent;
    for (int b = 0; b < line->barCount(); ++b)
        w += barLength(line->bar(b));
    return w;
}

void TNotationScoreLayout::buildSystems(bool namesShown, int width, int buttonsWidth)
{
    m_score.contentWidth = m_score.firstSystemIndent;
    // Measured before any breaking, which can widen bars that open a system. layoutSingleSystem
    // derives the free width from it.
    for (int b = 0; b < m_score.barCount(); ++b)
        m_score.contentWidth += barLength(m_score.barAt(b));

    if (m_score.justified != TNotationJustification::Multi)
        layoutSingleSystem(namesShown, width);
    else if (m_score.timeSpacingUnit <= 0)
        breakSystems(namesShown, width);
    else
        breakSystemsByTime(namesShown, width);

    // Comes after breaking and justifying, which still move the columns. Placing labels updates
    // the measures' bounds, so the bar is finished after its measures.
    for (int b = 0; b < m_score.barCount(); ++b) {
        TNotationBar *item = m_score.barAt(b);
        for (int m = 0; m < item->measureCount(); ++m) {
            TNotationMeasureLayout(*item->measure(m))
                .placeDivisionLabels(labelsBelowY, labelsAboveY);
        }
        TNotationBarLayout(*item).finish(m_score.barRestsDraw);
    }
    // Index of the system's first bar in the score: systems of 4, 4 and 3 bars start at 0, 4 and
    // 8.
    int first = 0;
    for (int s = 0; s < m_score.systemCount(); ++s) {
        TNotationSystem *line = m_score.system(s);
        const int indent = s == 0 ? m_score.firstSystemIndent : m_score.otherSystemIndent;
        TNotationSystemLayout(*line).layout(m_score.parts(), indent, first, buttonsWidth);
        first += line->barCount();
    }
}

void TNotationScoreLayout::layoutSingleSystem(bool namesShown, int width)
{
    TNotationSystem *line = newSystem(namesShown);
    for (int b = 0; b < m_score.barCount(); ++b)
        line->appendBar(m_score.barAt(b));
    // Bars wider than the viewport are left as they are; nothing is squeezed.
    const int extra = width - m_score.contentWidth;
    if (extra <= 0)
        return;
    switch (m_score.justified) {
    case TNotationJustification::SingleLeft:
        TNotationBarLayout(*m_score.lastBar()).stretchTail(extra);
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

// Shares the extra width by the number of event columns. Weights of 4, 2 and 1 with 100 to give
// yield 57, 28 and 14; the unit lost to rounding goes to the first bar, making it 58.
void TNotationScoreLayout::justifyByColumns(int extra)
{
    if (m_score.barCount() == 1) {
        TNotationBarLayout(*m_score.barAt(0)).stretchEvents(extra);
        return;
    }
    QVector<int> weights;
    int total = 0;
    for (int b = 0; b < m_score.barCount(); ++b) {
        // At least 1, so a bar without event columns still gets a share and the total can't be
        // zero.
        const int c = qMax(1, m_score.barAt(b)->eventColumnCount());
        weights.append(c);
        total += c;
    }
    QVector<int> shares;
    int given = 0;
    for (int b = 0; b < m_score.barCount(); ++b) {
        shares.append(extra * weights.at(b) / total);
        given += shares.last();
    }
    shares[0] += extra - given;
    for (int b = 0; b < m_score.barCount(); ++b) {
        if (shares.at(b) > 0)
            TNotationBarLayout(*m_score.barAt(b)).stretchEvents(shares.at(b));
    }
}

// Gives the columns extra width in two rounds, by duration and then unit by unit. With 10 to
// spread over durations of 48, 24 and 24, the first round gives 5, 2 and 2 and the second adds the
// last unit to the first column.
void TNotationScoreLayout::justifyBySpacing(TNotationSystem *line, int extra)
{
    TNotationSpacingList items;
    int duration = 0;
    for (int b = 0; b < line->barCount(); ++b) {
        TNotationBarLayout(*line->bar(b)).collectSpacingColumns(items);
        duration += line->bar(b)->length;
    }
    // The round robin below takes the index modulo this count, so it must not be zero.
    if (items.count() == 0)
        return;
    int v = extra;
    if (duration > 0 && m_score.proportionalSpread) {
        for (int i = 0; i < items.count(); ++i) {
            TNotationDivision *item = items.division(i);
            const int added = item->durationToNext * extra / duration;
            item->extra += added;
            if (added > 0)
                v -= added;
        }
    }
    // A column with negative extra is raised without using up the budget, until it reaches zero;
    // only then do its units count.
    for (int i = 0; v > 0; i = (i + 1) % items.count()) {
        TNotationDivision *item = items.division(i);
        const bool negative = item->extra < 0;
        item->extra += 1;
        if (!negative)
            --v;
    }
    // So far only the numbers in the columns have changed; this step has the bars take them over.
    for (int b = 0; b < line->barCount(); ++b)
        TNotationBarLayout(*line->bar(b)).applyExtraWidths();
}

// Fills systems greedily up to a target width. A single bar wider than the target raises it, and
// from the third system on that starts the breaking over, so that earlier systems can use the new
// width. Each restart has a larger target, limited by the widest bar with its indent, so the loop
// ends.
void TNotationScoreLayout::breakSystems(bool namesShown, int width)
{
    int target = width;
    bool again = true;
    while (again) {
        again = false;
        m_score.systems().clear();
        int b = 0;
        while (b < m_score.barCount()) {
            TNotationSystem *line = newSystem(m_score.systemCount() == 0 && namesShown);
            const bool firstLine = m_score.systemCount() == 1;
            int used = firstLine ? m_score.firstSystemIndent : m_score.otherSystemIndent;
            while (b < m_score.barCount()) {
                TNotationBar *item = m_score.barAt(b);
                // Done before the bar is measured, because clef and key can widen it. The bar
                // opening the first system keeps the flags from prepareBars.
                if (!firstLine && line->barCount() == 0)
                    makeSystemStart(item);
                // An empty system accepts any bar, however wide; otherwise the loop would never
                // advance.
                if (line->barCount() > 0 && used + barLength(item) > target)
                    break;
                used += barLength(item);
                line->appendBar(item);
                ++b;
            }
            if (used > target) {
                target = used;
                if (m_score.systemCount() > 2)
                    again = true;
            }
        }
        if (again) {
            for (int i = 0; i < m_score.barCount(); ++i)
                restoreSavedFlags(m_score.barAt(i));
        }
    }
    if (m_score.equaliseLastSystem && m_score.systemCount() > 1)
        equaliseLastSystemBars(width);
    // Systems are filled to the target, not the viewport width, so their right edges meet even
    // when a wide bar raised it. A lone bar that already reaches it is skipped, except in the last
    // system.
    for (int s = 0; s < m_score.systemCount(); ++s) {
        TNotationSystem *line = m_score.system(s);
        const int w = systemWidth(line);
        if (w < target || line->barCount() > 1 || s == m_score.systemCount() - 1)
            justifyBySpacing(line, target - w);
    }
}

// Moves bars from the end of the last system but one to the front of the last while the counts
// differ by two or more: 5 and 1 become 4 and 2, then 3 and 3. Needs at least two systems, and
// runs before justifying because the widths change.
void TNotationScoreLayout::equaliseLastSystemBars(int width)
{
    TNotationSystem *last = m_score.system(m_score.systemCount() - 1);
    TNotationSystem *before = m_score.system(m_score.systemCount() - 2);
    while (before->barCount() >= last->barCount() + 2) {
        TNotationBar *moved = before->lastBar();
        int lastWidth = m_score.otherSystemIndent;
        for (int b = 0; b < last->barCount(); ++b)
            lastWidth += barLength(last->bar(b));
        if (lastWidth + barLength(moved) > width)
            return;
        // This bar no longer opens the system, so it goes back to its saved flags once the moved
        // bar stands before it.
        TNotationBar *formerFirst = last->barCount() > 0 ? last->bar(0) : nullptr;
        before->removeBar(moved);
        last->insertBar(0, moved);
        makeSystemStart(moved);
        if (formerFirst)
            restoreSavedFlags(formerFirst);
    }
}

// The first system is filled by width and fixes the number of bars for the others; only the last
// may hold fewer. No leftover width is spread here, as spaceBars has already set the unit.
void TNotationScoreLayout::breakSystemsByTime(bool namesShown, int width)
{
    TNotationSystem *line = newSystem(namesShown);
    int used = m_score.firstSystemIndent;
    int b = 0;
    while (b < m_score.barCount()) {
        // The first bar is taken whatever its width, so perSystem is at least 1 and the loop below
        // advances.
        if (line->barCount() > 0 && used + barLength(m_score.barAt(b)) > width)
            break;
        used += barLength(m_score.barAt(b));
        line->appendBar(m_score.barAt(b));
        ++b;
    }
    const int perSystem = line->barCount();
    const int header = m_score.barAt(0)->eventsStartX;
    while (b < m_score.barCount()) {
        line = newSystem(false);
        for (int k = 0; k < perSystem && b < m_score.barCount(); ++k, ++b) {
            TNotationBar *item = m_score.barAt(b);
            if (k == 0) {
                makeSystemStart(item);
                // Pads a shorter opening so that events start at the same x as in the first bar:
                // with a header of 60 and a start of 48, 12 is added. It comes after
                // makeSystemStart, which can move that start.
                if (item->eventsStartX < header)
                    TNotationBarLayout(*item).padPrefix(header - item->eventsStartX);
            }
            line->appendBar(item);
        }
    }
}



