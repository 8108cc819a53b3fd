#ifndef TESTS_SUPPORT_QUERYROWS_H
#define TESTS_SUPPORT_QUERYROWS_H

#include <QStringList>

class QSqlQuery;

// The rows the query steps through from where it stands, each as its values
// joined by "|", a null value written "NULL".
QStringList rowsOf(QSqlQuery &query);

#endif // TESTS_SUPPORT_QUERYROWS_H
