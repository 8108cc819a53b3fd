/*
 * Serves media items to sessions and stores the items they upload. A download finds its session by
 * the media key; an upload first claims its token, which fills a slot, and storeUpload then writes
 * the bytes for that slot. Sessions and tokens are touched only under m_control, while the
 * database work runs through m_workers after that lock is released, so a slow query does not hold
 * up other requests. Each step answers with a Reply, and failures with a reason are logged on the
 * way.
 */
#include "server/mediarequesthandler.h"

#include "core/base/taskresult.h"
#include "data/content/contentfilestore.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "server/cloudschool.h"
#include "server/cloudsession.h"
#include "server/cloudsessionstore.h"
#include "server/databaseworkers.h"
#include "server/schoolregistry.h"
#include "server/servicelog.h"
#include "server/sessionconnections.h"

#include <QList>
#include <QRegularExpression>

namespace {

const QString mediaSelectSql =
    QStringLiteral("SELECT FILE_BLOB FROM C_CONTENT_FILE_DATA WHERE UUID = :UUID");
// One statement serves new and known items. Without a MATCHING clause Firebird finds the row by
// the table's primary key, so replacing an item's bytes relies on UUID being that key.
const QString mediaUpsertSql = QStringLiteral(
    "UPDATE OR INSERT INTO C_CONTENT_FILE_DATA (UUID, FILE_BLOB) VALUES (:UUID, :BLOB)");
const QString mediaUuidParameter = QStringLiteral(":UUID");
const QString mediaBlobParameter = QStringLiteral(":BLOB");
const QByteArray anyTag = QByteArrayLiteral("*");
const QByteArray weakPrefix = QByteArrayLiteral("W/");

QByteArray quoted(const QByteArray &text)
{
    return '"' + text + '"';
}

} // namespace

TMediaRequestHandler::TMediaRequestHandler(TCloudSessionStore &sessions,
                                           TDatabaseWorkers &workers,
                                           TMediaUploadTokens &tokens, std::mutex &control,
                                           TServiceLog *log)
    : m_sessions(sessions)
    , m_workers(workers)
    , m_tokens(tokens)
    , m_control(control)
    , m_log(log)
{
}

QUuid TMediaRequestHandler::itemUuid(const QString &itemText)
{
    // Braces must stand on both sides or on neither. The form is tested first, so that a null UUID
    // can stand for malformed text; the expression is static and compiled once.
    static const QRegularExpression form(QStringLiteral(
        "^(\\{[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\\}"
        "|[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12})$"));
    if (!form.match(itemText).hasMatch())
        return QUuid();
    return QUuid::fromString(itemText);
}

// Compares an If-None-Match list with one tag. For W/"AB12", "cd34" and the tag ab12, the first
// entry loses its W/ and its quotes, is lowered and matches. Only the sent tags are lowered, so
// hexTag must be lower case and without quotes.
bool TMediaRequestHandler::matchesTag(const QByteArray &ifNoneMatch, const QByteArray &hexTag)
{
    const QList<QByteArray> tags = ifNoneMatch.split(',');
    for (QByteArray tag : tags) {
        tag = tag.trimmed();
        if (tag == anyTag)
            return true;
        if (tag.startsWith(weakPrefix))
            tag = tag.mid(weakPrefix.size());
        if (tag.size() >= 2 && tag.startsWith('"') && tag.endsWith('"'))
            tag = tag.mid(1, tag.size() - 2);
        // An empty entry, as from a doubled comma or a bare pair of quotes, never matches, even if
        // hexTag is empty.
        if (!tag.isEmpty() && tag.toLower() == hexTag)
            return true;
    }
    return false;
}

// Makes a reply with a status and no body. An empty logLine marks an outcome that is not worth a
// line in the log, such as an unknown item.
TMediaRequestHandler::Reply TMediaRequestHandler::failure(int status, const QString &logLine)
{
    if (m_log && !logLine.isEmpty())
        m_log->write(logLine);
    Reply reply;
    reply.status = status;
    return reply;
}

TMediaRequestHandler::Reply TMediaRequestHandler::download(const QString &mediaKey,
                                                           const QString &itemText,
                                                           const QByteArray &ifNoneMatch)
{
    TCloudSession session;
    {
        const std::lock_guard<std::mutex> lock(m_control);
        const TCloudSession *live = m_sessions.byMediaKey(mediaKey);
        if (!live)
            return failure(Forbidden, QString());
        // Copied while the lock is held: once it is released, another request may end the session
        // and the pointer would no longer be valid.
        session = *live;
    }
    // Looked at after the session, so an unknown media key is answered with Forbidden whatever the
    // item looks like.
    const QUuid uuid = itemUuid(itemText);
    if (uuid.isNull())
        return failure(BadRequest, QString());

    Reply reply;
    // The job captures local variables by reference and reply is read right after, so this relies
    // on run returning only when the job is done.
    m_workers.run(session.school, session.userNum,
                  [this, &session, &uuid, &reply](TSchoolRegistry &schools,
                                                  TSessionConnections &) {
                      reply = readItem(schools, session.school, uuid);
                  });
    if (reply.status != Ok)
        return reply;
    TTaskResult result;
    // The tag is the hash of the bytes just read, so it changes with the content. A match spares
    // the sending of the bytes, not the reading from the database.
    const QByteArray tag = TContentFileStore::computeHash(reply.body, result).toLatin1();
    reply.entityTag = quoted(tag);
    if (!ifNoneMatch.isEmpty() && matchesTag(ifNoneMatch, tag)) {
        // The entity tag stays in the reply; only the body is dropped.
        reply.status = NotModified;
        reply.body.clear();
    }
    return reply;
}

