#ifndef DATA_COURSES_COURSEEXCHANGEIMPORT_H
#define DATA_COURSES_COURSEEXCHANGEIMPORT_H

#include <QDomDocument>
#include <QSqlDatabase>

class TTaskResult;

// The import of a course or test exchange document, which lives with the
// exchange files above the course records; they install it at start-up
// (exchange/courseexchangeimportinstaller.cpp). The cloud service's demo
// school takes its sample course and test through it. While none is
// installed every import fails.
class TCourseExchangeImport
{
public:
    // Imports the document (root KorvelCourse or KorvelTest) in one
    // transaction without asking anything: nothing is replaced and no
    // class is linked. The key of the course or test stored, or 0 with the
    // import's message in the result.
    using Import = int (*)(TTaskResult &result, const QSqlDatabase &database,
                           const QDomDocument &document);

    TCourseExchangeImport() = delete;

    static void install(Import import);
    static int importDocument(TTaskResult &result, const QSqlDatabase &database,
                              const QDomDocument &document);
};

#endif // DATA_COURSES_COURSEEXCHANGEIMPORT_H
