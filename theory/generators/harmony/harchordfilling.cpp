// The harmony grammar's chord filling: the opening chord, the chords of
// each phrase, and the insertion of sequences with their voice leading.

#include "theory/generators/harmony/hargenerator.h"

#include "core/base/random.h"
#include "theory/generators/harmony/harprogresslog.h"

#include <algorithm>

namespace {

// Limits for fillPhrase: random draws at one position, and fresh starts of one phrase. Both
// searches are random, so without limits a phrase that has no solution would loop for good.
constexpr int kPositionTries = 100;
constexpr int kPhraseRestarts = 100;
constexpr int kFirstChordDraws = 1000;
// The percentage of attempts, not of chords, that ask for an advanced candidate.
constexpr int kAdvancedPercent = 10;
// The share for the last chord left to fill when an advanced progression
// has no advanced chord yet, which it must have.
constexpr int kAdvancedDuePercent = 50;
// Added to the weight of a group that holds a due advanced chord. With weights 20 and 80, a bonus
// on the first makes 70 against 80 and lifts its share from 20 to about 47 percent.
constexpr int kAdvancedWeightBonus = 50;
// Stands in for the accent before the first slot, so that a first slot with an accent up to 5 is
// not taken for a step from weak to strong.
constexpr int kStrongestAccent = 5;

// The chords a progression may open with, and how often each is drawn.
const QList<int> &openingChordNumbers()
{
    // The order must match openingChordWeights, because one drawn index is used for both lists.
    static const QList<int> numbers{1, 2, 13, 14};
    return numbers;
}

const QList<int> &openingChordWeights()
{
    static const QList<int> weights{50, 30, 10, 10};
    return weights;
}

} // namespace

// Chooses the opening chord, then fills the phrases in order. The result is true once the last
// phrase has been filled; with no phrases, or without an opening chord, it is false.
bool THar_Generator::fillChords(THar_ProgressLog &log)
{
    const int count = phrases.count();
    bool ok = count > 0 && chooseFirstChord();
    if (ok) {
        int current = 1;
        int attempts = 0;
        // The budget covers successes and failures together: four phrases get eight calls of
        // fillPhrase, so at least four must succeed within them.
        while (current <= count && attempts < 2 * count) {
            ++attempts;
            if (fillPhrase(log, current)) {
                ++current;
                continue;
            }
            progression.clearNonCadenceChords(*phrases.at(current - 1));
            if (current > 1)
                --current;
            // The opening chord is not fillPhrase's to choose and must stand before phrase 1 is
            // filled. If none can be drawn, current is still 1 and the result below is false.
            if (current == 1 && attempts < 2 * count && !chooseFirstChord())
                break;
        }
        ok = current > count;
    }
    if (log.enabled && (ok || log.trace))
        log.write(progressionLogText());
    return ok;
}

bool THar_Generator::chooseFirstChord()
{
    THar_ChordSlot *slot = progression.slotAt(THar_Position(1, 1));
    if (!slot)
        return false;
    // A slot that already belongs to a sequence keeps its chord, since a new one would break the
    // sequence.
    if (slot->sequence)
        return true;
    slot->chord = nullptr;
    bool any = false;
    // Makes sure that at least one opening chord exists; otherwise the loop below would use up all
    // its draws for nothing.
    for (int number : openingChordNumbers())
        any = any || findHarChord(allChords, number);
    if (!any)
        return false;
    for (int draw = 0; draw < kFirstChordDraws; ++draw) {
        const int index = randomWeightedIndex(openingChordWeights());
        THar_DBChord *chord = findHarChord(allChords, openingChordNumbers().value(index));
        // A number without a chord is drawn again, which shares its weight among the others:
        // without chord 13, chord 1 comes up 50 times in 90 instead of 50 in 100.
        if (chord) {
            slot->chord = chord;
            slot->group = chord->groupNums.value(0);
            return true;
        }
    }
    return false;
}

bool THar_Generator::isWeakToStrongRepeat(const THar_DBChord *before,
                                          const THar_DBChord &after) const
{
    // Judges the repeat alone; the callers compare the accents first. With no chord before there
    // is nothing to repeat.
    return before && before->countsAsRepeat(&after);
}