TMediaRequestHandler::Reply TMediaRequestHandler::readItem(TSchoolRegistry &schools,
                                                           const QString &code,
                                                           const QUuid &uuid)
{
    TTaskResult result;
    const TCloudSchool *school = schools.school(result, code);
    if (!school)
        return failure(Unavailable, QStringLiteral("media %1: %2").arg(code, result.message()));
    TSqlQuery query(school->database());
    if (!query.prepare(result, mediaSelectSql))
        return failure(Failed, QStringLiteral("media %1: %2")
                                   .arg(code, TServiceLog::withoutFilePaths(result.message())));
    // Items are looked up in the braced form, the same that writeItem stores; an address may give
    // the UUID without braces.
    query.bindString(mediaUuidParameter, uuid.toString(QUuid::WithBraces));
    if (!query.exec(result))
        return failure(Failed, QStringLiteral("media %1: %2")
                                   .arg(code, TServiceLog::withoutFilePaths(result.message())));
    // No row is an ordinary answer and is not logged.
    if (!query.next())
        return failure(NotFound, QString());
    // The status is left as constructed; download goes on to the tag only when it is Ok.
    Reply reply;
    reply.body = query.value(0).toByteArray();
    return reply;
}

bool TMediaRequestHandler::claimUpload(const QByteArray &token, TMediaUploadTokens::Slot &slot)
{
    // One lock covers both tests, so the session cannot end between them. The claim must come
    // first because it fills the slot that live reads; when the result is false, the slot is not
    // to be used.
    const std::lock_guard<std::mutex> lock(m_control);
    return m_tokens.claim(token, slot)
           && m_sessions.live(slot.sessionId, slot.school, slot.programId);
}

void TMediaRequestHandler::logRefusedUpload(int status, const QString &reason)
{
    if (m_log)
        m_log->write(QStringLiteral("upload refused with %1: %2").arg(status).arg(reason));
}

TMediaRequestHandler::Reply TMediaRequestHandler::storeUpload(
    const TMediaUploadTokens::Slot &slot, const QByteArray &bytes)
{
    TCloudSession session;
    {
        const std::lock_guard<std::mutex> lock(m_control);
        // Asked again although claimUpload did so: the session may have ended while the bytes were
        // on their way.
        const TCloudSession *live = m_sessions.live(slot.sessionId, slot.school, slot.programId);
        if (!live)
            return failure(Forbidden, QString());
        session = *live;
    }
    Reply reply;
    m_workers.run(session.school, session.userNum,
                  [this, &slot, &bytes, &session, &reply](TSchoolRegistry &,
                                                          TSessionConnections &connections) {
                      // Writes go through the connection of the session, unlike downloads, which
                      // read through the school's own database.
                      reply = writeItem(connections, session, slot, bytes);
                  });
    return reply;
}

TMediaRequestHandler::Reply TMediaRequestHandler::writeItem(TSessionConnections &connections,
                                                            const TCloudSession &session,
                                                            const TMediaUploadTokens::Slot &slot,
                                                            const QByteArray &bytes)
{
    TTaskResult result;
    const QString item = slot.uuid.toString(QUuid::WithBraces);
    const QString where = QStringLiteral("upload %1 user %2 item %3")
                              .arg(slot.school)
                              .arg(session.userNum)
                              .arg(item);
    const TSessionConnection *connection = connections.connection(result, session);
    if (!connection)
        return failure(Unavailable, where + QStringLiteral(": ") + result.message());
    {
        // The query is declared after the transaction and so is destroyed before it. An early
        // return leaves the block without a commit.
        TDbTransaction transaction(connection->database());
        TSqlQuery query(connection->database());
        if (!query.prepare(result, mediaUpsertSql))
            return failure(Failed, where + QStringLiteral(": ")
                                       + TServiceLog::withoutFilePaths(result.message()));
        query.bindString(mediaUuidParameter, item);
        query.bindValue(mediaBlobParameter, bytes, QSql::In);
        // A failed commit counts as a failed upload too, with the database's message in the log.
        if (!query.exec(result) || !transaction.commit(result))
            return failure(Failed, where + QStringLiteral(": ")
                                       + TServiceLog::withoutFilePaths(result.message()));
    }
    // Reached only after the commit, so the line stands for bytes that are in the database.
    if (m_log)
        m_log->write(where + QStringLiteral(": %1 bytes stored").arg(bytes.size()));
    return Reply();
}
