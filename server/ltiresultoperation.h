#ifndef SERVER_LTIRESULTOPERATION_H
#define SERVER_LTIRESULTOPERATION_H

#include "server/cloudanswer.h"

#include <QByteArray>
#include <QDateTime>
#include <QDomElement>
#include <QString>

class TCloudSession;

// The answer to "ltiresult": the request's text must be an "lti_result"
// document of the session's own user for the link the session was
// launched for; it is kept, with the time and the school, as one JSON line
// of the school's "lti-results.jsonl" (the owner's alone) for the learning
// platform. Any other text, and any result of a session launched for no
// link, is refused with 21; a text above resultLengthLimit, or one more
// result of a user who has the school's number of them kept, with 6.
class TLtiResultOperation
{
public:
    // Characters of one result's text; a test's result takes a few hundred.
    static constexpr int resultLengthLimit = 64 * 1024;

    TLtiResultOperation() = delete;

    static TCloudAnswer run(const QDomElement &request, const TCloudSession &session);
    // The resource link of a launch's "lti" element; empty for none.
    static QString launchedLink(const QString &launchText);
    // How many lines of the user the school's file keeps.
    static int keptResults(const QString &school, int userNum);

    // The JSON line (without its end) of a result document sent by the
    // user; empty when the text is no "lti_result" of that user.
    static QByteArray resultLine(const QString &text, int userNum, const QString &school,
                                 const QDateTime &time);
    static QString filePath(const QString &school);
};

#endif // SERVER_LTIRESULTOPERATION_H
