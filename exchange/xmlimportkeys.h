#ifndef EXCHANGE_XMLIMPORTKEYS_H
#define EXCHANGE_XMLIMPORTKEYS_H

#include <QCoreApplication>
#include <QDomElement>
#include <QHash>
#include <QString>

class TSqlQuery;
class TTaskResult;
class TXmlRowWriter;

// An import's key remapping: rows reused by name, names made unique, the
// pairs of file and database keys and the references rewritten through
// them. Its steps throw EXmlError.
class TXmlImportKeys
{
    // The importer's messages, under the importer's translations.
    Q_DECLARE_TR_FUNCTIONS(TXmlImport)

public:
    // From the key a row had in the file to the key it has here.
    using TKeyMap = QHash<int, int>;

    // The query and result are the importer's, shared by all its steps.
    TXmlImportKeys(TSqlQuery &query, TTaskResult &result, TXmlRowWriter &rows);

    int FindName(const QDomElement &element, const QString &keyColumn,
                 const QString &nameColumn);
    void FixupName(QDomElement &element, const QString &nameColumn);
    QString KeyExists(const QDomElement &element, const QString &keyColumn,
                      const QString &nameColumn, const QString &table);
    static void AddKeyMapping(QDomElement &element, const QString &column, TKeyMap &map,
                              int oldKey, int newKey);
    static int KeepKey(QDomElement &element, const QString &column, TKeyMap &map);
    static int MapKey(QDomElement &element, const QString &column, TKeyMap &map, int newKey);
    int NewKey(QDomElement &element, const QString &column, TKeyMap &map, const QString &table);
    static int FixupReference(QDomElement &element, const QString &column, const TKeyMap &map,
                              bool required, int *newKey = nullptr);
    // Refuses a built-in row of the table that the element's column names
    // and this installation lacks; a school's own row is the map's.
    void RefuseMissingBuiltInRow(const QDomElement &element, const QString &column,
                                 const QString &table);

    // The key map of a key column (CHORD_NUM, LEVEL_DEF_NUM, COURSE_NUM ...;
    // TEST_NUM is the 3.5 test map); an empty map for any other column.
    const TKeyMap &keyMap(const QString &keyColumn) const;

    // The maps of one import, filled as its rows are stored.
    TKeyMap chordMap;
    TKeyMap classMap;
    TKeyMap conceptMap;
    TKeyMap courseMap;
    TKeyMap drillOptionsMap;
    TKeyMap levelMap;
    TKeyMap scaleMap;
    // A custom chord's symbols, which drill options enable by number.
    TKeyMap symbolMap;
    TKeyMap syllabusMap;
    TKeyMap termMap;
    TKeyMap test35Map;
    TKeyMap userMap;

private:
    // "Element 'X' (line N), attribute 'C': K names no row ...".
    static QString missingRowText(const QDomElement &element, const QString &column, int key);

    TSqlQuery &m_query;
    TTaskResult &m_result;
    TXmlRowWriter &m_rows;
};

#endif // EXCHANGE_XMLIMPORTKEYS_H
