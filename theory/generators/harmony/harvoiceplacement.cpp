/*
 * Gives the chords of a progression their voices, working on slots shared by all its steps.
 * Overlaying a sequence appends the degrees of its lines to the slots as items, and the items of
 * one line carry a common placement number. Placing voices gives each unclaimed item an upper
 * voice and hands that voice on to the same placement in the chords that follow. The search then
 * builds one chord after another and backtracks: a slot keeps the constructions and voicings it
 * has not tried, and a chord that fails sends the search back to the nearest earlier chord with
 * something left.
 */
#include "theory/generators/harmony/harvoiceplacement.h"

#include "core/base/random.h"
#include "theory/generators/harmony/hargenerator.h"
#include "theory/generators/harmony/harprogresslog.h"

namespace {

constexpr int kVoiceDraws = 20;
// The bass is not handed out by drawing, so a chord has three voices to offer its items.
constexpr int kMostItems = 3;
constexpr int kUpperVoices = 4;
// These two limits make the search end: the construction steps in one attempt, and the failures at
// the furthest chord reached, where the attempt stops after failure number 21.
constexpr int kSearchSteps = 200;
constexpr int kFailuresAtFurthest = 20;
constexpr int kDoubledBass = 2;
constexpr int kTonicChord = 1;

// Orders by bar first and by chord within the bar, so bar 2 chord 1 comes after bar 1 chord 4. A
// position is not after itself.
bool after(const THar_Position &a, const THar_Position &b)
{
    return a.bar > b.bar || (a.bar == b.bar && a.chord > b.chord);
}

// Used for the log only; an item that belongs to no sequence reads as 0.
int sequenceNumberOf(const THar_VoiceLeadingItem &item)
{
    return item.sequence ? item.sequence->seqNum : 0;
}

} // namespace

// The generator and the progression are kept as references, so both must outlive this object.
THar_VoicePlacement::THar_VoicePlacement(const THar_Generator &generator,
                                         THar_Progression &progression, int tonality)
    : m_generator(generator),
      m_progression(progression),
      m_rules(generator.voiceRules()),
      m_tonality(tonality)
{
}

