#ifndef DATA_SESSION_DATERANGELIST_H
#define DATA_SESSION_DATERANGELIST_H

#include "data/db/datarecordlist.h"
#include "data/session/daterange.h"

#include <QCoreApplication>
#include <QDate>

class QAction;
class QMenu;
class QObject;
class TTaskResult;

// The school's stored date ranges, in the order of their names without
// regard to letter case, and the look-ups that treat standard and stored
// range numbers alike. Numbers below 1000000 are standard ranges.
class TDateRangeList : public TDataRecordList<TDateRange>
{
    Q_DECLARE_TR_FUNCTIONS(TDateRangeList)

public:
    TDateRangeList() = default;

    bool read(TTaskResult &result, const QSqlDatabase &database);
    // The select read runs, for a connection to read it ahead with others.
    static QString readStatement();

    TDateRange *findDateRange(int number) const;
    QString rangeName(int number) const;
    // The dates of a standard range on the given day, or those of the stored
    // range; both dates stay as they were for a stored number that is not in
    // the list.
    void datesOf(int number, const QDate &today, QDate &from, QDate &to) const;
    // The same on the clock's day.
    void datesOf(int number, QDate &from, QDate &to) const;
    int sameNameIndex(int index) const;

    // Rebuilds the menu of ranges: standard ranges 1 to 11, the stored
    // ranges, then "Add date range" and "Custom". Each action carries its
    // range number in the property "KorvelActionType" and triggers member
    // (a slot name, so that the button's private slot serves).
    void fillMenu(QMenu *menu, const QObject *receiver, const char *member) const;
    // The range number an action of that menu carries; 12 without an action.
    static int actionType(QAction *action);

    static bool isStoredRange(int number) { return number >= 1000000; }
    // The presets of the date range selectors: "All" to "Custom", in number
    // order.
    static TIntTextList presetItems();
};

// The process-wide list, read by the data load after login.
extern TDateRangeList dateRangeList;

#endif // DATA_SESSION_DATERANGELIST_H
