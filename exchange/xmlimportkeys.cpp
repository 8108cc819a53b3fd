// The importer's key remapping: rows reused by name, names made unique,
// the pairs of file and database keys and the references rewritten
// through them.
#include "exchange/xmlimportkeys.h"

#include "core/base/numberhelpers.h"
#include "data/db/dbschema.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "exchange/xmlerror.h"
#include "exchange/xmlrowwriter.h"

namespace {

const QString levelReferenceColumn = QStringLiteral("LEVEL_DEF_NUM");
// Longest part of a name kept before the suffix that makes it unique.
constexpr int uniqueNameBaseLength = 70;
// What a name taken already leaves for " <Imported 12>" in its column.
constexpr int uniqueNameRoom = 30;

int intAttribute(const QDomElement &element, const QString &column)
{
    // A missing attribute and one that is not a number both read as 0, so the callers cannot tell
    // these from a stored 0.
    return element.attribute(column, QStringLiteral("0")).toInt();
}

} // namespace

TXmlImportKeys::TXmlImportKeys(TSqlQuery &query, TTaskResult &result, TXmlRowWriter &rows)
    : m_query(query),
      m_result(result),
      m_rows(rows)
{
}

const TXmlImportKeys::TKeyMap &TXmlImportKeys::keyMap(const QString &keyColumn) const
{
    // Static because a reference to it is returned and has to outlive the call.
    static const TKeyMap none;
    // Holds pointers to the members, not copies: the map returned shows pairs added later and
    // stays valid as long as this object does.
    const QHash<QString, const TKeyMap *> maps{
        {QStringLiteral("CHORD_NUM"), &chordMap},
        {QStringLiteral("CLASS_NUM"), &classMap},
        {QStringLiteral("CONCEPT_NUM"), &conceptMap},
        {QStringLiteral("COURSE_NUM"), &courseMap},
        {QStringLiteral("DRILL_OPTIONS_NUM"), &drillOptionsMap},
        {levelReferenceColumn, &levelMap},
        {QStringLiteral("SCALE_NUM"), &scaleMap},
        {QStringLiteral("SYMBOL_NUM"), &symbolMap},
        {QStringLiteral("SYLLABUS_NUM"), &syllabusMap},
        {QStringLiteral("TERM_NUM"), &termMap},
        {QStringLiteral("TEST_NUM"), &test35Map},
        {QStringLiteral("USER_NUM"), &userMap},
    };
    return *maps.value(keyColumn, &none);
}

// Compares both names in upper case, so "Dorian" finds "DORIAN", and returns the key of the first
// row found or 0 for none. The select has no order, so among several matches the database decides
// which comes first.
int TXmlImportKeys::FindName(const QDomElement &element, const QString &keyColumn,
                             const QString &nameColumn)
{
    const QString table = m_rows.knownTable(element.nodeName()).name;
    // Table and column names cannot be bound as parameters and are written into the text; the name
    // from the file is bound.
    const QString sql = QStringLiteral("select %1 from %2 where upper(%3) = upper(:name)")
                            .arg(keyColumn, table, nameColumn);
    if (!m_query.prepare(m_result, sql))
        throw EXmlError(tr("FindName: Unable to prepare select for table '%1' key '%2' name '%3'")
                            .arg(element.nodeName(), keyColumn, nameColumn),
                        m_result);
    m_query.bindString(QStringLiteral("name"), element.attribute(nameColumn, QString()));
    if (!m_query.exec(m_result))
        throw EXmlError(tr("FindName: Unable to execute select for table '%1'")
                            .arg(element.nodeName()),
                        m_result);
    return m_query.next() ? m_query.valueIntAt(0) : 0;
}

// Prepares one select and runs it for each candidate until a name is free, then writes that name
// into the element. It has to run before the element's row is inserted for the row to get the new
// name.
void TXmlImportKeys::FixupName(QDomElement &element, const QString &nameColumn)
{
    const QString table = m_rows.knownTable(element.nodeName()).name;
    const QString sql = QStringLiteral("select %1 from %2 where upper(%1) = upper(:name)")
                            .arg(nameColumn, table);
    if (!m_query.prepare(m_result, sql))
        throw EXmlError(tr("FixupName: Unable to prepare select for table '%1' name '%2'")
                            .arg(element.nodeName(), nameColumn),
                        m_result);
    // A name is what the file's row holds: none, or one longer than the
    // column, is refused rather than made up or cut.
    const QString name = element.attribute(nameColumn);
    // A length of 0 or less sets no upper limit below; the test for a blank name still applies.
    const int length = schemaColumnLength(m_query.database(), table, nameColumn);
    // toUcs4 counts whole characters, where size() would count one outside the basic plane as two.
    // Trimming serves the test only; spaces around an accepted name are kept.
    if (name.trimmed().isEmpty() || (length > 0 && name.toUcs4().size() > length))
        throw EXmlError(m_rows.nextRowValueError(
            element, table, nameColumn,
            name.size() > uniqueNameBaseLength
                ? name.left(uniqueNameBaseLength) + QStringLiteral("...")
                : name,
            tr("a name of 1 to %n characters", nullptr, length)));
    const QString word = tr("Imported");
    // Only a name taken already is cut, to leave room for the mark.
    const QString base =
        name.left(length > uniqueNameRoom ? length - uniqueNameRoom : uniqueNameBaseLength);
    QString candidate = name;
    // The first pass tries the name as it stands. If "Minor" is taken, the next candidates are
    // "Minor <Imported>" and "Minor <Imported 2>", the word being translated. In a column of 100
    // characters the base is the first 70 of the name.
    for (int i = 1;; ++i) {
        m_query.bindString(QStringLiteral("name"), candidate);
        if (!m_query.exec(m_result))
            throw EXmlError(tr("FixupName: Unable to execute select for table '%1'")
                                .arg(element.nodeName()),
                            m_result);
        if (!m_query.next())
            break;
        candidate = i == 1 ? QStringLiteral("%1 <%2>").arg(base, word)
                           : QStringLiteral("%1 <%2 %3>").arg(base, word).arg(i);
    }
    element.setAttribute(nameColumn, candidate);
}

