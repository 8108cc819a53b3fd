#ifndef SERVER_LOGINTHROTTLE_H
#define SERVER_LOGINTHROTTLE_H

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <mutex>

// Slows the guessing of passwords: after five failed checks of one
// school's user within five minutes (logins, and the user's own checks of
// its current password in a session), each further failure is answered a
// second late. Names are compared in upper case, as logins are. Failures
// may be recorded from any thread.
class TLoginThrottle
{
    Q_DISABLE_COPY(TLoginThrottle)

public:
    static constexpr int freeFailures = 5;
    static constexpr qint64 windowSecs = 5 * 60;
    static constexpr int delayMs = 1000;

    using Clock = std::function<QDateTime()>;

    // The clock tells the current time; without one, the system's.
    explicit TLoginThrottle(Clock clock = Clock());

    // Records a failure; the milliseconds by which its answer is held.
    int recordFailure(const QString &school, const QString &loginName);

private:
    QDateTime now() const;

    Clock m_clock;
    std::mutex m_mutex;
    // School and name to the times of the failures within the window.
    QHash<QString, QList<QDateTime>> m_failures;
};

#endif // SERVER_LOGINTHROTTLE_H
