#ifndef DATA_COURSES_REPORTPERCENTAGE_H
#define DATA_COURSES_REPORTPERCENTAGE_H

#include <QCoreApplication>
#include <QString>

// The percentage filter of a report request, which the results selectors
// write and the report queries and headings read: detailed or question
// percentages, and the cut-off (0 every result, N > 0 the results of at
// least N %, -N those below N %).
class TReportPercentage
{
    Q_DECLARE_TR_FUNCTIONS(TReportPercentage)

public:
    // "Detailed above 80%", "Questions below 30%" ... or "All".
    QString percentageHeading() const;

    bool percentageDetailed = true;
    int percentageCutoff = 0;
    // Shown with the report; set for a non-zero cut-off only.
    QString percentageWarning;
};

#endif // DATA_COURSES_REPORTPERCENTAGE_H
