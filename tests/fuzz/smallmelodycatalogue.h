#ifndef TESTS_FUZZ_SMALLMELODYCATALOGUE_H
#define TESTS_FUZZ_SMALLMELODYCATALOGUE_H

// The melody material of the melody level targets, filled once a process:
// bars and ending bars of rhythm levels 1 to 3 in 2/4, 3/4, 4/4 and 6/8,
// each also with one that opens on a rest, and two note sets, the octave
// from the tonic in major (set 7) and in harmonic minor (set 19).
void fillSmallMelodyCatalogue();

constexpr int kMajorOctaveNoteSet = 7;
constexpr int kMinorOctaveNoteSet = 19;

#endif // TESTS_FUZZ_SMALLMELODYCATALOGUE_H
