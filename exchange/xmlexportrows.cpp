/*
 * Turns query results into XML elements and works out which custom dictionary entries have to
 * travel with a syllabus or course. The check functions store column and number pairs in
 * m_contentKeys, and OutputContentTables later reads them back and writes the dictionary rows, so
 * checks come first. Writing goes through OutputQuery and OutputRow, which make one element per
 * row and one attribute per column. Callers prepare and bind the shared m_query, and the functions
 * here execute it and read it to the end, so an open result must not be kept across calls.
 */
#include "exchange/xmlexport.h"

#include "core/base/numberhelpers.h"
#include "data/db/schemacache.h"
#include "data/db/sqlfilters.h"
#include "exchange/xmlerror.h"

#include <QSqlIndex>
#include <QSqlRecord>

namespace {

const QString exportContentQuestionTable = QStringLiteral("L_CONTENT_QUESTION");
const QString exportEntryQuestionTable = QStringLiteral("G_COURSE_ENTRY_QUESTION");
const QString exportQuestionNumAttribute = QStringLiteral("QUESTION_NUM");
const QString scaleNumColumn = QStringLiteral("SCALE_NUM");
const QString chordNumColumn = QStringLiteral("CHORD_NUM");
const QString conceptNumColumn = QStringLiteral("CONCEPT_NUM");
const QString termNumColumn = QStringLiteral("TERM_NUM");
const QString exportScaleTable = QStringLiteral("C_SCALE");
const QString exportChordTable = QStringLiteral("C_CHORD");
const QString exportScaleHomeKeysTable = QStringLiteral("C_SCALE_HOMEKEYS");
const QString exportChordContextTable = QStringLiteral("C_CHORD_CONTEXT_L");
const QString exportChordScaleRelationTable = QStringLiteral("C_CHORDSCALE_RELATION");
// The link table through which levels of the sibling product's chord-scale
// topic name their chords.
const QString exportLevelChordScaleTable = QStringLiteral("D_CHOSCAREL_RELATION");
// From this schema version chords carry their contexts.
constexpr int chordContextsVersion = 50;
// Used both as a key in selects and to recognise the one column whose NULL OutputRow writes as 0.
const QString drillOptionsKeyColumn = QStringLiteral("DRILL_OPTIONS_NUM");

// The rows that travel inside a custom chord's row, after its contexts:
// its names under each terminology, its voicings and its symbols.
const char *const chordDetailTables[] = {"C_CHORD_USER", "C_CHORD_VOICING", "C_CHORD_SYMBOL"};
// The rows that travel inside a drill options row.
const char *const drillOptionsDetailTables[] = {"G_DRILL_CHORD_SYMBOL",
                                                "G_DRILL_TIME_SIG_GROUPING"};
// The rows of syllabi, courses and tests with every row that travels with
// them; the chord and drill options details are the lists above.
const char *const ownTables[] = {
    "C_CHORD", "C_CHORD_CONTEXT_L", "C_SCALE", "C_SCALE_HOMEKEYS", "C_CHORDSCALE_RELATION",
    "C_CONCEPT", "C_TERM", "G_DRILL_OPTIONS", "G_DRILL_SOLFEGE", "G_SYLLABUS",
    "G_SYLLABUS_COUNTRY", "G_LEVEL", "G_COURSE", "G_COURSE_ENTRY", "G_COURSE_ENTRY_DRILL",
    "G_COURSE_TIMESLOT", "G_COURSE_ENTRY_QUESTION", "G_COURSE_COUNTRY"};

// Pairs a per-level table with its column of dictionary numbers. The column name becomes part of
// the content key, and OutputContentTables throws on a name it does not know, so an entry with a
// new column needs a branch there.
struct TLevelContentTable
{
    QString table;
    QString column;
};

// The per-level tables whose rows name dictionary entries, in the order
// they are searched. The last three belong to topics of the sibling product.
const TLevelContentTable levelContentTables[] = {
    {QStringLiteral("L_SCALE"), scaleNumColumn},
    {QStringLiteral("L_CHORD"), chordNumColumn},
    {QStringLiteral("L_CONCEPT"), conceptNumColumn},
    {QStringLiteral("L_TERM"), termNumColumn},
    {QStringLiteral("D_SCAHOMKEY_L"), scaleNumColumn},
};

} // namespace

