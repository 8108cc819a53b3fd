#include "server/loginthrottle.h"

const QString TLoginThrottle::heldMessage =
    QStringLiteral("Too many wrong passwords: try again in a few minutes.");

TLoginThrottle::TLoginThrottle(Clock clock)
    : m_clock(std::move(clock))
{
}

bool TLoginThrottle::isHeld(const QString &school, const QString &loginName)
{
    const QDateTime current = now();
    int count = 0;
    if (m_shared.count && m_shared.count(school, loginName, current.addSecs(-windowSecs), count))
        return count >= freeFailures;
    const std::lock_guard<std::mutex> lock(m_mutex);
    return failures(school, loginName, current).size() >= freeFailures;
}

void TLoginThrottle::recordFailure(const QString &school, const QString &loginName)
{
    const QDateTime current = now();
    if (m_shared.add && m_shared.add(school, loginName, current, current.addSecs(-windowSecs)))
        return;
    const std::lock_guard<std::mutex> lock(m_mutex);
    failures(school, loginName, current).append(current);
}

QList<QDateTime> &TLoginThrottle::failures(const QString &school, const QString &loginName,
                                           const QDateTime &current)
{
    // Entries of other names age out here too, so the table stays small.
    for (auto entry = m_failures.begin(); entry != m_failures.end();) {
        QList<QDateTime> &times = entry.value();
        while (!times.isEmpty() && times.first().secsTo(current) >= windowSecs)
            times.removeFirst();
        entry = times.isEmpty() ? m_failures.erase(entry) : std::next(entry);
    }
    return m_failures[school + QLatin1Char('\n') + loginName.toUpper()];
}

QDateTime TLoginThrottle::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}
