/*
 * Answers the announcement of an upload by running its checks in order and issuing a token as the
 * last step. The access level, the checksum and a given UUID are tested first, and a failure
 * returns an error before the token store is touched. What was accepted is then fixed in a slot
 * with the session's identity and the school's size limit, which the later upload is held to.
 * Nothing is written to the database here.
 */
#include "server/mediauploadoperation.h"

#include "cloud/cloudprotocol.h"
#include "core/base/taskresult.h"
#include "data/session/user.h"
#include "server/cloudsession.h"
#include "server/mediaaddresses.h"
#include "server/mediauploadtokens.h"
#include "server/schoolconfig.h"
#include "server/servicepaths.h"
#include "server/sessionconnection.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>
#include <QUuid>

namespace {

const QString checksumAttribute = QStringLiteral("checksum");
const QString uuidAttribute = QStringLiteral("uuid");
const QString urlAttribute = QStringLiteral("media_item_url");
const QString tokenAttribute = QStringLiteral("media_item_token");
const int checksumDigits = 64;
const qint64 bytesPerKb = 1024;

// As a number: the database driver cannot fetch a BOOLEAN column, and a
// failed fetch would make every item count as the program's.
const QString builtInSql =
    QStringLiteral("SELECT IIF(BUILT_IN_MEDIA(?), 1, 0) FROM RDB$DATABASE");

bool isBracedUuid(const QString &text)
{
    // Both braces are required here because QUuid::fromString() is more lenient, and it returns a
    // null UUID for text it cannot read.
    static const QRegularExpression braced(QStringLiteral(
        "^\\{[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\\}$"));
    return braced.match(text).hasMatch();
}

// Whether the item of the UUID came with the program, whose bytes no
// session replaces; true also when the school's database cannot say.
bool isBuiltInItem(const TSessionConnection &connection, const QString &uuid)
{
    QSqlQuery query(connection.database());
    query.prepare(builtInSql);
    query.addBindValue(uuid);
    // A failed query, a missing row or a nonzero value gives true, so an error refuses the upload;
    // a fetched 0 lets it go on.
    return !query.exec() || !query.next() || query.value(0).toInt() != 0;
}

} // namespace

bool TMediaUploadOperation::isChecksum(const QString &text)
{
    // %1 becomes 64, which gives the repeat count {64}. Upper-case digits pass and are lowered
    // when the slot is filled.
    static const QRegularExpression hexadecimal(
        QStringLiteral("^[0-9a-fA-F]{%1}$").arg(checksumDigits));
    return hexadecimal.match(text).hasMatch();
}

TCloudAnswer TMediaUploadOperation::run(const QDomElement &request, const TCloudSession &session,
                                        const TSessionConnection &connection,
                                        TMediaUploadTokens &tokens,
                                        const QString &origin)
{
    // The students' role has no write on the items' table: its upload
    // would fail only once the bytes had come.
    if (connection.access() < TUser::Teacher)
        return TCloudAnswer::error(CloudProtocol::NotAuthorised,
                                   QStringLiteral("This user may not store media items."));
    const QString checksum = request.attribute(checksumAttribute);
    if (!isChecksum(checksum))
        return TCloudAnswer::error(TTaskResult::InvalidAnswerData,
                                   QStringLiteral("The checksum is not 64 hexadecimal digits."));
    QUuid uuid;
    if (request.hasAttribute(uuidAttribute)) {
        const QString given = request.attribute(uuidAttribute);
        if (!isBracedUuid(given))
            return TCloudAnswer::error(TTaskResult::InvalidAnswerData,
                                       QStringLiteral("The item's UUID is not a braced UUID."));
        uuid = QUuid::fromString(given);
        // Asked for a given UUID only; the freshly created one below is not looked up.
        if (isBuiltInItem(connection, uuid.toString(QUuid::WithBraces)))
            return TCloudAnswer::error(CloudProtocol::NotAuthorised,
                                       QStringLiteral("The item came with the program; its "
                                                      "bytes are not replaced."));
    } else {
        uuid = QUuid::createUuid();
    }

    QDomDocument document = TCloudAnswer::newResponse(CloudProtocol::mediaUploadOperation);
    QDomElement root = document.documentElement();
    root.setAttribute(uuidAttribute, uuid.toString(QUuid::WithBraces));
    const QString url = TMediaAddresses::uploadUrl(origin);
    root.setAttribute(urlAttribute, url);
    // With an empty address no token is issued, though the answer still carries the UUID and the
    // empty address attribute.
    if (!url.isEmpty()) {
        TSchoolConfig config;
        config.read(TServicePaths::schoolSettings(session.school));
        TMediaUploadTokens::Slot slot;
        slot.sessionId = session.id;
        slot.school = session.school;
        slot.programId = session.programId;
        slot.uuid = uuid;
        slot.checksum = checksum.toLower();
        // Widened to 64 bits before the multiplication: 3000000 KB gives 3072000000 bytes, more
        // than a 32-bit int holds. A negative setting becomes 0, which leaves no room for item
        // bytes.
        slot.sizeLimitBytes = qint64(qMax(0, config.mediaItemSizeLimit)) * bytesPerKb;
        root.setAttribute(tokenAttribute, tokens.issue(slot));
    }
    return TCloudAnswer::fromDocument(document);
}