// Writes the current row of m_query, so the query must stand on a valid record. The columns come
// from the result itself, which means that a column added to a table is exported by its "select *"
// without a change here.
QDomElement TXmlExport::OutputRow(QDomNode parent, const QString &name)
{
    QDomElement element = m_document.createElement(name);
    parent.appendChild(element);
    const QSqlRecord record = m_query.record();
    for (int i = 0; i < record.count(); ++i) {
        const QVariant value = m_query.value(i);
        // No drill options are NULL in the database and 0 in the files.
        const QString none = record.fieldName(i) == drillOptionsKeyColumn
                                 ? QStringLiteral("0")
                                 : QString();
        // NULL becomes an empty attribute instead of a missing one, so the file does not
        // distinguish it from empty text. A NULL COURSE_NAME gives "", a NULL DRILL_OPTIONS_NUM
        // gives "0".
        element.setAttribute(record.fieldName(i), value.isNull() ? none : value.toString());
    }
    // The element is already in the document at this point, but the exception leaves the export
    // before its save step, so no partial file is written.
    if ((name == exportContentQuestionTable || name == exportEntryQuestionTable)
        && !isBuiltInNumber(element.attribute(exportQuestionNumAttribute).toInt()))
        throw EXmlError(tr("The item that you are exporting contains custom library content or "
                           "questions, which are not currently supported."));
    return element;
}

// Runs the select that the caller has prepared and bound, and adds all its rows to the parent. The
// return value is the last row, or a null element if there was none. It suits selects by key,
// where the one row then serves as parent for its details; callers with many rows ignore it.
QDomElement TXmlExport::OutputQuery(QDomNode parent, const QString &name)
{
    checkCancelled();
    if (!m_query.exec(m_lastResult))
        throw EXmlError(tr("OutputQuery: Unable to execute select"), m_lastResult);
    QDomElement last;
    while (m_query.next())
        last = OutputRow(parent, name);
    return last;
}

// Reads the result to the end before returning, which frees m_query for the selects that callers
// prepare while looping over the numbers.
QList<int> TXmlExport::GetIntList(int column)
{
    checkCancelled();
    if (!m_query.exec(m_lastResult))
        throw EXmlError(tr("GetIntList: Unable to execute select"), m_lastResult);
    QList<int> numbers;
    while (m_query.next())
        numbers.append(m_query.valueIntAt(column));
    return numbers;
}

// Stores a key such as "CHORD_NUM 1234". The column name must not contain a space, because the
// reader splits at the first one. Repeated keys are dropped and the order of first use is kept, so
// a chord used by ten levels is written once.
void TXmlExport::AddContentKey(const QString &column, int number)
{
    const QString key = column + QLatin1Char(' ') + QString::number(number);
    if (!m_contentKeys.contains(key))
        m_contentKeys.append(key);
}

// Adds a key for each custom number in one table. For syllabus 12, L_CHORD and CHORD_NUM the
// select reads "select distinct t.CHORD_NUM from L_CHORD t, G_LEVEL lev" and keeps the levels of
// syllabus 12. Below 1 the table is read alone, which suits dictionary tables that have no level
// column.
void TXmlExport::CheckContentTable(int syllabusNum, const QString &table, const QString &column)
{
    const bool withSyllabus = syllabusNum >= 1;
    const QString sql =
        withSyllabus
            ? QStringLiteral("select distinct t.%1 from %2 t,  G_LEVEL lev where %3 and "
                             "lev.SYLLABUS_NUM = :syllabus_num and t.LEVEL_DEF_NUM = "
                             "lev.LEVEL_DEF_NUM order by t.%1")
                  .arg(column, table, customNumberFilter(QStringLiteral("t.") + column))
            : QStringLiteral("select distinct %1 from %2 where %3 order by %1")
                  .arg(column, table, customNumberFilter(column));
    prepareOrThrow(sql, tr("CheckContentTable: Unable to prepare select on table '%1' field '%2'")
                            .arg(table, column));
    // The short form of the select has no such placeholder, so it is bound for the long form
    // alone.
    if (withSyllabus)
        m_query.bindInt(QStringLiteral(":syllabus_num"), syllabusNum);
    checkCancelled();
    if (!m_query.exec(m_lastResult))
        throw EXmlError(tr("CheckContentTable: Unable to execute select on table '%1' field '%2'")
                            .arg(table, column),
                        m_lastResult);
    // The filter in the select has already removed built-in numbers, so they need no test here.
    while (m_query.next())
        AddContentKey(column, m_query.valueIntAt(0));
}