// Returns the text of nameColumn, not a flag, so a row whose name is empty looks like no row. A
// caller that only wants to know whether the row exists passes the key column as nameColumn too,
// which gives the number back as text.
QString TXmlImportKeys::KeyExists(const QDomElement &element, const QString &keyColumn,
                                  const QString &nameColumn, const QString &table)
{
    const QString sql = QStringLiteral("select %1 from %2 where %3 = :key_field")
                            .arg(nameColumn, m_rows.knownTable(table).name, keyColumn);
    if (!m_query.prepare(m_result, sql))
        throw EXmlError(tr("KeyExists: Unable to prepare select for table '%1' key '%2' name '%3'")
                            .arg(table, keyColumn, nameColumn),
                        m_result);
    m_query.bindInt(QStringLiteral("key_field"), intAttribute(element, keyColumn));
    if (!m_query.exec(m_result))
        throw EXmlError(tr("KeyExists: Unable to execute select for table '%1'").arg(table),
                        m_result);
    return m_query.next() ? m_query.valueStringAt(0) : QString();
}

void TXmlImportKeys::AddKeyMapping(QDomElement &element, const QString &column, TKeyMap &map,
                                   int oldKey, int newKey)
{
    // A second insert would replace the first pair in the hash and send references meant for the
    // first row to the second. Rows without a key attribute count as key 0, so two of them in one
    // map collide here as well.
    if (map.contains(oldKey))
        throw EXmlError(tr("Old key %1 already in map for field '%2.%3' ")
                            .arg(oldKey)
                            .arg(element.nodeName(), column));
    map.insert(oldKey, newKey);
    element.setAttribute(column, QString::number(newKey));
}

// Pairs the key with itself, so that a later FixupReference finds the row in the map although its
// number does not change.
int TXmlImportKeys::KeepKey(QDomElement &element, const QString &column, TKeyMap &map)
{
    const int key = intAttribute(element, column);
    AddKeyMapping(element, column, map, key, key);
    return key;
}

int TXmlImportKeys::MapKey(QDomElement &element, const QString &column, TKeyMap &map, int newKey)
{
    // Read first, because AddKeyMapping overwrites the attribute with the new key; the file's key
    // then survives only in the map and in the return value.
    const int oldKey = intAttribute(element, column);
    AddKeyMapping(element, column, map, oldKey, newKey);
    return oldKey;
}

// Afterwards the element carries the key it will be stored under, while the map still leads there
// from the file's key. References to the row can be rewritten only once this pair is in.
int TXmlImportKeys::NewKey(QDomElement &element, const QString &column, TKeyMap &map,
                           const QString &table)
{
    const int newKey = m_rows.GetID(table);
    MapKey(element, column, map, newKey);
    return newKey;
}

QString TXmlImportKeys::missingRowText(const QDomElement &element, const QString &column, int key)
{
    // Qt gives -1 as the line of an element that was not parsed from a document; the message then
    // leaves the line out.
    return (element.lineNumber() > 0
                ? tr("Element '%1' (line %2)").arg(element.nodeName()).arg(element.lineNumber())
                : tr("Element '%1'").arg(element.nodeName()))
           + tr(", attribute '%1': %2 names no row that the file or this installation holds.")
                 .arg(column)
                 .arg(key);
}

void TXmlImportKeys::RefuseMissingBuiltInRow(const QDomElement &element, const QString &column,
                                             const QString &table)
{
    const int key = intAttribute(element, column);
    // The key column is asked for as the name, so an empty answer can only mean that there is no
    // such row.
    if (isBuiltInNumber(key) && KeyExists(element, column, column, table).isEmpty())
        throw EXmlError(missingRowText(element, column, key));
}

// Rewrites the attribute through the map and returns the key the file had; newKey, when given,
// receives the key that now applies. With the pair 12 to 40 in levelMap, LEVEL_DEF_NUM 12 becomes
// 40 and 12 is returned. A key without a pair throws if required, and otherwise stays as it was.
int TXmlImportKeys::FixupReference(QDomElement &element, const QString &column,
                                   const TKeyMap &map, bool required, int *newKey)
{
    const int oldKey = intAttribute(element, column);
    int key = oldKey;
    // Built-in rows keep their numbers; levels are always translated, the
    // syllabus import keeping the built-in ones it finds here.
    if (!isBuiltInNumber(oldKey) || column == levelReferenceColumn) {
        const auto found = map.constFind(oldKey);
        if (found != map.constEnd())
            key = found.value();
        else if (required)
            throw EXmlError(missingRowText(element, column, oldKey));
        element.setAttribute(column, QString::number(key));
    }
    // Set for built-in rows too, where it equals the key returned.
    if (newKey)
        *newKey = key;
    return oldKey;
}
