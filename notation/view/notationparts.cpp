// The cell grid and the part buttons of the notation widget.
#include "notation/view/notation.h"

#include "notation/model/notationanswerranges.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationchordwidget.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationselections.h"
#include "notation/model/notationsystem.h"
#include "notation/model/notationvoice.h"
#include "notation/view/partlabelbuttons.h"

#include <QFrame>
#include <QHash>
#include <QToolButton>

namespace {

// The three label-button rows a part holds (TNotationPart::labelButtons).
constexpr int ownButtons = 0;
// The jazz row's buttons are kept by the first part and the figured row's by the last part.
constexpr int jazzRowButtons = 1;
constexpr int figuredRowButtons = 2;
// The row numbers of BarChordsViewToggled and of the row buttons' part index.
constexpr int jazzRow = 0;
// These numbers differ from the labelButtons slots above: the jazz row is row 0 but slot 1, the
// figured row is row 1 but slot 2.
constexpr int figuredRow = 1;

// Heights of the bar-chord rows: jazz rows above the systems, figured rows
// below, and the frames standing in them.
constexpr int jazzRowStep = 32;
constexpr int jazzFrameHeight = 30;
constexpr int figuredRowStep = 34;
constexpr int figuredFrameHeight = 32;
// A jazz frame of 30 in a step of 32 starts one pixel down and leaves one pixel below. A figured
// frame of 32 in a step of 34 starts two pixels down and so ends exactly at the foot of its row.
constexpr int jazzRowOffset = 1;
constexpr int figuredRowOffset = 2;

// One column of a cell grid: under an event, between an event and the next,
// or, without events, in the middle of the measure.
struct TCellColumn
{
    // The two event pointers tell the three cases apart: both set is a gap between events, only
    // event set is a place under that event, and neither set is the middle of an empty measure.
    // cellX relies on this.
    int systemIndex = 0;
    const TNotationSystem *system = nullptr;
    const TNotationBar *bar = nullptr;
    const TNotationMeasure *measure = nullptr;
    const TNotationEvent *event = nullptr;
    const TNotationEvent *next = nullptr;
};

// A voice number outside the measure falls back to its last voice, so voice 2 in a measure with
// two voices follows index 1, and so does -1. The result is null only for a measure without
// voices.
const TNotationVoice *followedVoice(const TNotationMeasure *measure, int voice)
{
    if (voice >= 0 && voice < measure->voiceCount())
        return measure->voiceAt(voice);
    return measure->voiceCount() > 0 ? measure->voiceAt(measure->voiceCount() - 1) : nullptr;
}

// The grid's columns in order over every system: building and placing walk
// the same columns, so column c of the rows is always the same place.
template <typename Visit>
void forEachCellColumn(const TNotationScore &score, const TNotationCellGrid &grid, Visit visit)
{
    if (score.partCount() == 0)
        return;
    // A part number outside the score, negative ones included, means the last part.
    const int p = grid.part >= 0 && grid.part < score.partCount() ? grid.part
                                                                  : score.partCount() - 1;
    for (int s = 0; s < score.systemCount(); ++s) {
        TCellColumn column;
        column.systemIndex = s;
        column.system = score.system(s);
        for (int b = 0; b < column.system->barCount(); ++b) {
            column.bar = column.system->bar(b);
            // A bar with too few measures for this part gives no column.
            if (p >= column.bar->measureCount())
                continue;
            column.measure = column.bar->measure(p);
            const TNotationVoice *voice = followedVoice(column.measure, grid.voice);
            const int events = voice ? voice->eventCount() : 0;
            if (grid.betweenEvents) {
                // n events give n - 1 gaps, so a measure with one event or none has no column in
                // this mode.
                for (int e = 0; e + 1 < events; ++e) {
                    column.event = voice->event(e);
                    column.next = voice->event(e + 1);
                    visit(column);
                }
            } else if (events > 0) {
                column.next = nullptr;
                for (int e = 0; e < events; ++e) {
                    column.event = voice->event(e);
                    // Empty events and rests depend on underRests alone. Notes need underNotes,
                    // and a note tied from an earlier one needs underContinuedNotes too. If every
                    // event of a measure is turned down, the measure has no column; the middle
                    // column below is for measures without events.
                    const bool wanted = column.event->isEmptyOrRest()
                        ? grid.underRests
                        : grid.underNotes
                            && (grid.underContinuedNotes || !column.event->hasIncomingTies);
                    if (wanted)
                        visit(column);
                }
            } else {
                // The column object is reused for all bars of a system, so an event of an earlier
                // bar may still be set. Left there, it would make cellX place this cell under that
                // event.
                column.event = nullptr;
                column.next = nullptr;
                visit(column);
            }
        }
    }
}

// Unscaled x of the bar's origin in the score.
int barOriginX(const TCellColumn &column)
{
    return column.system->position.x + column.bar->position.x;
}

// Unscaled x of an event of the column's measure in the score.
int eventX(const TCellColumn &column, const TNotationEvent *event)
{
    // An event without a division counts from the measure's origin.
    const int divisionX = event->division ? event->division->position.x : 0;
    return barOriginX(column) + column.measure->position.x + divisionX + event->position.x;
}

// The cell's left edge in the content widget: the layout's x scaled like
// the systems' y, so that the cells stay under their events at any zoom.
int cellX(const TNotationScore &score, const TNotationCellGrid &grid, const TCellColumn &column)
{
    if (column.next) {
        // a is the right edge of the first event and b the left edge of the next, and the cell is
        // centred on the middle of that gap. With a = 100, b = 140 and a cell 20 wide, unzoomed,
        // the middle is 120 and the cell starts at 110. The cell width is in widget pixels
        // already, so it is taken off after scaling.
        const int a = eventX(column, column.event) + column.event->bounds.right;
        const int b = eventX(column, column.next) + column.next->bounds.left;
        return score.scaled(a + (b - a) / 2) - grid.cellWidth / 2;
    }
    if (column.event)
        return score.scaled(eventX(column, column.event) - column.event->width() / 2);
    return score.scaled(barOriginX(column) + column.measure->position.x
                        + column.measure->barRestX)
        - grid.cellWidth / 2;
}

// Returns a reference so that the caller can change the margin in place. A position other than
// positionTop means the bottom margin.
int &systemMargin(TNotationScore &score, int position)
{
    return position == TNotationCellGrid::positionTop ? score.systemMarginTop
                                                      : score.systemMarginBottom;
}

// The result is null for a missing part, for an empty slot and for a widget of another class;
// callers take null to mean that there are no such buttons.
TPartLabelButtons *labelButtonsOf(const TNotationPart *part, int which)
{
    return part ? qobject_cast<TPartLabelButtons *>(part->labelButtons[which].data()) : nullptr;
}

// Whether fillSelections takes the event into the selection: the marked
// events of a measure that has some, else the whole measure by its mark.
bool eventInSelection(const TNotationMeasure *measure, const TNotationEvent *event,
                      bool wholeBars, bool marks)
{
    if (measure->hasSelection()) {
        // Stays false if divisionSelected leaves it alone, so an event counts as selected only
        // when the measure says so.
        bool selected = false;
        measure->divisionSelected(event->offset, selected);
        return selected;
    }
    return (wholeBars && !measure->highlighted) || (marks && measure->highlighted);
}

// An editable part holds a tied pair of which one event is selected and
// the other not.
bool selectionSplitsTiedPair(const TNotationScore &score, bool wholeBars, bool marks)
{
    for (int p = 0; p < score.partCount(); ++p) {
        const TNotationPart *target = score.part(p);
        if (!target->editable)
            continue;
        // The table spans all measures of the part, because a tie may cross a bar line: with one
        // bar selected and the next not, a note tied over the line is a split pair.
        QHash<const TNotationEvent *, bool> selected;
        for (int m = 0; m < target->measureCount(); ++m) {
            const TNotationMeasure *measure = target->measureAt(m);
            for (int v = 0; v < measure->voiceCount(); ++v) {
                const TNotationVoice *voice = measure->voiceAt(v);
                for (int e = 0; e < voice->eventCount(); ++e)
                    selected.insert(voice->event(e),
                                    eventInSelection(measure, voice->event(e), wholeBars, marks));
            }
        }
        for (auto it = selected.cbegin(); it != selected.cend(); ++it) {
            // A partner that is not in this part's table is passed over and does not count as
            // split.
            const auto partner = selected.constFind(it.key()->tiePartner);
            if (it.key()->tiePartner && partner != selected.cend() && partner.value() != it.value())
                return true;
        }
    }
    return false;
}

void releaseButtons(TNotationPart *part, int which)
{
    if (QWidget *old = part->labelButtons[which]) {
        // deleteLater waits for the event loop, so the old buttons are hidden at once to keep them
        // from showing beside their replacements. Clearing the slot stops labelButtonsOf from
        // finding them in the meantime.
        old->hide();
        old->deleteLater();
    }
    part->labelButtons[which].clear();
}

} // namespace

