#include "support/loadedreportcatalogue.h"

#include "core/base/taskresult.h"
#include "reports/reporttypelist.h"

LoadedReportCatalogue::LoadedReportCatalogue(const QSqlDatabase &database)
{
    TTaskResult result;
    if (!reportTypeList().load(result, database))
        m_errorText = result.fullText();
}

LoadedReportCatalogue::~LoadedReportCatalogue()
{
    reportTypeList().clear();
}
