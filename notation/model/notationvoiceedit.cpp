/*
 * Puts one rhythmic value into a voice and repairs the time around it, so that events follow one
 * another without overlap. placeValue first settles whether the value is plain, starts a tuplet or
 * continues one, then makes every check, and only then changes events. Whatever the new value cuts
 * short is filled by fillRests, which calls insertRest piece by piece. The request carries state
 * both ways: its index is the insertion point that the rest helpers advance, and its tuplet fields
 * may be overwritten. copyFixedEvents feeds events of one voice through placeValue on another.
 */
#include "core/messageroutines.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationeditrequest.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationvoice.h"
#include "theory/musicconstants.h"

namespace {

// The shortest rest insertRest writes, and the value from which placeValue refuses dots.
constexpr int shortestCode = 32;

int valueTicks(int code, int dots)
{
    return durationLength(code, dots, Music::NotationTicksPerWhole).length;
}

// A code of 0 or less is no value and never counts as short enough.
bool editNotLonger(int code, int than) { return code > 0 && durationNotLonger(code, than); }

// Needing both ratio numbers to be nonzero also protects the division by tupletLeft in placeValue.
bool isRequestTuplet(const TNotationEditRequest &r)
{
    return r.tupletBase != -1 && r.tupletLeft != 0 && r.tupletRight != 0;
}

void adoptTuplet(TNotationEditRequest &r, const TNotationEvent *from)
{
    r.tupletBase = from->tupletBase;
    r.tupletLeft = from->tupletLeft;
    r.tupletRight = from->tupletRight;
}

// Notes copied from a source make the event fixed; a note built from the request leaves the
// event's editable flag as it was.
void writeNotes(TNotationEvent *target, const TNotationEditRequest &r)
{
    target->rest = r.rest;
    target->notes.clear();
    if (r.rest)
        return;
    if (r.source) {
        target->copyNotesFrom(*r.source);
        target->editable = false;
        return;
    }
    target->notes.addNote(r.noteName, r.octave, r.tie);
}

} // namespace

void TNotationVoice::warnNoFit(const TNotationEditRequest &r, const QString &reason)
{
    // Loads that re-fit measures run without a parent, perhaps off the GUI
    // thread: their refusals stay quiet.
    if (!r.parent)
        return;
    IMessageRoutines::showWarning(
        r.parent, tr("Notation editor"),
        tr("The selected rhythmic value will not fit in the bar at this position.")
            + QLatin1Char('\n') + reason);
}

