#ifndef SERVER_LTIRESULTOPERATION_H
#define SERVER_LTIRESULTOPERATION_H

#include "server/cloudanswer.h"

#include <QByteArray>
#include <QDateTime>
#include <QDomElement>
#include <QString>

class TCloudSession;

// The answer to "ltiresult": the request's text must be an "lti_result"
// document of the session's own user; it is kept, with the time and the
// school, as one JSON line of the school's "lti-results.jsonl" (the
// owner's alone) for the learning platform. Any other text is refused
// with 21.
class TLtiResultOperation
{
public:
    TLtiResultOperation() = delete;

    static TCloudAnswer run(const QDomElement &request, const TCloudSession &session);

    // The JSON line (without its end) of a result document sent by the
    // user; empty when the text is no "lti_result" of that user.
    static QByteArray resultLine(const QString &text, int userNum, const QString &school,
                                 const QDateTime &time);
    static QString filePath(const QString &school);
};

#endif // SERVER_LTIRESULTOPERATION_H
