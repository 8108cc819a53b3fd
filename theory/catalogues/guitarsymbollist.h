#ifndef THEORY_CATALOGUES_GUITARSYMBOLLIST_H
#define THEORY_CATALOGUES_GUITARSYMBOLLIST_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/guitarsymbol.h"

#include <QSqlDatabase>

class TTaskResult;

// The guitar chord shapes, read-only, in the database's order of their
// chord names. Display names are made at load, in the language of then.
class TGuitarSymbolList : public TOwnedPointerList<TGuitarSymbol>
{
public:
    using TOwnedPointerList<TGuitarSymbol>::TOwnedPointerList;

    // Empties the list and reads C_GUITAR_SYMBOL; false with the error when
    // the statement fails.
    bool load(TTaskResult &result, const QSqlDatabase &database);

    TGuitarSymbol *findSymbol(int number) const;
};

// The process-wide list; empty until the start-up data load fills it.
TGuitarSymbolList &guitarSymbols();

#endif // THEORY_CATALOGUES_GUITARSYMBOLLIST_H
