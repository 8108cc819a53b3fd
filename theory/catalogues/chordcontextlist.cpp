/*
 * Finds a context by a linear search; the first match wins.
 */
#include "theory/catalogues/chordcontextlist.h"

TChordContext *TChordContextList::findContext(int number) const
{
    for (TChordContext *context : *this) {
        if (context->CHORD_CONTEXT_NUM == number)
            return context;
    }
    return nullptr;
}
