#ifndef TESTS_SUPPORT_TABLEROWS_H
#define TESTS_SUPPORT_TABLEROWS_H

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The first column of the select's first row as a number; -1 when the
// select fails or returns no row.
int firstNumberOf(const QSqlDatabase &database, const QString &sql);
// The row counts of the tables, summed.
int rowCountOf(const QSqlDatabase &database, const QStringList &tables);
// The row count of each of the database's own tables (no views), by name;
// what a change that must leave the database as it was compares.
QMap<QString, int> everyTableRowCount(const QSqlDatabase &database);

#endif // TESTS_SUPPORT_TABLEROWS_H
