/*
 * Takes country codes from the end of locale names, either the system's, the application's default
 * QLocale or one given by the caller.
 */
#include "data/session/countrycode.h"

#include <QLocale>

namespace {

const QString defaultCourseCountry = QStringLiteral("US");
constexpr int countryCodeLength = 2;

} // namespace

QString systemCountryCode()
{
    return QLocale::system().name().right(countryCodeLength);
}

QString localeCountryCode()
{
    return QLocale().name().right(countryCodeLength);
}

QString courseCountryCode(const QString &localeName)
{
    // "de_AT" gives "AT", while "en" has no underscore and gives "US".
    const int separator = localeName.indexOf(QLatin1Char('_'));
    if (separator < 0)
        return defaultCourseCountry;
    return localeName.right(countryCodeLength);
}
