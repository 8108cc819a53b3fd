#ifndef THEORY_GENERATORS_HARMONY_HARDBCHORDAPPLIED_H
#define THEORY_GENERATORS_HARMONY_HARDBCHORDAPPLIED_H

#include "theory/generators/harmony/harpointerlist.h"

class THar_DBChord;

// A chord applied to another chord (numbered 500 and up), labelled as the
// applied chord, a slash and the base chord. The chord pointers are null
// when the data has no chord of that number.
class THar_DBChordApplied
{
public:
    int chordNum = 0;
    int baseChordNum = 0;
    int appliedChordNum = 0;
    bool major = false;
    bool minor = false;
    THar_DBChord *baseChord = nullptr;
    THar_DBChord *appliedChord = nullptr;
};

using THar_DBChordAppliedList = THar_PointerList<THar_DBChordApplied>;

THar_DBChordApplied *findAppliedInList(const THar_DBChordAppliedList &list, int chordNum);

#endif // THEORY_GENERATORS_HARMONY_HARDBCHORDAPPLIED_H
