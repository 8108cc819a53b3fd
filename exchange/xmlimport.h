#ifndef EXCHANGE_XMLIMPORT_H
#define EXCHANGE_XMLIMPORT_H

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

#include <QDomDocument>
#include <QDomElement>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

class TDbTransaction;
class TLongRunningTask;

// Reads an exchange file of this or another installation into the
// database. One importer serves one import; its steps throw EXmlError.
//
// The whole import is one transaction: it opens before the first row and
// commits after the last fix-up, so a failure, a cancel or a declined
// question leaves the database as it was.
class TXmlImport : public QObject
{
    Q_OBJECT

public:
    static const QString courseRoot;
    static const QString syllabusRoot;
    static const QString testRoot;
    static const QString transferRoot;
    // The imported key while nothing was stored.
    static constexpr int noKey = -1;

    TXmlImport(const QSqlDatabase &database, QObject *parent);
    ~TXmlImport() override;

    // The version of the connected database; 0 or less when unreadable.
    int connectedVersion() const { return m_connectedVersion; }
    int fileVersion() const { return m_fileVersion; }
    const QString &rootName() const { return m_rootName; }
    int importedKey() const { return m_importedKey; }

    // Fills the document from a file in the scrambled form every export
    // writes, in either letter case and broken into lines or not, or from
    // plain XML.
    void LoadFile(const QString &fileName);
    const QDomDocument &document() const { return m_document; }

    // Loads and imports one file; the message to show, empty on success.
    QString ImportExchangeFile(const QString &fileName, const QString &rootName);
    // Imports the document held; throws EXmlError.
    void ImportDocument(const QStringList &acceptedRoots);
    void ImportTopNode(const QDomElement &node);
    // Imports a transfer document over the school's cleared rows.
    QString TransferXml(const QDomDocument &document);

    // Writes the element as one row of the table its name gives. Only a
    // table of the schema and only its columns are taken; the values are
    // bound.
    void InsertRow(const QDomElement &element, bool updateOrInsert = true);
    int GetID(const QString &table);
    void ReportProgress(const QString &text);
    bool AskQuestion(const QString &caption, const QString &text,
                     QMessageBox::StandardButton defaultButton);
    [[noreturn]] void ThrowCancelled() const;
    static void MoveAttribute(QDomElement &from, QDomElement &to, const QString &name);
    static void ClearZeroAttribute(QDomElement &element, const QString &name);

    void ClearTable(const QString &table, const QString &keyColumn);
    void ClearUserData();
    static bool IsUserDataEmpty(const QSqlDatabase &database);
    static bool CustomRowsExist(TSqlQuery &query, const QString &table, const QString &column);
    static bool RowsExist(TSqlQuery &query, const QString &table, const QString &column);

signals:
    void importMessage(const QString &text);

private:
    void checkProduct(const QDomElement &root) const;
    void beginImportTransaction();
    void commitImportTransaction();

    QDomDocument m_document;
    TSqlQuery m_query;
    int m_connectedVersion = 0;
    int m_fileVersion = 0;
    QString m_rootName;
    QPointer<QObject> m_parent;
    std::unique_ptr<TLongRunningTask> m_task;
    TTaskResult m_result;
    int m_importedKey = noKey;
    std::unique_ptr<TDbTransaction> m_transaction;
};

#endif // EXCHANGE_XMLIMPORT_H
