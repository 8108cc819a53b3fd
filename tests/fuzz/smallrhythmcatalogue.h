#ifndef TESTS_FUZZ_SMALLRHYTHMCATALOGUE_H
#define TESTS_FUZZ_SMALLRHYTHMCATALOGUE_H

// The rhythm fragment catalogue of the rhythm level targets, filled once a
// process: a crotchet (number 5) and a quaver triplet (number 100).
constexpr int kCrotchetFragment = 5;
constexpr int kTripletFragment = 100;

void fillSmallRhythmCatalogue();

#endif // TESTS_FUZZ_SMALLRHYTHMCATALOGUE_H
