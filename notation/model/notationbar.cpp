/*
 * Combines the measures of one bar with the columns, chord symbols and bar line they share.
 * Measures are matched by index with the part lists callers pass in. Chord symbols are kept sorted
 * by insertChord, and the column queries walk the divisions from left to right by offset. hitTest
 * turns a point into a column and a measure, then lets that measure refine the result. The link to
 * the owning system is undone through setSystem or the destructor.
 */
#include "notation/model/notationbar.h"

#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationhover.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationsystem.h"
#include "notation/paint/notationmeasurepainter.h"
#include "theory/notes/midiplaypart.h"

namespace {


// A measure whose part accepts editing, or which has no part.
bool editableAt(const QList<TNotationPart *> &parts, int i)
{
    // An index past the end of the list counts as editable, so an empty list restricts nothing.
    return i >= parts.size() || parts.at(i)->editable;
}

} // namespace

TNotationBar::TNotationBar() = default;

TNotationBar::~TNotationBar()
{
    // Keeps the system from holding a pointer to a destroyed bar.
    if (m_system)
        m_system->removeBar(this);
}

void TNotationBar::draw(TCanvas *canvas, int x, int y)
{
    TNotationSymbol::draw(canvas, x, y);
    for (int i = 0; i < measureCount(); ++i)
        TNotationMeasurePainter(*measure(i)).draw(canvas, x + position.x, y + position.y);
    barLine.draw(canvas, x + position.x, y + position.y);
}

// Copies the bar's settings and clones its chord symbols, but not its measures, columns or system.
// The clones are appended, so chords already in this bar stay.
void TNotationBar::copyFrom(const TNotationBar &other)
{
    barLineType = other.barLineType;
    beamGrouping = other.beamGrouping;
    beatGrouping = other.beatGrouping;
    irregularLength = other.irregularLength;
    timeSigCopyPrev = other.timeSigCopyPrev;
    timeSig = other.timeSig;
    for (int i = 0; i < other.chordCount(); ++i)
        chords.append(other.chord(i)->clone());
}

TNotationBar *TNotationBar::clone() const
{
    auto *copy = new TNotationBar;
    copy->copyFrom(*this);
    return copy;
}

void TNotationBar::setSystem(TNotationSystem *newSystem)
{
    if (newSystem == m_system)
        return;
    TNotationSystem *previous = m_system;
    // Changed before the old system is told, so whatever removeBar triggers already sees the new
    // owner. The new system is not asked to add the bar here.
    m_system = newSystem;
    if (previous)
        previous->removeBar(this);
}

TNotationMeasure *TNotationBar::measure(int i) const
{
    return static_cast<TNotationMeasure *>(at(i));
}

void TNotationBar::toPlayParts(QList<TMidiPlayPart> &playParts,
                               const QList<TNotationPart *> &parts) const
{
    // Measures without a part, or parts without a measure, are passed over. Each measure is given
    // its number counted from 1.
    const int n = qMin(measureCount(), parts.count());
    for (int i = 0; i < n; ++i)
        measure(i)->appendMeasureTracks(playParts, *parts.at(i), i + 1);
    // Runs after the loop so that it covers the tracks of every measure just appended.
    applyPartChannels(playParts);
}

int TNotationBar::nominalLength() const
{
    // An irregular length of 0 means that the time signature decides.
    return irregularLength != 0 ? irregularLength : timeSigLength();
}

int TNotationBar::timeSigLength() const { return barTicks(timeSigOr(TTimeSigClass::ts44)); }
int TNotationBar::beats() const { return beatCount(timeSigOr(TTimeSigClass::ts44)); }
// The leading :: is needed because the member of the same name would hide the free function;
// beatTicks needs it too.
int TNotationBar::beatType() const { return ::beatType(timeSigOr(TTimeSigClass::ts44)); }
int TNotationBar::beatTicks() const { return ::beatTicks(timeSigOr(TTimeSigClass::ts44)); }

int TNotationBar::timeSigOr(int fallback) const
{
    // A bar without a signature of its own is measured with the caller's fallback, which is 4/4 in
    // the four functions above.
    return timeSig == TTimeSigClass::tsNone ? fallback : timeSig;
}

void TNotationBar::setBarXOnMeasures()
{
    for (int i = 0; i < measureCount(); ++i)
        measure(i)->setDivisionsBarX(position.x);
}

void TNotationBar::setBarLineExtent(int top, int bottom)
{
    barLine.top = top;
    barLine.bottom = bottom;
    barLine.layout(false);
}

void TNotationBar::barLineExtent(int &top, int &bottom) const
{
    top = barLine.top;
    bottom = barLine.bottom;
}

