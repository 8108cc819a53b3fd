/*
 * Fits a score to one question in a single pass of apply(), changing the score in place. The view
 * list is checked first, then the part flags are reset, decorations hidden and part sets applied,
 * and only then are the ranges worked through, since they read the editable flags just set. Range
 * handling records which parts had voices reduced. Removal comes after it, because the ranges, the
 * reduced list and the list of unviewed parts all use the original part numbers. Once voices or
 * parts have gone, the hover is cleared and a score that was laid out is laid out again.
 */
#include "notation/model/notationscoreselections.h"

#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"

#include <algorithm>
#include <functional>

namespace {

// Selection styles (TNotationMeasure::HighlightMode) with their own rules.
constexpr int styleReduce = TNotationMeasure::GreyUnselected;
constexpr int styleMarkUnselected = TNotationMeasure::MarkUnselected;
constexpr int styleMarkSelected = TNotationMeasure::MarkSelected;

} // namespace

bool TNotationScoreSelections::apply(const TNotationSelections &selections, bool keepFirst,
                                     bool firstIsJazz, bool editableOnly)
{
    // A list that fits no part would delete them all.
    if (!m_score.viewListProblem(selections).isEmpty())
        return false;
    m_reduced.clear();
    m_restructured = false;
    const bool sticky = m_score.mouseMode == TNotationMouseMode::SelectSticky;
    for (int i = 0; i < m_score.partCount(); ++i) {
        if (sticky) {
            m_score.setPartEditable(i, true);
        } else {
            m_score.part(i)->editable = false;
            m_score.part(i)->setEventsEditable(false);
        }
        m_score.part(i)->usedVoices = 0;
    }
    hideDecorations(selections);
    QVector<int> removed;
    // Runs before the ranges: the editable flags it sets decide which ranges applyRange skips
    // under editableOnly.
    bool ok = applyPartSets(selections, editableOnly, removed);
    m_score.setBarChordRows(selections.showJazzChords, selections.showFiguredChords, keepFirst,
                            firstIsJazz);

    // Without a view list the ranges are not looked at and no part is deleted.
    if (selections.hasViewParts) {
        const int style = selections.selectionStyle;
        bool inside = true;
        for (const TNotationSelections::Range &range : selections.ranges) {
            inside = applyRange(range, style, editableOnly);
            if (!inside)
                break;
        }
        if (!inside) {
            // Nothing is removed, but voices reduced before the range are gone.
            renewLayout();
            return false;
        }
        if (!sticky)
            removeUnselected(style, removed);
    }
    if (!renewLayout())
        m_score.updateView();
    return ok;
}

bool TNotationScoreSelections::renewLayout()
{
    if (!m_restructured)
        return false;
    // The hover goes even when no layout exists yet; the false returned then makes the end of
    // apply() refresh the view instead.
    m_score.clearHover();
    if (!m_score.laidOut)
        return false;
    m_score.relayout();
    return true;
}

void TNotationScoreSelections::hideDecorations(const TNotationSelections &selections)
{
    m_score.barLineTypesAuto = false;
    m_score.clefDraw = selections.showClefs;
    m_score.partNamesDraw = selections.showPartNames;
    m_score.systemLineDraw = selections.showSystemLine;
    m_score.timeSigDraw = selections.showTimeSignatures;
    const int hiddenBarLine = static_cast<int>(TNotationBarLineType::None);
    if (!selections.showBarLines) {
        // Stops short of the last bar, whose line goes by showSystemLine instead.
        for (int b = 0; b + 1 < m_score.barCount(); ++b)
            m_score.barAt(b)->barLineType = hiddenBarLine;
    }
    if (!selections.showSystemLine && m_score.barCount() > 0)
        m_score.lastBar()->barLineType = hiddenBarLine;
    if (!selections.showKeySignatures)
        m_score.moveKeyToJazzKey();
}

bool TNotationScoreSelections::applyPartSets(const TNotationSelections &selections,
                                             bool editableOnly, QVector<int> &removed)
{
    bool ok = true;
    if (selections.hasPlayParts)
        ok = m_score.setPlayableParts(selections.playParts);
    // The call stands to the left of "&& ok" so that it still runs after an earlier one failed.
    if (selections.hasViewParts)
        ok = m_score.setViewedParts(selections.viewParts, removed) && ok;
    if (selections.hasEditParts)
        ok = m_score.setEditableParts(selections.editParts, editableOnly) && ok;
    if (selections.hasPercussionParts)
        ok = m_score.setPercussionParts(selections.percussionParts) && ok;
    if (!selections.showStaffLines)
        m_score.hideStaffLines();
    return ok;
}

