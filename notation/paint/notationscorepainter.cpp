// The score's drawing: the visible systems, the prompt, the cross marker,
// the selection, recorded taps and the play-position line.

#include "notation/paint/notationscorepainter.h"

#include "core/tapcolours.h"
#include "notation/geometry/canvas.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationdivision.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationsystem.h"
#include "notation/paint/notationsystempainter.h"
#include "theory/musicconstants.h"

#include <QVector>

namespace {

const QColor selectionColour(QStringLiteral("#08b89d"));
const QColor deletionColour(QStringLiteral("#FF0000"));
// A reference to the selection colour, so changing that one changes the play line too.
const QColor &playLineColour = selectionColour;
constexpr int selectionPen = 2;
constexpr int playLinePen = 2;
// How far the selection reaches left of its first column and stops short
// of its end.
constexpr int selectionLead = 6;
constexpr int selectionTail = 8;
constexpr int selectionStartPad = 2;
// Room of the chord rows the selection and the play line stay clear of.
constexpr int jazzRowReach = 30;
constexpr int jazzRowPad = 4;
constexpr int jazzRowLine = 32;
constexpr int figuredRowLine = 34;
constexpr int figuredRowReach = 32;
// The play line stays this far inside the staves.
constexpr int playLineInset = 5;
constexpr int playLineRowPad = 2;
// A position this many ticks early still shows at its column.
constexpr int playLineLead = 24;
constexpr int playLineColumnShift = 2;
// Taps: where and how they are drawn.
constexpr int tapStartX = 18;
constexpr int tapTop = 13;
constexpr int tapGuideTop = 23;
constexpr int tapBottom = 2;
constexpr int missedPen = 3;
constexpr int guidePen = 1;
constexpr int tapHeight = 5;
constexpr int tapHalfWidth = 6;

// The width of the first measure stands for the whole bar; a bar without measures falls back on
// its right edge.
int barWidth(const TNotationBar *bar)
{
    return bar->measureCount() > 0 ? bar->measure(0)->width : bar->rightEdge;
}

// Gives -1 for a bar that is in no system, which the selection takes as nothing to draw.
int systemIndexOf(const TNotationSymbolList &systems, const TNotationBar *bar)
{
    return bar->system() ? systems.indexOf(bar->system()) : -1;
}

} // namespace

// The limits are compared with laid-out positions, so they are unscaled score coordinates and not
// zoomed pixels.
void TNotationScorePainter::draw(int top, int bottom, int left, int right)
{
    // Everything below reads positions made by the layout, so a stale layout is renewed before the
    // first of them is used.
    if (!m_score.laidOut) {
        m_score.relayout();
    }
    // Paired with the restore at the end, so the scale and the antialiasing setting do not reach
    // later drawing. An early return in between would break the pair.
    m_canvas->save();
    const TNotationSymbolList &systems = m_score.systems();
    if (systems.backgroundColour != QColor(Qt::transparent))
        m_canvas->fillRect(0, systems.bounds.top, systems.bounds.right + 1, systems.height(),
                           systems.backgroundColour);
    m_canvas->setAntialiasing(false);
    // A zoom of 0 stands for the default and gives a factor of 1.
    const int zoom = m_score.zoom == 0 ? TNotationScore::defaultZoom : m_score.zoom;
    const double factor = zoom / double(TNotationScore::defaultZoom);
    m_canvas->scale(factor, factor);

    // A lone system is drawn without the vertical test; left and right are still passed on to its
    // painter.
    if (m_score.systemCount() == 1) {
        TNotationSystemPainter(*m_score.system(0)).draw(m_canvas, 0, 0, left, right);
    } else {
        for (int s = 0; s < m_score.systemCount(); ++s) {
            TNotationSystem *line = m_score.system(s);
            if (line->position.y + line->bounds.bottom < top)
                continue;
            // Ending the loop here relies on the systems being stored from top to bottom; out of
            // that order, visible ones could be missed.
            if (line->position.y + line->bounds.top > bottom)
                break;
            TNotationSystemPainter(*line).draw(m_canvas, 0, 0, left, right);
        }
    }
    m_score.prompt()->drawPrompt(m_canvas);
    const int markerX = m_score.markerX;
    const int markerY = m_score.markerY;
    // A 0 in either coordinate means that there is no marker.
    if (markerX != 0 && markerY != 0) {
        const int half = m_score.markerHalfSize;
        m_canvas->drawLine(markerX, markerY - half, markerX, markerY + half, m_score.markerPenWidth,
                           m_score.markerColour);
        m_canvas->drawLine(markerX - half, markerY, markerX + half, markerY, m_score.markerPenWidth,
                           m_score.markerColour);
    }
    if (m_score.isSelectionValid())
        drawSelection();
    // Taps are placed in proportion to time, which fits the notes only where the layout spaces
    // them by time.
    if (m_score.timeSpacingUnit > 0) {
        for (int p = 0; p < m_score.partCount(); ++p)
            drawTaps(p);
    }
    if (m_score.playPosition >= 0)
        drawPlayPosition();
    m_canvas->restore();
}

