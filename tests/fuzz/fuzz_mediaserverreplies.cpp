// What the media services answer the content stores: a locator's list of
// download address templates, the cloud service's answer to the
// announcement of an upload, and a media server's ETag header.

#include "cloud/mediaserveruploadparams.h"
#include "core/base/taskresult.h"
#include "data/content/cloudcontentfilestore.h"
#include "data/content/mediaserverlocator.h"
#include "fuzzinput.h"

#include <QDomDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    const QStringList templates = TMediaServerLocator::templatesOfReply(input.bytes());
    fuzzCheck(templates.isEmpty() || input.bytes().contains("download_urls"),
              "templates come only from a download_urls reply");

    QDomDocument answer;
    answer.setContent(input.bytes());
    THttpIBase::MediaServerUploadParams params;
    TTaskResult result;
    const bool taken = params.takeAnswer(answer, result);
    fuzzCheck(taken == result.isOk(), "an announcement is taken exactly when the result is ok");
    fuzzCheck(taken || params.mediaItemUrl.isEmpty(), "a refused answer gives no upload address");

    const QString tag = TCloudContentFileStore::entityTagOfHeader(input.bytes());
    fuzzCheck(!tag.contains(QLatin1Char('"')), "an entity tag holds no quotes");
    return 0;
}
