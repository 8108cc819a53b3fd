#ifndef EXCHANGE_XMLIMPORT_H
#define EXCHANGE_XMLIMPORT_H

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "exchange/xmlimportcourses.h"
#include "exchange/xmlimportdictionary.h"
#include "exchange/xmlimportkeys.h"
#include "exchange/xmlimportpeople.h"
#include "exchange/xmlimportsyllabi.h"
#include "exchange/xmlrowwriter.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

class EXmlError;
class TDbTransaction;
class TLongRunningTask;

// Reads an exchange file of this or another installation into the
// database. One importer serves one import; its steps throw EXmlError.
//
// The whole import of a file is one transaction: it opens before the first
// row and commits after the last fix-up, so a failure, a cancel or a
// declined question leaves the database as it was.
class TXmlImport : public QObject
{
    Q_OBJECT

public:
    static const QString courseRoot;
    static const QString syllabusRoot;
    static const QString testRoot;
    static const QString transferRoot;
    // The COURSE_TYPE of a test.
    static constexpr int testCourseType = 1;
    // The imported key while nothing was stored.
    static constexpr int noKey = -1;
    using TKeyMap = TXmlImportKeys::TKeyMap;

    TXmlImport(const QSqlDatabase &database, QObject *parent);
    ~TXmlImport() override;

    // The version of the connected database; 0 or less when unreadable.
    int connectedVersion() const { return m_connectedVersion; }
    int fileVersion() const { return m_fileVersion; }
    const QString &rootName() const { return m_rootName; }
    int importedKey() const { return m_importedKey; }
    // The user an imported syllabus is made by; 0 for none.
    void setImportingUser(int userNum) { m_syllabi.setImportingUser(userNum); }

    // Fills the document from a file in the scrambled form every export
    // writes, in either letter case and broken into lines or not, or from
    // plain XML.
    void LoadFile(const QString &fileName);
    const QDomDocument &document() const { return m_document; }
    void setDocument(const QDomDocument &document) { m_document = document; }
    // The progress form's task while a parent shows one, else none.
    TLongRunningTask *progressTask() const { return m_task.get(); }

    // Loads and imports one file; the message to show, empty on success.
    QString ImportExchangeFile(const QString &fileName, const QString &rootName);
    // Imports the document held as ImportExchangeFile imports a file's.
    QString ImportExchangeDocument(const QString &rootName);
    // Imports the document held; throws EXmlError. It writes in the
    // transaction open on the connection: the one that ImportExchangeFile
    // and TransferXml hold, or a caller's.
    void ImportDocument(const QStringList &acceptedRoots);
    void ImportTopNode(const QDomElement &node);
    // Imports a transfer document over the school's cleared rows.
    QString TransferXml(const QDomDocument &document);

    // Writes the element as one row of the table its name gives.
    void InsertRow(const QDomElement &element, bool updateOrInsert = true)
    {
        m_rows.InsertRow(element, updateOrInsert);
    }
    int GetID(const QString &table) { return m_rows.GetID(table); }
    void ReportProgress(const QString &text);
    bool AskQuestion(const QString &caption, const QString &text,
                     QMessageBox::StandardButton defaultButton);
    [[noreturn]] void ThrowCancelled() const;
    static void MoveAttribute(QDomElement &from, QDomElement &to, const QString &name);
    static void ClearZeroAttribute(QDomElement &element, const QString &name);
    void checkNamedItem(const QDomElement &root) const;

    // Key remapping, as TXmlImportKeys does it for this import.
    void FixupName(QDomElement &element, const QString &nameColumn)
    {
        m_keys.FixupName(element, nameColumn);
    }
    QString KeyExists(const QDomElement &element, const QString &keyColumn,
                      const QString &nameColumn, const QString &table)
    {
        return m_keys.KeyExists(element, keyColumn, nameColumn, table);
    }
    static int KeepKey(QDomElement &element, const QString &column, TKeyMap &map)
    {
        return TXmlImportKeys::KeepKey(element, column, map);
    }
    static int MapKey(QDomElement &element, const QString &column, TKeyMap &map, int newKey)
    {
        return TXmlImportKeys::MapKey(element, column, map, newKey);
    }
    static int FixupReference(QDomElement &element, const QString &column, const TKeyMap &map,
                              bool required, int *newKey = nullptr)
    {
        return TXmlImportKeys::FixupReference(element, column, map, required, newKey);
    }
    void FixupChordScale(QDomElement &element, int newLevelKey, const QString &expectedName,
                         const QString &keyColumn)
    {
        m_syllabi.FixupChordScale(element, newLevelKey, expectedName, keyColumn);
    }

    // The access level of the user who imports; imported users may not
    // rank above it. The least level until a caller says otherwise.
    void setImporterAccess(int access) { m_people.setImporterAccess(access); }
    // An import that nobody watches (the cloud service's) shows no box:
    // every question is answered No, so a locked copy is refused, nothing
    // is replaced and no copy is given to the Default Class.
    void setUnattended(bool unattended) { m_unattended = unattended; }

    // Refuses a course, syllabus or user (named owner) whose drill options
    // are built-in ones missing here.
    void RefuseMissingBuiltInOptions(const QDomElement &element, const QString &owner)
    {
        m_courses.RefuseMissingBuiltInOptions(element, owner);
    }

    // Copies the results of a release 3.5 database after TransferXml on
    // this importer; all or nothing.
    QString TransferResults(const QSqlDatabase &oldDatabase);

    // The key map of a key column (CHORD_NUM, LEVEL_DEF_NUM, COURSE_NUM ...;
    // TEST_NUM is the 3.5 test map); an empty map for any other column.
    const TKeyMap &keyMap(const QString &keyColumn) const { return m_keys.keyMap(keyColumn); }

    void ClearTable(const QString &table, const QString &keyColumn);
    void ClearUserData();
    static bool IsUserDataEmpty(const QSqlDatabase &database);
    static bool CustomRowsExist(TSqlQuery &query, const QString &table, const QString &column);
    static bool RowsExist(TSqlQuery &query, const QString &table, const QString &column);

signals:
    void importMessage(const QString &text);

private:
    // Takes the key of the item the file is named for, where a step
    // stored one.
    void keepImportedKey(int key)
    {
        if (key != noKey)
            m_importedKey = key;
    }
    void checkProduct(const QDomElement &root) const;
    void beginImportTransaction();
    void commitImportTransaction();
    // Rolls a failed import back and returns its message for rootName.
    QString importFailure(const EXmlError &error, const QString &rootName);

    QDomDocument m_document;
    TSqlQuery m_query;
    int m_connectedVersion = 0;
    int m_fileVersion = 0;
    QString m_rootName;
    QPointer<QObject> m_parent;
    std::unique_ptr<TLongRunningTask> m_task;
    TTaskResult m_result;
    TXmlRowWriter m_rows;
    TXmlImportKeys m_keys;
    TXmlImportCourses m_courses;
    TXmlImportDictionary m_dictionary;
    TXmlImportPeople m_people;
    TXmlImportSyllabi m_syllabi;
    int m_importedKey = noKey;
    bool m_unattended = false;
    std::unique_ptr<TDbTransaction> m_transaction;
};

#endif // EXCHANGE_XMLIMPORT_H
