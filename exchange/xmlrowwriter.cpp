/*
 * Stores import elements as database rows, taking the node name as the table and the attributes as
 * the columns, and also hands out new keys and runs updates that had to wait. Names and values are
 * checked against the cached schema before a row's statement is prepared, and rows are counted per
 * table so that a refusal can say where it happened. The methods share one query: a statement
 * prepared for execPending is lost if a row is inserted before it runs. Failures are thrown as
 * EXmlError.
 */
#include "exchange/xmlrowwriter.h"

#include "core/base/numberhelpers.h"
#include "data/db/dbschema.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "data/topics/drilloptions.h"
#include "exchange/importvaluecheck.h"
#include "exchange/xmlerror.h"

#include <QDomNamedNodeMap>
#include <QSqlField>

namespace {

// A number of the exporting database's own rows translated through the
// map, 0 when the file did not carry the row; a shipped one stays.
int translated(const QHash<int, int> &map, int number)
{
    // With a map of 5 to 31, number 5 gives 31 and 6 gives 0, provided neither is built in. A
    // built-in number is returned unchanged without consulting the map.
    return isBuiltInNumber(number) ? number : map.value(number, 0);
}

} // namespace

TXmlRowWriter::TXmlRowWriter(TSqlQuery &query, TTaskResult &result)
    : m_query(query),
      m_result(result)
{
}

void TXmlRowWriter::InsertRow(const QDomElement &element, bool updateOrInsert)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QString table = element.nodeName();
    // Rows under this name are stored in G_DRILL_SOLFEGE, and they are counted and reported under
    // that name too.
    if (table == QLatin1String("G_SYLLABUS_SOLFEGE"))
        table = QStringLiteral("G_DRILL_SOLFEGE");
    const QString verb = updateOrInsert ? QStringLiteral("update or insert")
                                        : QStringLiteral("insert");

    // The statement names only the schema's own table and columns: what
    // the file names is looked up there, never written into the SQL.
    const TTableSchema &tableSchema = knownTable(table);
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList columns;
    QStringList placeholders;
    // Counted before the checks, so the first row is 1 and a refused row is reported under its own
    // number.
    const int row = ++m_rowsOfTable[tableSchema.name];
    for (int i = 0; i < attributes.count(); ++i) {
        const QString name = attributes.item(i).nodeName();
        // The lookup ignores case: 'level_num' finds LEVEL_NUM. The statement then uses the
        // schema's spelling, not the file's.
        const int position = tableSchema.columnPositions.value(name.toUpper(), -1);
        if (position < 0)
            throw EXmlError(tr("Unknown attribute '%1' of '%2'").arg(name, table));
        const QSqlField field = tableSchema.record.field(position);
        // Bound as text, a word would be stored as 0 and an impossible date
        // as the database's day zero.
        const QString problem = TImportValueCheck::problem(
            field, schemaColumnLength(m_query.database(), tableSchema.name, field.name()),
            attributes.item(i).nodeValue());
        if (!problem.isEmpty())
            throw EXmlError(valueError(element, table, row, field.name(),
                                       attributes.item(i).nodeValue(), problem));
        columns << field.name();
        placeholders << QStringLiteral(":p") + columns.last();
    }
    // Two columns A and B give 'insert into T(A,B) values (:pA,:pB)'.
    const QString sql = verb + QStringLiteral(" into ") + tableSchema.name
                        + QLatin1Char('(') + columns.join(QLatin1Char(','))
                        + QStringLiteral(") values (") + placeholders.join(QLatin1Char(','))
                        + QLatin1Char(')');
    if (!m_query.prepare(m_result, sql))
        throw EXmlError(tr("Unable to prepare %2 for '%1'").arg(table, verb), m_result);
    // Walks the attributes in the same order as the first loop, so placeholder i belongs to
    // attribute i. The element must not change in between.
    for (int i = 0; i < attributes.count(); ++i)
        m_query.bindString(placeholders.at(i), attributes.item(i).nodeValue(), true);
    // The database's own words name its constraints, not the file's rows.
    if (!m_query.exec(m_result))
        throw EXmlError(tr("%1 could not be stored: it names a row that neither the file nor "
                           "this installation holds, or repeats the key of another row.")
                            .arg(rowPlace(element, table, row)));
}

QString TXmlRowWriter::nextRowValueError(const QDomElement &element, const QString &table,
                                         const QString &column, const QString &value,
                                         const QString &expected) const
{
    // Adds 1 because the row in question has not been passed to InsertRow yet. The table has to be
    // spelled as in the schema, which is how the counts are keyed.
    return valueError(element, table, m_rowsOfTable.value(table) + 1, column, value, expected);
}

QString TXmlRowWriter::valueError(const QDomElement &element, const QString &table, int row,
                                  const QString &column, const QString &value,
                                  const QString &expected)
{
    return tr("%1, column '%2': '%3' is not %4.")
        .arg(rowPlace(element, table, row), column, value, expected);
}

QString TXmlRowWriter::rowPlace(const QDomElement &element, const QString &table, int row)
{
    // Only a parsed element has a line; one created during the import reports -1 and is described
    // without it.
    return element.lineNumber() > 0 ? tr("Row %1 of table '%2' (line %3)")
                                          .arg(row)
                                          .arg(table)
                                          .arg(element.lineNumber())
                                    : tr("Row %1 of table '%2'").arg(row).arg(table);
}

const TTableSchema &TXmlRowWriter::knownTable(const QString &table) const
{
    const TDbSchema *schema = TSchemaCache::instance()->schemaFor(m_query.database());
    const TTableSchema *tableSchema = schema ? schema->table(table) : nullptr;
    if (!tableSchema)
        throw EXmlError(tr("Unknown table '%1'").arg(table));
    return *tableSchema;
}

int TXmlRowWriter::GetID(const QString &table)
{
    // Drill options get their numbers from TDrillOptions, the other tables from the query's own
    // key lookup, where a result of 0 or less counts as a failure.
    if (table == QLatin1String("G_DRILL_OPTIONS")) {
        int number = 0;
        if (!TDrillOptions::newDrillOptionsNum(m_result, m_query, number))
            throw EXmlError(tr("GetID: Unable to get new key for '%1'").arg(table), m_result);
        return number;
    }
    const int key = m_query.getTableKey(m_result, table);
    if (key > 0)
        return key;
    throw EXmlError(tr("GetID: Unexpected result %1 for '%2'").arg(key).arg(table), m_result);
}

// The caller must have prepared the statement on the shared query with both names as placeholders.
// Only the value is translated, never the key: a pending 40 to 7 with a translation of 7 to 90
// binds 40 and 90. Without a translation values are bound as they are, 0 included.
void TXmlRowWriter::execPending(const QHash<int, int> &pending, const QHash<int, int> *translation,
                                const QString &keyName, const QString &valueName,
                                const QString &failure)
{
    for (auto entry = pending.constBegin(); entry != pending.constEnd(); ++entry) {
        const int value = translation ? translated(*translation, entry.value()) : entry.value();
        // A row the file did not carry is skipped without a word.
        if (translation && value <= 0)
            continue;
        m_query.bindInt(keyName, entry.key());
        m_query.bindInt(valueName, value);
        if (!m_query.exec(m_result))
            throw EXmlError(failure, m_result);
    }
}

