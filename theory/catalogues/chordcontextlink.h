#ifndef THEORY_CATALOGUES_CHORDCONTEXTLINK_H
#define THEORY_CATALOGUES_CHORDCONTEXTLINK_H

class TChordContext;

// A context a chord may appear in, pointing into the catalogue's contexts;
// NON_STANDARD marks a chromatic use of the chord.
struct TChordContextLink
{
    TChordContext *context = nullptr;
    bool NON_STANDARD = false;
};

#endif // THEORY_CATALOGUES_CHORDCONTEXTLINK_H