// A selection of one part that runs over several systems gets a rectangle for each system it
// touches. One of several parts, or within one system, gets a single rectangle.
void TNotationScorePainter::drawSelection()
{
    const TNotationSelectionRange &r = m_score.selectionRange();
    const int firstSystem = systemIndexOf(m_score.systems(), m_score.barAt(r.firstBar));
    const int lastSystem = systemIndexOf(m_score.systems(), m_score.barAt(r.lastBar));
    if (firstSystem < 0 || lastSystem < 0)
        return;
    if (r.firstPart != r.lastPart || firstSystem == lastSystem) {
        drawSelectionPart(r);
        return;
    }
    int barIndex = 0;
    for (int s = 0; s < m_score.systemCount(); ++s) {
        const TNotationSystem *line = m_score.system(s);
        const int first = barIndex;
        const int last = barIndex + line->barCount() - 1;
        // Counted before the skip below, so first and last remain bar numbers of the whole score
        // even after systems that are passed over.
        barIndex += line->barCount();
        if (s < firstSystem || s > lastSystem || line->barCount() == 0)
            continue;
        // With two systems of four bars and bars 2 to 5 selected, the first share is bars 2 to 3
        // with an open end, the second bars 4 to 5 from tick 0.
        TNotationSelectionRange share = r;
        if (first > r.firstBar) {
            share.firstBar = first;
            share.firstTick = 0;
        }
        if (last < r.lastBar) {
            share.lastBar = last;
            // A last tick of -1 means up to the end of the bar.
            share.lastTick = -1;
        }
        drawSelectionPart(share);
    }
}

