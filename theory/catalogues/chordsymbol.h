#ifndef THEORY_CATALOGUES_CHORDSYMBOL_H
#define THEORY_CATALOGUES_CHORDSYMBOL_H

#include "data/db/datarecord.h"

#include <QSqlDatabase>
#include <QString>

// A chord symbol in the renderer's markup ("!" switches superscript on and
// off): one C_CHORD_SYMBOL row. Drill options enable symbols by number.
class TChordSymbol : public TDataRecord
{
public:
    static int symbolLength(const QSqlDatabase &database);

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int CHORD_NUM = 0;
    int SYMBOL_NUM = -1;
    QString SYMBOL;
};

#endif // THEORY_CATALOGUES_CHORDSYMBOL_H
