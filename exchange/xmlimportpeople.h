#ifndef EXCHANGE_XMLIMPORTPEOPLE_H
#define EXCHANGE_XMLIMPORTPEOPLE_H

#include "exchange/xmlimportrole.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QHash>
#include <QMultiHash>


// The classes and users of a transfer document, reused by name or added,
// and the class owners and syllabi that wait until the rows they name are
// in. Its steps throw EXmlError.
class TXmlImportPeople : public TXmlImportRole
{
    // The importer's messages, under the importer's translations.
    Q_DECLARE_TR_FUNCTIONS(TXmlImport)

public:
    using TKeyMap = QHash<int, int>;

    using TXmlImportRole::TXmlImportRole;

    void ImportClasses(const QDomElement &node);
    void InputClass(QDomElement &node);
    void InputClassSyllabus(QDomElement &node);
    void ImportUsers(const QDomElement &node);
    void InputUser(QDomElement &node);
    void InputUserClass(QDomElement &node);
    void UpdateClassUser();
    void UpdateClassSyllabus();
    // The access level of the user who imports; imported users may not
    // rank above it. The least level until a caller says otherwise.
    void setImporterAccess(int access) { m_importerAccess = access; }

private:
    // Leaves out the pending class syllabi that name a built-in syllabus
    // this installation lacks, saying so for each.
    void leaveOutMissingSyllabi(TKeyMap &pending);

    // Pending until the rows they name are in: class to the file's
    // syllabus or owner; a class may use several syllabi.
    QMultiHash<int, int> m_classSyllabusLinks;
    TKeyMap m_classSyllabi;
    TKeyMap m_classOwners;
    int m_importerAccess = 0;
};

#endif // EXCHANGE_XMLIMPORTPEOPLE_H
