// The mouse modes: every move hit-tests the laid-out systems into the
// hover record and lets the mode place the prompt or compute a selection; a
// click acts on what the record holds.

#include "notation/mouse/notationmouse.h"

#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationdivision.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationsystem.h"
#include "notation/mouse/notationmeasureprompt.h"
#include "notation/play/notationscoreplayback.h"

namespace {

using Mode = TNotationMouseMode;

// With the octave below, the one pitch recorded over a single-line percussion staff, however high
// or low the mouse is.
constexpr int mouseNoteC = 2;
constexpr int mouseOctaveC5 = 5;
// Pixels left of an event where a new bar line is offered.
constexpr int newBarLineGap = 6;
// The prompt left of the first event of an empty bar, after the header.
constexpr int emptyBarPromptGap = 12;
// Chord-position prompts: left of the column, and below or above the bar.
constexpr int chordPromptLeft = 10;
constexpr int figuredPromptBelow = 5;
constexpr int jazzPromptBelowTop = 25;
// Pixels inside a staff's edge that count as the edge between two parts.
constexpr int partEdgeReach = 5;
// Levels of SelectToDelete and SelectToClear.
constexpr int deleteLevels = pmBar;
// The levels clearClick can carry out. A further level would need both a readiness test and a case
// there.
constexpr int clearLevels = pmAll | pmPart | pmBar | pmMeasure;

// Columns store their kind as a plain int, so the enumerators need this cast before a comparison.
int kindOf(TNotationDivisionKind kind) { return static_cast<int>(kind); }

// With visible off, hoverAt stops after the hit test, so mouse moves do not bring the prompt back
// by themselves.
void hidePrompt(TNotationPrompt *prompt)
{
    prompt->visible = false;
    prompt->positioned = false;
}

// One highlighted measure is enough; a part without measures counts as not selected.
bool partSelected(const TNotationPart &part)
{
    for (int m = 0; m < part.measureCount(); ++m) {
        if (part.measureAt(m)->hasHighlight())
            return true;
    }
    return false;
}

} // namespace

// Works on the record left by the last hoverAt and does no hit test of its own, so the hover has
// to come first.
void TNotationMouse::click()
{
    switch (m_score.mouseMode) {
    case Mode::Nothing:
    // A click in this mode changes nothing here; hoverAt only keeps the selection up to date.
    case Mode::SelectToDelete:
        break;
    case Mode::HighlightEventFG:
    case Mode::HighlightEventBG:
        m_score.toggleHighlight(m_score.hover.event, m_score.mouseMode == Mode::HighlightEventFG);
        break;
    case Mode::EditingNotes:
    case Mode::EditingChords:
        noteEntryClick();
        break;
    case Mode::EditingBarLines:
        barLineClick();
        break;
    case Mode::EditingKeySig:
        keySigClick();
        break;
    case Mode::EditingBeamingHard:
    case Mode::EditingBeamingEasy:
        beamingClick();
        break;
    case Mode::SelectTimeSig:
        selectTimeSigClick();
        break;
    case Mode::SelectToPlay:
        TNotationScorePlayback(m_score).playSelectionClick();
        break;
    case Mode::SelectToClear:
        clearClick();
        break;
    case Mode::SelectSticky:
        stickyClick();
        break;
    case Mode::EditingFiguredChords:
        m_score.editFiguredChord();
        break;
    case Mode::EditingJazzChords:
        m_score.editJazzChord();
        break;
    case Mode::DrillFiguredChords:
        m_score.selectFiguredChord();
        break;
    case Mode::DrillJazzChords:
        m_score.selectJazzChord();
        break;
    case Mode::DrillSelectAnswerPart:
        answerPartClick();
        break;
    }
}

