#ifndef CLOUD_MEDIASERVERUPLOADPARAMS_H
#define CLOUD_MEDIASERVERUPLOADPARAMS_H

#include <QObject>
#include <QString>
#include <QUuid>

class QDomDocument;
class TTaskResult;

namespace THttpIBase {

// Where and with what token a new media item is to be uploaded, as the
// cloud service answers an announcement, and the UUID the service
// registered the item under.
class MediaServerUploadParams : public QObject
{
    Q_OBJECT

public:
    explicit MediaServerUploadParams(QObject *parent = nullptr);

    // Takes the attributes of the answer's document element; an answer
    // without one is "invalid upload response" (code 16).
    bool takeAnswer(const QDomDocument &answer, TTaskResult &result);

    // Empty when the service offers no media server.
    QString mediaItemUrl;
    QString mediaItemToken;
    QUuid uuid;
};

} // namespace THttpIBase

#endif // CLOUD_MEDIASERVERUPLOADPARAMS_H