TNotationBarChord *TNotationBar::chord(int i) const
{
    return static_cast<TNotationBarChord *>(chords.at(i));
}

// Order is by offset, then row, then plain symbols before jazz ones. A plain chord at offset 0,
// row 0 goes in front of a jazz chord there, while one equal in all three goes after those
// present. Returns the index the chord ended up at.
int TNotationBar::insertChord(TNotationBarChord *newChord)
{
    for (int i = 0; i < chordCount(); ++i) {
        const TNotationBarChord *c = chord(i);
        const bool before = c->offset > newChord->offset
            || (c->offset == newChord->offset
                && (c->row > newChord->row
                    || (c->row == newChord->row && c->isJazz && !newChord->isJazz)));
        if (before) {
            chords.insert(i, newChord);
            return i;
        }
    }
    return chords.append(newChord);
}

TNotationBarChord *TNotationBar::findChord(int time, bool jazz, int row) const
{
    const int i = indexOfChord(time, jazz, row);
    return i < 0 ? nullptr : chord(i);
}

int TNotationBar::indexOfChord(int time, bool jazz, int row) const
{
    for (int i = 0; i < chordCount(); ++i) {
        const TNotationBarChord *c = chord(i);
        // Offset, kind and row must all agree, since one time can hold several symbols.
        if (c->offset == time && c->isJazz == jazz && c->row == row)
            return i;
    }
    return -1;
}

TNotationBarChord *TNotationBar::takeChord(int i)
{
    return static_cast<TNotationBarChord *>(chords.takeAt(i));
}

int TNotationBar::numberedChordCount() const
{
    int numbered = 0;
    for (int i = 0; i < chordCount(); ++i)
        numbered += chord(i)->chordNumber > 0 ? 1 : 0;
    return numbered;
}

void TNotationBar::clearChordSymbols(bool jazz)
{
    clearChordSymbolsInRange(jazz, INT_MIN, INT_MAX);
}

void TNotationBar::clearChordSymbolsInRange(bool jazz, int from, int to)
{
    for (int i = 0; i < chordCount(); ++i) {
        TNotationBarChord *c = chord(i);
        // Both ends of the range are included. Symbols are blanked and not removed, so chordCount
        // and the indices stay the same while numberedChordCount drops.
        if (c->isJazz == jazz && c->offset >= from && c->offset <= to) {
            c->chordNumber = 0;
            c->setText(QString());
        }
    }
}

bool TNotationBar::anyMeasureSelected(const QList<TNotationPart *> &parts) const
{
    for (int i = 0; i < measureCount(); ++i) {
        if (editableAt(parts, i) && measure(i)->hasHighlight())
            return true;
    }
    return false;
}

void TNotationBar::selectMeasures(bool on, const QList<TNotationPart *> &parts,
                                  int highlightMode, bool includeEmpty)
{
    for (int i = 0; i < measureCount(); ++i) {
        TNotationMeasure *m = measure(i);
        // Measures without events are passed over unless includeEmpty is set.
        if (editableAt(parts, i) && (includeEmpty || m->hasEvents(-1)))
            m->setHighlightMode(on, highlightMode);
    }
}