// The hit test runs first because every mode below reads its record. The record is refreshed even
// while the prompt is hidden; only the preview and the repaint are skipped.
void TNotationMouse::hoverAt(int x, int y)
{
    TNotationScoreHover &hover = m_score.hover;
    hitTest(x, y);
    hover.lastX = x;
    hover.lastY = y;
    if (!m_score.prompt()->visible)
        return;
    switch (m_score.mouseMode) {
    case Mode::EditingNotes:
    case Mode::EditingChords:
        placePrompt(x, y);
        break;
    case Mode::EditingBarLines:
        barLineHover(x);
        break;
    case Mode::EditingKeySig:
        keySigHover(x);
        break;
    case Mode::EditingBeamingHard:
    case Mode::EditingBeamingEasy:
        beamingHover(x, y);
        break;
    case Mode::SelectToPlay:
        selectionHover(x, y, m_score.playMode);
        break;
    case Mode::SelectToDelete:
        selectionHover(x, y, deleteLevels);
        break;
    case Mode::SelectToClear:
        selectionHover(x, y, clearLevels);
        break;
    case Mode::SelectSticky:
        // Over a locked part no level is allowed, so selectionHover arrives at level 0 and an
        // earlier selection is dropped.
        selectionHover(x, y,
                       hover.part && !hover.part->editable ? 0 : m_score.stickyPlayMode);
        break;
    case Mode::EditingFiguredChords:
        chordPositionHover(false, false);
        break;
    case Mode::EditingJazzChords:
        chordPositionHover(true, false);
        break;
    case Mode::DrillFiguredChords:
        chordPositionHover(false, true);
        break;
    case Mode::DrillJazzChords:
        chordPositionHover(true, true);
        break;
    default:
        break;
    }
    m_score.updateView();
    // A mode that found no place for the prompt must not leave beam neighbours from an earlier
    // move.
    if (!m_score.prompt()->positioned)
        m_score.prompt()->clearBeamNeighbours();
}

// Fills the record from coarse to fine: system, bar, column, measure, part, pitch. An early return
// leaves the finer fields as resetHover left them, so the modes must test the pointers they use.
void TNotationMouse::hitTest(int x, int y)
{
    TNotationScoreHover &hover = m_score.hover;
    if (m_score.resetHover(x, y) == 0)
        return;
    int index = -1;
    // A single system takes the hit at any height, even above or below its bounds.
    if (hover.singleSystem) {
        index = 0;
    } else {
        for (int s = 0; s < m_score.systemCount() && index < 0; ++s) {
            const TNotationSystem *line = m_score.system(s);
            // The lower bound is exclusive: with systems spanning 0 to 100 and 100 to 200, y = 100
            // belongs to the second. Where systems overlap, the first one wins.
            if (y >= line->position.y + line->bounds.top
                && y < line->position.y + line->bounds.bottom)
                index = s;
        }
    }
    if (index < 0)
        return;
    TNotationSystem *line = m_score.system(index);
    hover.system = line;
    hover.systemIndex = index;
    // The mode and the single-staff flag go into the record before it is passed to the system's
    // hit test.
    hover.hit.mouseMode = static_cast<int>(m_score.mouseMode);
    hover.hit.singleStaff = m_score.partCount() == 1;
    const int localX = x - line->position.x;
    line->hitTest(localX, y - line->position.y, hover, m_score.bars());
    if (!hover.bar)
        return;
    // Also true left of the bar's edge, where the difference is negative. barLineHover uses it to
    // pick the end of the previous bar, selectionHover to rule out the header.
    hover.atBarStart = localX - hover.bar->position.x - hover.bar->bounds.left
        < TNotationDivision::hitSlack;
    // The column is kept twice: barLineHover may replace hover.column by a snapped one, while
    // TNotationMeasurePrompt reads hit.column.
    hover.hit.column = hover.hit.division;
    hover.column = static_cast<TNotationDivision *>(hover.hit.division);
    hover.measure = static_cast<TNotationMeasure *>(hover.hit.measure);
    hover.symbol = hover.hit.child;
    hover.event = hover.hit.event;
    // Slot 0 holds the accidental's index and slot 1 the side: index 2 with "after" set is stored
    // as 2 and 1.
    hover.keySigSlot[0] = hover.hit.accidentalIndex;
    hover.keySigSlot[1] = hover.hit.accidentalAfter ? 1 : 0;
    if (!hover.measure)
        return;
    // The bar holds its measures in part order.
    hover.partIndex = hover.bar->indexOf(hover.measure);
    // A measure outside the score's parts leaves part null, which makes hoveredPartEditable false
    // and so blocks editing there.
    const bool partShown = hover.partIndex >= 0 && hover.partIndex < m_score.partCount();
    hover.part = partShown ? m_score.part(hover.partIndex) : nullptr;
    if (hover.part && hover.part->clefType == TClefTypeClass::ctPercussion
        && hover.measure->isSingleLine()) {
        // Written into hit before the copies below, because target reads the pitch from hit and
        // placePrompt from the outer record; both must see the same one.
        hover.hit.noteName = static_cast<TNoteName>(mouseNoteC);
        hover.hit.octave = mouseOctaveC5;
    }
    hover.noteName = hover.hit.noteName;
    hover.octave = hover.hit.octave;
}

