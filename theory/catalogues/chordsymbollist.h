#ifndef THEORY_CATALOGUES_CHORDSYMBOLLIST_H
#define THEORY_CATALOGUES_CHORDSYMBOLLIST_H

#include "data/db/datarecordlist.h"
#include "theory/catalogues/chordsymbol.h"

#include <QMap>

// A chord's symbols; the chord's own list owns them.
class TChordSymbolList : public TDataRecordList<TChordSymbol>
{
public:
    explicit TChordSymbolList(bool owns = true) : TDataRecordList<TChordSymbol>(owns) {}

    // One of the symbols whose number maps to true, at random; empty when
    // none does (a number missing from the map is not enabled).
    QString randomSymbolText(const QMap<int, bool> &enabled) const;
    bool hasEnabledSymbol(const QMap<int, bool> &enabled) const;
};

#endif // THEORY_CATALOGUES_CHORDSYMBOLLIST_H
