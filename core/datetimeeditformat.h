#ifndef CORE_DATETIMEEDITFORMAT_H
#define CORE_DATETIMEEDITFORMAT_H

class QDateEdit;
class QLocale;
class QTimeEdit;

// A date or time field in a locale's conventions: the locale's names in its
// calendar and its short date format, with the weekday if asked, or its
// short time format without seconds. A field keeps the locale it was made
// with, so a language change calls these again.
void applyDateFormat(QDateEdit *edit, const QLocale &locale, bool weekday = false);
void applyTimeFormat(QTimeEdit *edit, const QLocale &locale);

#endif // CORE_DATETIMEEDITFORMAT_H
