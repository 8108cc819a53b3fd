/*
 * Wraps QSqlQuery so that failures land in a TTaskResult together with the SQL, and generates
 * single-row statements from the cached schema. The usual path is to prepare, bind by name,
 * execute, and step with next() before reading values. The generated insert, update and delete
 * name each placeholder after its column, so callers bind with plain column names. Reading by name
 * stops the program on an unknown column, while reading by index leaves the check to Qt. Keys for
 * new rows come from getTableKey(), which takes one route for SQLite and another for other
 * drivers.
 */
#include "data/db/sqlquery.h"

#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/db/schemacache.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>

Q_LOGGING_CATEGORY(lcDatabaseSql, "database_sql")

namespace {

// Accepts "ID" and ":ID" alike; both become ":ID".
QString placeholderName(const QString &name)
{
    return name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
}

} // namespace

TSqlQuery::TSqlQuery() : QSqlQuery(QString(), QSqlDatabase()) {}

// The empty SQL text means that nothing runs on construction. The connection is kept here as well,
// since the schema look-ups and the driver-dependent SQL need it.
TSqlQuery::TSqlQuery(const QSqlDatabase &database)
    : QSqlQuery(QString(), database), m_database(database)
{
}

// No connection is passed to m_database here, so the methods that use the schema or choose SQL by
// driver are for queries built from a database.
TSqlQuery::TSqlQuery(QSqlResult *result) : QSqlQuery(result) {}

bool TSqlQuery::prepare(TTaskResult &result, const QString &sql)
{
    if (QSqlQuery::prepare(sql))
        return true;
    return result.setDatabaseError(QStringLiteral("Preparing query: ") + lastError().text(), sql);
}

bool TSqlQuery::exec(TTaskResult &result)
{
    if (QSqlQuery::exec())
        return true;
    // This overload has no SQL of its own, so the error carries the text given to the earlier
    // prepare.
    return result.setDatabaseError(tr("Executing query: ") + lastError().text(), lastQuery());
}

bool TSqlQuery::exec(TTaskResult &result, const QString &sql)
{
    if (QSqlQuery::exec(sql))
        return true;
    return result.setDatabaseError(tr("Executing query: ") + lastError().text(), sql);
}

void TSqlQuery::bindValue(const QString &name, const QVariant &value, QSql::ParamType direction)
{
    QSqlQuery::bindValue(placeholderName(name), value, direction);
}

// With nullIfEqual, a value equal to nullValue is stored as NULL: if nullValue is false, false
// becomes NULL and true becomes 1. Otherwise 1 and 0 are stored, which the readers turn back with
// a comparison to 0.
void TSqlQuery::bindBool(const QString &name, bool value, bool nullIfEqual, bool nullValue)
{
    if (nullIfEqual && value == nullValue)
        bindValue(name, QVariant());
    else
        bindValue(name, value ? 1 : 0);
}

// With nullIfEqual and a nullValue of -1, -1 is written as NULL and 7 as 7. The integer readers
// give 0 for NULL, so a nullValue other than 0 does not come back by itself.
void TSqlQuery::bindInt(const QString &name, int value, bool nullIfEqual, int nullValue)
{
    if (nullIfEqual && value == nullValue)
        bindValue(name, QVariant());
    else
        bindValue(name, value);
}

void TSqlQuery::bindString(const QString &name, const QString &text, bool nullIfEmpty)
{
    // The order matters: a null QString would be bound as SQL NULL, so when NULL is not wanted it
    // is replaced by an empty string, which a NOT NULL column of SQLite or Firebird accepts.
    if (nullIfEmpty && text.isEmpty())
        bindValue(name, QVariant());
    else if (text.isNull())
        bindValue(name, QStringLiteral(""));
    else
        bindValue(name, text);
}

void TSqlQuery::bindDate(const QString &name, const QDate &date, bool forceNull)
{
    // An invalid date becomes NULL whatever forceNull says.
    if (forceNull || !date.isValid())
        bindValue(name, QVariant());
    else
        bindValue(name, date);
}

void TSqlQuery::bindDateTime(const QString &name, const QDateTime &value, bool forceNull)
{
    if (forceNull || value.isNull())
        bindValue(name, QVariant());
    else
        bindValue(name, value);
}

