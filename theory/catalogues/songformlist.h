#ifndef THEORY_CATALOGUES_SONGFORMLIST_H
#define THEORY_CATALOGUES_SONGFORMLIST_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/songform.h"

// Song forms; the catalogue's lists own theirs, the form topics'
// selections point into them.
class TSongFormList : public TOwnedPointerList<TSongForm>
{
public:
    using TOwnedPointerList::TOwnedPointerList;

    // The first form of that number; null when none.
    TSongForm *findForm(int formNumber) const;
    // -1 when none.
    int indexOfForm(int formNumber) const;
    // The first form of that number, appended empty when there is none.
    TSongForm *formFor(int formNumber);
    void sortByNumber();
};

#endif // THEORY_CATALOGUES_SONGFORMLIST_H
