/*
 * Finds what lies under a point in a measure, and keeps, paints and reports the measure's
 * selection. The selection is two fields read together: highlighted stands for the whole measure,
 * selectedDivisions for single divisions by index. setHighlightMode and selectRange change them
 * and then call applyHighlight, which paints from them, while collectSelectionRanges turns them
 * into time ranges. Callers give times, which are mapped to division indices first, so a stored
 * selection fits only the divisions it was made for.
 */
#include "core/skincolours.h"
#include "notation/geometry/notationnames.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationanswerranges.h"
#include "notation/model/notationeditrequest.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationhover.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationscore.h"

#include <algorithm>

namespace {

const QColor wholeMeasureColour(0xD0, 0xFF, 0xD0);

// The skin is asked once, on the first call, and the colour is kept from then on.
const QColor &selectionTeal()
{
    static const QColor colour = skinColour(QStringLiteral("teal"));
    return colour;
}

} // namespace

// Fills hover step by step: the note at that height, the child, then the event or the accidental.
// What was set before a miss stays, so a measure without children still reports a note name and
// octave.
void TNotationMeasure::hitTest(int x, int y, TNotationHover &hover)
{
    TNoteName name = TNoteNameClass::nnNone;
    int octave = 0;
    noteAtHeight(-(y - position.y), clefType, name, octave);
    hover.noteName = name;
    hover.octave = qBound(TNotationAccidentalState::firstOctave, octave,
                          TNotationAccidentalState::lastOctave);
    const int localX = x - position.x;
    const int localY = y - position.y;
    if (count() == 0)
        return;
    int index = 0;
    // Takes the last child whose left edge, less the slack, is not right of x; left of them all,
    // child 0 stays. With edges at 0, 40 and 90 and a slack of, say, 5, x = 86 gives child 2.
    for (int i = 0; i < count(); ++i) {
        const TNotationSymbol *child = at(i);
        if (child->position.x + child->bounds.left - TNotationDivision::hitSlack <= localX)
            index = i;
    }
    hover.childIndex = index;
    hover.child = at(index);
    const int divisionIndex = eventDivisions.indexOf(at(index));
    if (divisionIndex >= 0) {
        // The division fills a copy, so hover gets the event only once a voice is found to hold
        // it.
        TNotationHover found = hover;
        if (!eventDivisions.division(divisionIndex)->hitEvent(localX, localY, found))
            return;
        for (int v = 0; v < voiceCount(); ++v) {
            const int e = voiceAt(v)->indexOf(found.event);
            if (e >= 0) {
                hover.event = found.event;
                hover.voiceIndex = v;
                hover.eventIndex = e;
                hover.noteIndex = 0;
                return;
            }
        }
    } else if (at(index) == &keySig) {
        keySig.hitAccidental(localX, localY, hover);
    }
}

int TNotationMeasure::divisionIndexOf(int time) const
{
    return eventDivisions.indexOfDivision(time);
}

// Returns the index whether or not the division is selected, negative if there is none at that
// time. A highlighted whole measure does not count as selected here.
int TNotationMeasure::divisionSelected(int time, bool &selected) const
{
    const int index = divisionIndexOf(time);
    selected = index >= 0 && selectedDivisions.contains(index);
    return index;
}

void TNotationMeasure::setHighlightMode(bool whole, int mode)
{
    highlightMode = mode;
    selectedDivisions.clear();
    highlighted = whole;
    applyHighlight(mode);
}

void TNotationMeasure::applyHighlight(int mode)
{
    if (mode == ColourWhole) {
        const bool whole = highlighted;
        setHighlighted(whole, false, wholeMeasureColour, nullptr);
    } else {
        // The call clears the measure's own highlight, but the loop below and hasHighlight still
        // need the flag, so it is put back.
        const bool whole = highlighted;
        setHighlighted(false, false, QColor(), nullptr);
        highlighted = whole;
    }
    for (int i = 0; i < eventDivisions.count(); ++i) {
        TNotationEventDivision *division = eventDivisions.division(i);
        const bool selected = highlighted || selectedDivisions.contains(i);
        // With four divisions, 1 selected and GreyUnselected, divisions 0, 2 and 3 turn light
        // grey; with MarkSelected only the events of 1 are marked.
        if (selected || mode != GreyUnselected) {
            division->setOverrideColour(QColor());
            const bool mark = (selected && mode == MarkSelected) || (!selected && mode == MarkUnselected);
            for (int e = 0; e < division->count(); ++e)
                division->event(e)->setHighlighted(mark, true, selectionTeal(), nullptr);
        } else {
            division->setOverrideColour(Qt::lightGray);
            for (int e = 0; e < division->count(); ++e)
                division->event(e)->setHighlighted(false, true, QColor(), nullptr);
        }
    }
    const bool grey = mode == GreyUnselected && !hasHighlight();
    const QColor symbolColour = grey ? QColor(Qt::lightGray) : QColor(Qt::black);
    for (TNotationSymbol *symbol : std::initializer_list<TNotationSymbol *>{
             &leftRepeat, &rightRepeat, &clef, &keySig, &timeSig})
        symbol->setCurrentColour(symbolColour);
}

