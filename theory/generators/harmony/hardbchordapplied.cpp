/*
 * Looks up an applied chord by number in list order, null when absent.
 */
#include "theory/generators/harmony/hardbchordapplied.h"

THar_DBChordApplied *findAppliedInList(const THar_DBChordAppliedList &list, int chordNum)
{
    for (THar_DBChordApplied *applied : list) {
        if (applied->chordNum == chordNum)
            return applied;
    }
    return nullptr;
}
