#ifndef TESTS_SUPPORT_DATERANGETABLE_H
#define TESTS_SUPPORT_DATERANGETABLE_H

#include "support/firebirdtestdatabase.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// A fresh embedded Firebird database holding G_DATE_RANGE (names of up to
// 40 characters) and its key generator, whose keys start at 1000000 as
// stored date ranges do. The process-wide date range list is emptied when
// the fixture is made and when it goes.
class DateRangeTable
{
    Q_DISABLE_COPY(DateRangeTable)

public:
    DateRangeTable();
    ~DateRangeTable();

    // Empty on success, else what went wrong.
    const QString &errorText() const { return m_errorText; }
    QSqlDatabase database() const { return m_firebird.database(); }

    // Adds a row directly; empty on success, else the error.
    QString insert(int number, const QString &name, const QDate &from, const QDate &to);
    int rowCount() const;
    // The stored name of a row; a null text when there is no such row.
    QString storedName(int number) const;

private:
    FirebirdTestDatabase m_firebird;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_DATERANGETABLE_H
