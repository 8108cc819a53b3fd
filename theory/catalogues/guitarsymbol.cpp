/*
 * Builds a chord shape from a database row, finding the columns by name.
 */
#include "theory/catalogues/guitarsymbol.h"

#include <QCoreApplication>
#include <QSqlRecord>
#include <QVariant>

// strings[i] is read from the column at position i, so a new order here would move the codes to
// other strings.
const std::array<const char *, TGuitarSymbol::StringCount> TGuitarSymbol::stringColumns = {
    "E_STRING_HIGH", "B_STRING", "G_STRING", "D_STRING", "A_STRING", "E_STRING_LOW"};

TGuitarSymbol TGuitarSymbol::fromRecord(const QSqlRecord &record)
{
    TGuitarSymbol symbol;
    symbol.GS_NUM = record.value(QStringLiteral("GS_NUM")).toInt();
    symbol.CHORD = record.value(QStringLiteral("CHORD")).toString();
    symbol.BARRE = record.value(QStringLiteral("BARRE")).toInt() != 0;
    for (int i = 0; i < StringCount; ++i)
        symbol.strings[i] = record.value(QLatin1String(stringColumns[i])).toString();
    symbol.displayName = symbol.CHORD;
    // Only displayName takes the mark: "F" becomes "F (Barre)" while CHORD stays "F".
    if (symbol.BARRE)
        symbol.displayName += QCoreApplication::translate("TGuitarSymbolData", " (Barre)");
    return symbol;
}
