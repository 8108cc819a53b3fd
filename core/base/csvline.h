#ifndef CORE_BASE_CSVLINE_H
#define CORE_BASE_CSVLINE_H

#include <QString>
#include <QStringList>

// One line of comma-separated values and its fields. Fields never span
// lines; a double quote inside a quoted field is written twice.
QString joinCsvLine(const QStringList &fields);
QStringList splitCsvLine(const QString &line);

#endif // CORE_BASE_CSVLINE_H
