#ifndef CORE_BASE_DATETIMEFORMATS_H
#define CORE_BASE_DATETIMEFORMATS_H

#include <QString>

class QLocale;

// The short date and time formats of the default locale as the program
// shows dates and times: the date with its weekday, the time without
// seconds. Each is worked out on its first use and kept for the rest of the
// process, so set the default locale before.
QString dateFormatWithWeekday();
QString timeFormatWithoutSeconds();
// The two above, with one space between.
QString dateTimeFormatWithWeekday();
// The same formats of the given locale, worked out on every call.
QString dateFormatWithWeekday(const QLocale &locale);
QString timeFormatWithoutSeconds(const QLocale &locale);
QString dateTimeFormatWithWeekday(const QLocale &locale);

// A date format with "ddd " in front unless it shows the weekday already.
QString withWeekday(const QString &dateFormat);
// A time format without its seconds (every ":ss", in any case).
QString withoutSeconds(const QString &timeFormat);

#endif // CORE_BASE_DATETIMEFORMATS_H
