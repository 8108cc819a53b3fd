#include "theory/notes/staffplacement.h"

#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"

#include <climits>
#include <tuple>

namespace {

constexpr int highestMidiNumber = 127;

// How far a placement leaves the notes from the staff: the notes beyond
// its window, whether they move at all (the octave heard is kept while no
// other leaves fewer outside), then their distance from its middle line.
struct TStaffFit
{
    int outside = 0;
    bool moved = false;
    qint64 distance = 0;
    bool operator<(const TStaffFit &other) const
    {
        return std::tie(outside, moved, distance)
            < std::tie(other.outside, other.moved, other.distance);
    }
};

bool fitOf(const QList<TMidiPlayNote> &notes, int clef, int octaves, TStaffFit &fit)
{
    const int semitones = octaves * Music::SemitonesPerOctave;
    fit.moved = octaves != 0;
    for (const TMidiPlayNote &note : notes) {
        if (!note.isPitched())
            continue;
        const int moved = note.noteNum + semitones;
        if (moved < 0 || moved > highestMidiNumber)
            return false;
        fit.outside += midiInClefWindow(clef, moved) ? 0 : 1;
        fit.distance += qAbs(moved - clefMiddleLineNumber(clef));
    }
    return true;
}

} // namespace

TStaffPlacement TStaffPlacement::forNotes(const QList<TMidiPlayNote> &notes, int clef)
{
    TStaffPlacement placement;
    placement.clef = clef == TClefTypeClass::ctNone
        ? chooseClefForNotes(notes, true, false, false, true)
        : TClefTypeClass::Type(clef);
    // A clef without a staff (percussion) has nothing to sit inside.
    if (clefMiddleLineNumber(placement.clef) == 0)
        return placement;
    TStaffFit best;
    if (!fitOf(notes, placement.clef, 0, best))
        best.outside = INT_MAX;
    for (int octaves : {1, -1, 2, -2}) {
        TStaffFit fit;
        if (!fitOf(notes, placement.clef, octaves, fit))
            continue;
        if (fit < best) {
            best = fit;
            placement.octaves = octaves;
        }
    }
    return placement;
}

void TStaffPlacement::apply(QList<TMidiPlayNote> &notes) const
{
    shiftNotesByOctaves(notes, octaves);
}
