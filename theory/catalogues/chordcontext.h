#ifndef THEORY_CATALOGUES_CHORDCONTEXT_H
#define THEORY_CATALOGUES_CHORDCONTEXT_H

#include "theory/scadeg.h"

#include <QString>

// A scale degree, with its alteration, of a major or minor key on which a
// chord may stand: one c_chord_context row.
class TChordContext
{
public:
    // "♯4", "♭7": the degree after the signs of its alteration, as German,
    // French and English musicians write it.
    QString degreeText() const;

    int CHORD_CONTEXT_NUM = 0;
    TScaDeg degree;
    int TONALITY = 1;
};

#endif // THEORY_CATALOGUES_CHORDCONTEXT_H
