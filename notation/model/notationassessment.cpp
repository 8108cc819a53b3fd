/*
 * Scores an answer against the expected music. compareVoices turns both voices into entries with
 * running start times, pairs them by start, and hands paired events to compareEvents for rhythm
 * and notes; the highlight and beam comparisons pair events by index instead. The compare records
 * are shared by successive calls: tallies are added to and not reset here, and compareVoices uses
 * up the record's skipOne flag.
 */
#include "notation/model/notationassessment.h"

#include "core/tapcolours.h"
#include "notation/model/notationcompare.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationhighlightcompare.h"
#include "notation/model/notationvoice.h"

#include <QVector>

#include <cmath>

namespace {

// Start times are running sums of doubles, so two voices reaching the same moment through
// different lengths may differ by a rounding error.
constexpr double timeTolerance = 1e-7;
// Colour codes for highlight differences: this one for a highlight the answer lacks, the next for
// one it has in excess.
constexpr int tapEarly = 3;
constexpr int tapExtra = 6;

// One event of a voice, or a run of merged rests.
struct CompareEntry
{
    // Index into the voice, not into the entry list; merging shortens the list but leaves these
    // indices valid.
    int first = 0;
    int count = 1;
    double length = 0;
    double start = 0;
    bool rest = false;
    bool tiedForward = false;
    bool tiedBack = false;
    bool counted = true;
    int notes = 0;
    // Set on expected entries only; those left unset have their notes counted as wrong at the end
    // of compareVoices.
    bool matched = false;
};

// The entries of a voice, runs of rests merged unless rests are exact;
// returns how many are counted.
int buildEntries(const TNotationVoice &voice, const TNotationCompare &compare,
                 QVector<CompareEntry> &entries)
{
    double start = 0;
    entries.resize(voice.eventCount());
    for (int i = 0; i < voice.eventCount(); ++i) {
        const TNotationEvent *item = voice.event(i);
        CompareEntry &entry = entries[i];
        entry.first = i;
        entry.length = item->ticksExact(true);
        entry.start = start;
        entry.rest = item->isEmptyOrRest();
        entry.tiedForward = item->isTiedForward();
        // Looks only within the voice, so the first event is not tied back here even if a tie
        // reaches it from an earlier bar.
        entry.tiedBack = i > 0 && voice.event(i - 1)->isTiedForward();
        entry.counted = !compare.editableOnly || item->editable;
        entry.notes = item->editableNoteCount();
        start += entry.length;
    }
    // Adds each rest to the entry before it and advances only when nothing merged, so a run
    // collapses completely: rests of length 1, 1 and 2 starting at 0 become one entry of length 4
    // and count 3. Counted and uncounted rests stay apart.
    for (int i = 1; i < entries.size() && !compare.exactRests;) {
        const CompareEntry &previous = entries.at(i - 1);
        const CompareEntry &entry = entries.at(i);
        if (entry.rest && entry.counted && previous.rest && previous.counted) {
            entries[i - 1].length += entry.length;
            entries[i - 1].count += 1;
            // Removal comes last because entry refers to an element of this vector.
            entries.remove(i);
        } else {
            ++i;
        }
    }
    int counted = 0;
    for (const CompareEntry &entry : qAsConst(entries))
        counted += entry.counted ? 1 : 0;
    return counted;
}

bool sameTime(double a, double b) { return std::fabs(a - b) < timeTolerance; }

} // namespace

