#ifndef REPORTS_REPORTCOLUMNTITLES_H
#define REPORTS_REPORTCOLUMNTITLES_H

#include <QMap>
#include <QString>

// The headings a report's own layout gives its columns, for the CSV export
// to head its columns with: a column shown in the detail rows or a group
// header under a label of the page header takes that label ("Attempted"),
// the first column of a group header the group's name ("Student"). The
// labels are in the user's language, as the preview draws them. Empty
// for a definition that cannot be read.
QMap<QString, QString> reportColumnTitles(const QString &definitionXml);

// A column's name made readable where the report gives it no heading:
// "CLASS_NAME" becomes "Class Name".
QString readableColumnName(const QString &column);

#endif // REPORTS_REPORTCOLUMNTITLES_H
