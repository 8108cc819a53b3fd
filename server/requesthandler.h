#ifndef SERVER_REQUESTHANDLER_H
#define SERVER_REQUESTHANDLER_H

#include "server/cloudanswer.h"
#include "server/cloudsession.h"
#include "server/databaseworker.h"
#include "server/databaseworkers.h"
#include "server/mediarequesthandler.h"
#include "server/mediauploadtokens.h"
#include "server/startoperation.h"
#include "server/statementtimeout.h"

#include <QByteArray>
#include <QDomElement>

#include <mutex>

class TCloudSessionStore;
class TSchoolRegistry;
class TServiceLog;
class TSessionConnection;
class TSessionConnections;

// The service's answer to a request body, bytes in and bytes out, without
// HTTP. A body that does not begin with "<" is scrambled with the cloud
// key and its answer is scrambled alike. Every answer is a document: the
// operation's response or an error, never a transport failure, since the
// client would take one for an unreachable server. Every error answered
// to a session's operation is logged with the operation, the school and
// the user, so that a statement the service cannot serve shows up. A
// "quit" ends the session its header names, media key and all.
//
// Requests come on any thread but the workers' own. Logins run on database
// workers of their own, as many as the cores, each checking its password
// beside the others; the operations on a session's connection run on any
// free worker of the sessions', so that neither waits behind the other, nor
// one user behind another's statement; the sessions and the upload tokens
// are shared under one lock, held only for the short steps around them. The request's statements on the session's
// connection are cancelled once they have run past the statement limit, a
// student's past the students' lower limit.
class TCloudRequestHandler
{
public:
    // log may be null.
    TCloudRequestHandler(TSchoolRegistry &schools, TCloudSessionStore &sessions, TServiceLog *log,
                         TLoginThrottle::Clock clock = TLoginThrottle::Clock());

    TCloudAnswer handle(const QByteArray &body);

    // Where the service is reached ("https://host:port"), for the media
    // addresses of its answers; until it is set they offer none. Set before
    // requests come.
    void setServedOrigin(const QString &origin);
    void setStatementLimitSecs(int secs) { m_statementTimeout.setLimitSecs(secs); }
    void setStudentStatementLimitSecs(int secs) { m_statementTimeout.setStudentLimitSecs(secs); }
    // The media side, with the same sessions, workers and lock.
    TMediaRequestHandler &media() { return m_media; }

private:
    TCloudAnswer answer(const QByteArray &document);
    // Ends the session the header names, with its media key.
    TCloudAnswer quit(const QDomElement &request);
    // A copy of the session the request's header names, under the lock; a
    // password change may name another user than the session's.
    bool liveSession(const QDomElement &request, TCloudSession &session);
    TCloudAnswer sessionAnswer(const QDomElement &request, const TCloudSession &session);
    // On the user's worker: the answer of an operation on the session's
    // connection, within the statement limit.
    TCloudAnswer connectionAnswer(const QDomElement &request, const TCloudSession &session,
                                  TSessionConnections &connections);
    TCloudAnswer operationAnswer(const QDomElement &request, TCloudSession &session,
                                 TSessionConnection &connection);
    void logError(const QDomElement &request, const TCloudAnswer &answer);

    TCloudSessionStore &m_sessions;
    TServiceLog *m_log;
    std::mutex m_control;
    TLoginThrottle m_throttle;
    TStatementTimeout m_statementTimeout;
    TDatabaseWorkers m_loginWorkers;
    TDatabaseWorkers m_workers;
    TStartOperation m_start;
    TMediaUploadTokens m_uploadTokens;
    TMediaRequestHandler m_media;
    QString m_servedOrigin;
};

#endif // SERVER_REQUESTHANDLER_H
