/*
 * Reads the guitar chord shapes into one process-wide list and finds them by number, going through
 * the list from the start.
 */
#include "theory/catalogues/guitarsymbollist.h"

#include "data/db/sqlquery.h"

#include <QSqlRecord>

TGuitarSymbolList &guitarSymbols()
{
    static TGuitarSymbolList symbols;
    return symbols;
}

bool TGuitarSymbolList::load(TTaskResult &result, const QSqlDatabase &database)
{
    // Comes before the query, so a failed statement leaves the list empty.
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_GUITAR_SYMBOL c order by c.CHORD")))
        return false;
    while (query.next())
        append(new TGuitarSymbol(TGuitarSymbol::fromRecord(query.record())));
    return true;
}

TGuitarSymbol *TGuitarSymbolList::findSymbol(int number) const
{
    // The first match wins; an unknown number gives null.
    for (TGuitarSymbol *symbol : *this) {
        if (symbol->GS_NUM == number)
            return symbol;
    }
    return nullptr;
}
