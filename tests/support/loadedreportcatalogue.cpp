/*
 * Fills the process-wide report type list from a given database or from a temporary seed copy, and
 * empties it on destruction; objects alive together therefore share one list.
 */
#include "support/loadedreportcatalogue.h"

#include "core/base/taskresult.h"
#include "reports/reporttypelist.h"
#include "support/seeddatabase.h"

LoadedReportCatalogue::LoadedReportCatalogue(const QSqlDatabase &database)
{
    TTaskResult result;
    if (!reportTypeList().load(result, database))
        m_errorText = result.fullText();
}

LoadedReportCatalogue::LoadedReportCatalogue()
{
    // The seed copy lasts just for this constructor, while the loaded list stays.
    const SeedDatabase seed;
    if (!seed.isValid()) {
        m_errorText = seed.errorText();
        return;
    }
    TTaskResult result;
    if (!reportTypeList().load(result, seed.database()))
        m_errorText = result.fullText();
}

LoadedReportCatalogue::~LoadedReportCatalogue()
{
    reportTypeList().clear();
}
