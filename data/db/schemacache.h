#ifndef DATA_DB_SCHEMACACHE_H
#define DATA_DB_SCHEMACACHE_H

#include "core/base/singleton.h"
#include "data/db/dbschema.h"

#include <QHash>
#include <QRecursiveMutex>
#include <QSqlDatabase>
#include <QSqlIndex>

#include <memory>
#include <vector>

class QSqlDriver;

// The schemas of the process's databases, read once per connection from the
// database catalogue and kept for the whole run. Several connection names
// may share one schema. Safe to ask from any thread.
class TSchemaCache
{
    Q_DISABLE_COPY(TSchemaCache)

public:
    static TSchemaCache *instance();

    // The schema registered for the connection name, loaded first when there
    // is none; null when loading failed (the next call tries again).
    TDbSchema *schemaFor(const QString &connectionName, QSqlDriver *driver,
                         const QString &driverName);
    TDbSchema *schemaFor(const QSqlDatabase &database);
    // Registers a further name for a schema of the cache; false when the
    // schema is not the cache's or the name is taken.
    bool addName(const QString &connectionName, TDbSchema *schema);

private:
    friend class TSingleton<TSchemaCache>;
    TSchemaCache() = default;

    QRecursiveMutex m_mutex;
    std::vector<std::unique_ptr<TDbSchema>> m_schemas;
    QHash<QString, TDbSchema *> m_byConnection;
};

// Loads the schema of database and registers it under the name of
// mainDatabase as well. The application number has no effect.
void schemaAddConnection(const QSqlDatabase &database, const QSqlDatabase &mainDatabase,
                         int appNum);
QSqlIndex schemaPrimaryIndex(const QSqlDatabase &database, const QString &table);
// The column's length as the catalogue gives it (bytes for Firebird text);
// 0 when the table or the column is unknown.
int schemaFieldLength(const QSqlDatabase &database, const QString &table, const QString &column);
// The characters a text column holds; 0 means that no limit is known.
int schemaColumnLength(const QSqlDatabase &database, const QString &table, const QString &column);
// The text cut to the characters the text column holds, never inside a
// character of two UTF-16 units; whole when no limit is known. For columns
// that hold a shortened copy of another, such as a sort key.
QString schemaFittedText(const QSqlDatabase &database, const QString &table, const QString &column,
                         const QString &text);
bool schemaHasTable(const QSqlDatabase &database, const QString &table);

#endif // DATA_DB_SCHEMACACHE_H