void TNotationBar::hitTest(int x, int y, TNotationHover &hover)
{
    // From here on the point is relative to the bar, as are the positions of its columns and
    // measures.
    x -= position.x;
    y -= position.y;
    TNotationDivision *chosen = nullptr;
    int chosenIndex = -1;
    const bool byMidpoints =
        hover.mouseMode == static_cast<int>(TNotationMouseMode::EditingBarLines);
    int previousCentre = 0;
    for (int i = 0; i < divisions.count(); ++i) {
        TNotationDivision *d = divisions.division(i);
        const int left = d->position.x + d->bounds.left;
        // With centres at 100 and 160 the second column starts at 130, so x = 120 still belongs to
        // the first. The first column reaches left without limit by midpoints; otherwise a point
        // left of its slack finds no column.
        const int centre = left + d->bounds.width() / 2;
        // By midpoints a column reaches from halfway to the column before.
        const int start = byMidpoints ? (i == 0 ? INT_MIN : (previousCentre + centre) / 2)
                                      : left - TNotationDivision::hitSlack;
        // No break: the last column starting at or before x wins.
        if (start <= x) {
            chosen = d;
            chosenIndex = i;
        }
        previousCentre = centre;
    }
    if (endDivision) {
        // Past the right edge of the last event column plus the slack, the end column replaces
        // whatever the loop chose.
        const TNotationDivision *lastEvent = divisions.lastEventDivisionExcept(endDivision);
        if (lastEvent && x > lastEvent->position.x + lastEvent->bounds.right + TNotationDivision::hitSlack)
            chosen = endDivision;
        chosenIndex = divisions.indexOf(endDivision);
        hover.divisionAfter = false;
    }
    hover.division = chosen;
    hover.divisionIndex = chosenIndex;
    // Without a chosen column the time in hover keeps its earlier value.
    if (chosen)
        hover.time = chosen->offset;

    TNotationMeasure *hit = nullptr;
    if (hover.verticalMargin != 0) {
        const int margin = hover.verticalMargin;
        // With a margin, staffIndex also tells between which staves the point lies; it starts at
        // the count, meaning below the last one.
        hover.staffIndex = measureCount();
        for (int i = 0; i < measureCount(); ++i) {
            TNotationMeasure *m = measure(i);
            // A positive margin cuts a strip off the top of the first staff, a negative one off
            // the bottom of the last. With the first top at 0 and a margin of 10, y = 5 gives
            // index 0 and no measure.
            const int top = m->position.y + m->bounds.top + (i == 0 && margin > 0 ? margin : 0);
            const int bottom = m->position.y + m->bounds.bottom
                + (i == measureCount() - 1 && margin < 0 ? margin : 0);
            if (y < top) {
                hover.staffIndex = i;
                return;
            }
            if (y <= bottom) {
                hover.staffIndex = i;
                hit = m;
                break;
            }
        }
        // Above, between or below the staves only the index is reported; hover.measure is left
        // untouched.
        if (!hit)
            return;
    } else if (hover.singleStaff && measureCount() == 1) {
        // A lone staff takes the hit at any height.
        hit = measure(0);
    } else {
        for (int i = 0; i < measureCount() && !hit; ++i) {
            TNotationMeasure *m = measure(i);
            // The bottom is excluded, so where two staves touch, the shared line belongs to the
            // lower one.
            if (y >= m->position.y + m->bounds.top && y < m->position.y + m->bounds.bottom) {
                hit = m;
                hover.staffIndex = i;
            }
        }
    }
    hover.measure = hit;
    if (hit)
        hit->hitTest(x, y, hover);
}

int TNotationBar::eventColumnCount() const
{
    int columns = 0;
    for (int i = 0; i < divisions.count(); ++i)
        columns += divisions.division(i)->isEventColumn() ? 1 : 0;
    return columns;
}

TNotationBarEventDivision *TNotationBar::eventColumn(int n) const
{
    for (int i = 0; i < divisions.count(); ++i) {
        // The countdown runs only on event columns, because && skips it for the others. A negative
        // or too large n ends in null.
        if (divisions.division(i)->isEventColumn() && n-- == 0)
            return static_cast<TNotationBarEventDivision *>(divisions.division(i));
    }
    return nullptr;
}

TNotationBarEventDivision *TNotationBar::eventColumnAt(int time, int *index) const
{
    TNotationBarEventDivision *found = nullptr;
    int foundIndex = -1;
    int column = 0;
    for (int i = 0; i < divisions.count(); ++i) {
        TNotationDivision *d = divisions.division(i);
        if (!d->isEventColumn())
            continue;
        // Relies on the columns being in order of offset. With event columns at 0, 240 and 480,
        // time 300 gives the one at 240 and index 1; a time before the first gives null and -1.
        // The index counts event columns only, as eventColumn does.
        if (d->offset > time)
            break;
        found = static_cast<TNotationBarEventDivision *>(d);
        foundIndex = column++;
    }
    if (index)
        *index = foundIndex;
    return found;
}

TNotationDivision *TNotationBar::nextColumnAfter(int time) const
{
    int found = -1;
    // Stopping one short of the end keeps found + 1 in range. The column returned may be of any
    // kind, not just an event column.
    for (int i = 0; i + 1 < divisions.count(); ++i) {
        const TNotationDivision *d = divisions.division(i);
        if (d->isEventColumn() && d->offset <= time)
            found = i;
    }
    return found < 0 ? nullptr : divisions.division(found + 1);
}

TNotationDivision *TNotationBar::promptColumn(TNotationDivision *division, bool toGroupStart) const
{
    const int eventKind = static_cast<int>(TNotationDivisionKind::Event);
    TNotationDivision *result = nullptr;
    // An event column is kept; a kind ordered after events falls back to the last event column,
    // and null or an earlier kind to the first. The result is null if there is no event column to
    // fall back on.
    if (division && division->kind == eventKind)
        result = division;
    else if (division && division->kind > eventKind)
        result = divisions.lastEventDivisionExcept(nullptr);
    else
        result = divisions.firstEventDivision();
    return toGroupStart && result ? divisions.groupStart(result) : result;
}
