#ifndef SERVER_LOGINTHROTTLE_H
#define SERVER_LOGINTHROTTLE_H

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>

// Stops the guessing of passwords: after five failed checks of one
// school's user within five minutes (logins, and the user's own checks of
// its current password in a session), the user is held: every further
// check is refused unchecked, at once, until the oldest of those failures
// is five minutes old. A hold answered with a delay only slowed the guesses
// and kept a worker asleep for each. Names are compared in upper case, as
// logins are. Failures may be recorded from any thread. Where the school's
// failures are shared (a school on a Firebird server, served by several
// services), they are counted there, so that every service counts them
// together; this service's memory counts them while that cannot be read.
// Checks of different users run side by side, those of one user one after
// another (TLoginThrottle::Check), so that guesses sent at once get no more
// checks than guesses sent in turn.
class TLoginThrottle
{
    Q_DISABLE_COPY(TLoginThrottle)

public:
    static constexpr int freeFailures = 5;
    static constexpr qint64 windowSecs = 5 * 60;
    static const QString heldMessage;

    using Clock = std::function<QDateTime()>;
    // The shared count of the user's failures since a time, and the record
    // of one (with the time before which the record forgets them); false
    // where the school's failures are not shared or cannot be reached.
    struct Shared
    {
        std::function<bool(const QString &school, const QString &loginName,
                           const QDateTime &since, int &count)>
            count;
        std::function<bool(const QString &school, const QString &loginName, const QDateTime &at,
                           const QDateTime &forgetBefore)>
            add;
    };

    // The clock tells the current time; without one, the system's.
    explicit TLoginThrottle(Clock clock = Clock());

    // Before the first check.
    void share(Shared shared) { m_shared = std::move(shared); }

    class Check;

    // Whether the user's password may not be checked now.
    bool isHeld(const QString &school, const QString &loginName);
    void recordFailure(const QString &school, const QString &loginName);

private:
    // A check's start once the user's last check has ended, false (and
    // ended) when the user is held; and its end.
    bool begin(const QString &key, const QString &school, const QString &loginName);
    void end(const QString &key, const QString &school, const QString &loginName, bool failed);
    static QString keyOf(const QString &school, const QString &loginName);
    // The user's failures within the window, shared or this service's.
    int failureCount(const QString &school, const QString &loginName);
    QDateTime now() const;
    // The user's failures within the window; under the mutex.
    QList<QDateTime> &failures(const QString &school, const QString &loginName,
                               const QDateTime &current);

    Clock m_clock;
    Shared m_shared;
    std::mutex m_mutex;
    // School and name to the times of the failures within the window.
    QHash<QString, QList<QDateTime>> m_failures;
    // School and name of the users whose checks run.
    QSet<QString> m_checking;
    std::mutex m_checkMutex;
    std::condition_variable m_turnEnded;
};

// One check of a user's password, from the test of the hold to its
// outcome: the user's other checks wait until failed() or its end.
class TLoginThrottle::Check
{
    Q_DISABLE_COPY(Check)

public:
    Check(TLoginThrottle &throttle, const QString &school, const QString &loginName);
    ~Check();

    // Whether the user is held: nothing is to be checked then.
    bool isHeld() const { return !m_running; }
    // Records the failed check and ends it.
    void failed();

private:
    TLoginThrottle &m_throttle;
    QString m_key;
    QString m_school;
    QString m_loginName;
    bool m_running;
};

#endif // SERVER_LOGINTHROTTLE_H