// The common gate of the editing modes; no part under the mouse counts as not editable.
bool TNotationMouse::hoveredPartEditable() const
{
    const TNotationScoreHover &hover = m_score.hover;
    return hover.part && hover.part->editable;
}

void TNotationMouse::placePrompt(int x, int y)
{
    TNotationScoreHover &hover = m_score.hover;
    Q_UNUSED(y)
    TNotationMeasure *measure = hover.measure;
    if (!measure || !hover.bar || !hoveredPartEditable()) {
        m_score.prompt()->clearBeamNeighbours();
        return;
    }
    TNotationPrompt &prompt = *m_score.prompt();
    prompt.clefType = measure->clefType;
    prompt.clefShift = measure->clefShift;
    prompt.percussive = measure->isSingleLine();
    // A first guess at the pitch, which target replaces further down when it accepts the place. A
    // rest has no pitch to set.
    if (!prompt.rest) {
        // An accidental type less one is the alteration of the letter.
        prompt.setFirstNoteName(
            prompt.insertAccidental > 0
                ? noteNameWithAccidental(hover.noteName, prompt.insertAccidental - 1)
                : static_cast<TNoteName>(hover.noteName));
        // Adds the clef's shift as target does: a hovered octave 5 with a shift of -1 gives 4.
        prompt.setFirstNoteOctave(hover.octave + measure->clefShift);
    }
    const TNotationBar *bar = hover.bar;
    const int barX = hover.system->position.x + bar->position.x;
    // Null when snapping is off or the bar offers no column; the prompt then falls back to a fixed
    // place in the bar.
    TNotationDivision *snap =
        m_score.snapToEvents ? bar->promptColumn(hover.column, false) : nullptr;
    if (snap) {
        x = barX + snap->position.x;
        const TNotationEventDivision *events = measure->eventDivisionAt(snap->offset);
        // The prompt takes over a value only from events that start exactly at the snapped tick,
        // not from one sounding through it. This has to precede target, which compares the
        // prompt's duration and dots to decide on the delete marker.
        if (m_score.promptFollowsDurations && events && events->offset == snap->offset
            && events->count() > 0) {
            const TNotationEvent *first = events->event(0);
            if (first->duration != prompt.duration || first->dotCount != prompt.dotCount) {
                prompt.duration = first->duration;
                prompt.dotCount = first->dotCount;
            }
        }
    } else if (m_score.justified == TNotationJustification::SingleMiddle) {
        x = barX + measure->barRestX;
    } else {
        // Taking off bounds.left puts the prompt's left edge, not its origin, at the gap: with
        // eventsStartX 40 and bounds.left -6 the origin is at 58 and the edge at 52.
        x = barX + bar->eventsStartX - prompt.bounds.left + emptyBarPromptGap;
    }
    // target refuses a voice that does not exist yet; the prompt then keeps the column's x and the
    // first guess at the pitch.
    if (prompt.voiceIndex >= 0 && prompt.voiceIndex < measure->voiceCount()) {
        int promptX = x;
        int eventIndex = 0;
        int time = 0;
        TNoteName name = TNoteNameClass::nnNone;
        if (TNotationMeasurePrompt(*measure).target(hover.hit, prompt, m_score.editOptions,
                                                    promptX, eventIndex, time, name,
                                                    m_score.showAllAccidentals)) {
            x = promptX;
            // Unlike the first guess, this name includes the accidental from the key and the
            // earlier notes of the bar.
            if (!prompt.rest)
                prompt.setFirstNoteName(name);
        }
    }
    // The height is the measure's, not the mouse's; the pitch reaches the prompt through its note
    // name and octave.
    prompt.moveTo(x, hover.system->position.y + bar->position.y + measure->position.y);
}

