#ifndef CORE_BASE_CSVLINE_H
#define CORE_BASE_CSVLINE_H

#include <QString>
#include <QStringList>

// One line of comma-separated values and its fields. Fields never span
// lines; a double quote inside a quoted field is written twice.
QString joinCsvLine(const QStringList &fields);
QStringList splitCsvLine(const QString &line);

// A cell as a spreadsheet program shows it and reads it back: one that
// would start a formula ("=", "+", "-", "@") gets a leading apostrophe, and
// so does one whose apostrophe would otherwise be taken off on reading.
QString spreadsheetCell(const QString &value);
// The value of such a cell: without the apostrophe spreadsheetCell added.
QString valueOfSpreadsheetCell(const QString &cell);

#endif // CORE_BASE_CSVLINE_H