// Works from the first chord to the last, so an item met later may already have a voice handed on
// from an earlier chord. The walk ends after the first chord with a failure, though the other
// items of that chord still get their try. Voices given up to then stay in the items until the
// next call resets them.
bool THar_VoicePlacement::placeVoices(THar_ProgressLog &log)
{
    // The whole progression is reset before any drawing, because a voice left from an earlier call
    // would pass for a claim.
    for (THar_Position p = m_progression.firstPosition(); !p.isNone();
         p = m_progression.nextPosition(p)) {
        for (THar_VoiceLeadingItem *item : m_progression.slotAt(p)->voiceLeading)
            item->chosenVoice = THar_VoiceLeadingItem::AnyVoice;
    }
    bool complete = true;
    for (THar_Position p = m_progression.firstPosition(); !p.isNone() && complete;
         p = m_progression.nextPosition(p)) {
        THar_ChordSlot &slot = *m_progression.slotAt(p);
        const int n = slot.voiceLeading.count();
        if (n > kMostItems) {
            log.write(QStringLiteral("Too much voiceleading - %1! bar %2 chord %3  ")
                          .arg(n)
                          .arg(p.bar)
                          .arg(p.chord));
            complete = false;
        } else if (n > 0) {
            const THar_NearSlots following = m_progression.followingSlots(p);
            // The bass starts as used, and the voices already claimed in this chord are added to
            // it. With a claim on voice 2, a draw is left with 1 and 3.
            bool used[kUpperVoices] = {true, false, false, false};
            for (const THar_VoiceLeadingItem *item : slot.voiceLeading) {
                const int voice = item->claimedVoice();
                if (voice >= 0 && voice < kUpperVoices)
                    used[voice] = true;
            }
            for (int index = 0; index < n; ++index) {
                THar_VoiceLeadingItem &item = *slot.voiceLeading.at(index);
                if (item.claimedVoice() != THar_VoiceLeadingItem::AnyVoice)
                    continue;
                bool good = false;
                // Draws are random and may repeat, so a voice that clashes in a later chord can
                // use up several of the twenty tries. With nothing free the remaining draws pass
                // without effect and the item ends as failed.
                for (int draw = 0; draw < kVoiceDraws && !good; ++draw) {
                    QList<int> free;
                    for (int v = 0; v < kUpperVoices; ++v) {
                        if (!used[v] && !voiceLeadingConflictWith(slot.voiceLeading, item, v))
                            free.append(v);
                    }
                    if (free.isEmpty())
                        continue;
                    const int v = free.at(randomInt(free.count()));
                    good = true;
                    // The voice must also suit the following chords that carry the same placement.
                    // The first chord without it ends the check.
                    for (THar_ChordSlot *next : following) {
                        THar_VoiceLeadingItem *same =
                            next ? findVoiceLeadingItem(next->voiceLeading, item.placementId)
                                 : nullptr;
                        if (!same)
                            break;
                        if (voiceLeadingConflictWith(next->voiceLeading, *same, v)) {
                            good = false;
                            break;
                        }
                    }
                    if (!good)
                        continue;
                    item.chosenVoice = v;
                    used[v] = true;
                    // Handing the voice on keeps the line in one voice: when the outer loop
                    // reaches these chords, their item already has a claim and is not drawn again.
                    for (THar_ChordSlot *next : following) {
                        THar_VoiceLeadingItem *same =
                            next ? findVoiceLeadingItem(next->voiceLeading, item.placementId)
                                 : nullptr;
                        if (!same)
                            break;
                        same->chosenVoice = v;
                    }
                }
                if (!good) {
                    log.write(QStringLiteral("Couldn't complete voice placement - bar %1 chord %2 "
                                             "voiceleading %3 sequence %4")
                                  .arg(p.bar)
                                  .arg(p.chord)
                                  .arg(index)
                                  .arg(sequenceNumberOf(item)));
                    complete = false;
                }
            }
        }
        // A clash found here is logged but does not change the result.
        if (voiceLeadingConflict(slot.voiceLeading))
            log.write(QStringLiteral("Conflict when allocating voices!"));
    }
    if (!complete)
        return false;
    // A check for the log: it names each item still without a voice and leaves the result true.
    for (THar_Position p = m_progression.firstPosition(); !p.isNone();
         p = m_progression.nextPosition(p)) {
        const THar_VoiceLeadingItemList &items = m_progression.slotAt(p)->voiceLeading;
        for (int index = 0; index < items.count(); ++index) {
            if (items.at(index)->claimedVoice() == THar_VoiceLeadingItem::AnyVoice) {
                log.write(QStringLiteral("Bar %1 Chord %2 VL %3 - No voice chosen "
                                         "(chosenVoice = -1)")
                              .arg(p.bar)
                              .arg(p.chord)
                              .arg(index));
            }
        }
    }
    return true;
}

// Lays each line of the sequence onto the slots, one degree per chord. On false, the items
// appended so far remain in the slots; the journal holds a mark with the list and the placement
// number for each of them, so they can be found again.
bool THar_VoicePlacement::overlaySequenceVoiceLeading(THar_ProgressLog &log,
                                                      THar_DBSeq &sequence,
                                                      const THar_Position &start,
                                                      THar_VoiceLeadingJournal &journal,
                                                      bool dropTail)
{
    int &counter = THar_Generator::placementCounter;
    for (THar_DBSeqVoice *voice : sequence.voiceLeading) {
        // One number per line, raised even for a line that adds nothing, so two lines of one call
        // do not share a placement.
        ++counter;
        THar_Position p = start;
        // A line with a nonzero before starts that many chords ahead of the sequence, and its
        // position is not used. Otherwise position counts chords forward from the start. Running
        // off either end leaves no position.
        if (voice->before == 0) {
            for (int step = 0; step < voice->position && !p.isNone(); ++step)
                p = m_progression.nextPosition(p);
        } else {
            for (int step = 0; step < voice->before && !p.isNone(); ++step)
                p = m_progression.previousPosition(p);
        }
        int steps = voice->degrees.count();
        // The tail is the last degrees of the line, as many as after says: 4 degrees with an after
        // of 1 put down 3. A line left with no degrees is skipped before its starting chord is
        // looked at.
        if (dropTail)
            steps -= voice->after;
        if (steps <= 0)
            continue;
        if (p.isNone()) {
            log.write(QStringLiteral("Somehow we're trying to put voiceleading into a spot that "
                                     "doesn't have a chord.  chooseSequence has stuffed up!"));
            return false;
        }
        for (int step = 0; step < steps; ++step) {
            THar_ChordSlot *slot = p.isNone() ? nullptr : m_progression.slotAt(p);
            if (!slot)
                return false;
            TScaDeg *degree = voice->degrees.at(step);
            // A gap adds no item but still takes up a chord, and the checks below run for it too.
            if (degree->scaleDegree != THar_DBSeqVoice::Gap) {
                auto *item = new THar_VoiceLeadingItem(degree, voice, voice->voice, &sequence,
                                                       counter);
                slot->voiceLeading.append(item);
                journal.append(THar_VoiceLeadingMark(&slot->voiceLeading, counter));
            }
            // Tested after appending, so the new degree counts: a fourth item in one chord fails
            // the overlay.
            if (voiceLeadingConflict(slot->voiceLeading)
                || slot->voiceLeading.count() > kMostItems) {
                return false;
            }
            // A chord already in the slot must agree with the lines as they now stand; a slot
            // without a chord skips this test.
            if (slot->chord && !m_generator.fitsVoiceLeading(*slot, *slot->chord))
                return false;
            p = m_progression.nextPosition(p);
        }
    }
    return true;
}

