/*
 * Varies bars that were already generated, and carries pitches from one rhythm to the next.
 * changeBars picks bars at random and changeBar handles one of them, first by swapping a single
 * fragment through replaceFromPasses, findReplacement and replaceFragment, and by regenerateBar
 * when no swap is found. The lists bars and barCandidates run in parallel, and a note's
 * fragmentIndex is the slot of its fragment in the bar's candidate list, so both must be changed
 * together. Bars and candidates have to exist before a variation is asked for.
 */
#include "core/base/random.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmgenerator.h"

#include <QList>

// The variations of generated bars: a changed bar has one fragment
// replaced by another of the same length that sounds alike, keeping the
// bar's pitches, or is made anew.

namespace {

constexpr int kVariationPasses = 3;
// The third pass accepts a fragment with up to this many notes more or fewer: for 3 notes, 1 to 5.
constexpr int kVariationNoteRange = 2;
constexpr int kVariationRegenerateTries = 50;

// A pitch taken off a note so that it outlives the note's removal or change; nnNone stands for no
// pitch yet.
struct VariationPitch
{
    TNoteName name = TNoteNameClass::nnNone;
    int octave = TMel_Note::DefaultOctave;

    bool isSet() const { return name != TNoteNameClass::nnNone; }
};

VariationPitch variationPitchOf(const TMel_Note &note)
{
    return VariationPitch{note.noteName, note.noteOctave};
}

void setVariationPitch(TMel_Note &note, const VariationPitch &pitch)
{
    note.setPitch(pitch.name, pitch.octave);
}

// The bars keep durations only, so fragments whose texts differ by a tie
// alone make the same notes.
bool sameNoteValues(const TRhythmFragment &fragment, const TRhythmFragment &other)
{
    if (fragment.notes.size() != other.notes.size())
        return false;
    for (int i = 0; i < fragment.notes.size(); ++i) {
        if (static_cast<const TDuration &>(fragment.notes.at(i))
            != static_cast<const TDuration &>(other.notes.at(i)))
            return false;
    }
    return true;
}

} // namespace

// Rests use up an entry of the list too, so the list must run parallel to the notes and rests of
// the bars. When it is shorter, the remaining notes keep the pitches they have.
void TRhythmGenerator::setPitches(const QList<TMidiPlayNote> &notes)
{
    int index = 0;
    for (TMel_Bar *bar : bars) {
        for (TMel_Note *note : *bar) {
            if (index >= notes.size())
                return;
            note->setPitch(notes.at(index).noteName, notes.at(index).octave);
            ++index;
        }
    }
}

void TRhythmGenerator::changeBars(int count)
{
    QList<int> indices;
    for (int i = 0; i < bars.size(); ++i)
        indices.append(i);
    // A chosen index leaves the list, so no bar is changed twice in one call, and a count above
    // the number of bars changes each bar once.
    for (int changed = 0; changed < count && !indices.isEmpty(); ++changed)
        changeBar(indices.takeAt(randomInt(indices.size())));
}

void TRhythmGenerator::changeBar(int bar)
{
    if (maxCandidateLength(*barCandidates.at(bar)) <= 0 || !replaceFromPasses(bar))
        regenerateBar(bar);
}

