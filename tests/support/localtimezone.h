#ifndef TESTS_SUPPORT_LOCALTIMEZONE_H
#define TESTS_SUPPORT_LOCALTIMEZONE_H

#include <QByteArray>

// Makes a zone of the tz database ("Australia/Sydney") the process's local
// time zone while the object lives, and brings back the one before. Local
// date-times made meanwhile follow the zone's offsets and daylight rules.
class LocalTimeZone
{
    Q_DISABLE_COPY(LocalTimeZone)

public:
    explicit LocalTimeZone(const QByteArray &zone);
    ~LocalTimeZone();

    // Whether the machine knows the zone (Debian's tzdata).
    static bool isInstalled(const QByteArray &zone);

private:
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

#endif // TESTS_SUPPORT_LOCALTIMEZONE_H
