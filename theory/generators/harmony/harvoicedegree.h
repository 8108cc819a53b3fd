#ifndef THEORY_GENERATORS_HARMONY_HARVOICEDEGREE_H
#define THEORY_GENERATORS_HARMONY_HARVOICEDEGREE_H

#include "theory/scadeg.h"

class TKey;
class TPitchRange;

// One voice of a four-part chord: its scale degree, the MIDI number chosen
// for it (0 none) and whether a sequence's voice leading prescribed it.
class THar_VoiceDegree : public TScaDeg
{
public:
    THar_VoiceDegree() = default;
    THar_VoiceDegree(const TScaDeg &degree, int midi, bool fixed)
        : TScaDeg(degree), midi(midi), fixed(fixed)
    {}
    ~THar_VoiceDegree() override = default;

    // Puts the degree into a random octave of the range, at or above the
    // minimum when a draw gives one (-1 any); true when a pitch was found.
    // The pitch always lies inside the range.
    bool chooseOctave(const TPitchRange &range, const TKey &key, int minimum);

    int midi = 0;
    bool fixed = false;
};

#endif // THEORY_GENERATORS_HARMONY_HARVOICEDEGREE_H
