/*
 * Keeps the one shared list of melody rhythm fragments, built on the first call, and filters such
 * a list into a second list of borrowed pointers.
 */
#include "theory/generators/melody/melrhythmfragment.h"

TMel_RhythmFragmentList &melodyRhythmFragments()
{
    static TMel_RhythmFragmentList list(true);
    return list;
}

void selectMelodyRhythms(const TMel_RhythmFragmentList &fragments, TMel_RhythmFragmentList &out,
                         int type, int level, int timeSig, bool tripletsAllowed,
                         bool restsAllowed)
{
    out.clear();
    // The fragments stay with the source list, so out must not delete them.
    out.setOwns(false);
    for (TMel_RhythmFragment *fragment : fragments) {
        if (fragment->type == type && fragment->level == level && fragment->timeSig == timeSig
            && (restsAllowed || !fragment->rest) && (tripletsAllowed || !fragment->triplets)) {
            out.append(fragment);
        }
    }
}