bool TNotationScoreSelections::applyRange(const TNotationSelections::Range &range, int style,
                                          bool editableOnly)
{
    TNotationPart *target =
        range.part >= 0 && range.part < m_score.partCount() ? m_score.part(range.part) : nullptr;
    // A usable index needs both a measure in the part and a bar in the score: 8 measures against 6
    // bars give a last index of 5, and a missing part gives -1.
    const int lastIndex = target ? qMin(target->measureCount(), m_score.barCount()) - 1 : -1;
    // In a whole-bar range toTick holds the last bar, not a tick: bar 2 with toTick 4 covers bars
    // 2 to 4.
    const int last = range.isWholeBars() ? range.toTick : range.bar;
    if (!target || range.bar < 0 || last < range.bar || last > lastIndex)
        return false;
    // Skipping a part that is not editable counts as success, but only after the bounds were
    // checked, so a bad range fails for such a part too.
    if (editableOnly && !target->editable)
        return true;
    switch (m_score.mouseMode) {
    case TNotationMouseMode::HighlightEventFG:
    case TNotationMouseMode::SelectSticky:
        if (range.isWholeBars()) {
            for (int m = range.bar; m <= last; ++m)
                target->measureAt(m)->setHighlightMode(style != styleMarkUnselected, style);
        } else {
            target->measureAt(range.bar)->selectRange(range.fromTick, range.toTick, true, style);
        }
        break;
    case TNotationMouseMode::HighlightEventBG:
        break;
    case TNotationMouseMode::DrillFiguredChords:
    case TNotationMouseMode::DrillJazzChords:
        if (range.isWholeBars()) {
            const bool jazz = m_score.mouseMode == TNotationMouseMode::DrillJazzChords;
            // Chord symbols belong to the bar, so they go whatever part the range names.
            for (int b = range.bar; b <= last; ++b)
                m_score.barAt(b)->clearChordSymbols(jazz);
        }
        break;
    default:
        makeRangeEditable(range, target, last, style);
        break;
    }
    return true;
}

void TNotationScoreSelections::makeRangeEditable(const TNotationSelections::Range &range,
                                                 TNotationPart *target, int last, int style)
{
    for (int m = range.bar; m <= last; ++m) {
        TNotationMeasure *measure = target->measureAt(m);
        // Starts from the part's count so far and is read before any voices are cleared: if the
        // count has reached 2, a later bar with 1 voice still starts from 2.
        int voices = qMax(target->usedVoices, qMax(1, measure->voiceCount()));
        bool marked = false;
        if (style != styleReduce) {
            measure->makeRangeEditable(range.isWholeBars() ? 0 : range.fromTick,
                                       range.isWholeBars() ? -1 : range.toTick, voices,
                                       style == styleMarkSelected, marked);
        } else if (range.isWholeBars()) {
            // The divisions point into the voices: they go first.
            measure->eventDivisions.clear();
            measure->clearVoices();
            m_restructured = true;
        } else {
            measure->makeRangeEditable(range.fromTick, range.toTick, voices, false, marked);
            // Each part is listed once, however many of its ranges were reduced, so
            // removeUnselected normalises it once.
            if (!m_reduced.contains(range.part))
                m_reduced.append(range.part);
        }
        target->usedVoices = voices;
    }
}

void TNotationScoreSelections::removeUnselected(int style, QVector<int> &removed)
{
    if (style == styleReduce) {
        // The numbers in m_reduced are those before any deletion, so this has to finish before the
        // parts go.
        for (int p : qAsConst(m_reduced)) {
            TNotationPart *target = m_score.part(p);
            for (int m = 0; m < target->measureCount(); ++m)
                target->measureAt(m)->normaliseVoices(true, false);
            m_score.preparePart(target);
        }
    }
    m_restructured = m_restructured || !m_reduced.isEmpty() || !removed.isEmpty();
    // Highest first, as each deletion renumbers the parts after it: for 1 and 3, deleting 1 first
    // would leave the old part 3 at 2.
    std::sort(removed.begin(), removed.end(), std::greater<int>());
    for (int p : qAsConst(removed))
        m_score.deletePart(p);
}
