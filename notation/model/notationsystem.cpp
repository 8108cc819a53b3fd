#include "notation/model/notationsystem.h"

#include "notation/model/notationbar.h"
#include "notation/model/notationbraces.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpartlist.h"
#include "notation/model/notationscorehover.h"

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

TNotationSystem::TNotationSystem() : staves(std::make_unique<TNotationStaffList>()) {}

TNotationSystem::~TNotationSystem()
{
    clearBars();
    braces.reset();
    staves.reset();
}

void TNotationSystem::draw(TCanvas *, int, int) {}

int TNotationSystem::appendBar(TNotationBar *added)
{
    const int i = append(added);
    added->setSystem(this);
    return i;
}

void TNotationSystem::insertBar(int i, TNotationBar *added)
{
    insert(i, added);
    added->setSystem(this);
}

void TNotationSystem::removeBar(TNotationBar *removed)
{
    const int i = indexOf(removed);
    if (i < 0)
        return;
    takeAt(i);
    if (removed->system() == this)
        removed->setSystem(nullptr);
}

TNotationBar *TNotationSystem::bar(int i) const { return static_cast<TNotationBar *>(at(i)); }

TNotationBar *TNotationSystem::lastBar() const
{
    return barCount() == 0 ? nullptr : bar(barCount() - 1);
}

void TNotationSystem::clearBars()
{
    while (barCount() > 0) {
        TNotationBar *last = static_cast<TNotationBar *>(takeAt(barCount() - 1));
        last->setSystem(nullptr);
    }
}

bool TNotationSystem::isBracedToNext(int i) const
{
    return i >= 0 && i < staffCount() && staff(i)->hasBrace;
}

void TNotationSystem::layoutSystem(const TNotationPartList &parts, int left, int firstBar,
                                   int nameWidth)
{
    int l = drawSystemLine ? left - 1 : left;
    const bool braced = anyBrace(parts);
    if (drawBraces && braced)
        l -= braceWidth;
    indent = l - nameWidth;
    const int nameX = drawPartNames ? indent - nameGap : indent;

    staves->clear();
    braces.reset();
    if (barCount() == 0)
        return;

    bool followsBrace = false;
    for (int j = 0; j < parts.count(); ++j) {
        const TNotationPart *part = parts.part(j);
        auto *line = new TNotationStaff;
        line->backgroundColour = part->backgroundColour;
        line->startX = left;
        line->hasBrace = drawBraces && part->hasBrace;
        line->indent = indent;
        for (const QPointer<QWidget> &button : part->labelButtons) {
            if (button) {
                line->partButtons = button;
                break;
            }
        }
        if (drawPartNames) {
            line->nameColour = part->highlighted ? part->currentColour : part->nameColour;
            if (!followsBrace && !part->nameLabel.text.isEmpty()) {
                line->name = part->nameLabel;
                moveItem(line->name, nameX - line->name.x, 0);
            }
        }
        followsBrace = !followsBrace && part->hasBrace;
        staves->append(line);
    }
    if (braced) {
        braces = std::make_unique<TNotationBraces>();
        braces->system = this;
        braces->layout(false);
        braces->position.x = l;
    }

    for (int i = 0; i < barCount(); ++i) {
        TNotationBar *column = bar(i);
        column->position.x = 0;
        int margin = 0;
        if (i == barCount() - 1) {
            if (const TNotationDivision *end = column->nextColumnAfter(beyondAnyBar))
                margin = end->position.x + end->bounds.left - tieBreakGap;
        }
        for (int j = 0; j < parts.count(); ++j) {
            TNotationPart *part = parts.part(j);
            TNotationMeasure *m = part->measureAt(firstBar + i);
            if (!m)
                continue;
            TNotationMeasure *next = part->measureAt(firstBar + i + 1);
            if (column->tiesToNext && next)
                m->linkTiesToNext(*next, margin);
            m->hasTapsBelow = !part->taps.isEmpty();
            m->position.y = 0;
            staff(j)->append(m);
        }
    }

    bar(0)->moveBy(left, 0);
    for (int i = 0; i < barCount(); ++i) {
        bar(i)->layout(false);
        if (i > 0)
            bar(i)->placeRightOf(bar(i - 1), 0);
    }

    for (int j = 0; j < staffCount(); ++j) {
        staff(j)->alignMeasures();
        staff(j)->position.y = 0;
        staff(j)->placeStaff(j > 0 ? staff(j - 1) : nullptr, 0);
    }
    for (int i = 0; i < barCount(); ++i)
        bar(i)->setBarXOnMeasures();
    layout(true);

    const TNotationBar *first = bar(0);
    if (first->measureCount() == 0)
        return;
    const int top = first->measure(0)->staffTop();
    const int bottom = first->measure(first->measureCount() - 1)->staffBottom();
    if (staffCount() > 0 && drawSystemLine)
        setVerticalLine(systemLine, left - 1, top, bottom - 1, 1);
    for (int i = 0; i < barCount(); ++i)
        bar(i)->setBarLineExtent(top, bottom);
}

void TNotationSystem::drawVisible(TCanvas *canvas, int x, int y, int clipLeft, int clipRight)
{
    TNotationSymbol::draw(canvas, x, y);
    const int ox = x + position.x;
    const int oy = y + position.y;
    if (drawPartNames) {
        for (int j = 0; j < staffCount(); ++j)
            staff(j)->draw(canvas, ox, oy);
    }
    if (drawBraces && braces)
        braces->draw(canvas, ox, oy);
    if (drawSystemLine && staffCount() > 0)
        systemLine.draw(canvas, ox, oy, Qt::black);
    int first = 0;
    while (first < barCount() && bar(first)->position.x + bar(first)->bounds.right < clipLeft)
        ++first;
    for (int i = qMax(0, first - 1); i < barCount(); ++i) {
        TNotationBar *column = bar(i);
        if (column->position.x + column->bounds.left > clipRight)
            break;
        column->draw(canvas, ox, oy);
    }
}

void TNotationSystem::hitTest(int x, int y, TNotationScoreHover &hover,
                              const TNotationSymbolList &bars)
{
    int index = -1;
    bool insertAt = false;
    if (!indexAtX(x, index, insertAt, 0, true) || index < 0 || index >= barCount())
        return;
    hover.bar = bar(index);
    hover.barIndex = bars.indexOf(hover.bar);
    hover.bar->hitTest(x, y, hover.hit);
}

int TNotationSystem::systemTop() const
{
    int top = 0;
    for (int i = 0; i < barCount(); ++i) {
        const TNotationBar *column = bar(i);
        if (column->measureCount() == 0)
            continue;
        const TNotationMeasure *m = column->measure(column->measureCount() - 1);
        top = qMin(top, m->position.y - m->bounds.top);
    }
    return top + position.y;
}

int TNotationSystem::systemBottom() const
{
    int bottom = 0;
    for (int i = 0; i < barCount(); ++i) {
        const TNotationBar *column = bar(i);
        if (column->measureCount() == 0)
            continue;
        const TNotationMeasure *m = column->measure(column->measureCount() - 1);
        bottom = qMax(bottom, m->position.y + m->bounds.bottom);
    }
    return bottom + position.y;
}
