#ifndef SERVER_MEDIAREQUESTHANDLER_H
#define SERVER_MEDIAREQUESTHANDLER_H

#include "server/mediauploadtokens.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <mutex>

class TCloudSession;
class TCloudSessionStore;
class TDatabaseWorkers;
class TSchoolRegistry;
class TServiceLog;
class TSessionConnections;

// The media side of the service, without HTTP, called on any thread: the bytes
// of an item of a session's school from C_CONTENT_FILE_DATA, with the
// SHA-256 of the bytes as entity tag, and an uploaded item written there
// through the session's connection, so the role of the user's access level
// decides whether it may be. A download's only credential is the session's
// media key; an upload's is a token of the announcement. Both read and write
// on a database worker as the user's other requests do; the sessions and
// tokens are shared under the control lock.
class TMediaRequestHandler
{
public:
    enum Status : int {
        Ok = 200,
        NotModified = 304,
        BadRequest = 400,
        Forbidden = 403,
        NotFound = 404,
        TooLarge = 413,
        Failed = 500,
        Unavailable = 503,
    };

    struct Reply
    {
        int status = Ok;
        QByteArray body;
        // The quoted SHA-256 hexadecimal text of the item.
        QByteArray entityTag;
    };

    // log may be null.
    TMediaRequestHandler(TCloudSessionStore &sessions, TDatabaseWorkers &workers,
                         TMediaUploadTokens &tokens, std::mutex &control, TServiceLog *log);

    // GET of an item: the media key and the item's text from the address,
    // and the request's If-None-Match value.
    Reply download(const QString &mediaKey, const QString &itemText,
                   const QByteArray &ifNoneMatch);
    // Spends the token: true with its slot when it is valid and its session
    // still lives.
    bool claimUpload(const QByteArray &token, TMediaUploadTokens::Slot &slot);
    // Writes the uploaded bytes, whose size and checksum the caller checked.
    Reply storeUpload(const TMediaUploadTokens::Slot &slot, const QByteArray &bytes);
    // Logs an upload refused before its bytes were stored, with the reason.
    void logRefusedUpload(int status, const QString &reason);

    // The braced UUID of an address's item text: braced or bare; null when
    // the text is no UUID.
    static QUuid itemUuid(const QString &itemText);
    // Whether an If-None-Match value names the tag (quoted or not, alone or
    // in a list, or "*").
    static bool matchesTag(const QByteArray &ifNoneMatch, const QByteArray &hexTag);

private:
    // On a worker: the item's bytes from the school, and the
    // uploaded bytes written on the session's connection.
    Reply readItem(TSchoolRegistry &schools, const QString &code, const QUuid &uuid);
    Reply writeItem(TSessionConnections &connections, const TCloudSession &session,
                    const TMediaUploadTokens::Slot &slot, const QByteArray &bytes);
    Reply failure(int status, const QString &logLine);

    TCloudSessionStore &m_sessions;
    TDatabaseWorkers &m_workers;
    TMediaUploadTokens &m_tokens;
    std::mutex &m_control;
    TServiceLog *m_log;
};

#endif // SERVER_MEDIAREQUESTHANDLER_H