// Returns true only if the numbers of counted entries agree and no counted entry of the answer
// fails. A null other leaves b at 0, so each counted entry becomes unmatched.
bool TNotationAssessment::compareVoices(TNotationVoice &answer, const TNotationVoice *other,
                                        TNotationCompare &compare)
{
    QVector<CompareEntry> mine;
    QVector<CompareEntry> theirs;
    const int d = buildEntries(answer, compare, mine);
    int b = 0;
    if (other) {
        buildEntries(*other, compare, theirs);
        int uncounted = 0;
        for (const CompareEntry &entry : qAsConst(mine))
            uncounted += entry.counted ? 0 : entry.count;
        // The other voice's runs of rests count once, as this voice's do:
        // a quarter rest answers two eighth rests.
        b = qMax(theirs.size() - uncounted, 0);
    }
    // With 5 expected entries and 2 uncounted ones in the answer, b is 3. If d is 2, three entries
    // are compared and one is wrong for being absent; if d is 4, four are compared and the surplus
    // is left for the loop below to find.
    bool result = d == b;
    compare.comparedTotal += qMax(d, b);
    if (b > d)
        compare.wrongEvents += b - d;
    // An empty answer has nothing to colour, so the marks go on the other voice's events, which
    // are changed despite the const pointer.
    if (other && mine.isEmpty() && compare.markWrong) {
        for (int i = 0; i < other->eventCount(); ++i)
            other->event(i)->setHighlighted(true, true, compare.wrongColour, nullptr);
    }
    // When notes are counted along with rhythm, an equal start is enough for a pair. An event of
    // the wrong length then still reaches compareEvents, where its notes can earn credit.
    const bool timesOnly = compare.countNotes && !compare.rhythmOnly;
    for (const CompareEntry &entry : qAsConst(mine)) {
        CompareEntry *match = nullptr;
        for (CompareEntry &candidate : theirs) {
            if (!sameTime(candidate.start, entry.start))
                continue;
            if (!timesOnly
                && (candidate.rest != entry.rest || candidate.tiedForward != entry.tiedForward
                    || candidate.tiedBack != entry.tiedBack
                    || !sameTime(candidate.length, entry.length)))
                continue;
            match = &candidate;
            break;
        }
        // An uncounted entry is not scored, but it still claims its counterpart so that the
        // closing loop does not count those notes as missed. It also uses up skipOne.
        if (!entry.counted) {
            compare.skipOne = false;
            if (match)
                match->matched = true;
            continue;
        }
        if (!match) {
            // skipOne holds back the tallies of an unmatched entry; the marking and the false
            // result still apply.
            if (!compare.skipOne) {
                compare.wrongEvents += entry.count;
                if (compare.countNotes && !compare.rhythmOnly && !entry.rest) {
                    compare.noteTotal += entry.notes;
                    compare.wrongNotes += entry.notes;
                }
            }
            if (compare.markWrong) {
                for (int k = entry.first; k < entry.first + entry.count; ++k)
                    answer.event(k)->setHighlighted(true, true, compare.wrongColour, nullptr);
            }
            result = false;
        } else if (!compare.rhythmOnly && (compare.exactRests || !entry.rest)) {
            // Looking at the first event is enough: merged runs hold rests only, and with
            // exactRests nothing is merged. A rest that is not exact needs no further check here.
            match->matched = true;
            if (!compareEvents(*answer.event(entry.first), *other->event(match->first), compare))
                result = false;
        }
        if (compare.skipOne) {
            // Takes the skipped entry back out of the total, which was raised for all entries
            // before the loop.
            --compare.comparedTotal;
            compare.skipOne = false;
        }
    }
    if (compare.countNotes && !compare.rhythmOnly) {
        // Expected notes that no answer entry claimed enter both the total and the wrong count.
        for (const CompareEntry &entry : qAsConst(theirs)) {
            if (entry.matched || entry.rest)
                continue;
            compare.noteTotal += entry.notes;
            compare.wrongNotes += entry.notes;
        }
    }
    return result;
}

bool TNotationAssessment::compareVoiceHighlights(TNotationVoice &answer,
                                                 const TNotationVoice *other,
                                                 TNotationHighlightCompare &compare)
{
    // Must come first, as the loop uses one index for both voices.
    if (!other || other->eventCount() != answer.eventCount())
        return compare.setStructureMismatch();
    bool result = true;
    // Goes on after a difference so that the tallies and marks cover the whole voice.
    for (int i = 0; i < answer.eventCount(); ++i) {
        if (!compareEventHighlights(*answer.event(i), *other->event(i), compare, true))
            result = false;
    }
    return result;
}