// Starts the slot's list of untried constructions over. With prescribed notes the list is
// vlConstructions as it stands, without the valid test applied below. Without a chord the list
// stays empty.
void THar_VoicePlacement::fillCandidates(THar_ChordSlot &slot) const
{
    slot.candidates.clear();
    if (!slot.chord)
        return;
    if (!slot.voiceLeading.isEmpty()) {
        slot.candidates = slot.vlConstructions;
        return;
    }
    for (THar_DBChordCons *construction : slot.chord->constructions) {
        if (construction->valid)
            slot.candidates.append(construction);
    }
}

// Draws at random among the candidates with the best ranking still present, so a worse one comes
// up only when the better ones are used up. If the best ranking present sits at indexes 1 and 2,
// the result is one of these. Gives -1 for an empty list, or when no candidate's ranking lies in
// the range.
int THar_VoicePlacement::chooseLaterConstruction(const THar_ChordSlot &slot) const
{
    for (int ranking = THar_DBChordCons::BestRanking; ranking <= THar_DBChordCons::WorstRanking;
         ++ranking) {
        QList<int> indexes;
        for (int index = 0; index < slot.candidates.count(); ++index) {
            if (slot.candidates.at(index)->ranking == ranking)
                indexes.append(index);
        }
        if (!indexes.isEmpty())
            return indexes.at(randomInt(indexes.count()));
    }
    return -1;
}

// With again false the candidates are filled and filtered anew. With again true the call goes on
// from what earlier calls left and does not refill, so once all is used up it returns
// no_valid_constructions. Unlike the later chords, this one is drawn without regard to ranking
// order, and a failure returns the code of the last try, not the largest.
int THar_VoicePlacement::constructFirstChord(THar_ProgressLog &log, bool again)
{
    if (log.atLevel(2))
        log.write(QStringLiteral("Generating construction for first chord"));
    THar_ChordSlot *slot = m_progression.slotAt(THar_Position(1, 1));
    if (!slot)
        return THar_VoicingResult::no_valid_constructions;
    if (!slot->chord)
        return THar_VoicingResult::baseDBChord_missing;
    const THar_NearSlots previous = m_progression.previousSlots(THar_Position(1, 1));
    if (again) {
        // When the search comes back to it, the first chord takes its
        // construction's next voicing, then the constructions left.
        int result = slot->hasVoicingsLeft() ? slot->nextVoicing(previous, m_rules, m_tonality)
                                             : int(THar_VoicingResult::no_valid_constructions);
        while (!slot->candidates.isEmpty() && result != THar_VoicingResult::voicing_OK) {
            const THar_DBChordCons *next =
                slot->candidates.takeAt(randomInt(slot->candidates.count()));
            result = slot->allocateVoices(*next, previous, m_rules, m_tonality);
        }
        return result;
    }
    fillCandidates(*slot);
    const TScaDeg &bass = slot->chord->bass;
    const bool tonicChord = slot->chord->chordNum == kTonicChord;
    // Runs backwards because removing an entry shifts those after it. A tonic chord keeps only
    // best-ranked constructions with the bass degree exactly twice; another chord keeps those that
    // contain its bass degree at all.
    for (int index = slot->candidates.count() - 1; index >= 0; --index) {
        const THar_DBChordCons *construction = slot->candidates.at(index);
        const bool keep = tonicChord ? construction->ranking == THar_DBChordCons::BestRanking
                                           && construction->countOf(bass) == kDoubledBass
                                     : construction->countOf(bass) >= 1;
        if (!keep)
            slot->candidates.removeAt(index);
    }
    if (slot->candidates.isEmpty()) {
        if (log.enabled)
            log.write(QStringLiteral("  *** First chord - No available valid constructions"));
        return THar_VoicingResult::no_valid_constructions;
    }
    int result = THar_VoicingResult::invalid_scadeg;
    const THar_DBChordCons *chosen = nullptr;
    // A candidate is taken out before it is tried, so each is tried at most once, and those left
    // over wait in the slot for a call with again true.
    while (!slot->candidates.isEmpty() && result != THar_VoicingResult::voicing_OK) {
        chosen = slot->candidates.takeAt(randomInt(slot->candidates.count()));
        result = slot->allocateVoices(*chosen, previous, m_rules, m_tonality);
    }
    if (log.atLevel(2) && chosen)
        log.write(QStringLiteral("  First Chord Construction: ") + chosen->text());
    return result;
}