// Each refusal comes before the first change to an event's value or notes, so false leaves the
// music as it was, though the request's tuplet fields and offset may already differ. When the
// event already has the requested value, r.index is not moved; otherwise it ends behind the placed
// value and its rests.
bool TNotationVoice::placeValue(TNotationEditRequest &r)
{
    if (r.dots > 0 && editNotLonger(r.duration, shortestCode))
        return false;
    computeOffsets();
    // An index at or past the end means appending: current stays null and the value starts at
    // endTick().
    int n = qBound(0, r.index, count());
    bool tupletValue = isRequestTuplet(r);
    bool continuing = false;
    int used = 0;
    int span = 0;
    int start = endTick();
    int oldLength = 0;
    TNotationEvent *current = n < count() ? event(n) : nullptr;
    bool replacesTupletStart = false;
    int oldTupletSpan = 0;
    if (current) {
        start = current->offset;
        oldLength = current->ticks(true);
        if (current->hasTuplet()) {
            span = current->tupletGroupTicks();
            if (current->tupletPosition == TDuration::Start) {
                const bool sameRatio = current->tupletLeft == r.tupletLeft
                                    && current->tupletRight == r.tupletRight;
                if (!tupletValue) {
                    // On a tuplet's first member, a plain value no longer than the base joins the
                    // tuplet, while a longer one replaces the whole group. In an eighth triplet, a
                    // plain eighth joins and a plain quarter replaces.
                    if (editNotLonger(r.duration, current->tupletBase)) {
                        if (!r.has(TNotationEditRequest::MixedTuplets)
                            && !(r.duration == current->tupletBase && r.dots == 0))
                            return false;
                        adoptTuplet(r, current);
                        continuing = true;
                    }
                } else if (sameRatio
                           && ((r.duration == current->duration && r.dots == current->dotCount
                                && r.duration == current->tupletBase)
                               || r.has(TNotationEditRequest::MixedTuplets))) {
                    r.tupletBase = current->tupletBase;
                    continuing = true;
                }
                if (!continuing) {
                    replacesTupletStart = true;
                    // The old group's sounding length, kept so that all its members go. A plain
                    // quarter over five eighths in 4 has an old span of a half, so the quarter is
                    // followed by a quarter of rests.
                    oldTupletSpan = valueTicks(current->tupletBase, 0) * current->tupletRight;
                }
            } else {
                if (!tupletValue)
                    adoptTuplet(r, current);
                else if (current->tupletLeft != r.tupletLeft
                         || current->tupletRight != r.tupletRight)
                    return false;
                r.tupletBase = current->tupletBase;
                if (r.duration != r.tupletBase && !r.has(TNotationEditRequest::MixedTuplets))
                    return false;
                continuing = true;
                // Adds up the written lengths of the members before this one. An End or Only
                // belongs to an earlier group and stops the walk. On the third eighth of a
                // triplet, used becomes two eighths.
                for (int k = n - 1; k >= 0; --k) {
                    const TNotationEvent *before = event(k);
                    const int position = before->tupletPosition;
                    if (!before->hasTuplet() || position == TDuration::End
                        || position == TDuration::Only)
                        break;
                    used += before->ticks(false);
                    if (position == TDuration::Start)
                        break;
                }
            }
            // Asked again, because the request may have taken over the current event's tuplet
            // above.
            tupletValue = isRequestTuplet(r);
        }
    }

    const int written = valueTicks(r.duration, r.dots);
    // tupletLeft values sound in the time of tupletRight: 12 written ticks in 3:2 sound for 8.
    const int sounding = tupletValue ? written * r.tupletRight / r.tupletLeft : written;
    const bool newTuplet = tupletValue && !continuing;
    const int tupletSpan = newTuplet ? valueTicks(r.tupletBase, 0) * r.tupletRight : 0;

    // Only a copied event may begin inside a plain rest; in every other case the offset is forced
    // to the start of the current event.
    bool splitRest = false;
    if (r.offset > start && r.source && current && current->isEmptyOrRest()
        && !current->hasTuplet() && !tupletValue && r.offset < start + oldLength)
        splitRest = true;
    else
        r.offset = start;

    if (r.has(TNotationEditRequest::CheckBarLength) && r.offset + sounding > r.barLength) {
        warnNoFit(r, tr("The bar may have been shortened due to anacrusis."));
        return false;
    }
    if (current) {
        // The current event itself is not tested, only the later ones that begin before the new
        // value ends.
        for (int k = n + 1; k < count() && event(k)->offset < r.offset + sounding; ++k) {
            if (event(k)->editable)
                continue;
            warnNoFit(r, tr("The bar has fixed notes that cannot be overwritten."));
            return false;
        }
    }
    if (tupletValue && r.dots > 0 && !r.has(TNotationEditRequest::DottedTuplets))
        return false;
    // A member may not outgrow its group: after two eighths of a triplet, a quarter would need
    // four of the three eighths.
    if (continuing && used + written > span)
        return false;
    // A new tuplet needs room for its whole span, not just its first member.
    if (newTuplet && r.has(TNotationEditRequest::CheckBarLength)
        && start + tupletSpan > r.barLength)
        return false;

    // With equal length and tuplet only the notes change, so no neighbour has to move.
    const bool sameValue = current && current->duration == r.duration
                        && current->dotCount == r.dots
                        && (tupletValue ? current->sameTuplet(r.tupletBase, r.tupletLeft,
                                                              r.tupletRight)
                                        : !current->hasTuplet());
    if (sameValue) {
        if (r.chordEdit && !current->rest && !r.rest) {
            if (r.has(TNotationEditRequest::SingleNote) && current->noteCount() > 0
                && current->notes.indexOf(r.noteName, r.octave) < 0) {
                // Runs backwards because removeAt shifts the later indexes. Fixed notes stay in
                // the chord.
                for (int k = current->noteCount() - 1; k >= 0; --k) {
                    if (current->note(k)->editable)
                        current->notes.removeAt(k);
                }
            }
            const bool byLetter = r.has(TNotationEditRequest::ChordBaseNotes);
            const int found = byLetter ? current->notes.indexOfLetter(r.noteName, r.octave)
                                       : current->notes.indexOf(r.noteName, r.octave);
            if (found < 0) {
                current->notes.addNote(r.noteName, r.octave, r.tie);
                return true;
            }
            if (byLetter && current->note(found)->noteName != r.noteName) {
                current->note(found)->noteName = r.noteName;
                return true;
            }
            // The last note of a chord is not removed here; it falls through to the delete test or
            // is written again.
            if (current->noteCount() >= 2) {
                current->notes.removeAt(found);
                return true;
            }
        }
        // Entering what is already there deletes the event, judged by its first note alone, and
        // later events move up.
        if (r.has(TNotationEditRequest::AllowDelete)) {
            const bool noteHit = !r.rest && !current->isEmptyOrRest()
                              && current->firstNoteName() == r.noteName
                              && current->firstNoteOctave() == r.octave;
            const bool restHit = r.rest && current->isEmptyOrRest();
            if (noteHit || restHit) {
                removeAt(n);
                computeOffsets();
                return true;
            }
        }
        writeNotes(current, r);
        return true;
    }

    TNotationEvent *target = current;
    const bool appending = !current;
    if (!target) {
        target = new TNotationEvent;
        target->offset = start;
        target->voiceStemDirection = r.stemDirection;
        addEvent(target);
        n = count() - 1;
    }
    if (splitRest) {
        // The rests go in before target, which moves its index. For a half rest at 0 and a copy at
        // the second quarter, a quarter of rests is inserted and target keeps the remaining
        // quarter.
        r.index = n;
        int position = start;
        fillRests(r, r.offset, position, false, 0);
        n = r.index;
        oldLength -= r.offset - start;
        start = r.offset;
    }

    // From here on, endNew, overwrittenEnd and newEnd count written ticks from the group's start
    // when continuing a tuplet, and sounding ticks from the start of the bar otherwise. The two
    // must not be mixed.
    int endNew = continuing ? used + written : start + (newTuplet ? tupletSpan : sounding);
    if (replacesTupletStart)
        endNew = qMax(endNew, start + oldTupletSpan);
    int overwrittenEnd = continuing ? used + (current ? current->ticks(false) : 0)
                                    : start + oldLength;

    // Read now, because target may be current and its tuplet position is overwritten below.
    const bool wasStart = current && current->tupletPosition == TDuration::Start;
    target->duration = r.duration;
    target->dotCount = r.dots;
    writeNotes(target, r);
    if (tupletValue) {
        target->tupletBase = r.tupletBase;
        target->tupletLeft = r.tupletLeft;
        target->tupletRight = r.tupletRight;
        if (newTuplet || (continuing && wasStart && used == 0))
            target->tupletPosition = TDuration::Start;
        else
            target->tupletPosition =
                used + written < span ? TDuration::Middle : TDuration::End;
    } else {
        target->clearTuplet();
    }

    r.index = n + 1;
    bool startMet = false;
    int metTupletEnd = 0;
    while (r.index < count() && overwrittenEnd < endNew) {
        TNotationEvent *next = event(r.index);
        // A tuplet in the way cannot be cut, so meeting its start pushes endNew to the end of its
        // span and the remaining members are removed too.
        if (!continuing && next->hasTuplet()) {
            const int position = next->tupletPosition;
            if (position == TDuration::Start) {
                metTupletEnd = overwrittenEnd + valueTicks(next->tupletBase, 0) * next->tupletRight;
                endNew = qMax(endNew, metTupletEnd);
                overwrittenEnd += next->ticks(true);
                startMet = true;
            } else if (position == TDuration::End && startMet) {
                // Uses the exact span, since summing members cut to whole ticks could fall short:
                // three of 5 make 15 in a span of 16.
                overwrittenEnd = metTupletEnd;
            } else {
                overwrittenEnd += next->ticks(true);
            }
            removeAt(r.index);
            continue;
        }
        overwrittenEnd += continuing ? next->ticks(false) : next->ticks(true);
        int code = 0;
        int dots = 0;
        // The next event keeps its notes and only loses its front, provided the remainder is a
        // single value. A half written over a quarter and a half leaves the second one as a
        // quarter.
        if (r.has(TNotationEditRequest::SplitSubsequent) && overwrittenEnd > endNew
            && durationFromLength(overwrittenEnd - endNew, code, dots)) {
            next->duration = code;
            next->dotCount = dots;
            next->offset = endNew;
            overwrittenEnd = endNew;
            ++r.index;
            break;
        }
        removeAt(r.index);
    }
    // Keeps the filling rests inside the bar. Skipped within a tuplet, where the figure does not
    // count from the start of the bar.
    if (r.has(TNotationEditRequest::CheckBarLength) && !continuing)
        overwrittenEnd = qMin(overwrittenEnd, r.barLength);

    int newEnd = continuing ? used + written : start + sounding;
    // When the first member overwrote more than its own time, rests complete the group at once: an
    // eighth triplet put on a quarter gets two eighth rests. An appended first member overwrites
    // nothing and leaves the group open.
    if (newTuplet && overwrittenEnd > start + sounding) {
        int position = written;
        fillRests(r, valueTicks(r.tupletBase, 0) * r.tupletLeft, position, true,
                  valueTicks(r.tupletBase, 0) * r.tupletLeft);
        r.tupletBase = -1;
        r.tupletLeft = 0;
        r.tupletRight = 0;
        newEnd = start + tupletSpan;
    } else if (newTuplet) {
        newEnd = start + sounding;
    }
    // Refills what was removed beyond the new value, for instance an eighth rest after a quarter
    // shortened to an eighth.
    if (overwrittenEnd > newEnd) {
        int position = newEnd;
        fillRests(r, overwrittenEnd, position, continuing, span);
    }
    // Appended tuplet values each start a tuplet; the ratios close them.
    if (appending && tupletValue)
        renumberTuplets();
    computeOffsets();
    return true;
}

