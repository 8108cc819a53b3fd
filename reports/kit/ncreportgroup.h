#ifndef REPORTS_KIT_NCREPORTGROUP_H
#define REPORTS_KIT_NCREPORTGROUP_H

#include "reports/kit/ncreportband.h"

#include <QString>

// A level of grouping: the rows that share the value of one column, shown
// between the group's header and footer. Groups nest in definition order.
struct NCReportGroup
{
    QString id;
    QString column;
    NCReportBand header;
    NCReportBand footer;
    // Each group but the first on a page starts a new one.
    bool startsOnNewPage = false;
};

#endif // REPORTS_KIT_NCREPORTGROUP_H
