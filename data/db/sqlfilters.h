#ifndef DATA_DB_SQLFILTERS_H
#define DATA_DB_SQLFILTERS_H

#include <QString>

// Conditions that keep the built-in or the school's own rows of a table,
// with a leading space, ready to be appended to a WHERE clause. The column
// is the program's own name, never outside text.
QString builtInNumberFilter(const QString &column);
QString customNumberFilter(const QString &column);

#endif // DATA_DB_SQLFILTERS_H
