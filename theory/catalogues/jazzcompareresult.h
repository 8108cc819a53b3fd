#ifndef THEORY_CATALOGUES_JAZZCOMPARERESULT_H
#define THEORY_CATALOGUES_JAZZCOMPARERESULT_H

#include "theory/key.h"

class TJazzChord;
class TJazzProgression;

// What comparing jazz chords counted. Each chord is worth 5 points (root 2,
// quality 2, extension 1), each slash chord 2 more for its bass; a
// duration mismatch marks a chord wrong but costs nothing.
class TJazzCompareResult
{
public:
    int maxScore() const;
    int lostScore() const;

    // Roots and basses compare by the pitch class they give in the key;
    // otherwise by degree and alteration.
    bool byPitch = true;
    // The first chord was given by the question and is not compared.
    bool skipFirst = false;
    TKey key = TKey::cMajor();
    int chordsCompared = 0;
    int slashChordsCompared = 0;
    int rootErrors = 0;
    int extensionErrors = 0;
    int qualityErrors = 0;
    int slashErrors = 0;
};

// True when the chords match; adds to the counters.
bool compareJazzChords(const TJazzChord &first, const TJazzChord &second, TJazzCompareResult &r);
// True when the progressions match; marks first's compared chords (which
// it points at, so a const progression's too) wrong or right. Progressions
// of other modes, groups, slash use or length do not match and are not
// compared chord by chord.
bool compareJazzProgressions(const TJazzProgression &first, const TJazzProgression &second,
                             TJazzCompareResult &r);

#endif // THEORY_CATALOGUES_JAZZCOMPARERESULT_H
