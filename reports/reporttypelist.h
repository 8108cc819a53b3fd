#ifndef REPORTS_REPORTTYPELIST_H
#define REPORTS_REPORTTYPELIST_H

#include "data/db/ownedpointerlist.h"
#include "reports/reporttype.h"

#include <QSqlDatabase>

class TTaskResult;

// The report catalogue: the report types with their definitions in
// "en_US", in the order of their sort key, title and number. Types without
// such a definition are not listed.
class TReportTypeList : public TOwnedPointerList<TReportType>
{
public:
    using TOwnedPointerList<TReportType>::TOwnedPointerList;

    // Replaces the catalogue with the types of g_report_type and
    // g_report_xml; false with the error, and the catalogue empty, when the
    // statement fails.
    bool load(TTaskResult &result, const QSqlDatabase &database);
    // Sets the shown title and description from the stored ones in the
    // current language.
    void retranslate();
    // The first type of that number; null when there is none.
    TReportType *find(int number) const;
};

// The process-wide catalogue; empty until the start-up data load fills it.
TReportTypeList &reportTypeList();

#endif // REPORTS_REPORTTYPELIST_H
