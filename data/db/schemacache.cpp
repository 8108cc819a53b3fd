/*
 * Reads table, column and primary-key descriptions from a database's catalogue and answers
 * questions about them by connection name. A look-up goes to the single cache, which on the first
 * request for a name loads the schema by driver: Firebird through its system tables, SQLite
 * through the driver's own description. The cache owns the schemas, and several names may point to
 * one. The free functions turn a missing schema into an empty index, zero, false or uncut text and
 * report no error. A loaded schema is not read again, so later changes to the tables do not show.
 */
#include "data/db/schemacache.h"

#include "data/db/databaseconstants.h"

#include <QHash>
#include <QMutexLocker>
#include <QSet>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

// Every column of every user table and view, with the primary-key index
// name and key position of key columns.
const char firebirdCatalogue[] =
    "SELECT rf.RDB$FIELD_NAME, f.RDB$FIELD_TYPE,\tf.RDB$FIELD_LENGTH, f.RDB$FIELD_SCALE, "
    "f.RDB$FIELD_PRECISION,\trf.RDB$NULL_FLAG, rf.RDB$RELATION_NAME,\txs.RDB$INDEX_NAME, "
    "xs.RDB$FIELD_POSITION FROM RDB$RELATIONS r\tLEFT OUTER JOIN RDB$RELATION_FIELDS rf\t\tON  "
    "rf.RDB$RELATION_NAME = r.RDB$RELATION_NAME\tLEFT OUTER JOIN RDB$FIELDS f\t\tON  "
    "f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE\tLEFT OUTER JOIN RDB$RELATION_CONSTRAINTS rc\t\tON  "
    "rc.RDB$RELATION_NAME = r.RDB$RELATION_NAME\t\tAND rc.RDB$CONSTRAINT_TYPE = 'PRIMARY "
    "KEY'\tLEFT OUTER JOIN RDB$INDEX_SEGMENTS xs\t\tON  xs.RDB$INDEX_NAME = "
    "rc.RDB$INDEX_NAME\t\tAND xs.RDB$FIELD_NAME = rf.RDB$FIELD_NAME WHERE r.RDB$SYSTEM_FLAG = 0 "
    " ORDER BY rf.RDB$RELATION_NAME, rf.RDB$FIELD_POSITION";

// The columns of views that show a column of a table as it is: view, view
// column, table, table column, and the place of the table in the view.
const char firebirdViewColumns[] =
    "SELECT rf.RDB$RELATION_NAME, rf.RDB$FIELD_NAME, vr.RDB$RELATION_NAME, rf.RDB$BASE_FIELD, "
    "vr.RDB$VIEW_CONTEXT "
    "FROM RDB$RELATION_FIELDS rf JOIN RDB$VIEW_RELATIONS vr ON vr.RDB$VIEW_NAME = "
    "rf.RDB$RELATION_NAME AND vr.RDB$VIEW_CONTEXT = rf.RDB$VIEW_CONTEXT WHERE "
    "rf.RDB$BASE_FIELD IS NOT NULL";

// Maps Firebird's catalogue type codes to Qt types. Integer codes with a negative scale are
// decimals: a scale of -2 means two digits after the point, so the value needs Double instead of
// Int or LongLong.
QVariant::Type firebirdValueType(int typeCode, int scale)
{
    switch (typeCode) {
    case 7:
    case 8:
    case 9:
        return scale < 0 ? QVariant::Double : QVariant::Int;
    case 16:
        return scale < 0 ? QVariant::Double : QVariant::LongLong;
    case 10:
    case 11:
    case 27:
        return QVariant::Double;
    case 12:
        return QVariant::Date;
    case 13:
        return QVariant::Time;
    case 35:
        return QVariant::DateTime;
    case 14:
    case 37:
    case 38:
    case 40:
    case 41:
        return QVariant::String;
    case 261:
        return QVariant::ByteArray;
    default:
        // A column with a code not listed still gets its place in the record, only without a
        // usable type.
        return QVariant::Invalid;
    }
}

