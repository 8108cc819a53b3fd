#ifndef DATA_SESSION_TIMEZONELIST_H
#define DATA_SESSION_TIMEZONELIST_H

#include "core/base/inttextlist.h"
#include "data/db/ownedpointerlist.h"
#include "data/session/timezone.h"

#include <QSqlDatabase>

class TTaskResult;

// The process's one list of time zones, read after login by offset and
// name and kept until exit.
class TTimeZoneList
{
public:
    TTimeZoneList() = delete;

    // Refills the list, names untranslated; empty when the select fails.
    static bool read(TTaskResult &result, const QSqlDatabase &database);
    // Translates the names and sorts by offset, then name in any case.
    static void retranslate();
    static void clear();
    static int count();
    static const TTimeZone *at(int index);
    static const TTimeZone *find(int number);
    static int indexOf(int number);
    // "(UTC+05:45) Nepal" for every zone in list order.
    static TIntTextList timeZoneChoices();
    // defaultMinutes for 0 or less and for an unknown number.
    static int offsetMinutes(int number, bool withDaylight, int defaultMinutes);

private:
    static TOwnedPointerList<TTimeZone> &zones();
};

#endif // DATA_SESSION_TIMEZONELIST_H
