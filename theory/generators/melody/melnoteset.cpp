/*
 * Holds the shared list of note sets, finds a set by number and filters sets by tonality and
 * degrees.
 */
#include "theory/generators/melody/melnoteset.h"

#include <algorithm>

void TMel_NoteSet::addDegree(TMel_ScaDeg *degree)
{
    text += QLatin1Char(' ') + degree->text();
    degrees.append(degree);
}

TMel_NoteSetList &melodyNoteSets()
{
    static TMel_NoteSetList list(true);
    return list;
}

TMel_NoteSet *findNoteSet(const TMel_NoteSetList &list, int number)
{
    for (TMel_NoteSet *set : list) {
        if (set->number == number)
            return set;
    }
    return nullptr;
}

void noteSetsWithinDegrees(const TMel_NoteSetList &list, TMel_NoteSetList &out, int tonality,
                           const QList<int> &degreeNumbers)
{
    // Clearing comes before the ownership change, so old items go under the old setting; out must
    // not be list itself, which would be emptied before the loop.
    out.clear();
    out.setOwns(false);
    for (TMel_NoteSet *set : list) {
        if (set->tonality != tonality)
            continue;
        // A set without degrees passes.
        const bool within =
            std::all_of(set->degrees.begin(), set->degrees.end(), [&](const TMel_ScaDeg *degree) {
                return degreeNumbers.contains(degree->scaleDegree);
            });
        if (within)
            out.append(set);
    }
}
