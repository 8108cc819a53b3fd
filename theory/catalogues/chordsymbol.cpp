/*
 * Maps a chord symbol to its C_CHORD_SYMBOL row, which is identified by chord number and symbol
 * number together.
 */
#include "theory/catalogues/chordsymbol.h"

#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"

int TChordSymbol::symbolLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, QStringLiteral("C_CHORD_SYMBOL"), QStringLiteral("SYMBOL"));
}

QString TChordSymbol::keyText() const
{
    // Chord 12 with symbol 3 gives "12,3".
    return QStringLiteral("%1,%2").arg(CHORD_NUM).arg(SYMBOL_NUM);
}

QString TChordSymbol::tableName() const
{
    return QStringLiteral("C_CHORD_SYMBOL");
}

void TChordSymbol::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("CHORD_NUM"), CHORD_NUM);
    query.bindInt(QStringLiteral("SYMBOL_NUM"), SYMBOL_NUM);
    // With keyOnly the text stays unbound, leaving just the two numbers.
    if (!keyOnly)
        query.bindString(QStringLiteral("SYMBOL"), SYMBOL);
}