QList<QWidget *> TNotation::setCellGrid(const TNotationCellGrid &options)
{
    // Only the first row is handed back, as a copy of the list; with fewer than one row the list
    // is empty.
    const QList<QList<QWidget *>> &rows = setCellGridRows(options);
    return rows.isEmpty() ? QList<QWidget *>() : rows.first();
}

QList<QList<QWidget *>> &TNotation::setCellGridRows(const TNotationCellGrid &options)
{
    clearCellGrid();
    relayout();
    // The old cells have to be released before the assignment below, which replaces the lists that
    // lead to them.
    clearCellGrid();
    m_cellGrid = options;
    // Cell lists that came along with the options are dropped; the grid starts with one empty list
    // for each row.
    m_cellGrid.cells.clear();
    for (int r = 0; r < m_cellGrid.rows; ++r)
        m_cellGrid.cells.append(QList<QWidget *>());

    // What the last grid added to the margin goes first, unless the margin
    // changed since (a reset, a loaded document).
    TNotationCellGrid::AddedMargin &added = m_cellGrid.addedMargin;
    int &previousMargin = systemMargin(*this, added.position);
    if (added.extent != 0 && previousMargin == added.marginAfter)
        previousMargin -= added.extent;
    added = TNotationCellGrid::AddedMargin();
    // A kind the factory does not know makes no cells and needs no room.
    if (!TNotationCellGrid::isKnownKind(m_cellGrid.kind) || m_cellGrid.rows < 1)
        return m_cellGrid.cells;
    int &margin = systemMargin(*this, m_cellGrid.position);
    margin += m_cellGrid.extent();
    added.position = m_cellGrid.position;
    added.extent = m_cellGrid.extent();
    added.marginAfter = margin;

    forEachCellColumn(*this, m_cellGrid, [this](const TCellColumn &) {
        QList<QWidget *> column;
        for (int r = 0; r < m_cellGrid.rows; ++r) {
            // The cells are made here without a position; placeCellGrid moves them to their
            // columns.
            QWidget *cell = createCellWidget(contentWidget(), m_cellGrid.kind,
                                             m_cellGrid.cellHeight, m_cellGrid.cellWidth);
            if (!cell)
                break;
            column.append(cell);
        }
        // A column is whole in every row or left out.
        if (column.size() < m_cellGrid.rows) {
            // These cells were created just now and are in no list yet, so they can be deleted
            // directly.
            qDeleteAll(column);
            return;
        }
        m_cellGrid.appendColumn(column);
    });
    return m_cellGrid.cells;
}