// A view that shows every key column of one table takes that table's
// primary key, so that rows are written through it as through the table
// (the views through which a session reads its own rows).
bool loadFirebirdViewKeys(TDbSchema &schema, QSqlDriver *driver)
{
    // The query is built from the driver's own result, as only the driver is at hand here, not a
    // QSqlDatabase.
    QSqlQuery query(driver->createResult());
    query.setForwardOnly(true);
    if (!query.exec(QLatin1String(firebirdViewColumns)))
        return false;
    // View -> (table column -> view column), for the view's one table,
    // which may stand in the view once only.
    QHash<QString, QString> tableOfView;
    QHash<QString, int> contextOfView;
    QHash<QString, QHash<QString, QString>> shownColumns;
    QSet<QString> mixedViews;
    while (query.next()) {
        const QString view = query.value(0).toString().simplified();
        const QString table = query.value(2).toString().simplified();
        const int context = query.value(4).toInt();
        // A view that shows columns from contexts 1 and 2 is mixed even when both are the same
        // table, since a key column could then come from either copy.
        if (contextOfView.contains(view) && contextOfView.value(view) != context)
            mixedViews.insert(view);
        tableOfView.insert(view, table);
        contextOfView.insert(view, context);
        // If a view shows one table column under two names, the row read later wins.
        shownColumns[view].insert(query.value(3).toString().simplified(),
                                  query.value(1).toString().simplified());
    }
    QHash<QString, TTableSchema *> relations;
    for (TTableSchema *relation : schema.tables())
        relations.insert(relation->name, relation);
    for (auto view = tableOfView.cbegin(); view != tableOfView.cend(); ++view) {
        TTableSchema *viewSchema = relations.value(view.key());
        const TTableSchema *tableSchema = relations.value(view.value());
        // A view or table that the catalogue query did not list is null here, and a table without
        // a key has none to pass on.
        if (mixedViews.contains(view.key()) || !viewSchema || !tableSchema
            || tableSchema->primaryIndex.isEmpty())
            continue;
        const QHash<QString, QString> &columns = shownColumns.value(view.key());
        QSqlIndex key(view.key(), tableSchema->primaryIndex.name());
        // Follows the table's key order, not the view's column order. With a key of A and B and a
        // view that shows only A, the loop stops after one field, and the count check below leaves
        // the view without a key.
        for (int i = 0; i < tableSchema->primaryIndex.count(); ++i) {
            const QString column = columns.value(tableSchema->primaryIndex.fieldName(i));
            if (column.isEmpty())
                break;
            // Takes the view's own field, as statements written through the view must use its
            // column names.
            key.append(viewSchema->record.field(column));
        }
        if (key.count() == tableSchema->primaryIndex.count())
            viewSchema->primaryIndex = key;
    }
    return true;
}

// Builds the tables from one flat result with a row per column. Key columns are gathered in
// keyFields first, because the rows come in column order while the index needs key order.
bool loadFirebirdSchema(TDbSchema &schema, QSqlDriver *driver)
{
    QSqlQuery query(driver->createResult());
    query.setForwardOnly(true);
    if (!query.exec(QLatin1String(firebirdCatalogue)))
        return false;

    TTableSchema *current = nullptr;
    while (query.next()) {
        // Firebird pads catalogue names with blanks; simplified() strips them so that names
        // compare equal.
        const QString tableName = query.value(6).toString().simplified();
        // The rows are sorted by relation, so a changed name means that the next table starts.
        if (!current || current->name != tableName)
            current = schema.addTable(tableName);

        const QString columnName = query.value(0).toString().simplified();
        const int typeCode = query.value(1).toInt();
        const int scale = query.value(3).toInt();
        QSqlField field(columnName, firebirdValueType(typeCode, scale), tableName);
        // For a decimal, the length is the number of digits and the precision the digits after the
        // point: NUMERIC(9,2) gives 9 and 2. Other columns get their length in bytes.
        if (scale < 0) {
            field.setLength(query.value(4).toInt());
            field.setPrecision(-scale);
        } else {
            field.setLength(query.value(2).toInt());
            field.setPrecision(0);
        }
        // The flag is null for columns that may be null, which toInt() reads as 0.
        field.setRequired(query.value(5).toInt() > 0);
        field.setSqlType(typeCode);

        // Runs before the append, while count() is still the index the new column will get.
        current->columnPositions.insert(columnName, current->record.count());
        current->record.append(field);

        if (!query.isNull(7))
            current->primaryIndex.setName(query.value(7).toString());
        if (!query.isNull(8)) {
            // Key columns arrive in column order; place them by key position.
            const int position = query.value(8).toInt();
            QList<QSqlField> &keys = current->keyFields;
            // Pads the list up to the position with copies that their own columns overwrite later.
            // If the key is (B, A) and A arrives first with position 1, the list becomes A, A; B
            // with position 0 then replaces the first.
            while (keys.count() < position)
                keys.append(field);
            if (keys.count() > position)
                keys[position] = field;
            else
                keys.append(field);
        }
    }

    for (TTableSchema *table : schema.tables()) {
        for (const QSqlField &field : qAsConst(table->keyFields))
            table->primaryIndex.append(field);
        // keyFields is only a work list, no longer needed once copied into the index.
        table->keyFields.clear();
    }
    // Comes last because it copies the finished primary indexes of the tables.
    return loadFirebirdViewKeys(schema, driver);
}

// The tables and views of the main and the attached user database.
QStringList sqliteTableNames(QSqlDriver *driver)
{
    QStringList names;
    if (!driver->isOpen())
        return names;
    QSqlQuery query(driver->createResult());
    query.setForwardOnly(true);
    // Both halves must run, so "userdata" has to be attached by now; if the statement fails, the
    // list stays empty.
    if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE %1 UNION ALL "
                                  "SELECT name FROM userdata.sqlite_master WHERE %1 ")
                       .arg(QStringLiteral("type='table' OR type='view'")))) {
        while (query.next())
            names.append(query.value(0).toString());
    }
    return names;
}