THar_DBChord *THar_Generator::drawCandidate(int group, bool useAdvanced) const
{
    // chooseGroup answers 0 when no group can follow. That ends here as a null candidate and costs
    // the caller one attempt.
    if (group < 1 || group > GroupCount)
        return nullptr;
    const THar_DBChordList &advanced = groupList(group, true);
    // Asking for an advanced chord is a wish: a group without any falls through to its plain
    // chords.
    if (useAdvanced && !advanced.isEmpty()) {
        // The due kind where the group holds it.
        THar_DBChordList due;
        for (THar_DBChord *chord : advanced) {
            if (isDue(*chord))
                due.append(chord);
        }
        const THar_DBChordList &pool = due.isEmpty() ? advanced : due;
        return pool.at(randomInt(pool.count()));
    }
    const THar_DBChordList &plain = groupList(group, false);
    if (!plain.isEmpty())
        return plain.at(randomInt(plain.count()));
    return nullptr;
}

// Walks the phrase from its start and fills the empty slots by random draws. When a position
// defeats all its draws, everything this call inserted is taken back and the walk resumes at the
// first of those positions.
bool THar_Generator::fillPhrase(THar_ProgressLog &log, int phraseNumber)
{
    const THar_PhraseInstance &phrase = *phrases.at(phraseNumber - 1);
    const THar_Position afterEnd = progression.nextPosition(phrase.endPosition());
    THar_Position p = phrase.startPosition();
    int restarts = 0;
    InsertedPositions inserted;
    THar_VoiceLeadingJournal journal;

    while (p != afterEnd && !p.isNone() && restarts < kPhraseRestarts) {
        THar_ChordSlot *slot = progression.slotAt(p);
        // Filled slots are stepped over, be they the opening chord, chords set beforehand or the
        // rest of a sequence just inserted.
        if (slot->chord) {
            p = progression.nextPosition(p);
            continue;
        }
        // The count leaves out the slot at p itself, hence the 1. The sum limits how long a
        // sequence starting here may be.
        const int room = progression.countMissingChords(p, afterEnd) + 1;
        int previousChord = 0;
        const THar_ChordSlot *previous = progression.previousSlot(p, previousChord);
        if (previous) {
            const int group = previous->group;
            // The choice of the next group rests on percentages for the active groups, so a chord
            // before in an inactive group gives nothing to draw from.
            if (group < 1 || group > GroupCount || !activeGroups[size_t(group - 1)]) {
                log.write(QStringLiteral("  *** Position: %1, %2 - Previous chord has group %3 "
                                         "not in chord_groups")
                              .arg(p.bar)
                              .arg(p.chord)
                              .arg(group));
                return false;
            }
        }
        const int previousAccent = previous ? previous->accent : kStrongestAccent;
        const THar_ChordSlot *next = progression.nextSlot(p);
        // An empty next slot sets no condition. Clearing the pointer also lets the repeat test
        // below follow next->chord without a check of its own.
        if (next && !next->chord)
            next = nullptr;
        const int accent = slot->accent;
        const bool strongerNext = next && accent < next->accent;
        const THar_DBChord *previousDbChord = previous ? previous->chord : nullptr;

        // Looks to the end of the whole progression, not of the phrase: this is the last empty
        // slot and the advanced chord is still owed.
        const bool advancedDue = params.advanced
                                 && progression.countMissingChords(p, THar_Position::none()) == 0
                                 && !hasDueAdvancedChord();
        const int advancedPercent = advancedDue ? kAdvancedDuePercent : kAdvancedPercent;

        bool placed = false;
        for (int attempt = 0; attempt < kPositionTries && !placed; ++attempt) {
            const bool useAdvanced = params.advanced && randomPercent(advancedPercent);
            const int group = chooseGroup(previous, useAdvanced);
            THar_DBChord *candidate = drawCandidate(group, useAdvanced);
            if (!candidate)
                continue;
            // The repeat and pair tests come before canPlaceChord because they are cheap, while
            // that check may end in a search for voicings. A refused candidate still uses up an
            // attempt.
            if (previousAccent < accent && isWeakToStrongRepeat(previousDbChord, *candidate))
                continue;
            if (previousDbChord && !previousDbChord->pairAllowed(candidate, tonality()))
                continue;
            if (strongerNext && isWeakToStrongRepeat(candidate, *next->chord))
                continue;
            // A chord that can stand alone as well as open a sequence does either by an even
            // random choice; one that cannot stand alone must open a sequence.
            const bool startsSequence =
                candidate->sequenceStart && (!candidate->standalone || randomBool());
            if (!startsSequence) {
                if (canPlaceChord(p, *candidate, group)) {
                    slot->chord = candidate;
                    slot->group = group;
                    inserted.append(p);
                    placed = true;
                }
                continue;
            }
            THar_DBSeq *sequence =
                chooseSequence(candidate->chordNum, room, group, p, previousAccent, accent);
            placed = sequence
                     && insertAndCheckSequence(log, p, *sequence, group, inserted, false, false,
                                               journal);
        }
        if (placed) {
            // After a sequence this moves on by one slot only; the test at the top of the loop
            // skips the others it filled.
            p = progression.nextPosition(p);
            continue;
        }
        if (inserted.isEmpty()) {
            // With nothing inserted there is nothing to take back and vary, so the count is set to
            // its limit to end the loop.
            restarts = kPhraseRestarts;
        } else {
            // The first position must be read before the undo, which empties the list.
            p = inserted.first();
            undoInsertions(inserted, journal, 0, 0);
            ++restarts;
        }
    }
    if (p == afterEnd)
        return true;
    // Out of restarts or positions: what this call inserted is removed, along with the voice
    // leading laid down for it.
    undoInsertions(inserted, journal, 0, 0);
    return false;
}

