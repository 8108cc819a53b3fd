/*
 * Builds a multiple-choice set around a right chord progression: altered copies that differ from
 * it and from each other, with a copy of the right one placed at random among them.
 * makeJazzChoices checks the length and runs one TJazzChoiceMaker, which copies a progression,
 * alters inner chords in passes and keeps the variant once it is distinct. alterJazzChord changes
 * a single chord and sets its changed flag when a change took hold; the passes read that flag to
 * spread the changes. The first and the last chord are never picked for alteration.
 */
#include "theory/catalogues/jazzchoices.h"

#include "core/base/random.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzcompareresult.h"
#include "theory/catalogues/jazzprogressionlist.h"
#include "theory/notename.h"

#include <memory>
#include <vector>

namespace {

constexpr int kMajorQuality = 1;
constexpr int kMinorQuality = 2;
// At least one chord must lie between the first and the last, as only inner chords are altered.
constexpr int kMinimumChords = 3;
// A variant that needed this many alteration attempts is given up.
constexpr int kMaxAttempts = 999;
// Fresh variants tried for one choice before the choices are given up:
// beyond this no further distinct wrong choice is to be expected.
constexpr int kMaxVariantsPerChoice = 8;

// Refuses a root that repeats a neighbour's or whose name in the key would need a double
// accidental. Roots are compared by degree and accidental, not by sound, so a sharpened 1 and a
// flattened 2 count as different.
bool rootAllowed(const TScaDeg &candidate, const TJazzChord *previous, const TJazzChord &next,
                 const TKey &key)
{
    const auto same = [&candidate](const TScaDeg &root) {
        return root.scaleDegree == candidate.scaleDegree && root.accidental == candidate.accidental;
    };
    if (previous && same(previous->root))
        return false;
    if (same(next.root))
        return false;
    return !isDoubleAccidental(key.noteName(candidate));
}

void setRandomRoot(TJazzChord &chord, const QList<TScaDeg> &candidates)
{
    // Without a candidate both the root and the changed flag stay as they are.
    if (candidates.isEmpty())
        return;
    chord.root = candidates.at(randomInt(candidates.size()));
    chord.changed = true;
}

// Collects the permitted roots on the other degrees and draws one. In C major, a natural change of
// a chord on degree 2 between chords on 1 and 5 draws from 3, 4, 6 and 7.
void alterRoot(TJazzChord &chord, bool altered, const TJazzChord *previous,
               const TJazzChord &next, const TKey &key)
{
    QList<TScaDeg> candidates;
    for (int degree = 1; degree <= 7; ++degree) {
        // The present degree is left out with every accidental, so a 2 never becomes a flattened
        // 2.
        if (degree == chord.root.scaleDegree)
            continue;
        if (!altered) {
            if (rootAllowed(TScaDeg(degree, 0), previous, next, key))
                candidates.append(TScaDeg(degree, 0));
            continue;
        }
        // The sharpened degree is offered only where the flattened one is.
        if (!rootAllowed(TScaDeg(degree, -1), previous, next, key))
            continue;
        candidates.append(TScaDeg(degree, -1));
        if (rootAllowed(TScaDeg(degree, 1), previous, next, key))
            candidates.append(TScaDeg(degree, 1));
    }
    setRandomRoot(chord, candidates);
}

void exchangeMajorMinor(TJazzChord &chord)
{
    const int quality = chord.chord->JAZZ_TONALITY;
    if (quality != kMajorQuality && quality != kMinorQuality)
        return;
    const int other = quality == kMajorQuality ? kMinorQuality : kMajorQuality;
    // The extension is kept; when the catalogue has no chord of the other quality with it, the
    // chord stays unchanged.
    if (TChord *found = TChordCatalogue::instance()->chords.findJazzChord(
            other, chord.chord->JAZZ_EXTENSION)) {
        chord.chord = found;
        chord.changed = true;
    }
}

void changeExtension(TJazzChord &chord, bool sameGroup)
{
    const TChord *current = chord.chord;
    // Chords of group 0 do not take part in extension changes.
    if (current->JAZZ_TONALITY_ALTER_GROUP == 0)
        return;
    const TChordList &chords = TChordCatalogue::instance()->chords;
    QList<int> extensions;
    for (const TChord *candidate : chords) {
        // The group test is compared with sameGroup: true keeps candidates of the chord's own
        // group, false those of all other groups. Quality stays the same and the extension must
        // differ in both cases.
        if (candidate->JAZZ_TONALITY == current->JAZZ_TONALITY
            && candidate->JAZZ_EXTENSION != current->JAZZ_EXTENSION
            && (candidate->JAZZ_TONALITY_ALTER_GROUP == current->JAZZ_TONALITY_ALTER_GROUP)
                == sameGroup)
            extensions.append(candidate->JAZZ_EXTENSION);
    }
    if (extensions.isEmpty())
        return;
    const int extension = extensions.at(randomInt(extensions.size()));
    if (TChord *found = chords.findJazzChord(current->JAZZ_TONALITY, extension)) {
        chord.chord = found;
        chord.changed = true;
    }
}

// Removes what it draws, so nothing comes up twice until the pool is refilled. The pool must not
// be empty.
int drawFrom(QList<int> &pool)
{
    return pool.takeAt(randomInt(pool.size()));
}

// Builds the wrong choices of one call.
class TJazzChoiceMaker
{
public:
    // The share of inner chords to change is rounded up and is at least one: 8 chords at 30
    // percent give (30 * 6 + 99) / 100 = 2. m_count must stay declared before m_changes, which is
    // computed from it.
    TJazzChoiceMaker(const TJazzProgression &right, int percent, int wrongCount)
        : m_right(right),
          m_count(right.chords.count()),
          m_changes(qMax(1, (percent * (m_count - 2) + 99) / 100)),
          m_choices(size_t(wrongCount))
    {}

