/*
 * Switches the zone through the TZ environment variable, calling tzset after each change so that
 * the C library takes it up. The change affects the whole process, so nested objects must end in
 * reverse order.
 */
#include "support/localtimezone.h"

#include <QFile>

#include <ctime>

LocalTimeZone::LocalTimeZone(const QByteArray &zone)
    : m_previous(qgetenv("TZ")),
      m_hadPrevious(qEnvironmentVariableIsSet("TZ"))
{
    qputenv("TZ", zone);
    tzset();
}

LocalTimeZone::~LocalTimeZone()
{
    // An unset variable and an empty one both read as an empty array; the flag tells them apart.
    if (m_hadPrevious)
        qputenv("TZ", m_previous);
    else
        qunsetenv("TZ");
    tzset();
}

bool LocalTimeZone::isInstalled(const QByteArray &zone)
{
    return QFile::exists(QStringLiteral("/usr/share/zoneinfo/") + QString::fromLatin1(zone));
}
