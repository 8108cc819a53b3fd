/*
 * Decides by backtracking whether a run of chords can be voiced, and remembers what it finds. Both
 * public questions go through answer, which tries the cheap ways first: a kept answer, a shorter
 * run known to fail, a kept voicing extended by one chord, and last the search in voiceFrom. The
 * chain, steps and stepLimit members are working state for one call, shared by the helpers. The
 * kept answers and voicings outlive the call, and their keys hold neither rules nor tonality, so
 * forget must be called when those change.
 */
#include "theory/generators/harmony/harchordrunvoicing.h"

#include "theory/generators/harmony/hardbchord.h"
#include "theory/generators/harmony/harvoicerules.h"

namespace {

// A run's key holds two numbers for each chord.
constexpr int kKeyPerChord = 2;

} // namespace

THar_ChordRunVoicing::THar_ChordRunVoicing() = default;

THar_ChordRunVoicing::~THar_ChordRunVoicing() = default;

bool THar_ChordRunVoicing::voiceable(const Run &run, const THar_VoiceRules &rules, int tonality)
{
    // Running out of steps counts as yes here. The answer is then kept as true, so a later quick
    // look at the same run also says yes.
    return answer(run, rules, tonality, MostSteps) != Outcome::None;
}

bool THar_ChordRunVoicing::voicedAtOnce(const Run &run, const THar_VoiceRules &rules,
                                        int tonality)
{
    return answer(run, rules, tonality, QuickSteps) == Outcome::Voiced;
}

void THar_ChordRunVoicing::forget()
{
    // Both stores must go together: voicedAfterKnownStart reuses a kept voicing without checking
    // it against the rules again.
    answers.clear();
    voicings.clear();
}

THar_ChordRunVoicing::Outcome THar_ChordRunVoicing::answer(const Run &run,
                                                           const THar_VoiceRules &rules,
                                                           int tonality, int mostSteps)
{
    // Chords numbered 5 and 9 under groups 1 and 2 give the key 5, 1, 9, 2.
    Key key;
    key.reserve(kKeyPerChord * run.count());
    for (const Chord &item : run) {
        // A run with an empty place counts as voiced at once, before a lookup or a store, so its
        // unfinished key never reaches the kept answers.
        if (!item.chord)
            return Outcome::Voiced;
        key << item.chord->chordNum << item.group;
    }
    const auto known = answers.constFind(key);
    if (known != answers.constEnd())
        return known.value() ? Outcome::Voiced : Outcome::None;
    // A run cannot succeed if a stretch of it fails alone. Keeping the result under the longer key
    // spares this scan next time.
    if (holdsUnvoiceableRun(key)) {
        answers.insert(key, false);
        return Outcome::None;
    }
    // The search's tries would fill the run's log with voicings no chord keeps.
    THar_VoiceRules quiet = rules;
    quiet.log = nullptr;
    chain.clear();
    for (const Chord &item : run) {
        chain.emplace_back(new THar_ChordSlot);
        chain.back()->chord = item.chord;
        chain.back()->group = item.group;
    }
    Outcome outcome = Outcome::Voiced;
    // When the shortcut succeeds, the chain is already fully voiced and the search is skipped. Its
    // tries do not count as steps.
    if (!voicedAfterKnownStart(key, quiet, tonality)) {
        steps = 0;
        stepLimit = mostSteps;
        outcome = voiceFrom(0, quiet, tonality);
    }
    // This reads the voices from the chain, so it must come before the chain is cleared.
    if (outcome == Outcome::Voiced)
        keepVoicing(key);
    chain.clear();
    // A full search that runs out of steps has not shown the run
    // unvoiceable; a quick one settles nothing then.
    if (outcome != Outcome::OutOfSteps)
        answers.insert(key, outcome == Outcome::Voiced);
    else if (mostSteps == MostSteps)
        answers.insert(key, true);
    return outcome;
}