// Shorter fragments are tried before longer ones within a pass, which keeps the change small. The
// first replacement found ends the search, so one call changes at most one slot.
bool TRhythmGenerator::replaceFromPasses(int bar)
{
    const TRhythmCandidateList &barSlots = *barCandidates.at(bar);
    const int longest = maxCandidateLength(barSlots);
    for (int pass = 1; pass <= kVariationPasses; ++pass) {
        for (int length = 1; length <= longest; ++length) {
            QList<int> open;
            for (int slot = 0; slot < barSlots.size(); ++slot) {
                const TRhythmCandidate *candidate = barSlots.at(slot);
                // The first pass leaves out fragments marked sameDurations; the later passes take
                // them as well.
                if (candidate->length == length
                    && (pass > 1 || !candidate->fragment->sameDurations)) {
                    open.append(slot);
                }
            }
            // Slots are drawn without putting them back, so each is tried once per pass and the
            // loop ends.
            while (!open.isEmpty()) {
                const int slot = open.takeAt(randomInt(open.size()));
                const TRhythmCandidate &current = *barSlots.at(slot);
                const int notes = current.fragment->noteCount;
                TRhythmCandidate *replacement = nullptr;
                if (pass == 1) {
                    // A dotted fragment is first offered a dotless one with the same number of
                    // notes. Failing that, and for dotless fragments at once, the replacement must
                    // have the same noteTicks and may have dots.
                    if (current.fragment->hasDots)
                        replacement = findReplacement(current, false, false, notes, notes);
                    if (!replacement)
                        replacement = findReplacement(current, true, true, notes, notes);
                } else if (pass == 2) {
                    replacement = findReplacement(current, false, true, notes, notes);
                } else {
                    replacement = findReplacement(current, false, true,
                                                  qMax(1, notes - kVariationNoteRange),
                                                  notes + kVariationNoteRange);
                }
                if (replacement) {
                    replaceFragment(bar, slot, replacement);
                    return true;
                }
            }
        }
    }
    return false;
}

TRhythmCandidate *TRhythmGenerator::findReplacement(const TRhythmCandidate &current,
                                                    bool sameTicks, bool allowDots,
                                                    int minNotes, int maxNotes)
{
    // The pool is a member that is filled anew here, so its former content is lost with each call.
    replacementPool.clear();
    const TRhythmFragment &original = *current.fragment;
    for (TRhythmCandidate *candidate : candidates) {
        const TRhythmFragment &fragment = *candidate->fragment;
        // Rests and tuplets are kept out of replacements, and so is a fragment that would make the
        // same notes as the present one, since the bar would then not change.
        if (candidate->length != current.length || fragment.hasRest || fragment.hasTuplet
            || fragment.rhythm == original.rhythm || sameNoteValues(fragment, original)
            || (fragment.hasDots && !allowDots)) {
            continue;
        }
        // With sameTicks the limits minNotes and maxNotes have no effect.
        const bool alike = sameTicks ? fragment.noteTicks == original.noteTicks
                                     : fragment.noteCount >= minNotes
                                           && fragment.noteCount <= maxNotes;
        if (alike)
            replacementPool.append(candidate);
    }
    if (replacementPool.isEmpty())
        return nullptr;
    return replacementPool.at(randomInt(replacementPool.size()));
}

// Swaps the candidate in the slot and then rewrites the notes of that slot in place. Old and new
// notes are paired in order: paired notes keep their pitch and take the new duration, surplus old
// notes go, and missing ones are added.
void TRhythmGenerator::replaceFragment(int bar, int slot, TRhythmCandidate *replacement)
{
    TRhythmCandidateList &barSlots = *barCandidates[bar];
    barSlots.removeAt(slot);
    barSlots.insert(slot, replacement);

    TMel_Bar &notes = *bars[bar];
    // The last sounding pitch met so far, used for notes that have no pitch of their own to keep.
    VariationPitch remembered;
    int first = 0;
    while (first < notes.size() && notes.at(first)->fragmentIndex < slot) {
        if (!notes.at(first)->rest)
            remembered = variationPitchOf(*notes.at(first));
        ++first;
    }
    if (first >= notes.size())
        return;
    int oldCount = 0;
    while (first + oldCount < notes.size() && notes.at(first + oldCount)->fragmentIndex == slot)
        ++oldCount;

    TMel_Bar fresh;
    parseRhythmBar(fresh, replacement->fragment->notes, slot);
    const int paired = qMin(oldCount, fresh.size());
    for (int i = 0; i < paired; ++i) {
        TMel_Note &old = *notes.at(first + i);
        const TMel_Note &now = *fresh.at(i);
        if (!old.rest) {
            remembered = variationPitchOf(old);
        } else if (!now.rest) {
            // A rest that turns into a note borrows a pitch: the last one sounded, else that of
            // the next note, else C in the default octave.
            const int following = first + i + 1;
            if (remembered.isSet())
                setVariationPitch(old, remembered);
            else if (following < notes.size() && !notes.at(following)->rest)
                setVariationPitch(old, variationPitchOf(*notes.at(following)));
            else
                setVariationPitch(old, VariationPitch{TNoteNameClass::nnC, TMel_Note::DefaultOctave});
        }
        old.setDurationPart(now.durationPart());
    }

    const bool lastSlot = slot == barSlots.size() - 1;
    for (int i = paired; i < oldCount; ++i) {
        // The index stays put because each removal moves the next surplus note into its place.
        const int index = first + paired;
        const VariationPitch removed = variationPitchOf(*notes.at(index));
        // In the bar's last slot the removed pitch moves to the note before, so the bar still ends
        // on its old pitch: C D E cut to two notes becomes C E.
        if (lastSlot && removed.isSet() && index > 0)
            setVariationPitch(*notes.at(index - 1), removed);
        notes.removeAt(index);
    }
    for (int i = paired; i < fresh.size(); ++i) {
        auto *note = new TMel_Note(fresh.at(i)->durationPart(), slot);
        // Added notes repeat the last pitch, so a G split in two sounds G G.
        setVariationPitch(*note, remembered);
        notes.insert(first + i, note);
    }
}

