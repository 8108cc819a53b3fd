/*
 * Holds one import function and forwards documents to it, so callers here need not depend on the
 * code that does the import.
 */
#include "data/courses/courseexchangeimport.h"

#include "core/base/taskresult.h"

namespace {

TCourseExchangeImport::Import &installedCourseImport()
{
    static TCourseExchangeImport::Import import = nullptr;
    return import;
}

} // namespace

void TCourseExchangeImport::install(Import import)
{
    installedCourseImport() = import;
}

int TCourseExchangeImport::importDocument(TTaskResult &result, const QSqlDatabase &database,
                                          const QDomDocument &document)
{
    const Import import = installedCourseImport();
    // With nothing installed the caller gets 0 and an error, and the database is not touched.
    if (!import) {
        result.setError(QStringLiteral("No import of exchange files is installed."),
                        TTaskResult::GeneralError, QString());
        return 0;
    }
    return import(result, database, document);
}
