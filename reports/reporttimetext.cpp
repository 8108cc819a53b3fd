/*
 * Splits seconds by integer division, padding every part but the leading one to two digits.
 */
#include "reports/reporttimetext.h"

namespace {

constexpr qint64 timeTextSecondsPerMinute = 60;
constexpr qint64 timeTextSecondsPerHour = 3600;

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString reportTimeText(qint64 seconds)
{
    if (seconds <= 0)
        return QString();
    const qint64 hours = seconds / timeTextSecondsPerHour;
    // Sixty also serves as minutes per hour: 3649 / 60 is 60, and 60 % 60 leaves 0 minutes.
    const qint64 minutes = seconds / timeTextSecondsPerMinute % timeTextSecondsPerMinute;
    const QString rest = QLatin1Char(':') + twoDigits(seconds % timeTextSecondsPerMinute);
    if (hours == 0)
        return QString::number(minutes) + rest;
    return QString::number(hours) + QLatin1Char(':') + twoDigits(minutes) + rest;
}