// Both ends are included. False means that a time matched no division or that the ends were
// reversed; the selection is then unchanged, but highlightMode is already set.
bool TNotationMeasure::selectRange(int from, int to, bool select, int mode)
{
    highlightMode = mode;
    const int first = divisionIndexOf(from);
    const int last = from == to ? first : divisionIndexOf(to);
    if (first < 0 || last < 0 || last < first)
        return false;
    if (!highlighted || select) {
        for (int i = first; i <= last; ++i) {
            const int at = selectedDivisions.indexOf(i);
            if (select && at < 0)
                selectedDivisions.append(i);
            else if (!select && at >= 0)
                selectedDivisions.remove(at);
        }
        std::sort(selectedDivisions.begin(), selectedDivisions.end());
    } else {
        // A whole measure keeps no list to remove from, so the list is built from what stays: five
        // divisions less 1 to 2 leave 0, 3 and 4.
        selectedDivisions.clear();
        for (int i = 0; i < eventDivisions.count(); ++i) {
            if (i < first || i > last)
                selectedDivisions.append(i);
        }
    }
    if (mode == MarkUnselected && selectedDivisions.size() == eventDivisions.count()) {
        selectedDivisions.clear();
        highlighted = true;
        applyHighlight(mode);
        return true;
    }
    highlighted = false;
    applyHighlight(mode);
    return true;
}

// A to of -1 runs to the last division. largestCount is only ever raised, so it can be carried
// over several calls. Returns the index after the last division, or -1 with ok false.
int TNotationMeasure::makeRangeEditable(int from, int to, int &largestCount, bool lockNotes,
                                        bool &ok)
{
    const int first = divisionIndexOf(from);
    const int last = to == -1 ? eventDivisions.count() - 1 : divisionIndexOf(to);
    ok = first >= 0 && last >= 0 && last >= first;
    if (!ok)
        return -1;
    for (int i = first; i <= last; ++i) {
        TNotationEventDivision *division = eventDivisions.division(i);
        largestCount = qMax(largestCount, division->count());
        for (int e = 0; e < division->count(); ++e) {
            TNotationEvent *item = division->event(e);
            item->editable = true;
            if (lockNotes)
                item->setNotesEditable(false);
        }
    }
    return last + 1;
}

void TNotationMeasure::collectSelectionRanges(int part, int bar, TNotationAnswerRanges &ranges,
                                              int mode) const
{
    const int count = eventDivisions.count();
    auto isSelected = [this](int i) { return highlighted || selectedDivisions.contains(i); };
    // The ranges here are the unselected runs that follow a selected division; a run at the start
    // of the bar is skipped. With six divisions and 1 and 4 selected, they are 2 to 3 and 5 to 5.
    if (mode == MarkUnselected) {
        int lastSelected = -1;
        for (int i = 0; i < count; ++i) {
            if (isSelected(i)) {
                lastSelected = i;
                continue;
            }
            if (lastSelected < 0)
                continue;
            int end = i;
            while (end + 1 < count && !isSelected(end + 1))
                ++end;
            ranges.append(part, bar, eventDivisions.division(i)->offset,
                          eventDivisions.division(end)->offset);
            if (eventDivisions.division(lastSelected)->hasTies
                || eventDivisions.division(end)->hasTies)
                ranges.tie = true;
            i = end;
        }
    } else if (mode == ColourWhole || mode == MarkSelected) {
        // Neighbouring selected divisions join into one range, given by the offsets of the first
        // and the last: 0, 1 and 3 selected give 0 to 1 and 3 to 3.
        for (int i = 0; i < count; ++i) {
            if (!isSelected(i))
                continue;
            int end = i;
            while (end + 1 < count && isSelected(end + 1))
                ++end;
            ranges.append(part, bar, eventDivisions.division(i)->offset,
                          eventDivisions.division(end)->offset);
            i = end;
        }
    }
}
