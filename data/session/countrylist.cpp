/*
 * Keeps one list of countries for the whole process, filled from G_COUNTRY and searched from its
 * start. The static functions all reach it through countries(), and the find functions turn an
 * index lookup into a pointer through at.
 */
#include "data/session/countrylist.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

#include <QComboBox>
#include <QSqlRecord>

namespace {

// A column the table lacks reads as empty or 0.
QString textAt(const TSqlQuery &query, int column)
{
    return column < 0 ? QString() : query.valueStringAt(column);
}

} // namespace

TOwnedPointerList<TCountry> &TCountryList::countries()
{
    // Created on the first call, so it exists whichever function is used first.
    static TOwnedPointerList<TCountry> list;
    return list;
}

bool TCountryList::read(TTaskResult &result, const QSqlDatabase &database)
{
    // Cleared before the select, so a failure does not leave the old countries behind.
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("select * from G_COUNTRY order by upper(COUNTRY_NAME)")))
        return false;
    // The column positions are the same for every row, so they are looked up once; indexOf gives
    // -1 for a column the table lacks, which textAt and the NUMCODE line test for.
    const QSqlRecord row = query.record();
    const int isoColumn = row.indexOf(QStringLiteral("ISO"));
    const int nameColumn = row.indexOf(QStringLiteral("COUNTRY_NAME"));
    const int printableColumn = row.indexOf(QStringLiteral("PRINTABLE_COUNTRY_NAME"));
    const int iso3Column = row.indexOf(QStringLiteral("ISO3"));
    const int numericColumn = row.indexOf(QStringLiteral("NUMCODE"));
    while (query.next()) {
        auto *country = new TCountry;
        country->iso = textAt(query, isoColumn);
        country->name = textAt(query, nameColumn);
        country->printableName = textAt(query, printableColumn);
        country->iso3 = textAt(query, iso3Column);
        country->numericCode = numericColumn < 0 ? 0 : query.valueIntAt(numericColumn);
        countries().append(country);
    }
    return true;
}

void TCountryList::clear()
{
    countries().clear();
}

int TCountryList::count()
{
    return countries().count();
}

const TCountry *TCountryList::at(int index)
{
    return countries().value(index);
}

const TCountry *TCountryList::findByIso(const QString &iso)
{
    return at(indexOfIso(iso));
}

int TCountryList::indexOfIso(const QString &iso)
{
    for (int i = 0; i < count(); ++i) {
        // "us" does not find "US", so callers must pass the code in the case it is stored in.
        if (at(i)->iso == iso)
            return i;
    }
    return -1;
}

const TCountry *TCountryList::findByPrintableName(const QString &name)
{
    return at(indexOfPrintableName(name));
}

int TCountryList::indexOfPrintableName(const QString &name)
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->printableName == name)
            return i;
    }
    return -1;
}

void TCountryList::fillComboBox(QComboBox *box)
{
    box->clear();
    // Items carry no data of their own, but they follow the list, so item 5 of a box filled here
    // is the country at index 5 until the list is read again.
    for (const TCountry *country : countries())
        box->addItem(country->printableName);
}
