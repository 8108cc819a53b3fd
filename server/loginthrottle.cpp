/*
 * Counts failed password checks per school and user and lets one check per user run at a time. A
 * Check takes its turn through begin in its constructor and gives it back through end, from
 * failed() or its destructor. The shared functions are asked first; m_failures serves when they
 * are unset or return false. m_mutex guards that table, m_checkMutex the set of running checks,
 * and neither is held while a shared function runs.
 */
#include "server/loginthrottle.h"

const QString TLoginThrottle::heldMessage =
    QStringLiteral("Too many wrong passwords: try again in a few minutes.");

TLoginThrottle::TLoginThrottle(Clock clock)
    : m_clock(std::move(clock))
{
}

bool TLoginThrottle::isHeld(const QString &school, const QString &loginName)
{
    return failureCount(school, loginName) >= freeFailures;
}

int TLoginThrottle::failureCount(const QString &school, const QString &loginName)
{
    const QDateTime current = now();
    int count = 0;
    if (m_shared.count && m_shared.count(school, loginName, current.addSecs(-windowSecs), count))
        return count;
    const std::lock_guard<std::mutex> lock(m_mutex);
    return failures(school, loginName, current).size();
}

void TLoginThrottle::recordFailure(const QString &school, const QString &loginName)
{
    const QDateTime current = now();
    if (m_shared.add && m_shared.add(school, loginName, current, current.addSecs(-windowSecs)))
        return;
    const std::lock_guard<std::mutex> lock(m_mutex);
    failures(school, loginName, current).append(current);
}

bool TLoginThrottle::begin(const QString &key, const QString &school, const QString &loginName)
{
    {
        std::unique_lock<std::mutex> lock(m_checkMutex);
        // The wait frees the mutex while it sleeps. The condition serves all users, so each waiter
        // tests its own key again when woken.
        m_turnEnded.wait(lock, [this, &key] { return !m_checking.contains(key); });
        m_checking.insert(key);
    }
    // Tested only once the turn is won, so the failure of the check before it already counts.
    if (!isHeld(school, loginName))
        return true;
    // A held check gives its turn back without a new failure; otherwise the user's later checks
    // would wait for ever.
    end(key, school, loginName, false);
    return false;
}

void TLoginThrottle::end(const QString &key, const QString &school, const QString &loginName,
                         bool failed)
{
    // Recorded before the key is removed, so that the next check in line counts it.
    if (failed)
        recordFailure(school, loginName);
    {
        const std::lock_guard<std::mutex> lock(m_checkMutex);
        m_checking.remove(key);
    }
    m_turnEnded.notify_all();
}

QString TLoginThrottle::keyOf(const QString &school, const QString &loginName)
{
    return school + QLatin1Char('\n') + loginName.toUpper();
}

QList<QDateTime> &TLoginThrottle::failures(const QString &school, const QString &loginName,
                                           const QDateTime &current)
{
    // Entries of other names age out here too, so the table stays small.
    for (auto entry = m_failures.begin(); entry != m_failures.end();) {
        QList<QDateTime> &times = entry.value();
        // Times are appended as they occur, the oldest first. A failure at 12:00:00 still counts
        // at 12:04:59 and is dropped at 12:05:00.
        while (!times.isEmpty() && times.first().secsTo(current) >= windowSecs)
            times.removeFirst();
        entry = times.isEmpty() ? m_failures.erase(entry) : std::next(entry);
    }
    // Creates an empty list for a name without failures; the next call's loop removes it again if
    // nothing was appended.
    return m_failures[keyOf(school, loginName)];
}

QDateTime TLoginThrottle::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

TLoginThrottle::Check::Check(TLoginThrottle &throttle, const QString &school,
                             const QString &loginName)
    : m_throttle(throttle)
    , m_key(keyOf(school, loginName))
    , m_school(school)
    , m_loginName(loginName)
    , m_running(throttle.begin(m_key, school, loginName))
{
}

TLoginThrottle::Check::~Check()
{
    if (m_running)
        m_throttle.end(m_key, m_school, m_loginName, false);
}

void TLoginThrottle::Check::failed()
{
    if (m_running)
        m_throttle.end(m_key, m_school, m_loginName, true);
    else
        m_throttle.recordFailure(m_school, m_loginName);
    // Keeps the destructor from ending a turn that another check of the user may hold by then.
    m_running = false;
}
