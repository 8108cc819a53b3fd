// The score's part sets, the selections a library question applies to it
// and the highlight list.

#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationselections.h"
#include "notation/model/notationstaff.h"
#include "notation/model/notationsystem.h"

#include <algorithm>
#include <functional>

namespace {

// Selection styles (TNotationMeasure::HighlightMode) with their own rules.
constexpr int styleReduce = TNotationMeasure::GreyUnselected;
constexpr int styleMarkUnselected = TNotationMeasure::MarkUnselected;
constexpr int styleMarkSelected = TNotationMeasure::MarkSelected;
const QColor notEditableColour(Qt::lightGray);

} // namespace

void TNotationScore::clearHighlights()
{
    const bool foreground = mouseMode == TNotationMouseMode::HighlightEventFG;
    for (int i = highlights.count() - 1; i >= 0; --i)
        highlights.at(i)->setHighlighted(false, foreground, highlightColour, &highlights);
    highlights.clear();
    updateView();
}

bool TNotationScore::setEditableParts(const QVector<int> &parts, bool)
{
    for (int i = 0; i < partCount(); ++i)
        part(i)->editable = parts.contains(i);
    return true;
}

bool TNotationScore::setPercussionParts(const QVector<int> &parts)
{
    for (int i = 0; i < partCount(); ++i) {
        if (parts.contains(i))
            part(i)->makePercussion();
    }
    return true;
}

bool TNotationScore::setPlayableParts(const QVector<int> &parts)
{
    for (int i = 0; i < partCount(); ++i)
        part(i)->playable = parts.contains(i);
    return true;
}

bool TNotationScore::setViewedParts(const QVector<int> &parts, QVector<int> &removed)
{
    for (int i = 0; i < partCount(); ++i) {
        if (!parts.contains(i) && !removed.contains(i))
            removed.append(i);
    }
    return true;
}

void TNotationScore::setPartEditable(int i, bool on)
{
    if (i < 0 || i >= partCount())
        return;
    TNotationPart *target = part(i);
    target->editable = on;
    target->setHighlightMode(on && selectionStyle == styleMarkUnselected,
                             on ? selectionStyle : styleReduce);
    target->setHighlighted(!on, true, notEditableColour, nullptr);
    if (target->partName.isEmpty() || systemCount() == 0 || system(0)->staffCount() <= i)
        return;
    // A braced pair shares one name: the partner's editability counts too.
    bool shown = on;
    if (target->hasBrace && i + 1 < partCount())
        shown = shown || part(i + 1)->editable;
    else if (i > 0 && part(i - 1)->hasBrace)
        shown = shown || part(i - 1)->editable;
    system(0)->staff(i)->nameColour = shown ? target->nameColour : notEditableColour;
}

QString TNotationScore::viewListProblem(const TNotationSelections &selections) const
{
    if (!selections.hasViewParts)
        return QString();
    if (selections.viewParts.isEmpty() && partCount() > 0)
        return tr("The view list names no part of the score.");
    for (int p : selections.viewParts) {
        if (p < 0 || p >= partCount())
            return tr("The view list names part %1, but the score's parts are 0 to %2.")
                .arg(p)
                .arg(partCount() - 1);
    }
    return QString();
}

