/*
 * Keeps a line's bars and the link each bar holds back to its system in step, and finds the bar
 * under a point and the line's vertical extent. The bars are borrowed, so they can outlive the
 * system; adding, removing and clearing therefore change both the list and the bar's link.
 */
#include "notation/model/notationsystem.h"

#include "notation/model/notationbar.h"
#include "notation/model/notationbraces.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscorehover.h"

TNotationSystem::TNotationSystem() : staves(std::make_unique<TNotationStaffList>()) {}

TNotationSystem::~TNotationSystem()
{
    // Must come first: the bars live on and would keep a pointer to a destroyed system, and the
    // base class only drops its pointers. The resets then let the braces go before the staves, the
    // reverse of what member order would do.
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
    // A bar already placed in another system keeps that newer link.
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
    // An index out of range, such as -1 for the staff above the first, simply has no brace.
    return i >= 0 && i < staffCount() && staff(i)->hasBrace;
}

void TNotationSystem::hitTest(int x, int y, TNotationScoreHover &hover,
                              const TNotationSymbolList &bars)
{
    int index = -1;
    bool insertAt = false;
    // Past the last bar's right edge hover stays untouched, while a point left of the first bar
    // still counts as bar 0.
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
        // Takes only the bar's last measure, and starts from 0: a measure at 60 with bottom 40 in
        // a system at 100 gives 200.
        bottom = qMax(bottom, m->position.y + m->bounds.bottom);
    }
    return bottom + position.y;
}