// Makes one new bar with a separate generator that has this one's settings, less whatever brings
// rests. The bar stays as it was when generating fails or no differing bar turns up within the
// tries.
void TRhythmGenerator::regenerateBar(int bar)
{
    TRhythmGenerator fresh;
    fresh.numBars = 1;
    fresh.timeSig = timeSig;
    fresh.grouping = grouping;
    fresh.syncopation = syncopation;
    fresh.useSpecificFragments = useSpecificFragments;
    const TRhythmFragmentList &all = rhythmFragments();
    const auto soundingOnly = [&all](const QList<int> &numbers) {
        QList<int> kept;
        for (int number : numbers) {
            const int index = indexOfRhythmFragment(all, number);
            if (index >= 0 && !all.at(index)->hasRest)
                kept.append(number);
        }
        return kept;
    };
    if (useSpecificFragments) {
        fresh.specificFragments = soundingOnly(specificFragments);
    } else {
        for (const TDuration &value : noteValues) {
            if (!value.rest)
                fresh.noteValues.append(value);
        }
    }
    // Tuplets are admitted just when the old bar had one, so a plain bar does not gain them.
    if (anyCandidateHasTuplet(*barCandidates.at(bar)))
        fresh.tupletFragments = soundingOnly(tupletFragments);

    const TMel_Bar &old = *bars.at(bar);
    bool differs = false;
    for (int attempt = 0; attempt < kVariationRegenerateTries && !differs; ++attempt) {
        if (!fresh.generate() || fresh.bars.isEmpty())
            return;
        differs = !barsEqual(old, *fresh.bars.at(0));
    }
    if (!differs)
        return;

    // Taking the bar out of the list keeps it alive when the local generator goes.
    TMel_Bar *made = fresh.bars.takeAt(0);
    // Old pitches are dealt out to the sounding notes in order, passing over rests on both sides.
    // Once they run out, the last one is repeated.
    VariationPitch last{TNoteNameClass::nnNone, 0};
    int oldIndex = 0;
    for (TMel_Note *note : *made) {
        if (note->rest)
            continue;
        while (oldIndex < old.size() && old.at(oldIndex)->rest)
            ++oldIndex;
        if (oldIndex < old.size())
            last = variationPitchOf(*old.at(oldIndex++));
        setVariationPitch(*note, last);
    }
    // With fewer notes than before, the closing pitch of the old bar is put on the last new note,
    // so the melody ends where it did.
    if (made->size() < old.size() && !made->isEmpty())
        setVariationPitch(*made->at(made->size() - 1), variationPitchOf(*old.at(old.size() - 1)));

    TRhythmCandidateList &barSlots = *barCandidates[bar];
    barSlots.clear();
    // The local generator's candidates end with it, so the slots are filled with this generator's
    // own candidates of the same rhythmNum.
    for (const TRhythmCandidate *chosen : *fresh.barCandidates.at(0)) {
        const int index = indexOfCandidate(candidates, chosen->fragment->rhythmNum);
        if (index >= 0)
            barSlots.append(candidates.at(index));
    }
    // This comes last because old refers to the bar that is replaced here.
    bars.replace(bar, made);
}