bool TSqlQuery::valueBoolAt(int index) const
{
    return value(index).toInt() != 0;
}

// NULL and text that is not a number both read as 0; a caller that must tell NULL from 0 needs
// isNull().
int TSqlQuery::valueIntAt(int index) const
{
    return value(index).toInt();
}

QString TSqlQuery::valueStringAt(int index) const
{
    return value(index).toString();
}

QDate TSqlQuery::valueDateAt(int index) const
{
    return value(index).toDate();
}

QDateTime TSqlQuery::valueDateTimeAt(int index) const
{
    return value(index).toDateTime();
}

QDateTime TSqlQuery::valueUtcDateTimeAt(int index) const
{
    QDateTime dateTime = value(index).toDateTime();
    // Relabels the time without converting it: a stored 12:00 that was read as local time becomes
    // 12:00 UTC. toUTC() would shift the clock instead.
    dateTime.setTimeSpec(Qt::UTC);
    return dateTime;
}

// Finds the column in the current record on each call, ignoring case. In loops over many rows the
// readers by index avoid this search.
QVariant TSqlQuery::columnValue(const char *reader, const QString &name) const
{
    const int index = record().indexOf(name);
    // qFatal() ends the program, and the message names the reader that was called. A NULL in a
    // known column passes through and becomes that reader's default.
    if (index < 0)
        qFatal("%s: Unknown field name %s", reader, name.toLatin1().constData());
    return value(index);
}

bool TSqlQuery::valueBool(const QString &name) const
{
    return columnValue("valueBool", name).toInt() != 0;
}

int TSqlQuery::valueInt(const QString &name) const
{
    return columnValue("valueInt", name).toInt();
}

QString TSqlQuery::valueString(const QString &name) const
{
    return columnValue("valueString", name).toString();
}

QDate TSqlQuery::valueDate(const QString &name) const
{
    return columnValue("valueDate", name).toDate();
}

QDateTime TSqlQuery::valueDateTime(const QString &name) const
{
    return columnValue("valueDateTime", name).toDateTime();
}

// Returns the variant unconverted, so the caller can still see whether it is NULL.
QVariant TSqlQuery::valueVariant(const QString &name) const
{
    return columnValue("valueVariant", name);
}

// Table and column become part of the SQL text, because placeholders can stand only for values;
// they must be names the program itself supplies. Matching no row counts as success, and a NULL
// value matches none, as "=" is not true for NULL.
bool TSqlQuery::deleteWhere(TTaskResult &result, const QString &table, const QString &column,
                            const QVariant &value)
{
    if (!prepare(result, QStringLiteral("delete from %1 where %2 = :value").arg(table, column)))
        return false;
    bindValue(QStringLiteral(":value"), value);
    return exec(result);
}

// Makes the rows linked to the key exactly those in the list: for key 7 and values 3 and 5 it
// deletes all rows of 7, then inserts (7, 3) and (7, 5). It opens no transaction, so a caller that
// needs all or nothing must have one open.
bool TSqlQuery::replaceLinkRows(TTaskResult &result, const QString &table,
                                const QString &keyColumn, const QVariant &key,
                                const QString &valueColumn, const QList<int> &values)
{
    if (!deleteWhere(result, table, keyColumn, key))
        return false;
    // After the delete, an empty list is already complete.
    if (values.isEmpty())
        return true;
    if (!prepare(result, QStringLiteral("insert into %1(%2, %3) values (:v1, :v2)")
                             .arg(table, keyColumn, valueColumn)))
        return false;
    // Bound once, as the value stays bound from one execution to the next while :v2 changes.
    bindValue(QStringLiteral(":v1"), key);
    for (int value : values) {
        bindValue(QStringLiteral(":v2"), value);
        if (!exec(result))
            return false;
    }
    return true;
}

// Prepares a built statement; the error names the operation and the table, since the caller did
// not write the SQL itself.
bool TSqlQuery::prepareGenerated(TTaskResult &result, const char *operation, const QString &table,
                                 const QString &sql)
{
    if (QSqlQuery::prepare(sql))
        return true;
    return result.setDatabaseError(
        QStringLiteral("%1 %2:  %3").arg(QLatin1String(operation), table, lastError().text()), sql);
}

