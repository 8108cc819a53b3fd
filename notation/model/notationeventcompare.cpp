/*
 * Checks an event against an expected one and adds the outcome to a compare object passed in by
 * the caller. compareWith judges the rhythm first, then the notes, either as editable notes in no
 * fixed order or position by position. compareHighlights looks at the highlight flags alone. Both
 * can highlight this event or its notes; the expected event stays unchanged.
 */
#include "core/tapcolours.h"
#include "notation/model/notationcompare.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationhighlightcompare.h"

namespace {

constexpr int tapEarly = 3;
constexpr int tapExtra = 6;

} // namespace

bool TNotationEvent::isTiedForward() const
{
    for (int i = 0; i < notes.count(); ++i) {
        const int state = notes.noteAt(i)->tieState;
        if (state == TNotationNote::TiedInSystem || state == TNotationNote::TiedAcrossBreak)
            return true;
    }
    return false;
}

bool TNotationEvent::compareWith(const TNotationEvent &expected, TNotationCompare &compare)
{
    const bool rhythmMatches = duration == expected.duration && dotCount == expected.dotCount
                            && isEmptyOrRest() == expected.isEmptyOrRest()
                            && sameTuplet(expected) && isTiedForward() == expected.isTiedForward()
                            && hasIncomingTies == expected.hasIncomingTies;
    bool result = rhythmMatches;
    if (!rhythmMatches && !compare.noCount)
        ++compare.rhythmErrors;

    bool notesDiffer = false;
    if (compare.matchEditableNotes) {
        int found = 0;
        int answered = 0;
        int fixed = 0;
        for (int i = 0; i < notes.count(); ++i) {
            TNotationNote *item = notes.noteAt(i);
            if (!item->editable) {
                ++fixed;
                continue;
            }
            ++answered;
            if (expected.notes.contains(*item, compare)) {
                ++found;
                continue;
            }
            result = false;
            if (compare.markWrong)
                item->setHighlighted(true, true, compare.wrongColour, nullptr);
        }
        // Fixed notes come off the expected count, since only editable ones are looked up. With 4
        // expected, 2 fixed and 3 editable of which 2 are found, expectedCount is 2 and wrongNotes
        // grows by max(2, 3) - 2 = 1.
        const int expectedCount = expected.notes.count() - fixed;
        if (rhythmMatches)
            result = result && found == expectedCount;
        if (compare.countNotes) {
            compare.noteTotal += qMax(expectedCount, answered);
            if (!result)
                compare.wrongNotes += qMax(expectedCount, answered) - found;
        } else if (!result && rhythmMatches) {
            // One error for the whole event, and only when the rhythm agrees, so that a rhythm
            // mistake is not counted here as well.
            ++compare.wrongNotes;
        }
    } else if (rhythmMatches && !compare.rhythmOnly && !isEmptyOrRest()) {
        // Comparing the counts first keeps index i valid in the expected list too.
        notesDiffer = notes.count() != expected.notes.count();
        for (int i = 0; i < notes.count() && !notesDiffer; ++i)
            notesDiffer = !notes.noteAt(i)->matches(*expected.notes.noteAt(i), compare);
        if (notesDiffer) {
            result = false;
            if (!compare.noCount)
                ++compare.wrongNotes;
        }
    }
    // With editable notes the wrong ones were highlighted singly above, so there the whole event
    // is marked only for a rhythm mismatch.
    if (!result && compare.markWrong && (!rhythmMatches || notesDiffer))
        setHighlighted(true, true, compare.wrongColour, nullptr);
    return result;
}

bool TNotationEvent::compareHighlights(const TNotationEvent &expected,
                                       TNotationHighlightCompare &compare, bool countEvents)
{
    if (compare.compareNotes) {
        if (notes.count() != expected.notes.count())
            return compare.setStructureMismatch();
        bool same = true;
        // The loop goes on after a difference because the totals need every note.
        for (int i = 0; i < notes.count(); ++i) {
            const bool mine = notes.noteAt(i)->highlighted;
            const bool theirs = expected.notes.noteAt(i)->highlighted;
            compare.expected += theirs ? 1 : 0;
            compare.missed += theirs && !mine ? 1 : 0;
            compare.extra += mine && !theirs ? 1 : 0;
            same = same && mine == theirs;
        }
        return same;
    }
    const bool mine = highlighted;
    const bool theirs = expected.highlighted;
    // countEvents governs the totals alone; the result and the marking below do not depend on it.
    if (countEvents) {
        compare.expected += theirs ? 1 : 0;
        compare.missed += theirs && !mine ? 1 : 0;
        compare.extra += mine && !theirs ? 1 : 0;
    }
    if (mine == theirs)
        return true;
    if (compare.markDifferences)
        setHighlighted(true, true, tapResultColour(theirs ? tapEarly : tapExtra), nullptr);
    return false;
}
