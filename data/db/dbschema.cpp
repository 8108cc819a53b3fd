/*
 * Answers questions about tables from a map held in memory. Lookups go through the table method,
 * which searches for the upper-case name and gives null for an unknown table; its callers turn
 * that into an empty record, an empty index, 0 or false.
 */
#include "data/db/dbschema.h"

QSqlRecord TDbSchema::record(const QString &table) const
{
    const TTableSchema *found = this->table(table);
    return found ? found->record : QSqlRecord();
}

QSqlIndex TDbSchema::primaryIndex(const QString &table) const
{
    const TTableSchema *found = this->table(table);
    return found ? found->primaryIndex : QSqlIndex();
}

int TDbSchema::fieldLength(const QString &table, const QString &column) const
{
    const TTableSchema *found = this->table(table);
    if (!found)
        return 0;
    const auto position = found->columnPositions.constFind(column.toUpper());
    if (position == found->columnPositions.constEnd())
        return 0;
    return found->record.field(*position).length();
}

bool TDbSchema::hasTable(const QString &table) const
{
    return this->table(table) != nullptr;
}

TTableSchema *TDbSchema::addTable(const QString &table)
{
    // The name is stored as given, so it must be in upper case for lookups to find it. Adding a
    // name again destroys the earlier table and invalidates pointers to it.
    auto &slot = m_tables[table];
    slot = std::make_unique<TTableSchema>();
    slot->name = table;
    return slot.get();
}

const TTableSchema *TDbSchema::table(const QString &table) const
{
    const auto found = m_tables.find(table.toUpper());
    return found == m_tables.end() ? nullptr : found->second.get();
}

QList<TTableSchema *> TDbSchema::tables() const
{
    QList<TTableSchema *> list;
    for (const auto &entry : m_tables)
        list.append(entry.second.get());
    return list;
}
