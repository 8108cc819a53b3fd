#ifndef REPORTS_REPORTDATA_H
#define REPORTS_REPORTDATA_H

#include <QCoreApplication>
#include <QString>

// The texts the reports page files the catalogue's types under.
class TReportData
{
    Q_DECLARE_TR_FUNCTIONS(TReportData)

public:
    // Groups 0 to 8 of TReportType::group ("Student Information" ...
    // "Miscellaneous"); empty for any other number.
    static QString groupName(int group);
};

#endif // REPORTS_REPORTDATA_H