// The argument is a syllabus, and the selects cover all its levels at once. Besides the numbers in
// level tables, it gathers chords reached through the drill options and through chord-scale
// relations.
void TXmlExport::CheckLevel(int syllabusNum)
{
    // A database of this product lacks the tables of the sibling product's
    // topics; its levels cannot have rows there.
    const QSqlDatabase database = m_query.database();
    for (const TLevelContentTable &entry : levelContentTables) {
        if (schemaHasTable(database, entry.table))
            CheckContentTable(syllabusNum, entry.table, entry.column);
    }
    CheckDrillOptionsChords(QStringLiteral("G_SYLLABUS"), QStringLiteral("SYLLABUS_NUM"),
                            syllabusNum);
    if (!schemaHasTable(database, exportLevelChordScaleTable))
        return;

    // A row qualifies if either of its ends is custom, so the other may be built-in. The "or" is
    // in parentheses to keep the syllabus and join conditions in force for both cases.
    prepareOrThrow(QStringLiteral("select csr.CHORD_NUM, csr.SCALE_NUM from G_LEVEL lev,      "
                                  "D_CHOSCAREL_RELATION   d_csr_rel,      C_CHORDSCALE_RELATION  "
                                  "csr where lev.SYLLABUS_NUM = :syllabus_num and "
                                  "d_csr_rel.LEVEL_DEF_NUM = lev.LEVEL_DEF_NUM and csr.CHORD_NUM = "
                                  "d_csr_rel.CHORD_NUM and (%1 or %2) order by csr.CHORD_NUM, "
                                  "csr.SCALE_NUM")
                       .arg(customNumberFilter(QStringLiteral("csr.CHORD_NUM")),
                            customNumberFilter(QStringLiteral("csr.SCALE_NUM"))),
                   tr("CheckLevel: Unable to prepare select on D_CHOSCAREL_RELATION"));
    m_query.bindInt(QStringLiteral(":syllabus_num"), syllabusNum);
    checkCancelled();
    if (!m_query.exec(m_lastResult))
        throw EXmlError(tr("CheckLevel: Unable to execute select on D_CHOSCAREL_RELATION"),
                        m_lastResult);
    while (m_query.next()) {
        const int chord = m_query.valueIntAt(0);
        const int scale = m_query.valueIntAt(1);
        // Each end is tested by itself: a custom chord related to a built-in scale adds the
        // chord's key and nothing for the scale.
        if (!isBuiltInNumber(chord))
            AddContentKey(chordNumColumn, chord);
        if (!isBuiltInNumber(scale))
            AddContentKey(scaleNumColumn, scale);
    }
}

// Writes a row for each collected key with its details nested inside, then the chord-scale
// relations as siblings after them.
void TXmlExport::OutputContentTables(QDomNode parent)
{
    const QStringList keys = m_contentKeys;
    for (const QString &key : keys) {
        // "CHORD_NUM 1234" splits into the column CHORD_NUM and the number 1234, and the column
        // decides which dictionary table is read.
        const QString column = key.section(QLatin1Char(' '), 0, 0);
        const int number = key.section(QLatin1Char(' '), 1).toInt();
        QString table;
        if (column == scaleNumColumn)
            table = exportScaleTable;
        else if (column == chordNumColumn)
            table = exportChordTable;
        else if (column == conceptNumColumn)
            table = QStringLiteral("C_CONCEPT");
        else if (column == termNumColumn)
            table = QStringLiteral("C_TERM");
        else
            throw EXmlError(tr("OutputContentTables: Unrecognised field '%1'").arg(column));

        prepareOrThrow(QStringLiteral("select * from %1 where %2 = :key").arg(table, column),
                       tr("OutputContentTables: Unable to prepare select on table '%1' field '%2'")
                           .arg(table, column));
        m_query.bindInt(QStringLiteral(":key"), number);
        const QDomElement row = OutputQuery(parent, table);
        // A level can name a number that has no dictionary row. Its details are skipped then, as
        // they would have no parent element.
        if (row.isNull())
            continue;
        if (table == exportScaleTable) {
            prepareOrThrow(QStringLiteral("select * from C_SCALE_HOMEKEYS where SCALE_NUM = "
                                          ":SCALE_NUM order by SCALE_NUM"),
                           tr("OutputContentTables: Unable to prepare select on C_SCALE_HOMEKEYS"));
            m_query.bindInt(QStringLiteral(":SCALE_NUM"), number);
            OutputQuery(row, exportScaleHomeKeysTable);
        } else if (table == exportChordTable && m_databaseVersion >= chordContextsVersion) {
            // Names, voicings and symbols depend on the same version test as the contexts, so an
            // older database writes the bare chord row. They also pass through OutputDetailRows,
            // which checks that each table exists.
            prepareOrThrow(QStringLiteral("select * from C_CHORD_CONTEXT_L where CHORD_NUM = "
                                          ":CHORD_NUM order by CHORD_CONTEXT_NUM"),
                           tr("OutputContentTables: Unable to prepare select on C_CHORD_CONTEXT_L"));
            m_query.bindInt(QStringLiteral(":CHORD_NUM"), number);
            OutputQuery(row, exportChordContextTable);
            for (const char *detail : chordDetailTables)
                OutputDetailRows(row, QLatin1String(detail), chordNumColumn, number);
        }
    }

    // The relations come after every dictionary row, so that the importer
    // knows both of their ends.
    for (const QString &key : keys) {
        const QString column = key.section(QLatin1Char(' '), 0, 0);
        if (column != scaleNumColumn && column != chordNumColumn)
            continue;
        // The column name fills both marks, so a chord key gives "where CHORD_NUM = :CHORD_NUM".
        // The bind call has to build the placeholder name from the same column.
        prepareOrThrow(QStringLiteral("select * from C_CHORDSCALE_RELATION where %1 = :%1 order by "
                                      "CHORD_NUM, SCALE_NUM")
                           .arg(column),
                       tr("OutputContentTables: Unable to prepare select on C_CHORDSCALE_RELATION"));
        m_query.bindInt(QLatin1Char(':') + column, key.section(QLatin1Char(' '), 1).toInt());
        OutputQuery(parent, exportChordScaleRelationTable);
    }
}

