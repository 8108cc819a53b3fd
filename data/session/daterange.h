#ifndef DATA_SESSION_DATERANGE_H
#define DATA_SESSION_DATERANGE_H

#include "core/base/inttextlist.h"
#include "data/db/datarecord.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>

// A named period of dates that the school keeps (a row of G_DATE_RANGE),
// and the standard periods computed from today's date. Standard periods
// carry the numbers 0 to 13; stored periods the numbers of their rows,
// 1000000 and up.
class TDateRange : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TDateRange)

public:
    enum StandardRange {
        All = 0,
        Today = 1,
        Yesterday = 2,
        ThisWeek = 3,
        PriorWeek = 4,
        PriorTwoWeeks = 5,
        Last7Days = 6,
        Last14Days = 7,
        ThisMonth = 8,
        PriorMonth = 9,
        ThisYear = 10,
        PriorYear = 11,
        Custom = 12,
        AddDateRange = 13
    };

    TDateRange() = default;

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    // An empty text when the range can be stored, else what is wrong.
    QString check() const;
    void readRow(const TSqlQuery &query);

    static int nameMaxLength(const QSqlDatabase &database);

    static bool isStandardRange(int number);
    static QString standardName(int number);
    // The dates of a standard period on the given day; numbers above 14 (and
    // below 0) leave both dates as they were.
    static void presetDates(int number, const QDate &today, QDate &from, QDate &to);
    // The same on the clock's day.
    static void presetDates(int number, QDate &from, QDate &to);

    int DATE_RANGE_NUM = 0;
    QString DATE_RANGE_NAME;
    QDate DATE_FROM;
    QDate DATE_TO;
};

#endif // DATA_SESSION_DATERANGE_H
