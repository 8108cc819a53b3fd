#ifndef TESTS_FUZZ_SMALLCHORDCATALOGUE_H
#define TESTS_FUZZ_SMALLCHORDCATALOGUE_H

// The chord targets read levels over a small catalogue in place of the
// database's: the major triad 17, the dominant seventh 11 and the voiced
// dominant ninth 3 in the contexts 1 (I), 5 (V), 13 (i) and 17 (V of a
// minor key), and the other chords that chord comparison asks and changes
// (4, 7, 14, 16, 18, 23, 26, 27, 28) in context 1. Fills the catalogue
// once; returns true.
bool fillSmallChordCatalogue();

#endif // TESTS_FUZZ_SMALLCHORDCATALOGUE_H
