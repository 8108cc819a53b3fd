#ifndef THEORY_CATALOGUES_CHORDCONTEXTLIST_H
#define THEORY_CATALOGUES_CHORDCONTEXTLIST_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/chordcontext.h"

// Chord contexts: the catalogue's list owns them, a chord's working
// contexts only point at them.
class TChordContextList : public TOwnedPointerList<TChordContext>
{
public:
    explicit TChordContextList(bool owns = true) : TOwnedPointerList<TChordContext>(owns) {}

    // Null when no context has that number.
    TChordContext *findContext(int number) const;
};

#endif // THEORY_CATALOGUES_CHORDCONTEXTLIST_H