void TNotationVoice::insertRest(TNotationEditRequest &r, int ticks, int &position,
                                bool inTuplet, int tupletSpan)
{
    // The longest value that fits and starts on its own grid; off every
    // grid, the longest that fits. Less than a thirty-second stays a gap.
    int code = 0;
    int fitting = 0;
    // Each candidate is twice as long as the one before, so the last match is the longest. One
    // eighth into the bar with three eighths to fill, a quarter fits but is off its grid, and an
    // eighth is taken.
    for (int candidate = shortestCode; candidate >= 1; candidate /= 2) {
        const int length = valueTicks(candidate, 0);
        if (length > ticks)
            break;
        fitting = candidate;
        if (position % length == 0)
            code = candidate;
    }
    if (code == 0)
        code = fitting;
    if (code == 0) {
        // Moving on without an event lets the loop in fillRests come to its end.
        position += ticks;
        return;
    }
    const int length = valueTicks(code, 0);
    auto *item = new TNotationEvent;
    item->duration = code;
    item->rest = true;
    item->voiceStemDirection = r.stemDirection;
    if (inTuplet) {
        item->tupletBase = r.tupletBase;
        item->tupletLeft = r.tupletLeft;
        item->tupletRight = r.tupletRight;
        item->tupletPosition = position + length < tupletSpan ? TDuration::Middle : TDuration::End;
        // This rest now follows the former last member, and a group may have only one End.
        if (r.index > 0 && event(r.index - 1)->tupletPosition == TDuration::End)
            event(r.index - 1)->tupletPosition = TDuration::Middle;
    }
    insert(r.index, item);
    // Advancing the index keeps successive rests in time order.
    ++r.index;
    position += length;
}

