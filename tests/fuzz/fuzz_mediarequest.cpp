// A media download as any client may ask for it: the address's media key
// and item, and the If-None-Match header, answered by the service's media
// side over a school with a live session and one stored item. The input's
// lines are the key, the item and the header; "{key}" stands for the live
// session's media key and "{item}" for the stored item's UUID. An unknown
// key is forbidden, a malformed item a bad request, an unknown one not
// found; the stored item comes whole with its SHA-256 as tag, or not
// modified, without its bytes, exactly when the header names the tag.

#include "core/base/taskresult.h"
#include "data/content/contentfilestore.h"
#include "fuzzinput.h"
#include "liveschool.h"
#include "server/mediarequesthandler.h"
#include "server/requesthandler.h"

namespace {

using Media = TMediaRequestHandler;

QString lineOf(const QList<QByteArray> &lines, int index)
{
    return index < lines.size() ? QString::fromUtf8(lines.at(index)) : QString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzLiveSchool &school = TFuzzLiveSchool::instance();
    const TCloudSession *session = school.session();
    fuzzCheck(session != nullptr, "the media side's session lives");
    const QString liveKey = session->mediaKey;
    const QString stored = TFuzzLiveSchool::itemUuid().toString(QUuid::WithoutBraces);

    const QList<QByteArray> lines = TFuzzInput(data, size).bytes().split('\n');
    const QString key = lineOf(lines, 0).replace(QStringLiteral("{key}"), liveKey);
    const QString item = lineOf(lines, 1).replace(QStringLiteral("{item}"), stored);
    const QByteArray ifNoneMatch = lines.size() > 2 ? lines.at(2) : QByteArray();

    const Media::Reply reply = school.handler().media().download(key, item, ifNoneMatch);
    if (key != liveKey) {
        fuzzCheck(reply.status == Media::Forbidden && reply.body.isEmpty(),
                  "an unknown key is forbidden");
        return 0;
    }
    const QUuid uuid = Media::itemUuid(item);
    if (uuid.isNull()) {
        fuzzCheck(reply.status == Media::BadRequest, "a malformed item is a bad request");
        return 0;
    }
    if (uuid != TFuzzLiveSchool::itemUuid()) {
        fuzzCheck(reply.status == Media::NotFound, "an unknown item is not found");
        return 0;
    }
    TTaskResult result;
    const QByteArray tag = TContentFileStore::computeHash(TFuzzLiveSchool::itemBytes(), result)
                               .toLatin1();
    fuzzCheck(reply.entityTag == '"' + tag + '"', "the tag is the item's quoted SHA-256");
    const bool matches = !ifNoneMatch.isEmpty() && Media::matchesTag(ifNoneMatch, tag);
    if (matches)
        fuzzCheck(reply.status == Media::NotModified && reply.body.isEmpty(),
                  "a named tag answers not modified, without the bytes");
    else
        fuzzCheck(reply.status == Media::Ok && reply.body == TFuzzLiveSchool::itemBytes(),
                  "the item comes whole");
    fuzzCheck(Media::matchesTag("*", tag) && Media::matchesTag('"' + tag + '"', tag)
                  && Media::matchesTag("W/\"" + tag.toUpper() + "\", x", tag)
                  && !Media::matchesTag("\"" + tag + "0\"", tag),
              "the tag matches as the header may name it");
    return 0;
}
