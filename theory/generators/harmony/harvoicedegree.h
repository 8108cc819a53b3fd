#ifndef THEORY_GENERATORS_HARMONY_HARVOICEDEGREE_H
#define THEORY_GENERATORS_HARMONY_HARVOICEDEGREE_H

#include "theory/scadeg.h"

#include <QList>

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

    // The pitch of the degree in every octave inside the range, low to
    // high; none when the degree is no note or no octave fits.
    QList<int> octaves(const TPitchRange &range, const TKey &key) const;

    int midi = 0;
    bool fixed = false;
};

#endif // THEORY_GENERATORS_HARMONY_HARVOICEDEGREE_H