void TNotationMouse::noteEntryClick()
{
    TNotationScoreHover &hover = m_score.hover;
    // A duration of zero or less is no note value, so there is nothing to place.
    if (!hover.measure || !m_score.prompt()->visible || m_score.prompt()->duration <= 0
        || !hoveredPartEditable())
        return;
    // A refused value is explained in a box only over the view's window.
    if (TNotationMeasurePrompt(*hover.measure)
            .insert(hover.hit, *m_score.prompt(), m_score.editOptions,
                    m_score.showAllAccidentals, hover.owner.data())) {
        m_score.clearPromptSelection();
        m_score.modified = true;
    }
    // Needed after a refusal too, since insert may already have filled an empty voice with rests.
    m_score.relayout();
}

void TNotationMouse::barLineHover(int x)
{
    TNotationScoreHover &hover = m_score.hover;
    if (!hover.measure || !hover.bar || !hoveredPartEditable()) {
        m_score.prompt()->clearBeamNeighbours();
        return;
    }
    TNotationPrompt &prompt = *m_score.prompt();
    TNotationBar *bar = hover.bar;
    const int systemX = hover.system->position.x;
    prompt.timeLimit = 0;
    int removeIndex = 0;
    bar->barLineExtent(prompt.cursorLineTop, prompt.cursorLineBottom);
    const int y = hover.system->position.y + bar->position.y;
    const int barX = systemX + bar->position.x;
    // With a tick of 0 and no line to remove, barLineClick changes nothing; this is the state when
    // no column is hovered.
    prompt.insertTick = 0;
    if (hover.column && hover.barIndex >= 0) {
        // Past the events the line after the bar is offered, whatever the
        // snap column.
        const bool afterEvents = hover.column->kind > kindOf(TNotationDivisionKind::Event);
        prompt.insertTick = hover.column->offset;
        TNotationDivision *snap = nullptr;
        if (m_score.snapToEvents) {
            snap = bar->promptColumn(hover.column, true);
            if (snap) {
                prompt.insertTick = snap->offset;
                // From here on the offset test works on the snapped column, while afterEvents
                // still tells where the mouse really was.
                hover.column = snap;
            }
        }
        const int d = hover.barIndex;
        const int barEnd = barX + bar->rightEdge;
        // Away from tick 0, or in the first bar, there is no line on the left to remove. The
        // choice is then the line after the bar, if another bar follows, or a new line at the
        // snapped column.
        if (d < 1 || hover.column->offset != 0) {
            if (d < m_score.barCount() - 1 && afterEvents) {
                x = barEnd;
                // A line is named by the bar it precedes: past the events of bar 2 the index is 3,
                // the same index that the start of bar 3 gives.
                removeIndex = d + 1;
            } else if (snap) {
                x = barX + snap->bounds.left + snap->position.x - newBarLineGap;
            }
        } else if (hover.atBarStart) {
            // This branch and the next remove the same line. Close to the bar's start it is drawn
            // at the end of the previous bar, further right at the left edge of this one.
            const TNotationBar *previous = m_score.barAt(d - 1);
            x = systemX + previous->position.x + previous->rightEdge - 1;
            removeIndex = d;
        } else {
            x = barX - 1;
            removeIndex = d;
        }
    }
    prompt.removeBarLine = removeIndex;
    // Index 0 means no removal, so the marker appears exactly when a click would join two bars.
    prompt.deleteMarker = removeIndex > 0;
    prompt.moveTo(x, y);
}

void TNotationMouse::barLineClick()
{
    TNotationScoreHover &hover = m_score.hover;
    const TNotationPrompt &prompt = *m_score.prompt();
    if (!hover.bar || m_score.prompt()->duration != TNotationPrompt::BarLineCursor
        || !hoveredPartEditable())
        return;
    // At the very start of the score there is neither a line to remove nor a tick to split at, so
    // even the layout is left alone.
    if (hover.barIndex == 0 && prompt.removeBarLine < 1 && prompt.insertTick <= 0)
        return;
    // Removal is tested first because the hover may have left a positive insertTick beside the
    // index of a line to remove.
    if (prompt.removeBarLine >= 1) {
        m_score.joinBars(prompt.removeBarLine);
        m_score.modified = true;
    } else if (prompt.insertTick > 0) {
        m_score.splitBar(hover.barIndex, prompt.insertTick);
        m_score.modified = true;
    }
    m_score.relayout();
}