bool THar_ChordRunVoicing::holdsUnvoiceableRun(const Key &key) const
{
    const int chords = key.count() / kKeyPerChord;
    // For three chords this looks up the three single chords and then the two pairs. The full
    // length is left out because answer has already looked it up.
    for (int length = 1; length < chords; ++length) {
        for (int first = 0; first + length <= chords; ++first) {
            const auto known =
                answers.constFind(key.mid(kKeyPerChord * first, kKeyPerChord * length));
            if (known != answers.constEnd() && !known.value())
                return true;
        }
    }
    return false;
}

// Only the one kept voicing of the earlier chords is tried, so false proves nothing about the run
// and the full search must follow.
bool THar_ChordRunVoicing::voicedAfterKnownStart(const Key &key, const THar_VoiceRules &rules,
                                                 int tonality)
{
    const int last = int(chain.size()) - 1;
    if (last < 1)
        return false;
    const auto start = voicings.constFind(key.mid(0, kKeyPerChord * last));
    if (start == voicings.constEnd())
        return false;
    for (int index = 0; index < last; ++index)
        chain[size_t(index)]->voices = start.value().at(size_t(index));
    THar_ChordSlot &slot = *chain[size_t(last)];
    const THar_NearSlots previous = previousOf(last);
    for (const THar_DBChordCons *construction : slot.chord->constructions) {
        // This is the same filter as in voiceFrom. The two must agree, or the shortcut could
        // accept a construction that the search passes over.
        if (construction->valid && construction->isSearched()
            && slot.allocateVoices(*construction, previous, rules, tonality)
                   == THar_VoicingResult::voicing_OK) {
            return true;
        }
    }
    return false;
}

THar_ChordRunVoicing::Outcome THar_ChordRunVoicing::voiceFrom(int index,
                                                              const THar_VoiceRules &rules,
                                                              int tonality)
{
    // Getting past the last chord means that each slot before holds an accepted voicing.
    if (index == int(chain.size()))
        return Outcome::Voiced;
    THar_ChordSlot &slot = *chain[size_t(index)];
    const THar_NearSlots previous = previousOf(index);
    for (const THar_DBChordCons *construction : slot.chord->constructions) {
        if (!construction->valid || !construction->isSearched())
            continue;
        int code = slot.allocateVoices(*construction, previous, rules, tonality);
        while (code == THar_VoicingResult::voicing_OK) {
            // Steps count accepted voicings over the whole recursion, not for each chord. With a
            // limit of 30, the 31st ends the search.
            if (++steps > stepLimit)
                return Outcome::OutOfSteps;
            const Outcome rest = voiceFrom(index + 1, rules, tonality);
            // Voiced and OutOfSteps both unwind straight through all levels. The voices stay as
            // they are in the chain, which keepVoicing relies on after a success.
            if (rest != Outcome::None)
                return rest;
            // The later chords failed after this voicing, so the slot moves to its next untried
            // one. When none is accepted, the loop ends and the next construction gets its turn.
            code = slot.nextVoicing(previous, rules, tonality);
        }
    }
    return Outcome::None;
}

THar_NearSlots THar_ChordRunVoicing::previousOf(int index) const
{
    THar_NearSlots previous{};
    // For index 2 this gives chain[1], chain[0] and three nulls; for index 7 it gives chain[6]
    // down to chain[2].
    for (int k = 0; k < int(previous.size()) && index - 1 - k >= 0; ++k)
        previous[size_t(k)] = chain[size_t(index - 1 - k)].get();
    return previous;
}

void THar_ChordRunVoicing::keepVoicing(const Key &key)
{
    std::vector<Voices> voiced;
    for (const auto &slot : chain)
        voiced.push_back(slot->voices);
    voicings.insert(key, voiced);
    // Dropping the first chord's two numbers gives the key of the remaining run. A voicing already
    // kept for that run is not replaced.
    const Key rest = key.mid(kKeyPerChord);
    if (voiced.size() > 1 && !voicings.contains(rest))
        voicings.insert(rest, std::vector<Voices>(voiced.begin() + 1, voiced.end()));
}
