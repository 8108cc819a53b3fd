// A media upload's body as any client may post it, stored by the service's
// media side in a school with a live teacher's session: the input's first
// line is the item the teacher announces (the announcement's checksum is its
// SHA-256), the rest the body, in which "{token}" stands for the token the
// announcement gave. The body is read in pieces as the connection hands them
// on, and the token claimed and the item written through the real service.
// An upload ends in one of its answers; one that is stored downloads as the
// announced item, and the service still answers the session afterwards.

#include "cloud/cloudprotocol.h"
#include "core/base/taskresult.h"
#include "data/content/contentfilestore.h"
#include "fuzzinput.h"
#include "liveschool.h"
#include "server/cloudanswer.h"
#include "server/mediaupload.h"
#include "server/requesthandler.h"

#include <QDomDocument>

namespace {

using Media = TMediaRequestHandler;

const QByteArray fuzzBoundary = QByteArrayLiteral("FuzzBoundary");
// The one item every upload replaces, so that the school does not grow.
const QString uploadedItem = QStringLiteral("{5c1e0a2b-7d3f-4e8a-9b6c-0123456789ab}");
const int pieceBytes = 13;

// The token of an announcement of the item, or empty when none was given.
QByteArray announce(TFuzzLiveSchool &school, const TCloudSession &session, const QString &checksum)
{
    const QByteArray request =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<mediaupload version=\"%1\" "
                       "school=\"%2\" programid=\"%3\" userNum=\"%4\" sessionId=\"%5\" "
                       "checksum=\"%6\" filename=\"take.ogg\" uuid=\"%7\"/>\n")
            .arg(CloudProtocol::version, TFuzzLiveSchool::schoolCode())
            .arg(TFuzzLiveSchool::programId)
            .arg(session.userNum)
            .arg(session.id, checksum, uploadedItem)
            .toUtf8();
    QDomDocument answer;
    if (!answer.setContent(school.handler().handle(request).body))
        return QByteArray();
    return answer.documentElement().attribute(QStringLiteral("media_item_token")).toLatin1();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzLiveSchool &school = TFuzzLiveSchool::instance();
    // Announcements offer an upload address, and so a token, only once the
    // service knows where it is reached.
    static const bool served = [&school] {
        school.handler().setServedOrigin(QStringLiteral("http://127.0.0.1:1"));
        return true;
    }();
    Q_UNUSED(served)
    const TCloudSession *session = school.session();
    fuzzCheck(session != nullptr, "the media side's session lives");
    const QString mediaKey = session->mediaKey;

    const QByteArray input = TFuzzInput(data, size).bytes();
    const int lineEnd = input.indexOf('\n');
    const QByteArray item = lineEnd < 0 ? input : input.left(lineEnd);
    QByteArray body = lineEnd < 0 ? QByteArray() : input.mid(lineEnd + 1);
    TTaskResult result;
    const QString checksum = TContentFileStore::computeHash(item, result);
    const QByteArray token = announce(school, *session, checksum);
    fuzzCheck(!token.isEmpty(), "a teacher's announcement gives a token");
    body.replace("{token}", token);

    bool stored = false;
    TMediaUpload upload(
        "multipart/form-data; boundary=" + fuzzBoundary, body.size(),
        [&school](const QByteArray &presented, TMediaUploadTokens::Slot &slot) {
            return school.handler().media().claimUpload(presented, slot);
        },
        [&school, &stored](const TMediaUploadTokens::Slot &slot, const QByteArray &bytes) {
            const Media::Reply reply = school.handler().media().storeUpload(slot, bytes);
            stored = reply.status == Media::Ok;
            return reply;
        });
    bool reading = true;
    for (int offset = 0; offset < body.size() && reading; offset += pieceBytes)
        reading = upload.read(body.constData() + offset, qMin(pieceBytes, body.size() - offset));
    const int status = upload.finish(reading && upload.refusal() == 0).status;
    fuzzCheck(status == Media::Ok || status == Media::BadRequest || status == Media::Forbidden
                  || status == Media::TooLarge,
              "an upload ends in one of its answers");
    fuzzCheck(stored == (status == Media::Ok), "an upload succeeds exactly when it is stored");
    if (stored) {
        const Media::Reply download = school.handler().media().download(mediaKey, uploadedItem,
                                                                         QByteArray());
        fuzzCheck(download.status == Media::Ok && download.body == item,
                  "a stored upload downloads as the announced item");
    }
    fuzzCheck(school.session() != nullptr, "the service still answers the session");
    return 0;
}