namespace {

// The schema of the query's connection, or null with the error set.
TDbSchema *schemaOrError(TTaskResult &result, const char *operation, const QString &table,
                         const QSqlDatabase &database)
{
    TDbSchema *schema = TSchemaCache::instance()->schemaFor(database);
    if (!schema) {
        result.setDatabaseError(QStringLiteral("%1 %2: No schema for connectionName '%3'")
                                    .arg(QLatin1String(operation), table,
                                         database.connectionName()),
                                QString());
    }
    return schema;
}

} // namespace

bool TSqlQuery::prepareDelete(TTaskResult &result, const QString &table)
{
    const TDbSchema *schema = schemaOrError(result, "prepareDelete", table, m_database);
    if (!schema)
        return false;
    const QSqlIndex key = schema->primaryIndex(table);
    // Without key columns the statement would end after "where" and could not name a row.
    if (key.isEmpty())
        return result.setDatabaseError(
            QStringLiteral("prepareDelete %1: No primary key fields in schema").arg(table), QString());

    // For key columns A and B this builds "delete from T where A = :A and B = :B".
    QString sql = QStringLiteral("delete from %1 where").arg(table);
    for (int i = 0; i < key.count(); ++i) {
        if (i > 0)
            sql += QLatin1String(" and");
        sql += QStringLiteral(" %1 = :%1").arg(key.fieldName(i));
    }
    return prepareGenerated(result, "prepareDelete", table, sql);
}

bool TSqlQuery::prepareInsert(TTaskResult &result, const QString &table, bool upsert,
                              const QStringList &excluded)
{
    const TDbSchema *schema = schemaOrError(result, "prepareInsert", table, m_database);
    if (!schema)
        return false;
    const QSqlRecord columns = schema->record(table);
    if (columns.isEmpty())
        return result.setDatabaseError(
            QStringLiteral("prepareInsert %1: Not in database, or does not have primary key.")
                .arg(table),
            QString());

    QString verb = QStringLiteral("INSERT ");
    if (upsert) {
        // SQLite's form deletes the conflicting row and inserts a new one, so excluded columns
        // take their defaults. Firebird's form updates the row and leaves excluded columns as they
        // were.
        verb = m_database.driverName() == sqliteDriverName ? QStringLiteral("INSERT OR REPLACE ")
                                                           : QStringLiteral("UPDATE OR INSERT ");
    }
    QStringList names;
    QStringList placeholders;
    for (int i = 0; i < columns.count(); ++i) {
        const QString name = columns.fieldName(i);
        // Skips the column in both lists, which must stay in step as the statement pairs them by
        // position. The comparison respects case.
        if (excluded.contains(name))
            continue;
        names.append(name);
        placeholders.append(QLatin1Char(':') + name);
    }
    QString sql = verb
                  + QStringLiteral("INTO %1 (%2) VALUES (%3)")
                        .arg(table, names.join(QLatin1Char(',')),
                             placeholders.join(QLatin1Char(',')));
    // A view has no key of its own: the engine matches the rows of an
    // update-or-insert through it by the key it takes from its table.
    const QSqlIndex key = schema->primaryIndex(table);
    // SQLite finds the conflict through the table's own constraints and has no such clause. For
    // key columns A and B the text added is " MATCHING (A,B)".
    if (upsert && m_database.driverName() != sqliteDriverName && !key.isEmpty()) {
        QStringList keyNames;
        for (int i = 0; i < key.count(); ++i)
            keyNames.append(key.fieldName(i));
        sql += QStringLiteral(" MATCHING (%1)").arg(keyNames.join(QLatin1Char(',')));
    }
    return prepareGenerated(result, "prepareInsert", table, sql);
}