// Writes the rows of a dependent table that match one key. A table the database does not have
// writes nothing and is no error, which lets callers name tables that exist only in some schemas.
void TXmlExport::OutputDetailRows(QDomNode parent, const QString &table, const QString &keyColumn,
                                  int key)
{
    const QSqlDatabase database = m_query.database();
    if (!schemaHasTable(database, table))
        return;
    QStringList order;
    // Sorting by the full primary key gives the rows a fixed order from one export to the next. A
    // key made of columns A and B becomes "order by A,B".
    const QSqlIndex primary = schemaPrimaryIndex(database, table);
    for (int i = 0; i < primary.count(); ++i)
        order << primary.fieldName(i);
    // Without a primary key the list would be empty and "order by" would end in nothing, which is
    // invalid SQL, so the key column stands in.
    if (order.isEmpty())
        order << keyColumn;
    prepareOrThrow(QStringLiteral("select * from %1 where %2 = :key order by %3")
                       .arg(table, keyColumn, order.join(QLatin1Char(','))),
                   tr("OutputDetailRows: Unable to prepare select on %1").arg(table));
    m_query.bindInt(QStringLiteral(":key"), key);
    OutputQuery(parent, table);
}

void TXmlExport::OutputDrillOptionsDetails(QDomElement options)
{
    // Built-in drill options are in the other installation already.
    const int key = options.attribute(drillOptionsKeyColumn).toInt();
    // A null element comes from a select that found no options. Reading its attribute above is
    // allowed and yields an empty string, hence key 0, before this test returns.
    if (options.isNull() || isBuiltInNumber(key))
        return;
    for (const char *detail : drillOptionsDetailTables)
        OutputDetailRows(options, QLatin1String(detail), drillOptionsKeyColumn, key);
}

// Follows the owner's drill options to their chord symbols and on to the chords, and adds the
// custom ones as keys. The owner can be any table with a DRILL_OPTIONS_NUM column; courses, tests
// and syllabi use it. It must run before the dictionary rows are written, or a symbol could arrive
// without its chord.
void TXmlExport::CheckDrillOptionsChords(const QString &ownerTable, const QString &ownerKey,
                                         int key)
{
    // A symbol belongs to one chord; a custom one travels with its chord.
    if (!schemaHasTable(m_query.database(), QStringLiteral("G_DRILL_CHORD_SYMBOL")))
        return;
    prepareOrThrow(QStringLiteral("select distinct cs.CHORD_NUM from %1 o, G_DRILL_CHORD_SYMBOL "
                                  "dcs, C_CHORD_SYMBOL cs where o.%2 = :key and "
                                  "dcs.DRILL_OPTIONS_NUM = o.DRILL_OPTIONS_NUM and cs.SYMBOL_NUM "
                                  "= dcs.SYMBOL_NUM and %3 order by cs.CHORD_NUM")
                       .arg(ownerTable, ownerKey,
                            customNumberFilter(QStringLiteral("cs.CHORD_NUM"))),
                   tr("CheckDrillOptionsChords: Unable to prepare select on %1").arg(ownerTable));
    m_query.bindInt(QStringLiteral(":key"), key);
    // GetIntList has finished with the query by now, and distinct leaves one number for a chord
    // with several chosen symbols.
    for (const int chord : GetIntList(0))
        AddContentKey(chordNumColumn, chord);
}

// Joins the three lists, which share no table, so no name appears twice. They are kept by hand: a
// table newly written for courses or syllabi has to be added to one of them to show up here. The
// class, user and G_TEST tables of the transfer document are not included.
QStringList TXmlExport::exportedTables()
{
    QStringList tables;
    for (const char *table : ownTables)
        tables << QLatin1String(table);
    for (const char *table : chordDetailTables)
        tables << QLatin1String(table);
    for (const char *table : drillOptionsDetailTables)
        tables << QLatin1String(table);
    return tables;
}
