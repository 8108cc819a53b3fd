/*
 * Checks a country's four texts in a fixed order, treating one of only spaces as missing; the
 * numeric code is not checked.
 */
#include "data/session/country.h"

QString TCountry::check() const
{
    if (iso.trimmed().isEmpty())
        return tr("Each country must have an ISO (2 character) code!");
    if (name.trimmed().isEmpty())
        return tr("Each country must have a name!");
    if (printableName.trimmed().isEmpty())
        return tr("Each country must have a name as printed!");
    if (iso3.trimmed().isEmpty())
        return tr("Each country must have an ISO (3 character) code!");
    return QString();
}
