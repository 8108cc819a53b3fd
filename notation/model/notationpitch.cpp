/*
 * Places a pitch on the staff, copies it and compares it with another.
 */
#include "notation/model/notationpitch.h"

#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationcompare.h"
#include "theory/musicconstants.h"

int TNotationPitch::setClef(TClefTypeClass::Type clef, int clefShift, bool unpitched)
{
    // The clef's octaves are taken off before the place is looked up: octave 5 under a clefShift
    // of 1 stands where octave 4 would in the plain clef.
    staffPosition = unpitched ? 0 : ::staffPosition(noteName, octave - clefShift, false, clef, 0);
    return staffPosition;
}

void TNotationPitch::copyPitchFrom(const TNotationPitch &source)
{
    currentColour = source.currentColour;
    highlighted = source.highlighted;
    noteName = source.noteName;
    octave = source.octave;
    staffPosition = source.staffPosition;
}

TNotationPitch *TNotationPitch::clone() const
{
    auto *copy = new TNotationPitch;
    copy->copyPitchFrom(*this);
    return copy;
}

int TNotationPitch::diatonicStep() const { return ::diatonicStep(octave, noteName); }

bool TNotationPitch::isOnSpace() const { return ::isOnSpace(staffPosition); }

bool TNotationPitch::matches(const TNotationPitch &other, const TNotationCompare &settings) const
{
    if (settings.soundingPitch) {
        const int mine = noteMidiNumber(noteName, octave);
        const int theirs = noteMidiNumber(other.noteName, other.octave);
        // Only a remainder of zero counts, so the sign does not matter: 60 against 72 gives -12,
        // which matches. By sounding pitch C sharp equals D flat; by spelling, below, they differ.
        if (settings.ignoreOctave)
            return (mine - theirs) % Music::SemitonesPerOctave == 0;
        return mine == theirs;
    }
    return noteName == other.noteName && (settings.ignoreOctave || octave == other.octave);
}
