/*
 * Runs a query forward to its end and turns each row into one string, so that a test can compare a
 * whole result with a list.
 */
#include "support/queryrows.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

QStringList rowsOf(QSqlQuery &query)
{
    QStringList rows;
    while (query.next()) {
        QStringList values;
        // Null is asked for separately because toString would give an empty string for it, just as
        // for an empty text.
        for (int i = 0; i < query.record().count(); ++i)
            values << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}
