#ifndef EXCHANGE_XMLIMPORTCOURSES_H
#define EXCHANGE_XMLIMPORTCOURSES_H

#include "exchange/xmlimportrole.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QDomNode>
#include <QHash>
#include <QPair>
#include <QString>


// The courses and tests of an exchange file with their entries, and the
// tests of release 3.5 imported as tests of today. The importer asks the
// teacher's questions and shows progress. Its steps throw EXmlError.
class TXmlImportCourses : public TXmlImportRole
{
    // The importer's messages, under the importer's translations.
    Q_DECLARE_TR_FUNCTIONS(TXmlImport)

public:
    using TXmlImportRole::TXmlImportRole;

    // Both return the key of the course or test stored as the one the file
    // is named for, TXmlImport::noKey for none.
    int ImportTest(const QDomNode &node);
    int ImportTest35(const QDomNode &node);
    void InputCourseEntry(QDomElement &element, int courseNum);
    void InputTestEntry35(QDomElement &element, int courseNum);
    void ReplaceCourse(int oldKey, int newKey, const QString &name);
    // Refuses an entry or timeslot that names a built-in test, lesson,
    // library question or time zone missing here.
    void RefuseMissingBuiltIn(const QDomElement &element);
    // Refuses a course, syllabus or user (named owner) whose drill options
    // are built-in ones missing here.
    void RefuseMissingBuiltInOptions(const QDomElement &element, const QString &owner);

private:
    void refuseEntryOfNothing(const QDomElement &element) const;
    // A level or library drill entry of the course without its drill row.
    void refuseDrillEntriesWithoutDrill(const QDomNode &course) const;
    // The database takes a drill entry once its drill row is there: the
    // entry is written as a display entry and takes its type after the
    // drill row.
    void holdDrillType(QDomElement &entry);
    void writeHeldDrillType(const QDomElement &drill);

    // The drill types held back, by course and entry number.
    QHash<QPair<int, int>, int> m_heldDrillTypes;
};

#endif // EXCHANGE_XMLIMPORTCOURSES_H