// Looks for a voicing that follows the chords before it. Returns voicing_OK at the first one
// found, otherwise the largest reason met. Untried voicings and candidates stay in the slot, and a
// later return to this chord goes on from them.
int THar_VoicePlacement::constructChordAt(THar_ProgressLog &log, const THar_Position &position)
{
    THar_ChordSlot *slot = m_progression.slotAt(position);
    if (!slot)
        return THar_VoicingResult::baseDBChord_missing;
    slot->clearVoices();
    if (!slot->chord) {
        if (log.enabled) {
            log.write(QStringLiteral("  *** Position: %1, %2 - No DB Chord")
                          .arg(position.bar)
                          .arg(position.chord));
        }
        return THar_VoicingResult::baseDBChord_missing;
    }
    // Refilled only when both stores are empty. The search stops going back at a chord with
    // something left, so an empty slot is normally one reached going forward, and it gets its full
    // choice again under the changed chords before it.
    if (slot->candidates.isEmpty() && !slot->hasVoicingsLeft())
        fillCandidates(*slot);
    if (slot->candidates.isEmpty() && !slot->hasVoicingsLeft()) {
        if (log.enabled) {
            log.write(QStringLiteral("  *** Position: %1, %2 - No available valid constructions")
                          .arg(position.bar)
                          .arg(position.chord));
        }
        return THar_VoicingResult::no_valid_constructions;
    }
    const QString label = m_generator.slotText(*slot, false);
    if (log.atLevel(3)) {
        log.write(QStringLiteral("  Position: %1, %2, - Chord: %3 %4 - Constructions valid: %5 - "
                                 "Voiceleading valid/count: %6/%7 - Available %8")
                      .arg(position.bar)
                      .arg(position.chord)
                      .arg(slot->chord->chordNum, 2)
                      .arg(label, -8)
                      .arg(validCount(slot->chord->constructions))
                      .arg(slot->vlConstructions.count())
                      .arg(slot->voiceLeading.count())
                      .arg(slot->candidates.count()));
    }
    const THar_NearSlots previous = m_progression.previousSlots(position);
    int reason = THar_VoicingResult::invalid_scadeg;
    int tried = 0;
    // A chord the search comes back to first tries the other voicings of
    // its construction.
    if (slot->hasVoicingsLeft()) {
        reason = slot->nextVoicing(previous, m_rules, m_tonality);
        if (log.atExactLevel(3)) {
            log.write(QStringLiteral("    Another voicing - Reason: %1")
                          .arg(voicingResultName(reason)));
        }
        // A failure here is not final: its reason becomes the start of the maximum, and the
        // remaining constructions follow.
        if (reason == THar_VoicingResult::voicing_OK)
            return reason;
    }
    // Taking a candidate out shortens the list, so the index is chosen afresh for each round.
    for (int index = chooseLaterConstruction(*slot); index >= 0;
         index = chooseLaterConstruction(*slot)) {
        const THar_DBChordCons *construction = slot->candidates.takeAt(index);
        // Written before the try, because the allocation logs its own tries from this level on.
        // Level 3 gets a single line with the outcome afterwards.
        if (log.atLevel(4)) {
            log.write(QStringLiteral("    Construction %1 - ScaDegs: %2  Ranking: %3  "
                                     "Available: %4")
                          .arg(construction->voicingNum)
                          .arg(construction->text())
                          .arg(construction->ranking)
                          .arg(slot->candidates.count()));
        }
        const int result = slot->allocateVoices(*construction, previous, m_rules, m_tonality);
        if (log.atExactLevel(3)) {
            log.write(QStringLiteral("    Construction %1 - ScaDegs: %2  Ranking: %3  Reason: %4")
                          .arg(construction->voicingNum)
                          .arg(construction->text())
                          .arg(construction->ranking)
                          .arg(voicingResultName(result)));
        }
        ++tried;
        // voicing_OK is 0, the smallest code, so it has to be assigned; the maximum below would
        // keep an earlier failure. Failures 5 and then 2 leave 5.
        if (result == THar_VoicingResult::voicing_OK) {
            reason = result;
            break;
        }
        reason = qMax(reason, result);
    }
    if (log.atExactLevel(2)) {
        log.write(QStringLiteral("  Position: %1, %2, - Chord: %3 %4 - Constructions tried %5 - "
                                 "remaining: %6 - Reason: %7")
                      .arg(position.bar)
                      .arg(position.chord)
                      .arg(slot->chord->chordNum, 2)
                      .arg(label, -8)
                      .arg(tried)
                      .arg(slot->candidates.count())
                      .arg(voicingResultName(reason)));
    }
    return reason;
}

