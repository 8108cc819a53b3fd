#ifndef CORE_BASE_NUMBERTEXT_H
#define CORE_BASE_NUMBERTEXT_H

#include <QLocale>
#include <QString>

// Numbers as a reader of the locale writes them: its decimal sign and digit
// groups, and the percent sign set off as its language sets it off
// ("93.33%", German "93,33 %" with a no-break space, French "93,33 %" with a
// narrow one). The default locale is the one the language switch sets.
QString formatDecimal(double value, int decimals, const QLocale &locale = QLocale());
QString formatPercent(double percent, int decimals = 0, const QLocale &locale = QLocale());
// What follows the number of a percentage: the sign, with any space before.
QString percentSuffix(const QLocale &locale = QLocale());

#endif // CORE_BASE_NUMBERTEXT_H