void TNotation::clearCellGrid()
{
    m_cellGrid.releaseCells();
}

void TNotation::placeCellGrid()
{
    TNotationCellGrid &grid = m_cellGrid;
    // Nothing moves unless there is a list for each row and no cell has been lost. The check also
    // ensures that the first list exists before its size is read.
    if (grid.rows < 1 || grid.cells.size() != grid.rows || grid.hasLostCells())
        return;
    const int columns = grid.cells.first().size();
    const int rowStep = grid.cellHeight + grid.gap;
    int c = 0;
    forEachCellColumn(*this, grid, [&](const TCellColumn &column) {
        // The score may have more columns now than when the cells were made; the extra ones get no
        // cell.
        if (c >= columns)
            return;
        // With cells 20 high, a gap of 4 and two rows, the step is 24. At the top the rows start 4
        // and 28 below the system's top, so each gap lies above its row. At the bottom they start
        // 48 and 24 above the system's foot, so each gap lies below its row.
        const int y0 = grid.position == TNotationCellGrid::positionTop
            ? scaledSystemTop(column.systemIndex) + grid.gap
            : scaledSystemBottom(column.systemIndex) - grid.rows * rowStep;
        const int x = cellX(*this, grid, column);
        for (int r = 0; r < grid.rows; ++r)
            grid.cells[r].at(c)->move(x, y0 + r * rowStep);
        ++c;
    });
}

