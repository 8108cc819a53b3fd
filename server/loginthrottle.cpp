#include "server/loginthrottle.h"

TLoginThrottle::TLoginThrottle(Clock clock)
    : m_clock(std::move(clock))
{
}

int TLoginThrottle::recordFailure(const QString &school, const QString &loginName)
{
    const QDateTime current = now();
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Entries of other names age out here too, so the table stays small.
    for (auto entry = m_failures.begin(); entry != m_failures.end();) {
        QList<QDateTime> &times = entry.value();
        while (!times.isEmpty() && times.first().secsTo(current) >= windowSecs)
            times.removeFirst();
        entry = times.isEmpty() ? m_failures.erase(entry) : std::next(entry);
    }
    QList<QDateTime> &times = m_failures[school + QLatin1Char('\n') + loginName.toUpper()];
    times.append(current);
    return times.size() > freeFailures ? delayMs : 0;
}

QDateTime TLoginThrottle::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}
