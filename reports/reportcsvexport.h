#ifndef REPORTS_REPORTCSVEXPORT_H
#define REPORTS_REPORTCSVEXPORT_H

#include <QString>

class TReportParams;

// Writes the rows of the request's query as a CSV file: UTF-8 with a
// byte-order mark, every field quoted, the report parameters first when
// the request asks for them, then the header (the report's own column
// headings where its layout gives them, else the columns' names made
// readable; a request without a definition keeps the names) and one line
// per row, key columns left out and flag columns as words. Empty on
// success, else why not.
QString exportReportCsv(TReportParams *params, const QString &fileName);

#endif // REPORTS_REPORTCSVEXPORT_H