// Replaces the own buttons of each part and connects them to the slots of this widget. Without
// interactive the buttons are shown but connected to nothing here.
void TNotation::createPartButtons(bool showPlay, bool showView, bool showEdit,
                                  bool showPercussion, bool interactive, bool highlight,
                                  bool assess)
{
    for (int i = 0; i < partCount(); ++i) {
        TNotationPart *target = part(i);
        releaseButtons(target, ownButtons);
        auto *buttons = new TPartLabelButtons(contentWidget());
        target->labelButtons[ownButtons] = buttons;
        buttons->setPartIndex(i);
        buttons->configure(showPlay, showView, showEdit, showPercussion, interactive);
        buttons->show();
        if (assess)
            buttons->makeAssessButton();
        if (highlight)
            buttons->makeHighlightButton();
        if (!interactive)
            continue;
        // Play stands for View where the part can only be played.
        if (showPlay && !showView)
            connect(buttons, &TPartLabelButtons::playToggled, this, &TNotation::PartButtonToggled);
        else if (showView)
            connect(buttons, &TPartLabelButtons::viewToggled, this, &TNotation::PartButtonToggled);
        // Edit is connected only beside a View button, or when the highlight button was asked for.
        if ((showView && showEdit) || highlight)
            connect(buttons, &TPartLabelButtons::editToggled, this,
                    &TNotation::PartEditButtonToggled);
        if (showPercussion)
            connect(buttons, &TPartLabelButtons::percussionToggled, this,
                    &TNotation::PartPercussionToggled);
    }
}

void TNotation::createBarChordRowButtons(bool chordQuestion, bool figured, bool interactive)
{
    if (partCount() == 0)
        return;
    const auto addRowButtons = [this, interactive](TNotationPart *target, int which, int row) {
        releaseButtons(target, which);
        auto *buttons = new TPartLabelButtons(contentWidget());
        target->labelButtons[which] = buttons;
        // The row number takes the place of the part index, because viewToggled is connected to
        // BarChordsViewToggled, which reads its first argument as the row.
        buttons->setPartIndex(row);
        buttons->configure(false, true, false, false, interactive);
        buttons->show();
        // Unlike the part buttons, these are connected even when they are not interactive.
        connect(buttons, &TPartLabelButtons::viewToggled, this, &TNotation::BarChordsViewToggled);
    };
    // A chord question shows only the row it asks about.
    if (jazzChordRows > 0 && !(chordQuestion && figured))
        addRowButtons(part(0), jazzRowButtons, jazzRow);
    if (figuredChordRows > 0 && (figured || !chordQuestion))
        addRowButtons(lastPart(), figuredRowButtons, figuredRow);
}

