#ifndef DATA_SESSION_COUNTRYCODE_H
#define DATA_SESSION_COUNTRYCODE_H

#include <QString>

// The installation's country as two letters, taken from a locale's name:
// its last two characters, so "C" for the locale C.
QString systemCountryCode();
QString localeCountryCode();

// The country that selects courses and syllabi for a locale name: a name
// without a country part ("C", "POSIX", "en") counts as the United States,
// so that a machine without a configured locale still sees the built-in
// content.
QString courseCountryCode(const QString &localeName);

#endif // DATA_SESSION_COUNTRYCODE_H
