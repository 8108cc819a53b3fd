/*
 * Scores one chord progression against another by counting, chord by chord, where roots, basses,
 * qualities and extensions differ. The counters in the result object are added to and not reset
 * here, so a new score needs a fresh object. Points are worked out from the counters on request.
 */
#include "theory/catalogues/jazzcompareresult.h"

#include "theory/catalogues/chord.h"
#include "theory/catalogues/jazzprogression.h"

namespace {

constexpr int kChordPoints = 5;
constexpr int kSlashPoints = 2;
constexpr int kRootPoints = 2;
constexpr int kQualityPoints = 2;
constexpr int kSlashErrorPoints = 2;
constexpr int kExtensionPoints = 1;

bool sameDegree(const TScaDeg &a, const TScaDeg &b, const TJazzCompareResult &r)
{
    if (r.byPitch)
        return r.key.sameDegreePitchClass(a, b);
    return a.scaleDegree == b.scaleDegree && a.accidental == b.accidental;
}

bool hasSlashDegree(const TJazzChord &chord)
{
    return chord.slash.isValid();
}

} // namespace

// Four chords, one of them over a bass, give 4 * 5 + 1 * 2 = 22.
int TJazzCompareResult::maxScore() const
{
    return chordsCompared * kChordPoints + slashChordsCompared * kSlashPoints;
}

int TJazzCompareResult::lostScore() const
{
    return rootErrors * kRootPoints + qualityErrors * kQualityPoints
        + slashErrors * kSlashErrorPoints + extensionErrors * kExtensionPoints;
}

bool compareJazzChords(const TJazzChord &first, const TJazzChord &second, TJazzCompareResult &r)
{
    ++r.chordsCompared;
    bool match = first.DURATION == second.DURATION;
    if (!sameDegree(first.root, second.root, r)) {
        ++r.rootErrors;
        match = false;
    }
    // A bass in either chord is enough to count the pair, so a missing or added bass is compared
    // too.
    if (hasSlashDegree(first) || hasSlashDegree(second)) {
        ++r.slashChordsCompared;
        if (!sameDegree(first.slash, second.slash, r)) {
            ++r.slashErrors;
            match = false;
        }
    }
    // Without both catalogue chords, quality and extension count as wrong together, which costs 2
    // + 1 points.
    if (!first.chord || !second.chord) {
        ++r.qualityErrors;
        ++r.extensionErrors;
        return false;
    }
    if (first.chord->JAZZ_TONALITY != second.chord->JAZZ_TONALITY) {
        ++r.qualityErrors;
        match = false;
    }
    if (first.chord->JAZZ_EXTENSION == second.chord->JAZZ_EXTENSION)
        return match;
    ++r.extensionErrors;
    return false;
}

bool compareJazzProgressions(const TJazzProgression &first, const TJazzProgression &second,
                             TJazzCompareResult &r)
{
    // Has to be set before the chords are compared, because sameDegree reads pitches in this key.
    r.key = first.key;
    // Of the keys only the mode has to agree, not the tonic. Returning here leaves the counters
    // and the chords' wrong marks as they were.
    if (first.key.keyTonality != second.key.keyTonality || first.JAZCHOGROUP != second.JAZCHOGROUP
        || first.hasSlash != second.hasSlash || first.chords.count() != second.chords.count())
        return false;
    bool match = true;
    for (int i = r.skipFirst ? 1 : 0; i < first.chords.count(); ++i) {
        TJazzChord *chord = first.chords.at(i);
        const bool equal = compareJazzChords(*chord, *second.chords.at(i), r);
        chord->wrong = !equal;
        // There is no early exit on a mismatch: the chords after it still have to be counted and
        // marked.
        match &= equal;
    }
    return match;
}
