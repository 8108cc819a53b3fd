#ifndef REPORTS_KIT_NCREPORTBAND_H
#define REPORTS_KIT_NCREPORTBAND_H

#include "reports/kit/ncreportitem.h"

#include <QVector>

// A horizontal strip of a report (page header or footer, group header or
// footer, detail row) of a fixed height in millimetres; 0 leaves it out.
struct NCReportBand
{
    double height = 0.0;
    QVector<NCReportItem> items;

    bool isEmpty() const { return height <= 0.0; }
};

#endif // REPORTS_KIT_NCREPORTBAND_H
