#include "server/requesthandler.h"

#include "cloud/cloudprotocol.h"
#include "core/base/scrambler.h"
#include "server/cloudsessionstore.h"

#include <QDomDocument>

namespace {

const char plainStart = '<';
// Document type declarations can define entities that expand without end.
const QByteArray doctypeMarker = QByteArrayLiteral("<!doctype");
const QString malformedMessage = QStringLiteral("The request is not a cloud document.");
const QString sessionMessage = QStringLiteral("Session timed out.");
const QString unansweredMessage = QStringLiteral("Operation %1 is not served.");

} // namespace

TCloudRequestHandler::TCloudRequestHandler(TSchoolRegistry &schools,
                                           TCloudSessionStore &sessions, TServiceLog *log,
                                           TLoginThrottle::Clock clock)
    : m_sessions(sessions)
    , m_start(schools, sessions, log, std::move(clock))
{
}

TCloudAnswer TCloudRequestHandler::handle(const QByteArray &body)
{
    const bool scrambled = !body.startsWith(plainStart);
    QByteArray document = body;
    if (scrambled)
        scrambleBytes(document, cloudScrambleKey());
    TCloudAnswer result = answer(document);
    if (scrambled)
        scrambleBytes(result.body, cloudScrambleKey());
    return result;
}

TCloudAnswer TCloudRequestHandler::answer(const QByteArray &document)
{
    if (document.toLower().contains(doctypeMarker))
        return TCloudAnswer::error(CloudProtocol::MalformedRequest, malformedMessage);
    QDomDocument request;
    if (!request.setContent(document))
        return TCloudAnswer::error(CloudProtocol::MalformedRequest, malformedMessage);
    const QDomElement root = request.documentElement();
    const QString operation = root.tagName();
    if (operation == CloudProtocol::startOperation)
        return m_start.run(root);
    if (!hasLiveSession(root))
        return TCloudAnswer::error(CloudProtocol::SessionTimeout, sessionMessage);
    return TCloudAnswer::error(CloudProtocol::UnansweredOperation,
                               unansweredMessage.arg(operation));
}

bool TCloudRequestHandler::hasLiveSession(const QDomElement &request)
{
    bool userNumeric = false;
    bool programNumeric = false;
    const int userNum = request.attribute(CloudProtocol::userNumAttribute).toInt(&userNumeric);
    const int programId =
        request.attribute(CloudProtocol::programIdAttribute).toInt(&programNumeric);
    const QString sessionId = request.attribute(CloudProtocol::sessionIdAttribute);
    return userNumeric && programNumeric && !sessionId.isEmpty()
           && m_sessions.touch(sessionId, userNum, request.attribute(CloudProtocol::schoolAttribute),
                               programId);
}
