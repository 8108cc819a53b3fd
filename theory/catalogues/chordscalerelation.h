#ifndef THEORY_CATALOGUES_CHORDSCALERELATION_H
#define THEORY_CATALOGUES_CHORDSCALERELATION_H

#include "theory/catalogues/scalelist.h"

class TChord;

// A chord of the catalogue and the catalogue scales that go with it, in
// scale number order. Neither the chord nor the scales are owned.
struct TChordScaleRelation
{
    TChord *chord = nullptr;
    TScaleList scales{false};
};

#endif // THEORY_CATALOGUES_CHORDSCALERELATION_H