bool THar_Generator::groupHoldsDue(int group) const
{
    const THar_DBChordList &advanced = groupList(group, true);
    return std::any_of(advanced.begin(), advanced.end(),
                       [this](const THar_DBChord *chord) { return isDue(*chord); });
}

int THar_Generator::chooseGroup(const THar_ChordSlot *previous, bool useAdvanced)
{
    QList<int> weights;
    // Without a chord before, the list stays empty and 0 is returned, which drawCandidate turns
    // into no candidate.
    if (previous && previous->chord)
        chordGroupWeights(weights, *previous->chord, previous->group);
    if (weights.isEmpty())
        return 0;
    int sum = 0;
    for (int group = 1; group <= GroupCount; ++group) {
        // A reference, so that the bonus reaches the list used for the draw. A group of weight 0
        // gets no bonus and stays impossible, even if it holds a due chord.
        int &weight = weights[group - 1];
        if (useAdvanced && weight > 0 && groupHoldsDue(group))
            weight += kAdvancedWeightBonus;
        sum += weight;
    }
    // All weights may be zero when the percentages had no usable row, and a weighted draw needs
    // something to choose from.
    if (sum <= 0)
        return 0;
    return randomWeightedIndex(weights) + 1;
}

// Collects the sequences that can begin at this slot with the drawn chord and group, then picks
// one with equal chances. Null means none fits and costs the caller an attempt.
THar_DBSeq *THar_Generator::chooseSequence(int chordNum, int room, int group,
                                           const THar_Position &start, int previousAccent,
                                           int accent) const
{
    THar_DBSeqList found;
    for (THar_DBSeq *sequence : sequences) {
        const bool strongStart = previousAccent < accent;
        // A sequence states separately whether it may begin on a strong and on a weak beat. Strong
        // here means a higher accent than the slot before.
        if (strongStart ? !sequence->startBeatStrong : !sequence->startBeatWeak)
            continue;
        if (sequence->chords.isEmpty())
            continue;
        const THar_DBChord *first = sequence->chordAt(0);
        // The number alone is not enough: a chord can belong to several groups, and the one the
        // sequence uses must be the group just drawn.
        if (first->chordNum != chordNum
            || first->groupNums.value(sequence->groupIndexes.value(0)) != group) {
            continue;
        }
        if (sequence->chords.count() > room)
            continue;
        THar_Position walk = start;
        // The sequence needs maxBefore positions to exist ahead of its start; running off the
        // beginning rules it out.
        for (int step = 0; step < sequence->maxBefore && !walk.isNone(); ++step)
            walk = progression.previousPosition(walk);
        if (walk.isNone())
            continue;
        walk = start;
        // Steps from the first chord to the last, plus the positions needed behind it: four chords
        // with maxAfter 1 take 3 + 1 = 4 steps.
        const int forward = sequence->chords.count() - 1 + sequence->maxAfter;
        for (int step = 0; step < forward && !walk.isNone(); ++step)
            walk = progression.nextPosition(walk);
        if (walk.isNone())
            continue;
        found.append(sequence);
    }
    return found.isEmpty() ? nullptr : found.at(randomInt(found.count()));
}