void TNotationMouse::keySigHover(int x)
{
    TNotationScoreHover &hover = m_score.hover;
    TNotationMeasure *measure = hover.measure;
    if (!measure || !hover.bar || !hoveredPartEditable()) {
        m_score.prompt()->clearBeamNeighbours();
        return;
    }
    TNotationPrompt &prompt = *m_score.prompt();
    prompt.deleteMarker = false;
    TNoteName name = static_cast<TNoteName>(hover.noteName);
    int octave = hover.octave;
    // Only these two cursors are fitted into the key signature; any other keeps the mouse's x and
    // the hovered pitch.
    const bool accidentalPrompt = prompt.duration == TNotationPrompt::FlatCursor
        || prompt.duration == TNotationPrompt::SharpCursor;
    const int barX = hover.system->position.x + hover.bar->position.x + measure->position.x;
    if (hover.symbol == &measure->keySig && accidentalPrompt
        && measure->keySig.editMode == static_cast<int>(TNotationEditMode::Editable)) {
        TNotationKeySig::clampEditPitch(name, octave, measure->clefType);
        // The clamped pitch goes back into the record because keySigClick edits with it; otherwise
        // the click could hit another place than the one previewed.
        hover.noteName = name;
        hover.octave = octave;
        bool samePitch = false;
        x = measure->keySig.position.x + barX
            + measure->keySig.insertX(name, octave, hover.keySigSlot[0], hover.keySigSlot[1] != 0,
                                      samePitch);
        // insertX reports whether the signature already has an accidental on this pitch; the click
        // is then shown as a removal.
        prompt.deleteMarker = samePitch;
    }
    // Worked out after the clamping, so the cursor stands on the staff position that will be
    // edited.
    const int y = hover.system->position.y + hover.bar->position.y + measure->position.y
        + staffPosition(name, octave, false, measure->clefType, 0);
    prompt.moveTo(x, y);
}

void TNotationMouse::keySigClick()
{
    TNotationScoreHover &hover = m_score.hover;
    TNotationMeasure *measure = hover.measure;
    if (!measure || hover.symbol != &measure->keySig || !hoveredPartEditable()
        || measure->keySig.editMode != static_cast<int>(TNotationEditMode::Editable))
        return;
    // The score counts as modified only when the signature reports a change; the layout is redone
    // either way.
    if (measure->keySig.editAccidental(static_cast<TNoteName>(hover.noteName), hover.octave,
                                       hover.keySigSlot[0], hover.keySigSlot[1] != 0))
        m_score.modified = true;
    m_score.relayout();
}

void TNotationMouse::beamingHover(int x, int y)
{
    TNotationScoreHover &hover = m_score.hover;
    TNotationMeasure *measure = hover.measure;
    if (!measure || !hover.bar || !hoveredPartEditable()) {
        m_score.prompt()->clearBeamNeighbours();
        return;
    }
    // Dropped before the new search, so that a place left from an earlier move cannot let
    // beamingClick commit an outdated proposal.
    m_score.prompt()->positioned = false;
    if (m_score.beamReferencePart && hover.barIndex >= 0
        && hover.barIndex < m_score.beamReferencePart->measureCount()) {
        // The reference is the measure with the same bar index and the voice with the prompt's
        // index. Without a matching measure, beamVoice is not set here.
        const TNotationMeasure *reference = m_score.beamReferencePart->measureAt(hover.barIndex);
        hover.beamVoice = reference->voiceAt(m_score.prompt()->voiceIndex);
    }
    // Only the system and the bar are taken off here, since moveBeam subtracts the measure: x 300
    // with a system at 20 and a bar at 100 is passed as 180.
    TNotationMeasurePrompt(*measure).moveBeam(x - hover.system->position.x - hover.bar->position.x,
                                              y - hover.system->position.y - hover.bar->position.y,
                                              m_score, *m_score.prompt());
}

void TNotationMouse::beamingClick()
{
    TNotationScoreHover &hover = m_score.hover;
    // A commit needs a proposal placed by the last hover, not just a measure under the mouse.
    if (!hover.measure || !m_score.prompt()->positioned || !hoveredPartEditable())
        return;
    if (TNotationMeasurePrompt(*hover.measure).applyBeam(m_score, *m_score.prompt()))
        m_score.modified = true;
    m_score.relayout();
}

