// The score's part sets, the check of a question's view list against them
// and the highlight list.

#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationselections.h"
#include "notation/model/notationstaff.h"
#include "notation/model/notationsystem.h"

namespace {

const QColor notEditableColour(Qt::lightGray);

} // namespace

void TNotationScore::clearHighlights()
{
    const bool foreground = mouseMode == TNotationMouseMode::HighlightEventFG;
    // Each call receives the list itself, so the walk runs from the end: an entry taken out at i
    // does not move those still to be visited.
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
    // Parts that are not listed stay as they are; nothing here turns a percussion part back.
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
    // Nothing is deleted here: the unviewed indexes are only gathered, once each, and the caller
    // deletes them when it no longer needs the old numbering. With four parts and a view list of 0
    // and 2, removed gains 1 and 3.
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
    // The marking mode is on only for an editable part under MarkUnselected; a part that is
    // switched off gets GreyUnselected whatever the score's style.
    target->setHighlightMode(on && selectionStyle == TNotationMeasure::MarkUnselected,
                             on ? selectionStyle : int(TNotationMeasure::GreyUnselected));
    target->setHighlighted(!on, true, notEditableColour, nullptr);
    // The name's colour is kept by a staff of the first system, so without a system or a staff at
    // this index there is nothing to recolour.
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
    // A score with no parts accepts an empty list, while any index fails there.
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
