#ifndef SERVER_STARTOPERATION_H
#define SERVER_STARTOPERATION_H

#include "server/cloudanswer.h"
#include "server/launchtokens.h"
#include "server/loginthrottle.h"

#include <QDomElement>
#include <QString>

#include <mutex>
#include <optional>

class TCloudSchool;
class TCloudSessionStore;
class TSchoolConfig;
class TSchoolRegistry;
class TServiceLog;
class TTaskResult;

// The login ("start"): checks the school, the program, the user and the
// password, or a launch token in its place, and opens a session; a token's
// launch goes back in the answer. Each refusal is an error answer with its
// own code; a wrong name and a wrong password look alike, in their answer
// and in the time they take. The schools are read on the calling thread;
// the sessions are shared with other threads under the control lock.
class TStartOperation
{
public:
    static constexpr int responseTimeoutSecs = 30;
    static constexpr int servedProgram = 1;

    // log may be null; the throttle counts the failed logins (and the
    // sessions' wrong passwords of their own).
    TStartOperation(TCloudSessionStore &sessions, std::mutex &control, TServiceLog *log, TLoginThrottle &throttle,
                    TLoginThrottle::Clock clock = TLoginThrottle::Clock());

    // schools: the calling thread's.
    TCloudAnswer run(TSchoolRegistry &schools, const QDomElement &request);
    // Where the service is reached, for the session's media download address.
    void setServedOrigin(const QString &origin) { m_servedOrigin = origin; }

private:
    bool hasApplication(TTaskResult &result, const TCloudSchool &school, int userNum) const;
    // check: the login's own, when it has one.
    TCloudAnswer wrongLogin(const QString &school, const QString &loginName,
                            std::optional<TLoginThrottle::Check> &check);
    TCloudAnswer refuse(const QString &school, const QString &loginName, int code,
                        const QString &message);
    TCloudAnswer accept(const QString &school, const QString &loginName, int userNum,
                        const TSchoolConfig &config, const QString &ltiData);
    void log(const QString &line) const;

    TCloudSessionStore &m_sessions;
    std::mutex &m_control;
    TServiceLog *m_log;
    TLoginThrottle &m_throttle;
    TLaunchTokens m_tokens;
    // Checked against when the name is unknown, so that the answer takes as
    // long as for a known name.
    QString m_dummyHash;
    QString m_servedOrigin;
};

#endif // SERVER_STARTOPERATION_H