void TNotationMouse::selectTimeSigClick()
{
    TNotationScoreHover &hover = m_score.hover;
    if (!hover.measure || !hover.symbol)
        return;
    // Clearing before toggling keeps one symbol highlighted at a time; a second click on the same
    // symbol highlights it again instead of switching it off.
    m_score.clearHighlights();
    m_score.toggleHighlight(hover.symbol, true);
    m_score.relayout();
}

void TNotationMouse::answerPartClick()
{
    if (!hoveredPartEditable())
        return;
    // The same order as for a time signature, so choosing another part replaces the answer instead
    // of adding to it.
    m_score.clearHighlights();
    m_score.toggleHighlight(m_score.hover.part, false);
    m_score.relayout();
}

void TNotationMouse::clearClick()
{
    TNotationScoreHover &hover = m_score.hover;
    const int level = m_score.selectionLevel;
    // The level comes from selectionHover, and the object it refers to must still be in the
    // record. Level 0 and pmEvent are not ready, so such a click clears nothing.
    const bool ready = (level == pmAll && hover.system) || (level == pmPart && hover.part)
        || (level == pmBar && hover.bar) || (level == pmMeasure && hover.measure);
    if (!ready)
        return;
    // Highlighted symbols may be among what goes; the list must not keep
    // them.
    m_score.clearHighlights();
    switch (level) {
    case pmAll:
        for (int p = 0; p < m_score.partCount(); ++p)
            m_score.part(p)->clear();
        // Chords belong to the bars rather than to the parts, so they need a loop of their own.
        for (int b = 0; b < m_score.barCount(); ++b)
            m_score.barAt(b)->clearChords();
        break;
    case pmPart:
        hover.part->clear();
        break;
    case pmBar:
        for (int m = 0; m < hover.bar->measureCount(); ++m)
            hover.bar->measure(m)->clearVoices();
        hover.bar->clearChords();
        break;
    // The readiness test leaves only pmMeasure for this branch.
    default:
        hover.measure->clearVoices();
        break;
    }
    // The hover record points into what was just removed.
    m_score.clearHover();
    // The prompt's beam neighbours may refer to removed content as well, so they go together with
    // the hover record.
    m_score.prompt()->clearBeamNeighbours();
    m_score.modified = true;
    m_score.relayout();
}

void TNotationMouse::chordPositionHover(bool jazz, bool drill)
{
    TNotationScoreHover &hover = m_score.hover;
    TNotationBar *bar = hover.bar;
    if (!bar || !hover.column || !hover.column->isEventColumn()) {
        m_score.prompt()->clearBeamNeighbours();
        return;
    }
    // A drill offers only chords that exist and have an enabled widget, while editing accepts any
    // event column, as the chord can be created on the click.
    if (drill) {
        const TNotationBarChord *chord = bar->findChord(hover.column->offset, jazz, 0);
        if (!chord || !chord->hasWidget() || !chord->widgetEnabled()) {
            m_score.prompt()->clearBeamNeighbours();
            return;
        }
    }
    // Set only after all the tests, so that a refused place does not change the kind of prompt.
    m_score.prompt()->duration = TNotationPrompt::ChordCursor;
    const int x = hover.system->position.x + bar->position.x + hover.column->position.x
        - chordPromptLeft;
    const int top = hover.system->position.y + bar->position.y;
    // For a bar at 100 with bounds from -30 to 60, a jazz chord's prompt is at 95 and a figured
    // one's at 155.
    const int y = jazz ? top + bar->bounds.top + jazzPromptBelowTop
                       : top + bar->bounds.bottom - figuredPromptBelow;
    m_score.prompt()->moveTo(x, y);
}

