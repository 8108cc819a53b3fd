#ifndef TESTS_FUZZ_SMALLSCALECATALOGUE_H
#define TESTS_FUZZ_SMALLSCALECATALOGUE_H

// The scale targets read levels over a small catalogue in place of the
// database's: the major scale 1, the natural minor 2, the melodic minor 3
// (written from A, as the seed writes it), the harmonic minor 4, the
// Dorian mode 6 (do on its seventh degree), the chromatic scale 19 and a
// scale 40 of fourteen notes, too long to sing up and down. Fills the
// catalogue once; returns true.
bool fillSmallScaleCatalogue();

#endif // TESTS_FUZZ_SMALLSCALECATALOGUE_H
