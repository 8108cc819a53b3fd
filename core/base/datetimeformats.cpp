#include "core/base/datetimeformats.h"

#include <QLocale>

QString withWeekday(const QString &dateFormat)
{
    if (dateFormat.contains(QLatin1String("ddd")))
        return dateFormat;
    return QLatin1String("ddd ") + dateFormat;
}

QString withoutSeconds(const QString &timeFormat)
{
    QString format = timeFormat;
    return format.remove(QLatin1String(":ss"), Qt::CaseInsensitive);
}

QString dateFormatWithWeekday(const QLocale &locale)
{
    return withWeekday(locale.dateFormat(QLocale::ShortFormat));
}

QString timeFormatWithoutSeconds(const QLocale &locale)
{
    return withoutSeconds(locale.timeFormat(QLocale::ShortFormat));
}

QString dateTimeFormatWithWeekday(const QLocale &locale)
{
    return dateFormatWithWeekday(locale) + QLatin1Char(' ') + timeFormatWithoutSeconds(locale);
}
