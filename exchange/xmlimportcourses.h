#ifndef EXCHANGE_XMLIMPORTCOURSES_H
#define EXCHANGE_XMLIMPORTCOURSES_H

#include <QCoreApplication>
#include <QDomElement>
#include <QDomNode>
#include <QString>

class TSqlQuery;
class TTaskResult;
class TXmlImport;
class TXmlImportKeys;
class TXmlRowWriter;

// The courses and tests of an exchange file with their entries, and the
// tests of release 3.5 imported as tests of today. The importer asks the
// teacher's questions and shows progress. Its steps throw EXmlError.
class TXmlImportCourses
{
    // The importer's messages, under the importer's translations.
    Q_DECLARE_TR_FUNCTIONS(TXmlImport)

public:
    // The query, result, keys and rows are the importer's, shared by all
    // its steps.
    TXmlImportCourses(TXmlImport &importer, TSqlQuery &query, TTaskResult &result,
                      TXmlImportKeys &keys, TXmlRowWriter &rows);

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

    TXmlImport &m_importer;
    TSqlQuery &m_query;
    TTaskResult &m_result;
    TXmlImportKeys &m_keys;
    TXmlRowWriter &m_rows;
};

#endif // EXCHANGE_XMLIMPORTCOURSES_H
