/*
 * Builds both conditions around firstCustomNumber, so that a number meets exactly one of them; for
 * column ID they read " (ID < n)" and " (ID >= n)".
 */
#include "data/db/sqlfilters.h"

#include "core/base/numberhelpers.h"

namespace {

QString numberFilter(const QString &column, const QString &comparison)
{
    return QStringLiteral(" (") + column + comparison + QString::number(firstCustomNumber)
           + QLatin1Char(')');
}

} // namespace

QString builtInNumberFilter(const QString &column)
{
    return numberFilter(column, QStringLiteral(" < "));
}

QString customNumberFilter(const QString &column)
{
    return numberFilter(column, QStringLiteral(" >= "));
}
