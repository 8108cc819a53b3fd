#ifndef SERVER_MEDIAUPLOADOPERATION_H
#define SERVER_MEDIAUPLOADOPERATION_H

#include "server/cloudanswer.h"

#include <QDomElement>

class TCloudSession;
class TMediaUploadTokens;
class TSessionConnection;

// The announcement of a media item ("mediaupload"): checks the checksum (64
// hexadecimal digits) and the item's UUID when one is given (braced), and
// answers with a new upload token, the upload address and the item's UUID,
// the given one or a new random one. A malformed announcement is refused
// with code 6, a user whose role may not write the media items (a
// student's) with 21, before any token is issued.
class TMediaUploadOperation
{
public:
    TMediaUploadOperation() = delete;

    // origin: where the service is reached; without one the answer offers
    // no address.
    static TCloudAnswer run(const QDomElement &request, const TCloudSession &session,
                            const TSessionConnection &connection, TMediaUploadTokens &tokens,
                            const QString &origin);

    static bool isChecksum(const QString &text);
};

#endif // SERVER_MEDIAUPLOADOPERATION_H
