/*
 * Fills one system in four steps: staves and braces from the parts, measures onto the staves,
 * positions for bars and staves, then the lines. The steps share the system as their working state
 * and must run in this order, since the measures need the staves to exist and the line extents are
 * read from the stacked staves. Staves and braces are discarded and built again on each layout.
 */
#include "notation/layout/notationsystemlayout.h"

#include "notation/model/notationbar.h"
#include "notation/model/notationbraces.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpartlist.h"
#include "notation/model/notationsystem.h"

namespace {

// A tick beyond any bar: finds the column after the last event column.
constexpr int beyondAnyBar = 10000000;
// Room kept before a system break for a tie leaving the last bar.
constexpr int tieBreakGap = 6;

bool anyBrace(const TNotationPartList &parts)
{
    for (int i = 0; i < parts.count(); ++i) {
        if (parts.part(i)->hasBrace)
            return true;
    }
    return false;
}

} // namespace

void TNotationSystemLayout::layout(const TNotationPartList &parts, int left, int firstBar,
                                   int nameWidth)
{
    int braceLeft = m_system.drawSystemLine ? left - 1 : left;
    if (m_system.drawBraces && anyBrace(parts))
        braceLeft -= TNotationSystem::braceWidth;
    // Worked out from right to left: with left 100, a system line, no braces and a nameWidth of
    // 40, braceLeft is 99 and the indent 59. It is set before the early return, so a system
    // without bars has one too.
    m_system.indent = braceLeft - nameWidth;

    m_system.staves->clear();
    m_system.braces.reset();
    if (m_system.barCount() == 0)
        return;
    buildStaves(parts, left, braceLeft);
    fillStaves(parts, firstBar);
    placeBarsAndStaves(left);
    placeLines(left);
}

void TNotationSystemLayout::buildStaves(const TNotationPartList &parts, int left, int braceLeft)
{
    const int indent = m_system.indent;
    const int nameX = m_system.drawPartNames ? indent - TNotationSystem::nameGap : indent;
    // A part right after a braced one gets no name, so a braced pair is named once. The flag
    // alternates: of three braced parts in a row, the first and third can be named.
    bool followsBrace = false;
    for (int j = 0; j < parts.count(); ++j) {
        const TNotationPart *part = parts.part(j);
        auto *line = new TNotationStaff;
        line->backgroundColour = part->backgroundColour;
        line->startX = left;
        line->hasBrace = m_system.drawBraces && part->hasBrace;
        line->indent = indent;
        // A QPointer turns null when its widget is destroyed, so this takes the first button that
        // still exists.
        for (const QPointer<QWidget> &button : part->labelButtons) {
            if (button) {
                line->partButtons = button;
                break;
            }
        }
        if (m_system.drawPartNames) {
            line->nameColour = part->highlighted ? part->currentColour : part->nameColour;
            if (!followsBrace && !part->nameLabel.text.isEmpty()) {
                line->name = part->nameLabel;
                TNotationSymbol::moveItem(line->name, nameX - line->name.x, 0);
            }
        }
        followsBrace = !followsBrace && part->hasBrace;
        m_system.staves->append(line);
    }
    if (anyBrace(parts)) {
        m_system.braces = std::make_unique<TNotationBraces>();
        m_system.braces->system = &m_system;
        m_system.braces->layout(false);
        m_system.braces->position.x = braceLeft;
    }
}

void TNotationSystemLayout::fillStaves(const TNotationPartList &parts, int firstBar)
{
    for (int i = 0; i < m_system.barCount(); ++i) {
        TNotationBar *column = m_system.bar(i);
        column->position.x = 0;
        int margin = 0;
        // The margin stays 0 except in the system's last bar, where ties must stop short: a column
        // at 120 with bounds.left -4 gives 120 - 4 - 6 = 110.
        if (i == m_system.barCount() - 1) {
            if (const TNotationDivision *end = column->nextColumnAfter(beyondAnyBar))
                margin = end->position.x + end->bounds.left - tieBreakGap;
        }
        for (int j = 0; j < parts.count(); ++j) {
            TNotationPart *part = parts.part(j);
            TNotationMeasure *m = part->measureAt(firstBar + i);
            if (!m)
                continue;
            // Found by score index, so for the last bar it lies beyond this system; at the end of
            // the part there is none and no tie is linked.
            TNotationMeasure *next = part->measureAt(firstBar + i + 1);
            if (column->tiesToNext && next)
                m->linkTiesToNext(*next, margin);
            m->hasTapsBelow = !part->taps.isEmpty();
            m->position.y = 0;
            m_system.staff(j)->append(m);
        }
    }
}

void TNotationSystemLayout::placeBarsAndStaves(int left)
{
    // fillStaves has set every x to 0, so this move gives the same place on each layout, and the
    // later bars are chained to this one.
    m_system.bar(0)->moveBy(left, 0);
    for (int i = 0; i < m_system.barCount(); ++i) {
        m_system.bar(i)->layout(false);
        if (i > 0)
            m_system.bar(i)->placeRightOf(m_system.bar(i - 1), 0);
    }
    for (int j = 0; j < m_system.staffCount(); ++j) {
        TNotationStaff *line = m_system.staff(j);
        line->alignMeasures();
        line->position.y = 0;
        line->placeStaff(j > 0 ? m_system.staff(j - 1) : nullptr, 0);
    }
    for (int i = 0; i < m_system.barCount(); ++i)
        m_system.bar(i)->setBarXOnMeasures();
    m_system.layout(true);
}

void TNotationSystemLayout::placeLines(int left)
{
    const TNotationBar *first = m_system.bar(0);
    if (first->measureCount() == 0)
        return;
    // The first bar's outer staves give the extent for all bars, which holds only once the staves
    // are stacked.
    const int top = first->measure(0)->staffTop();
    const int bottom = first->measure(first->measureCount() - 1)->staffBottom();
    if (m_system.staffCount() > 0 && m_system.drawSystemLine)
        m_system.setVerticalLine(m_system.systemLine, left - 1, top, bottom - 1, 1);
    for (int i = 0; i < m_system.barCount(); ++i)
        m_system.bar(i)->setBarLineExtent(top, bottom);
}