void TNotationScorePainter::drawSelectionPart(const TNotationSelectionRange &r)
{
    TNotationBar *firstColumn = m_score.barAt(r.firstBar);
    TNotationBar *lastColumn = m_score.barAt(r.lastBar);
    const TNotationSystem *startSystem = firstColumn->system();
    const TNotationSystem *endSystem = lastColumn->system();
    // The bars must have been placed in systems and must hold a measure for each end of the part
    // range, since both measures are read below.
    if (!startSystem || !endSystem || r.firstPart >= firstColumn->measureCount()
        || r.lastPart >= lastColumn->measureCount())
        return;
    const bool severalSystems = startSystem != endSystem;

    int top = startSystem->position.y;
    if (r.firstPart > 0) {
        const TNotationMeasure *m = firstColumn->measure(r.firstPart);
        top += m->position.y + m->bounds.top;
    } else {
        // From the first part on, the rectangle starts at the top of the system but below the jazz
        // chord rows: two rows move it down by 2 * 30 + 4 = 64.
        top += startSystem->bounds.top
            + (m_score.jazzChordRows > 0 ? jazzRowReach * m_score.jazzChordRows + jazzRowPad : 1);
    }
    int bottom = endSystem->position.y;
    if (r.lastPart < m_score.partCount() - 1) {
        const TNotationMeasure *m = lastColumn->measure(r.lastPart);
        bottom += m->position.y + m->bounds.bottom;
    } else {
        // The mirror of the top edge: when the last part is included, each figured chord row lifts
        // the bottom edge by 32.
        bottom += endSystem->bounds.bottom - figuredRowReach * m_score.figuredChordRows - 1;
    }

    const TNotationBar *leftColumn = firstColumn;
    int leftTick = r.firstTick;
    // One rectangle has to cover several systems here, so its left edge comes from the start of
    // the next system's first bar and not from the column where the range begins.
    if (severalSystems) {
        const int next = m_score.systems().indexOf(startSystem) + 1;
        if (next < m_score.systemCount() && m_score.system(next)->barCount() > 0) {
            leftColumn = m_score.system(next)->bar(0);
            leftTick = 0;
        }
    }
    int left = leftColumn->position.x;
    if (leftTick == 0 && m_score.justified == TNotationJustification::SingleMiddle) {
        // In this layout a selection from tick 0 starts at the bar's event area, not at the first
        // column.
        left += leftColumn->eventsStartX + selectionStartPad;
    } else if (const TNotationDivision *column = leftColumn->eventColumnAt(leftTick)) {
        left += column->position.x - selectionLead;
    } else {
        // With no column at that tick, the edge lies just inside the start of the bar.
        left += selectionStartPad;
    }

    int right = 0;
    // For a whole time-spaced score the right edge comes from the last bar of the system before
    // the last. With three systems that is the second.
    const bool wholeTimeSpaced = severalSystems && m_score.timeSpacingUnit > 0 && r.firstBar == 0
                                 && r.lastBar == m_score.barCount() - 1;
    const int systemCount = m_score.systemCount();
    if (wholeTimeSpaced && systemCount > 1 && m_score.system(systemCount - 2)->barCount() > 0) {
        const TNotationBar *end = m_score.system(systemCount - 2)->lastBar();
        right = end->position.x + barWidth(end) - selectionTail;
    } else {
        // The edge stops 8 short of the column after the last tick. With an open end, or no
        // further column, it stops 8 short of the bar's end.
        const TNotationDivision *after =
            r.lastTick >= 0 ? lastColumn->nextColumnAfter(r.lastTick) : nullptr;
        right = lastColumn->position.x + (after ? after->position.x : barWidth(lastColumn))
                - selectionTail;
    }

    const bool deleting = m_score.mouseMode == TNotationMouseMode::SelectToDelete
                          || m_score.mouseMode == TNotationMouseMode::SelectToClear;
    // Both corners belong to the rectangle, hence the added 1; the transparent fill keeps the
    // notes visible.
    m_canvas->drawRect(left, top, right - left + 1, bottom - top + 1, selectionPen,
                     deleting ? deletionColour : selectionColour, Qt::transparent);
}

void TNotationScorePainter::drawPlayPosition()
{
    const int parts = m_score.partCount();
    const int playFirstPart = m_score.playFirstPart;
    const int playLastPart = m_score.playLastPart;
    // The part numbers are checked here because they index the measures of the bar below.
    if (!m_score.showPlayPosition || m_score.barCount() == 0 || parts == 0 || playFirstPart < 0
        || playFirstPart >= parts || playLastPart < 0 || playLastPart >= parts)
        return;
    int start = 0;
    int index = -1;
    // Walks the bar lengths to find the bar that holds the position. With bars of 96 ticks,
    // position 100 passes the first bar and lands in the second with start at 96, so t becomes 4.
    // A position at or past the end of the last bar leaves index at -1, and no line is drawn.
    for (int b = 0; b < m_score.barCount(); ++b) {
        if (m_score.playPosition < start + m_score.barAt(b)->length) {
            index = b;
            break;
        }
        start += m_score.barAt(b)->length;
    }
    if (index < 0)
        return;
    const TNotationBar *column = m_score.barAt(index);
    const TNotationSystem *line = column->system();
    // The bar must hold one measure for each part, or the part numbers checked above would not fit
    // it.
    if (column->measureCount() != parts || !line || line->staffCount() == 0)
        return;
    const int t = m_score.playPosition - start;

    int top = line->position.y;
    if (playFirstPart > 0) {
        const TNotationMeasure *m = column->measure(playFirstPart);
        top += m->position.y + m->bounds.top + playLineInset;
    } else {
        top += line->bounds.top + playLineInset;
        // One jazz chord row moves the top down by 32 - 2 = 30, in addition to the inset of 5.
        if (m_score.jazzChordRows > 0)
            top += jazzRowLine * m_score.jazzChordRows - playLineRowPad;
    }
    int bottom = line->position.y;
    if (playLastPart == parts - 1) {
        bottom += line->bounds.bottom - playLineInset;
        if (m_score.figuredChordRows > 0)
            bottom -= figuredRowLine * m_score.figuredChordRows - playLineRowPad;
    } else {
        const TNotationMeasure *m = column->measure(playLastPart);
        bottom += m->position.y + m->bounds.bottom - playLineInset;
    }
    int x = column->position.x;
    // Where no column is found, the line stands just inside the start of the bar.
    if (const TNotationDivision *at = column->eventColumnAt(t + playLineLead))
        x += at->position.x - playLineColumnShift;
    else
        x += playLineColumnShift;
    m_canvas->drawLine(x, top, x, bottom, playLinePen, playLineColour);
}

