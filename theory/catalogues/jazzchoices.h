#ifndef THEORY_CATALOGUES_JAZZCHOICES_H
#define THEORY_CATALOGUES_JAZZCHOICES_H

#include "theory/key.h"

class TJazzChord;
class TJazzProgression;
class TJazzProgressionList;

// The ways a jazz chord is altered to make a wrong answer choice.
enum TJazzAlteration : int {
    jaNaturalRoot = 0,    // another root on a natural degree
    jaAlteredRoot = 1,    // another root on a flattened or sharpened degree
    jaMajorMinor = 2,     // major and minor quality exchanged
    jaSameGroup = 3,      // another extension of the chord's alteration group
    jaOtherGroup = 4      // another extension outside it
};

// Alters the chord by the kind, avoiding the roots of its neighbours
// (previous may be null); sets its changed flag when it changes it.
void alterJazzChord(TJazzChord &chord, int kind, const TJazzChord *previous,
                    const TJazzChord &next, const TKey &key);

// Fills out (owning) with wrongCount wrong variants of right, each
// different from right and from every other, and a copy of right at a
// random position, which it returns. -1 with out empty when right has
// fewer than three chords or not enough distinct variants exist.
int makeJazzChoices(const TJazzProgression &right, TJazzProgressionList &out, int percent,
                    int wrongCount);

#endif // THEORY_CATALOGUES_JAZZCHOICES_H
