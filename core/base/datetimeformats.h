#ifndef CORE_BASE_DATETIMEFORMATS_H
#define CORE_BASE_DATETIMEFORMATS_H

#include <QString>

class QLocale;

// The short date and time formats of the locale as the program shows dates
// and times: the date with its weekday, the time without seconds, and the
// two with one space between.
QString dateFormatWithWeekday(const QLocale &locale);
QString timeFormatWithoutSeconds(const QLocale &locale);
QString dateTimeFormatWithWeekday(const QLocale &locale);

// A date format with "ddd " in front unless it shows the weekday already.
QString withWeekday(const QString &dateFormat);
// A time format without its seconds (every ":ss", in any case).
QString withoutSeconds(const QString &timeFormat);

#endif // CORE_BASE_DATETIMEFORMATS_H