// Works out the length, width and end time of every bar first, then turns the time of each tap
// into a place within one bar.
void TNotationScorePainter::drawTaps(int partIndex)
{
    const QList<TTapItem> &taps = m_score.part(partIndex)->taps;
    if (taps.isEmpty() || m_score.barCount() == 0)
        return;
    QVector<int> lengths;
    QVector<int> widths;
    QVector<int> ends;
    int end = 0;
    for (int b = 0; b < m_score.barCount(); ++b) {
        const TNotationBar *column = m_score.barAt(b);
        int units = column->beats() * Music::PlayTicksPerWhole / column->beatType();
        int w = m_score.spacingUnit;
        // An irregular bar has its ticks and its width cut by the same ratio, so a tick stays
        // equally wide. Half the time signature's length gives half of both.
        if (column->irregularLength > 0) {
            units = units * column->irregularLength / column->timeSigLength();
            w = w * column->irregularLength / column->timeSigLength();
        }
        // At least 1, because the length is a divisor when the tap is placed.
        lengths.append(qMax(1, units));
        widths.append(w);
        end += units;
        ends.append(end);
    }
    for (const TTapItem &tap : taps) {
        // Such a tap is drawn in the bar recorded with it, not in the one its time falls in, so a
        // slightly early tap can stay with the bar it was meant for.
        const bool userPlaced = !tap.question
                                && (tap.result == TTapEnums::Tap_OnTime
                                    || tap.result == TTapEnums::Tap_WrongSide);
        // The last bar is the fallback for taps later than the end of the score.
        int index = m_score.barCount() - 1;
        if (userPlaced) {
            index = qBound(0, tap.drawBarIndex, m_score.barCount() - 1);
        } else {
            for (int b = 0; b < m_score.barCount(); ++b) {
                // The first bar that ends after the tap holds it. With ends at 96 and 192, a tap
                // at 96 belongs to the second bar.
                if (ends.at(b) > tap.time) {
                    index = b;
                    break;
                }
            }
        }
        const TNotationBar *column = m_score.barAt(index);
        const TNotationSystem *line = column->system();
        if (!line || partIndex >= line->staffCount() || column->measureCount() == 0)
            continue;
        const int startTime = ends.at(index) - lengths.at(index);
        // Can be negative for a tap kept in its recorded bar, which then appears left of that
        // bar's tap area.
        int t = tap.time - startTime;
        // Late taps are held at the last tick of the final bar, so they do not run off its right
        // side.
        if (index == m_score.barCount() - 1 && t >= lengths.at(index))
            t = lengths.at(index) - 1;
        // Multiplying before dividing keeps the integer result exact enough: tick 48 of 96 in a
        // width of 200 gives 100, while dividing first would give 0.
        const int x = column->position.x + column->eventsStartX + tapStartX
                      + t * widths.at(index) / lengths.at(index);
        const TNotationStaff *staff = line->staff(partIndex);
        const int y = line->position.y + staff->position.y + staff->bounds.bottom
                      - column->measure(column->measureCount() - 1)->extraBottomMargin;
        // Question taps are upright lines, thick in the missed colour or thin and faint otherwise;
        // the remaining taps are triangles coloured by their result.
        if (tap.question && tap.result == TTapEnums::Tap_Missed) {
            m_canvas->drawLine(x, y - tapTop, x, y - tapBottom, missedPen,
                             tapResultColour(TTapEnums::Tap_Missed));
        } else if (tap.question) {
            m_canvas->drawLine(x, y - tapGuideTop, x, y - tapBottom, guidePen,
                             tapFaintLineColour());
        } else {
            m_canvas->drawTriangle(x, y - tapTop, tapHeight, tapHalfWidth,
                                   tapResultColour(tap.result));
        }
    }
}
