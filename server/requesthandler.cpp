#include "server/requesthandler.h"

#include "cloud/cloudprotocol.h"
#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "server/cloudsessionstore.h"
#include "server/ltiresultoperation.h"
#include "server/mediauploadoperation.h"
#include "server/passwordchange.h"
#include "server/servicelog.h"
#include "server/servicepaths.h"
#include "server/sqloperation.h"
#include "server/topiclevelsoperation.h"
#include "server/transactionoperation.h"

#include <QDomDocument>

namespace {

const char plainStart = '<';
// Document type declarations can define entities that expand without end.
const QByteArray doctypeMarker = QByteArrayLiteral("<!doctype");
const QString malformedMessage = QStringLiteral("The request is not a cloud document.");
const QString sessionMessage = QStringLiteral("Session timed out.");
const QString unansweredMessage = QStringLiteral("Operation %1 is not served.");
const QString unnamedSchool = QStringLiteral("?");

} // namespace

TCloudRequestHandler::TCloudRequestHandler(TSchoolRegistry &schools,
                                           TCloudSessionStore &sessions, TServiceLog *log,
                                           TLoginThrottle::Clock clock)
    : m_sessions(sessions)
    , m_log(log)
    , m_start(schools, sessions, log, std::move(clock))
    , m_connections(schools)
    , m_media(schools, sessions, m_connections, m_uploadTokens, log)
{
}

void TCloudRequestHandler::setServedPort(int port)
{
    m_servedPort = port;
    m_start.setServedPort(port);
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
    TCloudSession *session = liveSession(root);
    const TCloudAnswer result = session
                                    ? sessionAnswer(root, *session)
                                    : TCloudAnswer::error(CloudProtocol::SessionTimeout,
                                                          sessionMessage);
    if (result.errorType != 0 && m_log)
        logError(root, result);
    return result;
}

TCloudAnswer TCloudRequestHandler::sessionAnswer(const QDomElement &request,
                                                 TCloudSession &session)
{
    const QString operation = request.tagName();
    // A learning-platform result is kept beside the database, not in it.
    if (operation == CloudProtocol::ltiResultOperation)
        return TLtiResultOperation::run(request, session);
    const bool served = operation == CloudProtocol::sqlOperation
                        || operation == CloudProtocol::transactionOperation
                        || operation == CloudProtocol::topicLevelsOperation
                        || operation == CloudProtocol::changePasswordOperation
                        || operation == CloudProtocol::mediaUploadOperation;
    if (!served)
        return TCloudAnswer::error(CloudProtocol::UnansweredOperation,
                                   unansweredMessage.arg(operation));
    TTaskResult result;
    const TSessionConnection *connection = m_connections.connection(result, session);
    if (!connection)
        return TCloudAnswer::error(result.code(), result.message());
    if (operation == CloudProtocol::sqlOperation)
        return TSqlOperation::run(request, *connection);
    if (operation == CloudProtocol::transactionOperation)
        return TTransactionOperation::run(request, session, *connection);
    if (operation == CloudProtocol::topicLevelsOperation)
        return TTopicLevelsOperation::run(request, *connection);
    if (operation == CloudProtocol::mediaUploadOperation)
        return TMediaUploadOperation::run(request, session, *connection, m_uploadTokens,
                                          m_servedPort);
    TDbTransaction transaction(connection->database());
    if (!TPasswordChange::apply(result, *connection, request) || !transaction.commit(result))
        return TCloudAnswer::error(result.code(), TServiceLog::withoutFilePaths(result.message()));
    return TCloudAnswer::fromDocument(TCloudAnswer::newResponse(operation));
}

void TCloudRequestHandler::logError(const QDomElement &request, const TCloudAnswer &answer)
{
    // The header is the client's text: only a school code, a number and an
    // element name (which holds no blank) go into the log.
    const QString code = request.attribute(CloudProtocol::schoolAttribute);
    const QString school = TServicePaths::isValidSchoolCode(code) ? code : unnamedSchool;
    const int userNum = request.attribute(CloudProtocol::userNumAttribute).toInt();
    QString message = answer.errorText;
    message.replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_log->write(QStringLiteral("%1 %2 user %3: error %4: %5")
                     .arg(request.tagName(), school)
                     .arg(userNum)
                     .arg(answer.errorType)
                     .arg(message));
}

TCloudSession *TCloudRequestHandler::liveSession(const QDomElement &request)
{
    bool userNumeric = false;
    bool programNumeric = false;
    const int userNum = request.attribute(CloudProtocol::userNumAttribute).toInt(&userNumeric);
    const int programId =
        request.attribute(CloudProtocol::programIdAttribute).toInt(&programNumeric);
    const QString sessionId = request.attribute(CloudProtocol::sessionIdAttribute);
    if (!userNumeric || !programNumeric || sessionId.isEmpty())
        return nullptr;
    TCloudSession *session =
        m_sessions.live(sessionId, request.attribute(CloudProtocol::schoolAttribute), programId);
    const bool anyUser = request.tagName() == CloudProtocol::changePasswordOperation;
    return session && (anyUser || session->userNum == userNum) ? session : nullptr;
}
