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

QString dateFormatWithWeekday()
{
    static const QString format = withWeekday(QLocale().dateFormat(QLocale::ShortFormat));
    return format;
}

QString timeFormatWithoutSeconds()
{
    static const QString format = withoutSeconds(QLocale().timeFormat(QLocale::ShortFormat));
    return format;
}

QString dateTimeFormatWithWeekday()
{
    static const QString format = dateFormatWithWeekday() + QLatin1Char(' ')
                                  + timeFormatWithoutSeconds();
    return format;
}
