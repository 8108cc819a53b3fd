#ifndef DATA_COURSES_REPORTPERCENTAGE_H
#define DATA_COURSES_REPORTPERCENTAGE_H

#include <QString>

// The percentage filter of a report request, which the results selectors
// write and the report queries and headings read: detailed or question
// percentages, and the cut-off (0 every result, N > 0 the results of at
// least N %, -N those below N %).
class TReportPercentage
{
public:
    int percentage = 0;
    bool detailed = true;
    // Shown with the report; set for a non-zero cut-off only.
    QString percentageWarning;
};

#endif // DATA_COURSES_REPORTPERCENTAGE_H