    bool make();
    // Moves the choice out, so a slot can be taken only once.
    std::unique_ptr<TJazzProgression> take(int slot) { return std::move(m_choices[size_t(slot)]); }

private:
    std::unique_ptr<TJazzProgression> newVariant(int previous, int choice) const;
    // Alters changes inner chords; false when the attempts ran out.
    bool alterPass(TJazzProgression &variant, int &attempts, int &refills);
    bool isDistinct(const TJazzProgression &variant) const;

    // Held by reference: the right progression must outlive the maker.
    const TJazzProgression &m_right;
    const int m_count;
    const int m_changes;
    // Indexed by slot; a slot is null until its choice is accepted.
    std::vector<std::unique_ptr<TJazzProgression>> m_choices;
    // Kinds left over from one pass are used up in the next, even across variants.
    QList<int> m_kinds;
};

std::unique_ptr<TJazzProgression> TJazzChoiceMaker::newVariant(int previous, int choice) const
{
    // Choices 1, 3 and so on start from the choice accepted just before and so build on its
    // changes; choices 0, 2 and so on start from the right progression.
    const TJazzProgression &source =
        previous >= 0 && choice % 2 == 1 ? *m_choices[size_t(previous)] : m_right;
    auto variant = std::make_unique<TJazzProgression>();
    variant->copyFrom(source, false, false);
    return variant;
}

bool TJazzChoiceMaker::alterPass(TJazzProgression &variant, int &attempts, int &refills)
{
    const int inner = m_count - 2;
    int done = 0;
    while (done < m_changes) {
        int position = randomBetween(1, inner);
        // Prefers chords not yet changed. The limit of 3 * inner draws ends the search when all
        // are changed, and a changed chord is then altered again.
        for (int draw = 1; variant.chords.at(position)->changed && draw < 3 * inner; ++draw)
            position = randomBetween(1, inner);
        if (m_kinds.isEmpty()) {
            m_kinds = {jaNaturalRoot, jaMajorMinor, jaSameGroup};
            // The stronger changes join late: with m_changes at 2, the first four refills for a
            // variant add only the three milder kinds.
            if (refills >= m_changes + 2)
                m_kinds << jaAlteredRoot << jaOtherGroup;
            ++refills;
        }
        // A kind is used up even if it could not be applied; only successful changes count towards
        // the goal.
        if (variant.alterChord(position, drawFrom(m_kinds)))
            ++done;
        // Counts over all passes of one variant, failed changes included, so chords that cannot be
        // altered do not loop forever.
        if (++attempts > kMaxAttempts)
            return false;
    }
    return true;
}

bool TJazzChoiceMaker::isDistinct(const TJazzProgression &variant) const
{
    TJazzCompareResult againstRight;
    if (compareJazzProgressions(m_right, variant, againstRight))
        return false;
    // Slots not filled yet are null and are skipped.
    for (const auto &choice : m_choices) {
        TJazzCompareResult againstChoice;
        if (choice && compareJazzProgressions(*choice, variant, againstChoice))
            return false;
    }
    return true;
}

bool TJazzChoiceMaker::make()
{
    QList<int> freeSlots;
    for (int slot = 0; slot < int(m_choices.size()); ++slot)
        freeSlots.append(slot);
    int previous = -1;
    for (int choice = 0; choice < int(m_choices.size()); ++choice) {
        // Slots are filled in random order, so a choice's position does not show which one it was
        // built from.
        const int slot = drawFrom(freeSlots);
        std::unique_ptr<TJazzProgression> accepted;
        for (int fresh = 0; !accepted && fresh < kMaxVariantsPerChoice; ++fresh) {
            std::unique_ptr<TJazzProgression> variant = newVariant(previous, choice);
            int attempts = 0;
            int refills = 0;
            // A variant that equals another progression is not dropped but altered further, until
            // it is distinct or its attempts run out.
            while (true) {
                const bool withinAttempts = alterPass(*variant, attempts, refills);
                // Tested before withinAttempts, so a variant that used up its attempts is still
                // accepted if it is distinct.
                if (isDistinct(*variant)) {
                    accepted = std::move(variant);
                    break;
                }
                if (!withinAttempts)
                    break;
            }
        }
        // One choice that cannot be made fails the whole set.
        if (!accepted)
            return false;
        m_choices[size_t(slot)] = std::move(accepted);
        previous = slot;
    }
    return true;
}

} // namespace

