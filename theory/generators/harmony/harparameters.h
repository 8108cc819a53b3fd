#ifndef THEORY_GENERATORS_HARMONY_HARPARAMETERS_H
#define THEORY_GENERATORS_HARMONY_HARPARAMETERS_H

#include "theory/generators/harmony/harlabeloptions.h"
#include "theory/timesig.h"

// What a harmony generation is asked for: advanced chords, an opening
// anacrusis, an aural exercise, the number of cadences, the length in bars
// or in chords, the time signature, whether the four voices are written,
// and how far the alto may lie below the tenor.
class THar_Parameters
{
public:
    static constexpr int DefaultMaxAltoBelowTenor = 2;

    bool advanced = false;
    bool anacrusis = false;
    bool aural = true;
    int cadences = 0;
    THar_LabelOptions labelOptions;
    bool lengthInBars = false;
    int length = 0;
    TTimeSigClass::Type timeSig = TTimeSigClass::tsNone;
    bool voiceLeading = false;
    int maxAltoBelowTenor = DefaultMaxAltoBelowTenor;
};

#endif // THEORY_GENERATORS_HARMONY_HARPARAMETERS_H