bool TSqlQuery::prepareUpdate(TTaskResult &result, const QString &table,
                              const QStringList &excluded)
{
    const TDbSchema *schema = schemaOrError(result, "prepareUpdate", table, m_database);
    if (!schema)
        return false;
    const QSqlRecord columns = schema->record(table);
    const QSqlIndex key = schema->primaryIndex(table);

    QString sql;
    for (int i = 0; i < columns.count(); ++i) {
        const QString name = columns.fieldName(i);
        // Key columns stay out of the set list because their placeholders find the row in the
        // where clause below.
        if (key.contains(name) || excluded.contains(name))
            continue;
        // The first data column starts the statement and later ones add a comma: B and C give
        // "update T set B = :B, C = :C". An empty text after the loop therefore means that there
        // was nothing to set.
        sql += sql.isEmpty() ? QStringLiteral("update %1 set").arg(table) : QStringLiteral(",");
        sql += QStringLiteral(" %1 = :%1").arg(name);
    }
    // The key is checked as well, since without it no where clause would follow and the update
    // would touch every row.
    if (key.isEmpty() || sql.isEmpty())
        return result.setDatabaseError(
            QStringLiteral("prepareUpdate %1: No primary key fields, or no data fields to update")
                .arg(table),
            QString());

    for (int i = 0; i < key.count(); ++i) {
        sql += i == 0 ? QLatin1String(" where ") : QLatin1String(" and ");
        sql += QStringLiteral(" %1 = :%1").arg(key.fieldName(i));
    }
    return prepareGenerated(result, "prepareUpdate", table, sql);
}

// Returns a new key for the table, or -1 with the error set in the result.
int TSqlQuery::getTableKey(TTaskResult &result, const QString &table)
{
    if (m_database.driverName() == sqliteDriverName)
        return reserveSqliteKey(result, table);

    // Other drivers read the key from a source named after the table: for LESSON, ID_LESSON.
    const QString sql = QStringLiteral("SELECT * FROM ID_%1").arg(table);
    if (!exec(result, sql))
        return -1;
    if (!next()) {
        result.setDatabaseError(tr("getTableKey: Next failed."), sql);
        return -1;
    }
    const qlonglong key = value(0).toLongLong();
    // A NULL reads as 0 and is refused here as well.
    if (key < 1) {
        result.setDatabaseError(tr("getTableKey: Invalid value %1 returned.").arg(key), sql);
        return -1;
    }
    return int(key);
}

// The user file keeps the last key handed out for each table. Counting on
// and reading the key are one statement, so no two look-ups, on this
// connection or another, get the same key. The first key of a table lies
// above every key the table's own sequence has recorded and is never below
// the first number of the school's rows.
int TSqlQuery::reserveSqliteKey(TTaskResult &result, const QString &table)
{
    if (!exec(result, QStringLiteral("CREATE TABLE IF NOT EXISTS userdata.KEY_SOURCES ("
                                     "TABLE_NAME TEXT NOT NULL PRIMARY KEY, "
                                     "LAST_KEY INTEGER NOT NULL)")))
        return -1;
    // The sequence table exists once the file has a table that counts its keys.
    if (!exec(result, QStringLiteral("SELECT 1 FROM userdata.sqlite_master "
                                     "WHERE type = 'table' AND name = 'sqlite_sequence'")))
        return -1;
    // next() tells whether the sequence table was found; naming a missing one would make the
    // prepare below fail. With NULL instead, IFNULL makes the count start from 0.
    const QString sequenceKey =
        next() ? QStringLiteral("(SELECT seq FROM userdata.sqlite_sequence WHERE name = :name)")
               : QStringLiteral("NULL");
    // If :first were 100 and the sequence stood at 250, the first call would store and return 251
    // and the second 252. Should the sequence reach 300 in between, the second returns 301, as the
    // larger candidate wins.
    if (!prepare(result,
                 QStringLiteral("INSERT INTO userdata.KEY_SOURCES (TABLE_NAME, LAST_KEY) "
                                "VALUES (:name, MAX(:first, IFNULL(%1, 0) + 1)) "
                                "ON CONFLICT (TABLE_NAME) DO UPDATE "
                                "SET LAST_KEY = MAX(LAST_KEY + 1, excluded.LAST_KEY) "
                                "RETURNING LAST_KEY")
                     .arg(sequenceKey)))
        return -1;
    // The name occurs twice when the sequence is read; binding by name fills both places.
    bindValue(QStringLiteral(":name"), table);
    bindValue(QStringLiteral(":first"), firstCustomNumber);
    if (!exec(result))
        return -1;
    if (!next()) {
        result.setDatabaseError(tr("getTableKey: Next failed."), lastQuery());
        return -1;
    }
    // Must be read before finish(), which discards the row.
    const int key = valueIntAt(0);
    // Ends the statement, and with it the write when no transaction is open.
    finish();
    return key;
}
