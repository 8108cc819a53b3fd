#ifndef REPORTS_KIT_NCREPORTPAGEOPTIONS_H
#define REPORTS_KIT_NCREPORTPAGEOPTIONS_H

#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

// The paper of a report: size, orientation, margins in millimetres and the
// endless option, under which the report runs on one page as long as its
// rows need (for the screen only).
struct NCReportPageOptions
{
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool endless = false;
    double topMargin = 10.0;
    double bottomMargin = 10.0;
    double leftMargin = 10.0;
    double rightMargin = 10.0;

    // The page in millimetres, turned for landscape.
    QSizeF pageSizeMm() const;
};

#endif // REPORTS_KIT_NCREPORTPAGEOPTIONS_H
