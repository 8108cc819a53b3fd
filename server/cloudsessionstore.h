#ifndef SERVER_CLOUDSESSIONSTORE_H
#define SERVER_CLOUDSESSIONSTORE_H

#include "server/cloudsession.h"

#include <QDateTime>
#include <QHash>

#include <functional>

// The live sessions, in memory only: a restart ends them all. Identifiers and
// media keys are 128 random bits of the system's generator; a session unused for
// eight hours ends.
class TCloudSessionStore
{
public:
    static constexpr qint64 idleLimitSecs = 8 * 60 * 60;

    using Clock = std::function<QDateTime()>;

    // The clock tells the current time; without one, the system's.
    explicit TCloudSessionStore(Clock clock = Clock());

    // A new session for the user; its identifier is unique in the store.
    TCloudSession &open(int userNum, const QString &school, int programId);
    // True, and the session's idle time starts again, when the request's
    // header names a live session; an idle one ends here.
    bool touch(const QString &sessionId, int userNum, const QString &school, int programId);
    // The live session of that identifier, school and program, whatever user
    // number the request names; its idle time starts again. Null when there
    // is none; an idle one ends here.
    TCloudSession *live(const QString &sessionId, const QString &school, int programId);
    // The live session whose media key this is, or null; its idle time
    // does not start again, and an idle one ends here.
    const TCloudSession *byMediaKey(const QString &mediaKey);
    int count() const { return m_sessions.size(); }

private:
    QDateTime now() const;
    static QString newId();

    Clock m_clock;
    QHash<QString, TCloudSession> m_sessions;
    // Media key to session identifier.
    QHash<QString, QString> m_mediaKeys;
};

#endif // SERVER_CLOUDSESSIONSTORE_H