bool TNotationAssessment::compareEvents(TNotationEvent &answer, const TNotationEvent &expected,
                                        TNotationCompare &compare)
{
    const bool rhythmMatches = answer.duration == expected.duration
                            && answer.dotCount == expected.dotCount
                            && answer.isEmptyOrRest() == expected.isEmptyOrRest()
                            && answer.sameTuplet(expected)
                            && answer.isTiedForward() == expected.isTiedForward()
                            && answer.hasIncomingTies == expected.hasIncomingTies;
    bool result = rhythmMatches;
    if (!rhythmMatches && !compare.noCount)
        ++compare.rhythmErrors;

    bool notesDiffer = false;
    // Notes are looked up in the expected chord in any order, and fixed notes of the answer are
    // passed over.
    if (compare.matchEditableNotes) {
        int found = 0;
        int answered = 0;
        int fixed = 0;
        for (int i = 0; i < answer.notes.count(); ++i) {
            TNotationNote *item = answer.notes.noteAt(i);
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
        // Each fixed note of the answer is taken to stand for one expected note.
        const int expectedCount = expected.notes.count() - fixed;
        if (rhythmMatches)
            result = result && found == expectedCount;
        if (compare.countNotes) {
            // With 2 notes expected, 3 answered and 2 found, the total grows by 3 and the wrong
            // count by 1. If only the rhythm is wrong and both of 2 notes are found, the wrong
            // count grows by 0.
            compare.noteTotal += qMax(expectedCount, answered);
            if (!result)
                compare.wrongNotes += qMax(expectedCount, answered) - found;
        } else if (!result && rhythmMatches) {
            // Without note counting a faulty chord is one wrong note, and only when the rhythm is
            // right, so an event is not tallied under both errors.
            ++compare.wrongNotes;
        }
    } else if (rhythmMatches && !compare.rhythmOnly && !answer.isEmptyOrRest()) {
        // Here the notes are compared by index. Unequal counts stop the loop before it starts,
        // which keeps noteAt within the expected chord.
        notesDiffer = answer.notes.count() != expected.notes.count();
        for (int i = 0; i < answer.notes.count() && !notesDiffer; ++i)
            notesDiffer = !answer.notes.noteAt(i)->matches(*expected.notes.noteAt(i), compare);
        if (notesDiffer) {
            result = false;
            if (!compare.noCount)
                ++compare.wrongNotes;
        }
    }
    // Wrong editable notes were already marked one by one, so in that mode the whole event is
    // coloured only for its rhythm.
    if (!result && compare.markWrong && (!rhythmMatches || notesDiffer))
        answer.setHighlighted(true, true, compare.wrongColour, nullptr);
    return result;
}

bool TNotationAssessment::compareEventHighlights(TNotationEvent &answer,
                                                 const TNotationEvent &expected,
                                                 TNotationHighlightCompare &compare,
                                                 bool countEvents)
{
    // Note mode tallies regardless of countEvents and returns before any marking.
    if (compare.compareNotes) {
        if (answer.notes.count() != expected.notes.count())
            return compare.setStructureMismatch();
        bool same = true;
        for (int i = 0; i < answer.notes.count(); ++i) {
            const bool mine = answer.notes.noteAt(i)->highlighted;
            const bool theirs = expected.notes.noteAt(i)->highlighted;
            compare.expected += theirs ? 1 : 0;
            compare.missed += theirs && !mine ? 1 : 0;
            compare.extra += mine && !theirs ? 1 : 0;
            same = same && mine == theirs;
        }
        return same;
    }
    const bool mine = answer.highlighted;
    const bool theirs = expected.highlighted;
    if (countEvents) {
        compare.expected += theirs ? 1 : 0;
        compare.missed += theirs && !mine ? 1 : 0;
        compare.extra += mine && !theirs ? 1 : 0;
    }
    if (mine == theirs)
        return true;
    if (compare.markDifferences)
        answer.setHighlighted(true, true, tapResultColour(theirs ? tapEarly : tapExtra), nullptr);
    return false;
}

bool TNotationAssessment::compareBeams(const TNotationVoice &answer, const TNotationVoice &other,
                                       TNotationCompare &compare)
{
    // Voices of unequal size are not compared event by event: 6 against 8 adds 8 compared and 2
    // wrong, and nothing is marked.
    if (other.count() != answer.count()) {
        compare.comparedTotal += qMax(answer.count(), other.count());
        compare.wrongEvents += qAbs(answer.count() - other.count());
        return false;
    }
    bool equal = true;
    for (int i = 0; i < answer.count(); ++i) {
        ++compare.comparedTotal;
        if (answer.event(i)->beamStylesEqual(*other.event(i)))
            continue;
        equal = false;
        ++compare.wrongEvents;
        if (compare.markWrong)
            answer.event(i)->setHighlighted(true, true, compare.wrongColour, nullptr);
    }
    return equal;
}