// Cuts the gap at multiples of the unit, so no rest crosses a beat. With a quarter as unit, a gap
// from the first eighth to the half becomes an eighth and a quarter rest. Inside a tuplet,
// position and upTo are written ticks from the group's start.
void TNotationVoice::fillRests(TNotationEditRequest &r, int upTo, int &position, bool inTuplet,
                               int tupletSpan)
{
    const int unit = valueTicks(inTuplet ? r.tupletBase : r.beatUnit, 0);
    while (position < upTo) {
        // Without a unit the rests are not cut.
        const int boundary = unit > 0 ? (position / unit + 1) * unit : upTo;
        const int before = position;
        insertRest(r, qMin(upTo, boundary) - position, position, inTuplet, tupletSpan);
        // Guards against looping forever should a call fail to advance the position.
        if (position <= before)
            break;
    }
}

// The request serves as scratch space: its value, note and tuplet fields are overwritten for each
// event, and afterwards r.source still points into this voice.
bool TNotationVoice::copyFixedEvents(TNotationEditRequest &r, TNotationVoice &target,
                                     bool includeEditable) const
{
    target.computeOffsets();
    bool ok = true;
    for (int i = 0; i < count(); ++i) {
        const TNotationEvent *source = event(i);
        if (source->editable && !includeEditable)
            continue;
        r.duration = source->duration;
        r.dots = source->dotCount;
        r.stemDirection = source->stemDirection;
        r.tupletBase = source->tupletBase;
        r.tupletLeft = source->tupletLeft;
        r.tupletRight = source->tupletRight;
        r.rest = source->isEmptyOrRest();
        if (!r.rest) {
            r.noteName = source->firstNoteName();
            r.octave = source->firstNoteOctave();
        }
        r.offset = source->offset;
        r.source = source;
        // A tie is requested only toward a partner that is itself fixed.
        r.tie = source->isTiedForward() && source->tiePartner && !source->tiePartner->editable;
        // Appends unless an event of the target already sounds at this offset; that one is then
        // overwritten or, if it is a plain rest, split.
        r.index = target.eventCount();
        for (int k = 0; k < target.eventCount(); ++k) {
            if (target.event(k)->containsTick(source->offset)) {
                r.index = k;
                break;
            }
        }
        // placeValue stands first so that it still runs after an earlier refusal; one refusal
        // makes the result false but does not stop the copying.
        ok = target.placeValue(r) && ok;
        target.computeOffsets();
    }
    return ok;
}
