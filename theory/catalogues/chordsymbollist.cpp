/*
 * Filters a chord's symbols by their enabled state, either to draw one at random or to learn
 * whether one is left.
 */
#include "theory/catalogues/chordsymbollist.h"

#include "core/base/random.h"

QString TChordSymbolList::randomSymbolText(const QMap<int, bool> &enabled) const
{
    QList<const TChordSymbol *> candidates;
    for (const TChordSymbol *symbol : *this) {
        if (enabled.value(symbol->SYMBOL_NUM, false))
            candidates.append(symbol);
    }
    // Leaves before the draw, since an empty list has no index to pick.
    if (candidates.isEmpty())
        return QString();
    return candidates.at(randomInt(candidates.size()))->SYMBOL;
}

bool TChordSymbolList::hasEnabledSymbol(const QMap<int, bool> &enabled) const
{
    for (const TChordSymbol *symbol : *this) {
        if (enabled.value(symbol->SYMBOL_NUM, false))
            return true;
    }
    return false;
}