bool TNotationScore::applySelections(const TNotationSelections &selections, bool keepFirst,
                                     bool firstIsJazz, bool editableOnly)
{
    // A list that fits no part would delete them all.
    if (!viewListProblem(selections).isEmpty())
        return false;
    const bool sticky = mouseMode == TNotationMouseMode::SelectSticky;
    for (int i = 0; i < partCount(); ++i) {
        if (sticky) {
            setPartEditable(i, true);
        } else {
            part(i)->editable = false;
            part(i)->setEventsEditable(false);
        }
        part(i)->usedVoices = 0;
    }

    barLineTypesAuto = false;
    clefDraw = selections.showClefs;
    partNamesDraw = selections.showPartNames;
    systemLineDraw = selections.showSystemLine;
    timeSigDraw = selections.showTimeSignatures;
    const int hiddenBarLine = static_cast<int>(TNotationBarLineType::None);
    if (!selections.showBarLines) {
        for (int b = 0; b + 1 < barCount(); ++b)
            barAt(b)->barLineType = hiddenBarLine;
    }
    if (!selections.showSystemLine && barCount() > 0)
        lastBar()->barLineType = hiddenBarLine;
    if (!selections.showKeySignatures)
        moveKeyToJazzKey();

    bool ok = true;
    QVector<int> removed;
    // Set when voices or parts go: the layout and the hover point into them.
    bool restructured = false;
    if (selections.hasPlayParts)
        ok = setPlayableParts(selections.playParts);
    if (selections.hasViewParts)
        ok = setViewedParts(selections.viewParts, removed) && ok;
    if (selections.hasEditParts)
        ok = setEditableParts(selections.editParts, editableOnly) && ok;
    if (selections.hasPercussionParts)
        ok = setPercussionParts(selections.percussionParts) && ok;
    if (!selections.showStaffLines)
        hideStaffLines();
    setBarChordRows(selections.showJazzChords, selections.showFiguredChords, keepFirst,
                    firstIsJazz);

    if (selections.hasViewParts) {
        const int style = selections.selectionStyle;
        QVector<int> reduced;
        for (const TNotationSelections::Range &range : selections.ranges) {
            TNotationPart *target =
                range.part >= 0 && range.part < partCount() ? part(range.part) : nullptr;
            const int lastIndex = target ? qMin(target->measureCount(), barCount()) - 1 : -1;
            const int last = range.isWholeBars() ? range.toTick : range.bar;
            if (!target || range.bar < 0 || last < range.bar || last > lastIndex)
                return false;
            if (editableOnly && !target->editable)
                continue;
            switch (mouseMode) {
            case TNotationMouseMode::HighlightEventFG:
            case TNotationMouseMode::SelectSticky:
                if (range.isWholeBars()) {
                    for (int m = range.bar; m <= last; ++m)
                        target->measureAt(m)->setHighlightMode(style != styleMarkUnselected,
                                                               style);
                } else {
                    target->measureAt(range.bar)->selectRange(range.fromTick, range.toTick, true,
                                                              style);
                }
                break;
            case TNotationMouseMode::HighlightEventBG:
                break;
            case TNotationMouseMode::DrillFiguredChords:
            case TNotationMouseMode::DrillJazzChords:
                if (range.isWholeBars()) {
                    const bool jazz = mouseMode == TNotationMouseMode::DrillJazzChords;
                    for (int b = range.bar; b <= last; ++b)
                        barAt(b)->clearChordSymbols(jazz);
                }
                break;
            default:
                for (int m = range.bar; m <= last; ++m) {
                    TNotationMeasure *measure = target->measureAt(m);
                    int voices = qMax(target->usedVoices, qMax(1, measure->voiceCount()));
                    if (style != styleReduce) {
                        bool marked = false;
                        measure->makeRangeEditable(range.isWholeBars() ? 0 : range.fromTick,
                                                   range.isWholeBars() ? -1 : range.toTick,
                                                   voices, style == styleMarkSelected, marked);
                    } else if (range.isWholeBars()) {
                        // The divisions point into the voices: they go first.
                        measure->eventDivisions.clear();
                        measure->clearVoices();
                        restructured = true;
                    } else {
                        bool marked = false;
                        measure->makeRangeEditable(range.fromTick, range.toTick, voices, false,
                                                   marked);
                        if (!reduced.contains(range.part))
                            reduced.append(range.part);
                    }
                    target->usedVoices = voices;
                }
                break;
            }
        }
        if (!sticky) {
            if (style == styleReduce) {
                for (int p : qAsConst(reduced)) {
                    TNotationPart *target = part(p);
                    for (int m = 0; m < target->measureCount(); ++m)
                        target->measureAt(m)->normaliseVoices(true, false);
                    preparePart(target);
                }
            }
            restructured = restructured || !reduced.isEmpty() || !removed.isEmpty();
            std::sort(removed.begin(), removed.end(), std::greater<int>());
            for (int p : qAsConst(removed))
                deletePart(p);
        }
    }
    if (restructured) {
        clearHover();
        if (laidOut) {
            relayout();
            return ok;
        }
    }
    updateView();
    return ok;
}
