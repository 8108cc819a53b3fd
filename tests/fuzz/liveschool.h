#ifndef TESTS_FUZZ_LIVESCHOOL_H
#define TESTS_FUZZ_LIVESCHOOL_H

#include "server/cloudsession.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <memory>

class TCloudRequestHandler;
class TCloudSessionStore;
class TSchoolRegistry;

// The cloud service in process, as its start-up makes it, over one school
// made from this build's seed with a teacher logged in and one media item
// stored: for the targets that reach what lies behind a live session. Made
// once a process, in a home of its own; a target's input may end the
// session, and session() logs in again.
class TFuzzLiveSchool
{
public:
    static constexpr int programId = 1;

    // Ended at exit, before the files of its home are removed.
    static TFuzzLiveSchool &instance();
    ~TFuzzLiveSchool();

    TCloudRequestHandler &handler() { return *m_handler; }
    // The live session, after a new login when the last one has ended, the
    // teacher's stored password put back first when an input changed it;
    // null when the login still fails.
    const TCloudSession *session();
    // A session of the teacher launched from a learning platform for the
    // link launchedLink(), after a new launch when the last one has ended;
    // null when the launch fails.
    const TCloudSession *launchedSession();

    static QString schoolCode();
    static QString loginName();
    static QString password();
    static QString launchedLink();
    // The stored media item and its bytes.
    static QUuid itemUuid();
    static QByteArray itemBytes();

private:
    TFuzzLiveSchool();
    bool logIn();
    // Logs in with a launch token for the link, issued as the service's
    // command issues it.
    bool launch();
    // The teacher's stored password, read or written on a connection of its
    // own; false when that fails.
    static bool readStoredPassword(QString &stored);
    static bool writeStoredPassword(const QString &stored);

    std::unique_ptr<TSchoolRegistry> m_schools;
    std::unique_ptr<TCloudSessionStore> m_sessions;
    std::unique_ptr<TCloudRequestHandler> m_handler;
    QString m_sessionId;
    QString m_launchedSessionId;
    QString m_storedPassword;
};

#endif // TESTS_FUZZ_LIVESCHOOL_H
