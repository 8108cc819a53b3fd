#ifndef DATA_SESSION_TIMEZONE_H
#define DATA_SESSION_TIMEZONE_H

#include <QString>

// A time zone of G_TIME_ZONE, in which course timeslots are given.
class TTimeZone
{
public:
    int number = 0;
    // Translated for the current language; the stored name as it is.
    QString displayName;
    QString storedName;
    // Minutes from UTC, and the minutes added in daylight saving time.
    int utcOffset = 0;
    int daylightOffset = 0;
};

// "+05:45", "-00:30": the sign, then whole hours and minutes of the offset.
QString formatUtcOffset(int minutes);

#endif // DATA_SESSION_TIMEZONE_H
