#ifndef THEORY_CATALOGUES_DRUMFILELIST_H
#define THEORY_CATALOGUES_DRUMFILELIST_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/drumfile.h"

// The drum grooves of one style.
class TDrumFileList : public TOwnedPointerList<TDrumFile>
{
public:
    using TOwnedPointerList::TOwnedPointerList;

    // Null when the list is empty.
    TDrumFile *randomFile() const;
};

#endif // THEORY_CATALOGUES_DRUMFILELIST_H