// Rebuilds the selections from nothing. The buttons give the part lists and chord views, while the
// measures of editable parts give whole bars and single ranges.
void TNotation::fillSelections(TNotationSelections &selections) const
{
    selections = TNotationSelections();
    const TNotationPart *first = partCount() > 0 ? part(0) : nullptr;
    // The first part stands for all: without its buttons, no part list or chord view is read.
    if (const TPartLabelButtons *firstButtons = labelButtonsOf(first, ownButtons)) {
        struct Kind
        {
            QToolButton *(TPartLabelButtons::*button)() const;
            bool TNotationSelections::*has;
            QVector<int> TNotationSelections::*parts;
        };
        const Kind kinds[] = {
            {&TPartLabelButtons::playButton, &TNotationSelections::hasPlayParts,
             &TNotationSelections::playParts},
            {&TPartLabelButtons::viewButton, &TNotationSelections::hasViewParts,
             &TNotationSelections::viewParts},
            {&TPartLabelButtons::editButton, &TNotationSelections::hasEditParts,
             &TNotationSelections::editParts},
            {&TPartLabelButtons::percussionButton, &TNotationSelections::hasPercussionParts,
             &TNotationSelections::percussionParts},
        };
        for (const Kind &kind : kinds) {
            // isHidden tells whether the button itself was hidden, whereas isVisible would also be
            // false while a parent widget is not showing.
            selections.*kind.has = !(firstButtons->*kind.button)()->isHidden();
            if (!(selections.*kind.has))
                continue;
            for (int i = 0; i < partCount(); ++i) {
                const TPartLabelButtons *buttons = labelButtonsOf(part(i), ownButtons);
                if (buttons && (buttons->*kind.button)()->isChecked())
                    (selections.*kind.parts).append(i);
            }
        }
        if (const TPartLabelButtons *jazz = labelButtonsOf(first, jazzRowButtons))
            selections.showJazzChords = jazz->viewButton()->isChecked();
        if (const TPartLabelButtons *figured = labelButtonsOf(lastPart(), figuredRowButtons))
            selections.showFiguredChords = figured->viewButton()->isChecked();
    }

    // Under MarkUnselected the highlight marks what is left out, so a measure without it is
    // selected. Under the two styles below the highlight marks the selection itself. With another
    // style no whole bars are taken.
    const bool bars = selectionStyle == TNotationMeasure::MarkUnselected;
    const bool marks = selectionStyle == TNotationMeasure::ColourWhole
        || selectionStyle == TNotationMeasure::MarkSelected;
    for (int p = 0; p < partCount(); ++p) {
        const TNotationPart *target = part(p);
        if (!target->editable)
            continue;
        int runStart = -1;
        // Ends the open run at the given measure, and does nothing when no run is open, so it can
        // be called at each break.
        const auto closeRun = [&selections, &runStart, p](int end) {
            if (runStart >= 0)
                selections.addWholeBars(p, runStart, end);
            runStart = -1;
        };
        // Neighbouring whole bars are joined. With five measures, all whole except measure 2,
        // which has marked events, the calls are addWholeBars for 0 to 1, addRange for the events
        // of 2, and addWholeBars for 3 to 4.
        for (int m = 0; m < target->measureCount(); ++m) {
            const TNotationMeasure *measure = target->measureAt(m);
            // A measure with marked events ends a run and gives its events.
            if (measure->hasSelection()) {
                closeRun(m - 1);
                TNotationAnswerRanges marked;
                measure->collectSelectionRanges(p, m, marked, selectionStyle);
                for (const TNotationAnswerRanges::Range &range : qAsConst(marked.ranges))
                    selections.addRange(range.part, range.bar, range.from, range.to);
                continue;
            }
            // A measure's own mark is its highlight.
            const bool inRun =
                (bars && !measure->highlighted) || (marks && measure->highlighted);
            if (inRun && runStart < 0)
                runStart = m;
            else if (!inRun)
                closeRun(m - 1);
        }
        // A run that reaches the end of the part has no later measure to close it.
        closeRun(target->measureCount() - 1);
    }
    // Gets the same two flags as the loop above, so both judge whole measures by one rule.
    selections.splitTiedPair = selectionSplitsTiedPair(*this, bars, marks);
}

