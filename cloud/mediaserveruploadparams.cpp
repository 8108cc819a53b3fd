/*
 * Copies the upload answer's attributes into public fields for the caller to read; a missing root
 * element is the one error.
 */
#include "cloud/mediaserveruploadparams.h"

#include "core/base/taskresult.h"

#include <QDomDocument>
#include <QDomElement>

namespace THttpIBase {

MediaServerUploadParams::MediaServerUploadParams(QObject *parent) : QObject(parent) {}

bool MediaServerUploadParams::takeAnswer(const QDomDocument &answer, TTaskResult &result)
{
    const QDomElement element = answer.documentElement();
    if (element.isNull())
        return result.setError(tr("invalid upload response"), TTaskResult::GeneralError,
                               QString());
    // A missing attribute reads as an empty string and so overwrites an earlier value; a missing
    // or malformed uuid gives a null QUuid, still with true returned.
    mediaItemUrl = element.attribute(QStringLiteral("media_item_url"));
    mediaItemToken = element.attribute(QStringLiteral("media_item_token"));
    uuid = QUuid(element.attribute(QStringLiteral("uuid")));
    return true;
}

} // namespace THttpIBase
