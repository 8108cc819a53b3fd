#ifndef TESTS_SUPPORT_RESULTREPORTREQUEST_H
#define TESTS_SUPPORT_RESULTREPORTREQUEST_H

#include <QStringList>

#include <memory>

class QSqlQuery;
class TReportParams;

// A report request filled from blank-separated choices such as
// "type=13 class=1000102 test=1000401 attempt=4 detailed=1 cut=-50": type,
// index, user, class, test, course, syllabus, topic, attempt (the attempt
// kind, 3 single with num), num, detailed (0/1), cut (the signed
// percentage), completed, incomplete (incompleteUse), notattempted,
// regular, coursetests (includeCourse), hidelessons, inactive, latest
// (the row count of type 25), from and to (ISO dates). Not prepared.
std::unique_ptr<TReportParams> resultReportRequest(const QString &choices);

// The rows the query steps through, each as the values of the named columns
// (every column when none is named) joined by "|": NULL for a null, two
// decimals for a floating-point value, the ISO form for a date.
QStringList projectedRows(QSqlQuery &query, const QStringList &columns);

#endif // TESTS_SUPPORT_RESULTREPORTREQUEST_H