// Picks one of the allowed levels from the place of the mouse and stores it with its range. True
// only when the level or the range changed; with no system hovered the old selection stays.
bool TNotationMouse::selectionHover(int x, int y, int levels)
{
    TNotationScoreHover &hover = m_score.hover;
    if (!hover.system)
        return false;
    const auto allowed = [levels](int level) { return (levels & level) != 0; };
    const TNotationSystem *line = hover.system;
    bool inHeader = false;
    if (!hover.atBarStart && hover.bar) {
        const int indent =
            hover.systemIndex == 0 ? m_score.firstSystemIndent : m_score.otherSystemIndent;
        // Measured from the system's left end, not the bar's: with the system at 10, an indent of
        // 40 and eventsStartX 60, the header reaches up to x = 110.
        inHeader = x < line->position.x + indent + hover.bar->eventsStartX;
    }
    bool onPartEdge = false;
    if (hover.part && hover.measure && hover.bar) {
        const int barY = line->position.y + hover.bar->position.y;
        const int top = barY + hover.measure->staffTop();
        const int bottom = barY + hover.measure->staffBottom();
        // An edge counts only with another part beyond it, so the top of the first part and the
        // bottom of the last do not. With a staff top at 100, y from 100 to 105 is on the edge.
        onPartEdge = (hover.partIndex > 0 && y >= top && y - top <= partEdgeReach)
            || (hover.partIndex < m_score.partCount() - 1 && y <= bottom
                && bottom - y <= partEdgeReach);
    }
    const bool onBarLine =
        hover.column && hover.column->kind == kindOf(TNotationDivisionKind::BarLine);
    // Here a measure is the whole score, so the branches below prefer pmAll to a measure or a bar.
    const bool oneBarScore = m_score.partCount() == 1 && m_score.barCount() == 1;

    int level = 0;
    // The tests go from the finest level to the coarsest, so an event wins over its measure
    // wherever both are allowed.
    if (allowed(pmEvent) && hover.event && hover.column && hover.column->isEventColumn()) {
        level = pmEvent;
    } else if (allowed(pmMeasure) && hover.measure) {
        // With all levels allowed and two parts, the edge between the staves selects the bar, a
        // bar line away from the edge the part, and a bar line on the edge the whole score.
        // Testing pmAll first matters, as the later tests would accept that last place too.
        if (allowed(pmAll) && ((onPartEdge && (inHeader || onBarLine)) || oneBarScore))
            level = pmAll;
        else if (allowed(pmPart) && (inHeader || onBarLine) && hover.part)
            level = pmPart;
        else if (allowed(pmBar) && (onPartEdge || onBarLine) && hover.bar)
            level = pmBar;
        else
            level = pmMeasure;
    } else if (allowed(pmBar) && hover.bar) {
        // Without a measure to choose, the edge alone is enough for the whole score, and the
        // header selects the part.
        if (!allowed(pmAll) || !(onPartEdge || oneBarScore))
            level = allowed(pmPart) && hover.part && inHeader ? pmPart : pmBar;
        else
            level = pmAll;
    } else if (allowed(pmPart) && hover.part) {
        const bool anyTest = inHeader || onPartEdge || onBarLine;
        // With pmAll allowed, a part is chosen only in the open middle of its staff and only if
        // there are several parts.
        level = !allowed(pmAll) || (!anyTest && m_score.partCount() > 1) ? pmPart : pmAll;
    } else if (allowed(pmAll)) {
        level = pmAll;
    }

    TNotationSelectionRange range;
    // Level 0 keeps the default range. A direction the level does not limit spans the score, so a
    // bar covers all parts; an event in part 1, bar 4 at tick 48 gives 1 to 1, 4 to 4 and 48 to
    // 48.
    if (level != 0) {
        const bool onePart = level == pmPart || level == pmMeasure || level == pmEvent;
        const bool oneBar = level == pmBar || level == pmMeasure || level == pmEvent;
        range.firstPart = onePart ? hover.partIndex : 0;
        range.lastPart = onePart ? hover.partIndex : m_score.partCount() - 1;
        range.firstBar = oneBar ? hover.barIndex : 0;
        range.lastBar = oneBar ? hover.barIndex : m_score.barCount() - 1;
        const int tick = level == pmEvent ? hover.event->offset : 0;
        range.firstTick = tick;
        range.lastTick = level == pmEvent ? tick : -1;
    }
    const TNotationSelectionRange &old = m_score.selectionRange();
    // Most moves stay on the same target; comparing first avoids storing an equal range again.
    const bool changed = level != m_score.selectionLevel || range.firstPart != old.firstPart
        || range.lastPart != old.lastPart || range.firstBar != old.firstBar
        || range.lastBar != old.lastBar || range.firstTick != old.firstTick
        || range.lastTick != old.lastTick;
    if (!changed)
        return false;
    m_score.selectionLevel = level;
    m_score.setSelectionRange(range);
    return true;
}