// Columns and key come from the driver. columnPositions has to match the record: the column at
// index i is stored under its name with i.
void loadSqliteSchema(TDbSchema &schema, QSqlDriver *driver)
{
    for (const QString &name : sqliteTableNames(driver)) {
        TTableSchema *table = schema.addTable(name);
        table->record = driver->record(name);
        for (int i = 0; i < table->record.count(); ++i)
            table->columnPositions.insert(table->record.fieldName(i), i);
        table->primaryIndex = driver->primaryIndex(name);
    }
}

// A driver of another name gets an empty schema and still counts as loaded; false comes only from
// a Firebird catalogue query that fails.
bool loadSchema(TDbSchema &schema, const QString &connectionName, QSqlDriver *driver,
                const QString &driverName)
{
    schema.setName(connectionName);
    if (driverName == firebirdDriverName || driverName == cloudDriverName)
        return loadFirebirdSchema(schema, driver);
    if (driverName == sqliteDriverName)
        loadSqliteSchema(schema, driver);
    return true;
}

} // namespace

namespace {

TSingleton<TSchemaCache> schemaCache;

} // namespace

TSchemaCache *TSchemaCache::instance()
{
    return schemaCache.instance();
}

TDbSchema *TSchemaCache::schemaFor(const QString &connectionName, QSqlDriver *driver,
                                   const QString &driverName)
{
    // Held during loading too, so threads that ask for the same new name at once wait and share
    // one schema.
    QMutexLocker locker(&m_mutex);
    if (TDbSchema *schema = m_byConnection.value(connectionName))
        return schema;
    if (!driver)
        return nullptr;

    auto schema = std::make_unique<TDbSchema>();
    if (!loadSchema(*schema, connectionName, driver, driverName))
        return nullptr;
    // Taken before the move, which empties the smart pointer. The object itself stays in place
    // when the vector grows, so pointers already given out remain valid.
    TDbSchema *loaded = schema.get();
    m_schemas.push_back(std::move(schema));
    m_byConnection.insert(connectionName, loaded);
    return loaded;
}

TDbSchema *TSchemaCache::schemaFor(const QSqlDatabase &database)
{
    return schemaFor(database.connectionName(), database.driver(), database.driverName());
}

bool TSchemaCache::addName(const QString &connectionName, TDbSchema *schema)
{
    QMutexLocker locker(&m_mutex);
    // Compares addresses only; the pointer passed in is not read through.
    const bool known = std::any_of(m_schemas.cbegin(), m_schemas.cend(),
                                   [schema](const auto &owned) { return owned.get() == schema; });
    if (!known || m_byConnection.contains(connectionName))
        return false;
    m_byConnection.insert(connectionName, schema);
    return true;
}

void schemaAddConnection(const QSqlDatabase &database, const QSqlDatabase &mainDatabase,
                         int appNum)
{
    Q_UNUSED(appNum)
    TDbSchema *schema = TSchemaCache::instance()->schemaFor(database);
    // When both names are equal, schemaFor() has registered the name already and addName() would
    // refuse it.
    if (schema && mainDatabase.connectionName() != database.connectionName())
        TSchemaCache::instance()->addName(mainDatabase.connectionName(), schema);
}

QSqlIndex schemaPrimaryIndex(const QSqlDatabase &database, const QString &table)
{
    const TDbSchema *schema = TSchemaCache::instance()->schemaFor(database);
    return schema ? schema->primaryIndex(table) : QSqlIndex();
}

int schemaFieldLength(const QSqlDatabase &database, const QString &table, const QString &column)
{
    const TDbSchema *schema = TSchemaCache::instance()->schemaFor(database);
    return schema ? schema->fieldLength(table, column) : 0;
}

int schemaColumnLength(const QSqlDatabase &database, const QString &table, const QString &column)
{
    const TDbSchema *schema = TSchemaCache::instance()->schemaFor(database);
    // Without a schema the record is empty, no column is found in it, and the result is 0.
    const QSqlRecord record = schema ? schema->record(table) : QSqlRecord();
    const int position = record.indexOf(column);
    // A blob's length is that of its reference, not of its text: a blob
    // holds text of any length.
    if (position < 0 || record.field(position).type() == QVariant::ByteArray)
        return 0;
    // Firebird gives text lengths in bytes, four per UTF-8 character.
    return record.field(position).length() / 4;
}

QString schemaFittedText(const QSqlDatabase &database, const QString &table, const QString &column,
                         const QString &text)
{
    const int length = schemaColumnLength(database, table, column);
    // The limit counts characters but size() counts UTF-16 units, so text with surrogate pairs may
    // be cut sooner than the column requires.
    if (length <= 0 || text.size() <= length)
        return text;
    // If the last unit kept would be the first half of a pair, the whole pair goes: with a limit
    // of 5 and a high surrogate at index 4, four units remain.
    const int cut = text.at(length - 1).isHighSurrogate() ? length - 1 : length;
    return text.left(cut);
}

bool schemaHasTable(const QSqlDatabase &database, const QString &table)
{
    const TDbSchema *schema = TSchemaCache::instance()->schemaFor(database);
    return schema && schema->hasTable(table);
}
