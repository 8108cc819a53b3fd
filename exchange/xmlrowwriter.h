#ifndef EXCHANGE_XMLROWWRITER_H
#define EXCHANGE_XMLROWWRITER_H

#include <QCoreApplication>
#include <QDomElement>
#include <QHash>
#include <QString>

class TSqlQuery;
class TTaskResult;
struct TTableSchema;

// Writes an import's rows: each element one row of the table its name
// gives. Only a table of the schema and only its columns are taken; the
// values are checked and bound. It counts the rows written to each table,
// which name a refused row. Its steps throw EXmlError.
class TXmlRowWriter
{
    // The importer's messages, under the importer's translations.
    Q_DECLARE_TR_FUNCTIONS(TXmlImport)

public:
    // The query and result are the importer's, shared by all its steps.
    TXmlRowWriter(TSqlQuery &query, TTaskResult &result);

    void InsertRow(const QDomElement &element, bool updateOrInsert = true);
    int GetID(const QString &table);
    // The schema of a table the file names, under the schema's own names;
    // an unknown table fails.
    const TTableSchema &knownTable(const QString &table) const;
    // The refusal of a value of the next row of the table, which its
    // column does not hold.
    QString nextRowValueError(const QDomElement &element, const QString &table,
                              const QString &column, const QString &value,
                              const QString &expected) const;
    // Runs the statement prepared on the query once for each pending
    // entry, binding its key and its value, this translated first when a
    // map is given (entries the map lacks are skipped).
    void execPending(const QHash<int, int> &pending, const QHash<int, int> *translation,
                     const QString &keyName, const QString &valueName, const QString &failure);

    // "Row 3 of table 'G_COURSE_ENTRY' (line 12)", the line where known.
    static QString rowPlace(const QDomElement &element, const QString &table, int row);
    // The rows of the table written so far.
    int rowsWritten(const QString &table) const { return m_rowsOfTable.value(table); }

private:
    static QString valueError(const QDomElement &element, const QString &table, int row,
                              const QString &column, const QString &value,
                              const QString &expected);

    TSqlQuery &m_query;
    TTaskResult &m_result;
    QHash<QString, int> m_rowsOfTable;
};

#endif // EXCHANGE_XMLROWWRITER_H
