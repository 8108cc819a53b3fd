/*
 * Turns the loaded rhythm fragments and note sets into a repeatable grid of melody parameters.
 * cells() lists the combinations, and setUp() writes one of them into a melody, choosing the
 * remaining parameters from the seed by remainders; noteSets() tells it which sets fit the cell.
 * Equal cells and seeds give equal parameters as long as the loaded data stays the same.
 */
#include "support/melodygrid.h"

#include "theory/generators/melody/melnoteset.h"
#include "theory/generators/melody/melrhythmfragment.h"
#include "theory/notes/notelist.h"

#include <set>
#include <utility>

namespace {

const QList<TIntervalNameClass::Type> kGridIntervals{
    TIntervalNameClass::intPer4, TIntervalNameClass::intPer5, TIntervalNameClass::intMaj6,
    TIntervalNameClass::intPer8};
const QList<TClefTypeClass::Type> kGridClefs{TClefTypeClass::ctTreble, TClefTypeClass::ctBass,
                                             TClefTypeClass::ctAlto, TClefTypeClass::ctTenor};
// Degree and octave of the pitches every pickup pattern starts from.
const QList<std::pair<int, int>> kGridPickupPitches{{1, 5}, {2, 5}, {3, 5}, {5, 5}};
constexpr int kGridSignatures = 13;
constexpr int kGridMostFlats = 6;
constexpr int kGridSetStride = 7;
constexpr int kGridMidiNumbers = 128;

} // namespace

QList<TTonalityClass::Type> MelodyGrid::tonalities()
{
    return {TTonalityClass::tonMajor, TTonalityClass::tonHarmonicMinor,
            TTonalityClass::tonMelodicMinor};
}

QList<MelodyGrid::Cell> MelodyGrid::cells()
{
    // The set merges fragments that share a time signature and level, and sorts the pairs, so the
    // grid's order does not depend on the order of the fragments.
    std::set<std::pair<int, int>> levels;
    for (const TMel_RhythmFragment *fragment : melodyRhythmFragments())
        levels.insert({fragment->timeSig, fragment->level});
    QList<Cell> grid;
    for (const auto &level : levels) {
        for (int bars : TMel_Melody::barCountChoices()) {
            for (bool anacrusis : {false, true}) {
                for (TTonalityClass::Type tonality : tonalities())
                    grid.append({TTimeSigClass::Type(level.first), level.second, bars, anacrusis,
                                 tonality});
            }
        }
    }
    return grid;
}

QList<int> MelodyGrid::noteSets(TTonalityClass::Type tonality, bool anacrusis)
{
    QList<int> numbers;
    for (const TMel_NoteSet *set : melodyNoteSets()) {
        if (set->tonality != tonality)
            continue;
        bool servesPickups = true;
        for (const auto &pitch : kGridPickupPitches)
            servesPickups = servesPickups && findScaDeg(set->degrees, pitch.first, pitch.second);
        if (!anacrusis || servesPickups)
            numbers.append(set->number);
    }
    return numbers;
}

void MelodyGrid::setUp(TMel_Melody &melody, const Cell &cell, int seed)
{
    const QList<int> sets = noteSets(cell.tonality, cell.anacrusis);
    melody.timeSig = cell.timeSig;
    melody.rhythmLevel = cell.level;
    melody.barCount = cell.barCount;
    melody.anacrusis = cell.anacrusis;
    // Dividing by the stride first keeps one note set for seven seeds while the interval and clef
    // change with each: with 3 sets, seed 15 gives 15 / 7 = 2, the third set. The number is -1
    // when no set fits.
    melody.noteSetNumber = sets.isEmpty() ? -1 : sets.at((seed / kGridSetStride) % sets.size());
    melody.maxInterval = kGridIntervals.at(seed % kGridIntervals.size());
    // The remainder 0 to 12 less 6 covers -6 to 6: seed 15 gives 2 - 6 = -4. Seeds must not be
    // negative, since the remainders also index lists.
    melody.outputKey =
        TKey::fromSignedAccidentals(seed % kGridSignatures - kGridMostFlats, cell.tonality);
    melody.clef = kGridClefs.at(seed % kGridClefs.size());
}

QPair<int, int> MelodyGrid::clefWindow(int clef)
{
    int low = 0;
    while (low < kGridMidiNumbers && !midiInClefWindow(clef, low))
        ++low;
    // The scan stops at the first number outside the window, so the window must be unbroken.
    int high = low;
    while (high + 1 < kGridMidiNumbers && midiInClefWindow(clef, high + 1))
        ++high;
    return {low, high};
}
