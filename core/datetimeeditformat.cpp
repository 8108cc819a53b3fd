/*
 * Each field gets its locale first and then an explicit display format taken from the same locale,
 * so names and field order agree.
 */
#include "core/datetimeeditformat.h"

#include "core/base/datetimeformats.h"

#include <QDateEdit>
#include <QLocale>
#include <QTimeEdit>

void applyDateFormat(QDateEdit *edit, const QLocale &locale, bool weekday)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    edit->setLocale(locale);
    edit->setDisplayFormat(weekday ? withWeekday(format) : format);
}

void applyTimeFormat(QTimeEdit *edit, const QLocale &locale)
{
    edit->setLocale(locale);
    edit->setDisplayFormat(timeFormatWithoutSeconds(locale));
}