void TNotation::PartButtonToggled(int part, bool on)
{
    if (part < 0 || part >= partCount())
        return;
    setPartEditable(part, on);
    if (!on)
        clearSelection();
    updateView();
}

void TNotation::PartEditButtonToggled(int part, bool on)
{
    if (part < 0 || part >= partCount())
        return;
    TNotationPart *target = this->part(part);
    // A part switched off by its View or Play button ignores Edit.
    if (target->highlighted)
        return;
    target->editable = on;
    if (!on) {
        // A highlighted measure is the unselected one under MarkUnselected, so switching off
        // passes true for that style and false for the others.
        const bool whole = selectionStyle == TNotationMeasure::MarkUnselected;
        for (int m = 0; m < target->measureCount(); ++m)
            target->measureAt(m)->setHighlightMode(whole, selectionStyle);
        clearSelection();
    }
    updateView();
}

void TNotation::BarChordsViewToggled(int row, bool checked)
{
    const bool jazz = row == jazzRow;
    // The exception for the first chord holds only for the kind it belongs to. With
    // firstChordIsJazz set, unchecking row 0 leaves the first jazz chord enabled, while unchecking
    // row 1 disables all figured chords.
    const bool keepFirst = keepFirstChord && firstChordIsJazz == jazz;
    bool first = true;
    for (int b = 0; b < barCount(); ++b) {
        const TNotationBar *bar = barAt(b);
        for (int c = 0; c < bar->chordCount(); ++c) {
            TNotationBarChord *chord = bar->chord(c);
            if (chord->isJazz != jazz || !chord->hasWidget())
                continue;
            chord->setWidgetEnabled(checked || (first && keepFirst));
            // Cleared only after a chord of this kind that has a widget, so skipped chords do not
            // use up the exception.
            first = false;
        }
    }
}

void TNotation::placeBarChordWidgets()
{
    if (jazzChordRows + figuredChordRows == 0)
        return;
    for (int s = 0; s < systemCount(); ++s) {
        const TNotationSystem *line = system(s);
        const int jazzTop = scaledSystemTop(s) + jazzRowOffset;
        // The figured rows are counted up from the system's foot: two rows start 68 above it, plus
        // the offset of 2, so row 0 is 66 above the foot and row 1 is 32 above.
        const int figuredTop =
            scaledSystemBottom(s) - figuredRowStep * figuredChordRows + figuredRowOffset;
        // The row buttons stand only at the first system, at its indent, and are centred on the
        // height of row 0: a button 20 high beside a jazz frame of 30 sits 5 lower than the frame.
        if (s == 0) {
            const int x = scaled(line->position.x + line->indent);
            if (TPartLabelButtons *jazz = labelButtonsOf(part(0), jazzRowButtons))
                jazz->move(x, jazzTop + (jazzFrameHeight - jazz->height()) / 2);
            if (TPartLabelButtons *figured = labelButtonsOf(lastPart(), figuredRowButtons))
                figured->move(x, figuredTop + (figuredFrameHeight - figured->height()) / 2);
        }
        for (int b = 0; b < line->barCount(); ++b) {
            const TNotationBar *bar = line->bar(b);
            for (int c = 0; c < bar->chordCount(); ++c) {
                TNotationBarChord *chord = bar->chord(c);
                // A chord has only an offset in its bar; the event division at that offset gives
                // its x. Without such a division the frame stays where it is.
                const TNotationDivision *column = bar->divisions.findDivision(
                    static_cast<int>(TNotationDivisionKind::Event), chord->offset);
                if (!chord->hasWidget() || !column)
                    continue;
                QFrame *frame = chord->widget()->frame();
                // The frame is centred on the division's x; its width is in widget pixels and is
                // not scaled.
                const int x = scaled(line->position.x + bar->position.x + column->position.x)
                    - frame->width() / 2;
                const int y = chord->isJazz ? chord->row * jazzRowStep + jazzTop
                                            : chord->row * figuredRowStep + figuredTop;
                frame->move(x, y);
            }
        }
    }
}