void TNotationMouse::stickyClick()
{
    const TNotationScoreHover &hover = m_score.hover;
    // Here a missing part is no obstacle, unlike in hoveredPartEditable; only a part that is
    // present and locked stops the click.
    if (!m_score.isSelectionValid() || (hover.part && !hover.part->editable))
        return;
    const QList<TNotationPart *> partList = m_score.parts().parts();
    const int style = m_score.selectionStyle;
    const bool eventsOnly = m_score.stickyEventsOnly && m_score.mouseMode == Mode::SelectSticky
                            && (style == TNotationMeasure::MarkUnselected
                                || style == TNotationMeasure::MarkSelected);
    switch (m_score.selectionLevel) {
    case pmAll: {
        if (!hover.system)
            return;
        // One editable part without a highlight makes the click highlight them all; only when each
        // has one does it switch them off. With two of three highlighted, the first click adds the
        // third and the next clears all three. Locked parts neither count nor change.
        bool someEmpty = false;
        for (const TNotationPart *p : partList)
            someEmpty = someEmpty || (p->editable && !partSelected(*p));
        for (TNotationPart *p : partList) {
            if (p->editable)
                p->setHighlightMode(someEmpty, style);
        }
        break;
    }
    case pmPart:
        if (!hover.part)
            return;
        // A part with a single highlighted measure already counts as selected, so the click
        // switches it off rather than completing it.
        hover.part->setHighlightMode(!partSelected(*hover.part), style);
        break;
    case pmBar:
        if (!hover.bar)
            return;
        // One selected measure among the listed parts is enough to turn the click into a
        // deselection.
        hover.bar->selectMeasures(!hover.bar->anyMeasureSelected(partList), partList,
                                  style, !eventsOnly);
        break;
    case pmMeasure:
        // When only events may be marked, a measure without any is skipped.
        if (!hover.measure || (eventsOnly && !hover.measure->hasEvents(-1)))
            return;
        hover.measure->setHighlightMode(!hover.measure->hasHighlight(), style);
        break;
    case pmEvent: {
        if (!hover.event || !hover.measure)
            return;
        const int tick = hover.event->offset;
        bool selected = false;
        hover.measure->divisionSelected(tick, selected);
        // The tick counts as marked by itself or through the highlight of its whole measure;
        // either way the click switches it off. The range from tick to tick covers this one event
        // time.
        hover.measure->selectRange(tick, tick, !(selected || hover.measure->highlighted),
                                   style);
        break;
    }
    default:
        return;
    }
    m_score.updateView();
}

// Null away from an event column, even with create set; without create also where no such chord
// exists yet.
TNotationBarChord *TNotationMouse::hoveredBarChord(bool jazz, bool create)
{
    const TNotationScoreHover &hover = m_score.hover;
    if (!hover.bar || !hover.column || !hover.column->isEventColumn())
        return nullptr;
    const int offset = hover.column->offset;
    TNotationBarChord *chord = hover.bar->findChord(offset, jazz, 0);
    // An existing chord is reused, so repeated edits at one column do not pile up entries. Offset
    // and kind are set before the score gets the new chord, so that both calls see it complete.
    if (!chord && create) {
        chord = new TNotationBarChord;
        chord->offset = offset;
        chord->isJazz = jazz;
        m_score.barChordCreated(chord);
        m_score.addBarChord(m_score.hover.barIndex, chord);
    }
    return chord;
}

// The chord is returned even when its widget is disabled and nothing was selected, so a non-null
// result alone does not prove a selection.
TNotationBarChord *TNotationMouse::selectHoveredChord(bool jazz)
{
    TNotationBarChord *chord = hoveredBarChord(jazz, false);
    if (chord && chord->widgetEnabled()) {
        m_score.selectBarChord(m_score.hover.barIndex, chord->offset, jazz);
        m_score.updateView();
        hidePrompt(m_score.prompt());
    }
    return chord;
}

// Creates the chord if the column has none, and selects it whether or not its widget is enabled.
TNotationBarChord *TNotationMouse::editHoveredChord(bool jazz)
{
    TNotationBarChord *chord = hoveredBarChord(jazz, true);
    if (!chord)
        return nullptr;
    m_score.selectBarChord(m_score.hover.barIndex, chord->offset, jazz);
    m_score.relayout();
    // Hidden last, so the prompt does not stay over the chord now being edited.
    hidePrompt(m_score.prompt());
    return chord;
}
