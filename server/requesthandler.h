#ifndef SERVER_REQUESTHANDLER_H
#define SERVER_REQUESTHANDLER_H

#include "server/cloudanswer.h"
#include "server/mediarequesthandler.h"
#include "server/mediauploadtokens.h"
#include "server/sessionconnections.h"
#include "server/startoperation.h"

#include <QByteArray>
#include <QDomElement>

class TCloudSessionStore;
class TSchoolRegistry;
class TServiceLog;

// The service's answer to a request body, bytes in and bytes out, without
// HTTP. A body that does not begin with "<" is scrambled with the cloud
// key and its answer is scrambled alike. Every answer is a document: the
// operation's response or an error, never a transport failure, since the
// client would take one for an unreachable server. Every error answered
// to a session's operation is logged with the operation, the school and
// the user, so that a statement the service cannot serve shows up.
class TCloudRequestHandler
{
public:
    // log may be null.
    TCloudRequestHandler(TSchoolRegistry &schools, TCloudSessionStore &sessions, TServiceLog *log,
                         TLoginThrottle::Clock clock = TLoginThrottle::Clock());

    TCloudAnswer handle(const QByteArray &body);

    // The port the service is reached on, for the media addresses of its
    // answers; until it is set they offer none.
    void setServedPort(int port);
    // The media side, on the same thread, sessions and schools.
    TMediaRequestHandler &media() { return m_media; }

private:
    TCloudAnswer answer(const QByteArray &document);
    // The session the request's header names; a password change may name
    // another user than the session's.
    TCloudSession *liveSession(const QDomElement &request);
    // The answer of an operation that runs on the session's connection.
    TCloudAnswer sessionAnswer(const QDomElement &request, TCloudSession &session);
    void logError(const QDomElement &request, const TCloudAnswer &answer);

    TCloudSessionStore &m_sessions;
    TServiceLog *m_log;
    TStartOperation m_start;
    TSessionConnections m_connections;
    TMediaUploadTokens m_uploadTokens;
    TMediaRequestHandler m_media;
    int m_servedPort = 0;
};

#endif // SERVER_REQUESTHANDLER_H
