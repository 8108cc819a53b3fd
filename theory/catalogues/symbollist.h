#ifndef THEORY_CATALOGUES_SYMBOLLIST_H
#define THEORY_CATALOGUES_SYMBOLLIST_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/symbol.h"

#include <QList>
#include <QSqlDatabase>

class TTaskResult;

// The symbol bank, read-only, sorted by question text.
class TSymbolList : public TOwnedPointerList<TSymbol>
{
public:
    using TOwnedPointerList<TSymbol>::TOwnedPointerList;

    // Empties the bank and reads C_SYMBOL; false with the error when the
    // statement fails.
    bool load(TTaskResult &result, const QSqlDatabase &database);
    // Every symbol's texts in the interface language, then sorted.
    void retranslate();

    TSymbol *findSymbol(int number) const;
    void sortByQuestion();
    QList<int> symbolNumbers() const;
    // Fills out, which does not own them, with the symbols of those numbers.
    void symbolsByNumbers(TSymbolList &out, const QList<int> &numbers) const;
};

// The process-wide bank; empty until the start-up data load fills it.
TSymbolList &symbolList();

#endif // THEORY_CATALOGUES_SYMBOLLIST_H
