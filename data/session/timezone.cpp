/*
 * Formats minutes as a signed, zero-padded offset; the sign is chosen apart because -30 / 60 is 0
 * and loses it.
 */
#include "data/session/timezone.h"

#include <cstdlib>

QString formatUtcOffset(int minutes)
{
    constexpr int minutesPerHour = 60;
    const int magnitude = std::abs(minutes);
    return QStringLiteral("%1%2:%3")
        .arg(minutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / minutesPerHour, 2, 10, QLatin1Char('0'))
        .arg(magnitude % minutesPerHour, 2, 10, QLatin1Char('0'));
}
