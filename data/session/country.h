#ifndef DATA_SESSION_COUNTRY_H
#define DATA_SESSION_COUNTRY_H

#include <QCoreApplication>
#include <QString>

// A country of G_COUNTRY; syllabi, courses and composers point to it by
// its two-letter ISO code.
class TCountry
{
    Q_DECLARE_TR_FUNCTIONS(TCountry)

public:
    // The first missing text's message; empty when none is missing.
    QString check() const;

    QString iso;
    QString name;
    QString printableName;
    QString iso3;
    int numericCode = 0;
};

#endif // DATA_SESSION_COUNTRY_H