// Inserts the whole sequence or nothing. The sizes of both lists on entry mark where its own
// entries begin, so a failure leaves earlier insertions of the phrase alone.
bool THar_Generator::insertAndCheckSequence(THar_ProgressLog &log, const THar_Position &start,
                                            THar_DBSeq &sequence, int group,
                                            InsertedPositions &inserted, bool cadence,
                                            bool lastPhrase, THar_VoiceLeadingJournal &journal)
{
    const int fromPosition = inserted.count();
    const int fromMark = journal.count();
    const int count = sequence.chords.count();
    // The voice leading must be laid down first, because canPlaceChord reads the items in the
    // slots and relaxes some rules where it finds them.
    bool ok = count > 0
              && voicePlacement().overlaySequenceVoiceLeading(log, sequence, start, journal,
                                                              lastPhrase)
              && canPlaceChord(start, *sequence.chordAt(0), group);
    if (ok) {
        THar_Position end = start;
        for (int step = 1; step < count && !end.isNone(); ++step)
            end = progression.nextPosition(end);
        THar_DBChord *last = sequence.chordAt(count - 1);
        // An early test of the last chord against what follows the sequence, before any slot is
        // written. Either of its first two groups will do here; the loop below tests the group the
        // sequence really uses.
        ok = !end.isNone()
             && (canPlaceChord(end, *last, last->groupNums.value(0))
                 || canPlaceChord(end, *last, last->groupNums.value(1)));
    }
    THar_Position q = start;
    // Chords are written one at a time, so that each is checked with its forerunners in the
    // sequence already in place. Testing them all beforehand would miss the rules between
    // neighbours.
    for (int j = 0; ok && j < count; ++j) {
        THar_DBChord *chord = sequence.chordAt(j);
        const int chordGroup = chord->groupNums.value(sequence.groupIndexes.value(j));
        THar_ChordSlot *slot = q.isNone() ? nullptr : progression.slotAt(q);
        if (!slot || !canPlaceChord(q, *chord, chordGroup)) {
            ok = false;
            break;
        }
        slot->chord = chord;
        slot->group = chordGroup;
        inserted.append(q);
        slot->sequence = &sequence;
        slot->firstInSequence = j == 0;
        slot->lastInSequence = j == count - 1;
        slot->cadence = cadence;
        q = progression.nextPosition(q);
    }
    if (ok)
        return true;
    // Also reached when the overlay itself failed, so any marks it had already entered in the
    // journal are taken back too.
    undoInsertions(inserted, journal, fromPosition, fromMark);
    return false;
}

// Tests a chord for a slot without changing the slot, so callers write the chord and group
// themselves after a true result. The terms stop at the first failure, and the voicing search
// stands last as the heaviest.
bool THar_Generator::canPlaceChord(const THar_Position &position, THar_DBChord &chord,
                                   int group) const
{
    const THar_ChordSlot *slot = progression.slotAt(position);
    if (!slot)
        return false;
    const THar_NearSlots previous = progression.previousSlots(position);
    const THar_ChordSlot *nearest = previous[0];
    const THar_ChordSlot *next = progression.nextSlot(position);
    // A slot with prescribed voice leading skips the false-relation tests, as the sequence has
    // settled how its voices move.
    const bool prescribed = !slot->voiceLeading.isEmpty();
    return pairAllowed(nearest, chord) && fitsVoiceLeading(*slot, chord)
           && groupFollowsChord(next, chord)
           && (prescribed
               || (falseRelationAvoidable(nearest, chord) && falseRelationAvoidable(next, chord)))
           && leadingNoteResolves(nearest, chord, group)
           && seventhPreparedAndResolved(nearest, chord, group) && noRepeatedPair(previous, chord)
           && groupRunAllowed(previous, group) && swingAllowed(position, chord)
           && voiceableInRanges(position, chord, group);
}

