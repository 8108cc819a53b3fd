/*
 * Counts rows with selects that each give one number, all run through the same helper.
 */
#include "support/tablerows.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

int firstNumberOf(const QSqlDatabase &database, const QString &sql)
{
    TTaskResult result;
    TSqlQuery query(database);
    return query.exec(result, sql) && query.next() ? query.valueIntAt(0) : -1;
}

int rowCountOf(const QSqlDatabase &database, const QStringList &tables)
{
    int total = 0;
    for (const QString &table : tables)
        total += firstNumberOf(database, QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return total;
}

QMap<QString, int> everyTableRowCount(const QSqlDatabase &database)
{
    QMap<QString, int> counts;
    TTaskResult result;
    TSqlQuery tables(database);
    // RDB$VIEW_BLR is null for tables, and the system flag leaves out Firebird's own. TRIM removes
    // the padding of the names, which become the map's keys.
    if (!tables.exec(result, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                            "WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL")))
        return counts;
    while (tables.next()) {
        const QString table = tables.valueStringAt(0);
        // A table whose count fails is entered as -1, apart from an empty table's 0.
        counts.insert(table, firstNumberOf(database, QStringLiteral("SELECT COUNT(*) FROM ") + table));
    }
    return counts;
}
