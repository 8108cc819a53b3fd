#ifndef DATA_SESSION_COUNTRYLIST_H
#define DATA_SESSION_COUNTRYLIST_H

#include "data/db/ownedpointerlist.h"
#include "data/session/country.h"

#include <QSqlDatabase>

class QComboBox;
class TTaskResult;

// The process's one list of countries, read once at start-up in name order
// and kept until exit.
class TCountryList
{
public:
    TCountryList() = delete;

    // Refills the list; empty when the select fails.
    static bool read(TTaskResult &result, const QSqlDatabase &database);
    static void clear();
    static int count();
    static const TCountry *at(int index);
    // Exact, case-sensitive matches.
    static const TCountry *findByIso(const QString &iso);
    static int indexOfIso(const QString &iso);
    static const TCountry *findByPrintableName(const QString &name);
    static int indexOfPrintableName(const QString &name);
    // One item per country in list order, showing the printable name.
    static void fillComboBox(QComboBox *box);

private:
    static TOwnedPointerList<TCountry> &countries();
};

#endif // DATA_SESSION_COUNTRYLIST_H