bool THar_Generator::voiceableInRanges(const THar_Position &position, THar_DBChord &chord,
                                       int group) const
{
    const THar_ChordSlot *slot = progression.slotAt(position);
    if (!params.voiceLeading || !slot || !slot->voiceLeading.isEmpty())
        return true;
    // Gives null for a missing position, an empty slot or one with prescribed voice leading. Each
    // of these ends the run, so the run holds adjoining chords that are free to be voiced.
    const auto placed = [this](const THar_Position &at) {
        const THar_ChordSlot *near = at.isNone() ? nullptr : progression.slotAt(at);
        return near && near->chord && near->voiceLeading.isEmpty() ? near : nullptr;
    };
    THar_ChordRunVoicing::Run run;
    THar_Position walk = position;
    for (int step = 0; step < THar_Progression::NearCount; ++step) {
        walk = progression.previousPosition(walk);
        const THar_ChordSlot *before = placed(walk);
        if (!before)
            break;
        // The walk goes backwards, so prepending keeps the run in playing order; the length
        // afterwards is the index of the new chord.
        run.prepend({before->chord, before->group});
    }
    const int at = run.count();
    run.append({&chord, group});
    walk = position;
    for (int step = 0; step < THar_Progression::NearCount; ++step) {
        walk = progression.nextPosition(walk);
        const THar_ChordSlot *after = placed(walk);
        if (!after)
            break;
        run.append({after->chord, after->group});
    }
    // The stretches of the rules' reach (a chord and the slots the rules
    // judge it against) that hold the chord: when each shows a voicing at
    // once, so does every shorter one.
    const int longest = qMin(THar_Progression::NearCount + 1, int(run.count()));
    bool voiced = true;
    // Slides a window of the longest length over the run wherever it holds the chord. With 6
    // chords, the new one at index 3 and a length of 4, the windows start at 0, 1 and 2; a start
    // at 3 would overrun the end.
    for (int first = qMax(0, at - longest + 1); voiced && first <= at; ++first) {
        if (first + longest <= run.count())
            voiced = runVoicing.voicedAtOnce(run.mid(first, longest), rules, tonality());
    }
    if (voiced)
        return true;
    // Else every stretch that holds the chord, the shorter first: a short
    // stretch without a voicing is soon shown, where a longer one holding
    // it would first try every voicing of its other chords.
    for (int span = 1; span <= longest; ++span) {
        // The same window bounds for each length. Length 1 is the chord alone, and a single
        // stretch without a voicing refuses the chord.
        for (int first = qMax(0, at - span + 1); first <= at && first + span <= run.count();
             ++first) {
            if (!runVoicing.voiceable(run.mid(first, span), rules, tonality()))
                return false;
        }
    }
    return true;
}

// Takes back the entries from the two given marks onward; 0 and 0 take back all. The slots and
// items are cleared before the lists are shortened, since the lists say what to clear.
void THar_Generator::undoInsertions(InsertedPositions &inserted,
                                    THar_VoiceLeadingJournal &journal, int fromPosition,
                                    int fromMark)
{
    for (int index = fromPosition; index < inserted.count(); ++index) {
        THar_ChordSlot *slot = progression.slotAt(inserted.at(index));
        if (!slot)
            continue;
        slot->chord = nullptr;
        slot->group = THar_ChordSlot::TakenBackGroup;
        slot->sequence = nullptr;
        slot->firstInSequence = false;
        slot->lastInSequence = false;
    }
    while (inserted.count() > fromPosition)
        inserted.removeLast();
    for (int index = fromMark; index < journal.count(); ++index) {
        const THar_VoiceLeadingMark &mark = journal.at(index);
        THar_VoiceLeadingItemList &items = *mark.voiceLeading;
        for (int item = items.count() - 1; item >= 0; --item) {
            // One item goes for each journal mark, found by its placement id, so items laid into
            // the same slot by another placement stay.
            if (items.at(item)->placementId == mark.placementId) {
                items.removeAt(item);
                break;
            }
        }
    }
    while (journal.count() > fromMark)
        journal.removeLast();
}

QString THar_Generator::progressionLogText() const
{
    QStringList bars;
    for (int b = 0; b < progression.barCount(); ++b) {
        QString text;
        for (const THar_ChordSlot *slot : *progression.bar(b))
            text += QStringLiteral("  ") + slotText(*slot, true);
        bars.append(text);
    }
    // The separator goes between bars, so a single bar has none and the last bar is not followed
    // by one.
    return bars.join(QStringLiteral("  |"));
}