// Kinds that change quality or extension need a catalogue chord and do nothing without one; root
// changes work either way. Unknown kinds leave the chord alone.
void alterJazzChord(TJazzChord &chord, int kind, const TJazzChord *previous,
                    const TJazzChord &next, const TKey &key)
{
    switch (kind) {
    case jaNaturalRoot:
        alterRoot(chord, false, previous, next, key);
        break;
    case jaAlteredRoot:
        alterRoot(chord, true, previous, next, key);
        break;
    case jaMajorMinor:
        if (chord.chord)
            exchangeMajorMinor(chord);
        break;
    case jaSameGroup:
    case jaOtherGroup:
        if (chord.chord)
            changeExtension(chord, kind == jaSameGroup);
        break;
    default:
        break;
    }
}

int makeJazzChoices(const TJazzProgression &right, TJazzProgressionList &out, int percent,
                    int wrongCount)
{
    // Emptied before the ownership is switched on, so that the new setting does not apply to the
    // old entries. A return of -1 leaves the list empty.
    out.clear();
    out.setOwns(true);
    if (right.chords.count() < kMinimumChords)
        return -1;
    const int wrong = qMax(0, wrongCount);
    TJazzChoiceMaker maker(right, percent, wrong);
    if (!maker.make())
        return -1;
    const int rightPosition = randomInt(wrong + 1);
    // One round more than there are wrong choices, so the right one can also come last. With three
    // wrong ones and rightPosition 1 the order is wrong 0, right, wrong 1, wrong 2, and the
    // returned position is the index in the list.
    for (int slot = 0; slot <= wrong; ++slot) {
        if (slot == rightPosition) {
            auto copy = std::make_unique<TJazzProgression>();
            copy->copyFrom(right, false, false);
            out.append(copy.release());
        }
        if (slot < wrong)
            out.append(maker.take(slot).release());
    }
    return rightPosition;
}
