#ifndef DATA_DB_DBSCHEMA_H
#define DATA_DB_DBSCHEMA_H

#include <QHash>
#include <QList>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QString>

#include <map>
#include <memory>

// One table of a schema: its columns in table order and its primary key in
// key order (empty when it has none).
struct TTableSchema
{
    QString name;
    QSqlRecord record;
    QSqlIndex primaryIndex;
    QHash<QString, int> columnPositions;
    // Key columns by key position, only while the Firebird catalogue is read.
    QList<QSqlField> keyFields;
};

// The tables of one database, as its catalogue reported them when the
// schema was loaded. Lookups take table and column names in any case.
class TDbSchema
{
    Q_DISABLE_COPY(TDbSchema)

public:
    explicit TDbSchema(const QString &name = QString()) : m_name(name) {}

    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    QSqlRecord record(const QString &table) const;
    QSqlIndex primaryIndex(const QString &table) const;
    int fieldLength(const QString &table, const QString &column) const;
    bool hasTable(const QString &table) const;

    // Adds an empty table under its name and returns it.
    TTableSchema *addTable(const QString &table);
    const TTableSchema *table(const QString &table) const;
    // Every table in name order.
    QList<TTableSchema *> tables() const;

private:
    QString m_name;
    std::map<QString, std::unique_ptr<TTableSchema>> m_tables;
};

#endif // DATA_DB_DBSCHEMA_H
