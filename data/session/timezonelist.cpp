/*
 * Keeps one static list of time zones for the whole process and answers lookups by index or number
 * from it. read fills it with the stored names, and retranslate has to follow before translated
 * names and their order are in place. Pointers and indexes should not be kept across read or
 * clear, and indexes not across retranslate, which sorts again.
 */
#include "data/session/timezonelist.h"

#include "core/base/contenttranslation.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

#include <QSqlRecord>

TOwnedPointerList<TTimeZone> &TTimeZoneList::zones()
{
    // Built at the first call, so it does not depend on the order in which other static objects
    // are set up.
    static TOwnedPointerList<TTimeZone> list;
    return list;
}

bool TTimeZoneList::read(TTaskResult &result, const QSqlDatabase &database)
{
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("select * from G_TIME_ZONE order by UTC_OFFSET_MINS, "
                                           "upper(TIME_ZONE_NAME)")))
        return false;
    const QSqlRecord row = query.record();
    const int numberColumn = row.indexOf(QStringLiteral("TIME_ZONE_NUM"));
    const int nameColumn = row.indexOf(QStringLiteral("TIME_ZONE_NAME"));
    const int offsetColumn = row.indexOf(QStringLiteral("UTC_OFFSET_MINS"));
    const int daylightColumn = row.indexOf(QStringLiteral("DAYLIGHT_OFFSET_MINS"));
    while (query.next()) {
        auto *zone = new TTimeZone;
        zone->number = numberColumn < 0 ? 0 : query.valueIntAt(numberColumn);
        zone->storedName = nameColumn < 0 ? QString() : query.valueStringAt(nameColumn);
        zone->displayName = zone->storedName;
        zone->utcOffset = offsetColumn < 0 ? 0 : query.valueIntAt(offsetColumn);
        zone->daylightOffset = daylightColumn < 0 ? 0 : query.valueIntAt(daylightColumn);
        zones().append(zone);
    }
    return true;
}

void TTimeZoneList::retranslate()
{
    // Starts from storedName each time, so changing the language again never translates a
    // translation.
    for (TTimeZone *zone : zones())
        zone->displayName = translateContentText(ccTimeZoneName, zone->storedName);
    // Has to follow the loop above, since zones of equal offset are ordered by the names it just
    // set.
    zones().sort([](const TTimeZone *a, const TTimeZone *b) {
        if (a->utcOffset != b->utcOffset)
            return a->utcOffset < b->utcOffset;
        return a->displayName.compare(b->displayName, Qt::CaseInsensitive) < 0;
    });
}

void TTimeZoneList::clear()
{
    zones().clear();
}

int TTimeZoneList::count()
{
    return zones().count();
}

const TTimeZone *TTimeZoneList::at(int index)
{
    // find passes the -1 of an unknown number straight here and offsetMinutes tests the answer for
    // null, so an index outside the list must be tolerated.
    return zones().value(index);
}

const TTimeZone *TTimeZoneList::find(int number)
{
    return at(indexOf(number));
}

int TTimeZoneList::indexOf(int number)
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->number == number)
            return i;
    }
    return -1;
}

TIntTextList TTimeZoneList::timeZoneChoices()
{
    TIntTextList list(count());
    // Both texts go into one arg call, so a percent sign in a zone's name is not taken for a
    // marker.
    for (const TTimeZone *zone : zones())
        list << TIntText(zone->number, QStringLiteral("(UTC%1) %2")
                                           .arg(formatUtcOffset(zone->utcOffset),
                                                zone->displayName));
    return list;
}

int TTimeZoneList::offsetMinutes(int number, bool withDaylight, int defaultMinutes)
{
    if (number <= 0)
        return defaultMinutes;
    const TTimeZone *zone = find(number);
    if (!zone)
        return defaultMinutes;
    // A zone with offset 600 and daylight offset 60 gives 660 with daylight and 600 without.
    return zone->utcOffset + (withDaylight ? zone->daylightOffset : 0);
}