// Goes one chord on after a success and back after a failure. It ends when it passes the last
// chord, when the first chord has nothing left, or when one of the two limits is reached. A
// progression of a single chord succeeds as soon as that chord is built.
bool THar_VoicePlacement::voiceLeadingAttempt(THar_ProgressLog &log, int attempt)
{
    if (log.atLevel(2))
        log.write(QStringLiteral("Voice leading attempt %1").arg(attempt));
    // A slot with anything left is not refilled, so leftovers of an earlier attempt would be taken
    // for this attempt's untried choices.
    for (THar_Position p = m_progression.firstPosition(); !p.isNone();
         p = m_progression.nextPosition(p)) {
        m_progression.slotAt(p)->candidates.clear();
        m_progression.slotAt(p)->dropVoicings();
    }
    if (constructFirstChord(log, false) != THar_VoicingResult::voicing_OK)
        return false;
    const THar_Position first(1, 1);
    THar_Position current = m_progression.nextPosition(first);
    // Position 0, 0 lies before bar 1 chord 1, so the first failure becomes the furthest.
    THar_Position furthest(0, 0);
    int furthestCount = 0;
    int furthestReason = 0;
    int steps = 0;
    int lastFailure = 0;
    while (!current.isNone() && furthestCount <= kFailuresAtFurthest && steps < kSearchSteps) {
        const bool atFirst = !after(current, first);
        const int reason =
            atFirst ? constructFirstChord(log, true) : constructChordAt(log, current);
        ++steps;
        if (reason == THar_VoicingResult::voicing_OK) {
            current = m_progression.nextPosition(current);
            lastFailure = 0;
            continue;
        }
        lastFailure = reason;
        if (atFirst)
            break;
        // Only failures at the furthest chord are counted: getting further restarts the count at
        // 1, and failures at earlier chords leave it alone.
        if (after(current, furthest)) {
            furthest = current;
            furthestCount = 1;
            furthestReason = reason;
        } else if (current == furthest) {
            ++furthestCount;
            furthestReason = qMax(furthestReason, reason);
        }
        // Skips back over chords with nothing left to try but stops at the first chord in any
        // case; if that one is used up too, the next round fails there and breaks out. The chords
        // passed over have empty stores, so they are refilled when the search goes forward again.
        do {
            current = m_progression.previousPosition(current);
        } while (!current.isNone() && after(current, first)
                 && m_progression.slotAt(current)->candidates.isEmpty()
                 && !m_progression.slotAt(current)->hasVoicingsLeft());
        if (log.atLevel(2) && !current.isNone()) {
            log.write(QStringLiteral("  Gone back to bar %1 chord %2...")
                          .arg(current.bar)
                          .arg(current.chord));
        }
    }
    // lastFailure is 0 after a successful step, so an attempt that runs out of steps right after
    // one writes no line here.
    if (lastFailure != 0 && log.atLevel(1)) {
        log.write(QStringLiteral("Voice leading try %1 - max position bar %2 chord %3 - reason %4 "
                                 "count %5 steps %6")
                      .arg(attempt)
                      .arg(furthest.bar)
                      .arg(furthest.chord)
                      .arg(voicingResultName(furthestReason))
                      .arg(furthestCount)
                      .arg(steps));
    }
    // Success is stepping past the last chord; running out of steps or of
    // voicings of the first chord is failure.
    return current.isNone() && lastFailure == 0;
}
