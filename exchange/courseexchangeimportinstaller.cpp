// Gives the course records the import of course and test exchange
// documents, as the courses page imports a file but with nobody to ask.

#include "core/base/taskresult.h"
#include "data/courses/courseexchangeimport.h"
#include "exchange/xmlimport.h"

#include <QCoreApplication>

namespace {

int importCourseDocumentUnattended(TTaskResult &result, const QSqlDatabase &database,
                                   const QDomDocument &document)
{
    TXmlImport importer(database, nullptr);
    importer.setUnattended(true);
    importer.setDocument(document);
    QString message = importer.ImportExchangeDocument(TXmlImport::courseRoot);
    // A document whose only course is a built-in one stores nothing.
    if (message.isEmpty() && importer.importedKey() <= 0)
        message = QStringLiteral("The document holds no course or test of its own.");
    if (!message.isEmpty()) {
        result.setError(message, TTaskResult::GeneralError, QString());
        return 0;
    }
    return importer.importedKey();
}

void installCourseExchangeImport()
{
    TCourseExchangeImport::install(importCourseDocumentUnattended);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installCourseExchangeImport)