void TNotation::setBarChordRows(bool showJazz, bool showFigured, bool keepFirst, bool firstIsJazz)
{
    if (mouseMode != TNotationMouseMode::SelectSticky) {
        TNotationScore::setBarChordRows(showJazz, showFigured, keepFirst, firstIsJazz);
        return;
    }
    // Both values must be stored before the rows are switched, because BarChordsViewToggled reads
    // them to decide whether the first chord stays enabled.
    keepFirstChord = keepFirst;
    firstChordIsJazz = firstIsJazz;
    const bool hasParts = partCount() > 0;
    if (TPartLabelButtons *jazz = labelButtonsOf(hasParts ? part(0) : nullptr, jazzRowButtons))
        jazz->setView(showJazz);
    else
        BarChordsViewToggled(jazzRow, false);
    if (TPartLabelButtons *figured =
            labelButtonsOf(hasParts ? lastPart() : nullptr, figuredRowButtons))
        figured->setView(showFigured);
    else
        BarChordsViewToggled(figuredRow, false);
}

bool TNotation::setEditableParts(const QVector<int> &parts, bool editableOnly)
{
    // Only the SelectSticky mode works through the buttons; in other modes the base class does the
    // whole job.
    if (mouseMode != TNotationMouseMode::SelectSticky)
        return TNotationScore::setEditableParts(parts, editableOnly);
    for (int i = 0; i < partCount(); ++i) {
        TPartLabelButtons *buttons = labelButtonsOf(part(i), ownButtons);
        if (!buttons)
            continue;
        const bool listed = parts.contains(i);
        buttons->setEdit(listed);
        // Written after the button is set, so the flag ends up as listed even for a highlighted
        // part, which PartEditButtonToggled leaves alone.
        if (editableOnly)
            part(i)->editable = listed;
    }
    return true;
}

bool TNotation::setPercussionParts(const QVector<int> &parts)
{
    if (mouseMode != TNotationMouseMode::SelectSticky)
        return TNotationScore::setPercussionParts(parts);
    for (int i = 0; i < partCount(); ++i) {
        TPartLabelButtons *buttons = labelButtonsOf(part(i), ownButtons);
        if (!buttons)
            continue;
        const bool listed = parts.contains(i);
        buttons->setPercussion(listed);
        // Only listed parts are changed; for the others just the button is switched off here.
        if (listed)
            part(i)->makePercussion();
    }
    return true;
}

bool TNotation::setPlayableParts(const QVector<int> &parts)
{
    if (mouseMode != TNotationMouseMode::SelectSticky)
        return TNotationScore::setPlayableParts(parts);
    // The loop runs over the score's own parts, so numbers in the list that match no part have no
    // effect, and parts without buttons are passed over.
    for (int i = 0; i < partCount(); ++i) {
        if (TPartLabelButtons *buttons = labelButtonsOf(part(i), ownButtons))
            buttons->setPlay(parts.contains(i));
    }
    return true;
}

bool TNotation::setViewedParts(const QVector<int> &parts, QVector<int> &removed)
{
    if (mouseMode != TNotationMouseMode::SelectSticky)
        return TNotationScore::setViewedParts(parts, removed);
    // This mode only switches the View buttons, so removed keeps what the caller put in it.
    for (int i = 0; i < partCount(); ++i) {
        if (TPartLabelButtons *buttons = labelButtonsOf(part(i), ownButtons))
            buttons->setView(parts.contains(i));
    }
    return true;
}
