/*
 * Takes one request from its bytes to its answer. handle() undoes and redoes the scrambling, and
 * answer() parses the document and sends a start to the login workers, a quit straight to the
 * session store and the rest through liveSession() to sessionAnswer(). From there database work
 * moves to a worker, where connectionAnswer() finds the connection and watches the time while
 * operationAnswer() runs the operation. m_control guards the session store and the upload tokens;
 * it is held briefly around store access and not while ordinary statements run.
 */
#include "server/requesthandler.h"

#include "cloud/cloudprotocol.h"
#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/session/user.h"
#include "server/cloudsessionstore.h"
#include "server/ltiresultoperation.h"
#include "server/mediauploadoperation.h"
#include "server/passwordchange.h"
#include "server/readbatchoperation.h"
#include "server/requestreader.h"
#include "server/servicelog.h"
#include "server/schoolregistry.h"
#include "server/servicepaths.h"
#include "server/sessionconnections.h"
#include "server/sqloperation.h"
#include "server/sqlpageoperation.h"
#include "server/statementrunner.h"
#include "server/topiclevelsoperation.h"
#include "server/transactionoperation.h"

#include <QDomDocument>
#include <QThread>

namespace {

const char plainStart = '<';
const QString malformedMessage = QStringLiteral("The request is not a cloud document.");
const QString sessionMessage = QStringLiteral("Session timed out.");
const QString unansweredMessage = QStringLiteral("Operation %1 is not served.");
const QString unnamedSchool = QStringLiteral("?");
const QString cancelledMessage = QStringLiteral("The statement was cancelled after %1 s.");
const QString loginWorkerName = QStringLiteral("login");
// The most logins checked at once: one a core, since a password check is
// all computation; at least two, so that a slow one holds up no other.
constexpr int fewestLoginWorkers = 2;
constexpr int mostLoginWorkers = 32;

// The core count is kept between the two limits: 1 core gives 2 workers, 8 give 8 and 64 give 32.
int loginWorkerCount()
{
    return qBound(fewestLoginWorkers, QThread::idealThreadCount(), mostLoginWorkers);
}
// The most of an error's text that its line in the log quotes.
constexpr int messageLimit = 300;

} // namespace

// Members are initialised in the order the class declares them, so m_throttle has to be declared
// before m_start: the throttle copies clock, and m_start then moves it away.
TCloudRequestHandler::TCloudRequestHandler(TSchoolRegistry &schools,
                                           TCloudSessionStore &sessions, TServiceLog *log,
                                           TLoginThrottle::Clock clock)
    : m_sessions(sessions)
    , m_log(log)
    , m_throttle(clock)
    , m_loginWorkers(schools.programSeedDigest(), loginWorkerCount(), loginWorkerName)
    , m_workers(schools.programSeedDigest())
    , m_start(sessions, m_control, log, m_throttle, std::move(clock))
    , m_media(sessions, m_workers, m_uploadTokens, m_control, log)
{
    // These functions let the throttle keep its failures in the session store. Both lock m_control
    // themselves, so the throttle must not be asked by a thread that already holds it: a
    // std::mutex does not recurse, and the thread would wait for itself.
    TLoginThrottle::Shared shared;
    shared.count = [this](const QString &school, const QString &loginName,
                          const QDateTime &since, int &count) {
        const std::lock_guard<std::mutex> lock(m_control);
        return m_sessions.loginFailuresSince(school, loginName, since, count);
    };
    shared.add = [this](const QString &school, const QString &loginName, const QDateTime &at,
                        const QDateTime &forgetBefore) {
        const std::lock_guard<std::mutex> lock(m_control);
        return m_sessions.addLoginFailure(school, loginName, at, forgetBefore);
    };
    m_throttle.share(std::move(shared));
}

// The origin is needed in two places: media uploads read the handler's own copy, and the start
// operation has its own.
void TCloudRequestHandler::setServedOrigin(const QString &origin)
{
    m_servedOrigin = origin;
    m_start.setServedOrigin(origin);
}

TCloudAnswer TCloudRequestHandler::handle(const QByteArray &body)
{
    // A plain document is known by its first byte, and the answer goes back in the form the
    // request came in. An empty body does not begin with '<' and so counts as scrambled.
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
    QDomDocument request;
    if (!TRequestReader::read(request, document))
        return TCloudAnswer::error(CloudProtocol::MalformedRequest, malformedMessage);
    const QDomElement root = request.documentElement();
    const QString operation = root.tagName();
    if (operation == CloudProtocol::startOperation) {
        TCloudAnswer result;
        // The task writes into result and reads root by reference, so runAny() has to return only
        // after the task has ended. The same holds for m_workers.run() in sessionAnswer().
        m_loginWorkers.runAny([this, &root, &result](TSchoolRegistry &schools,
                                                     TSessionConnections &) {
            result = m_start.run(schools, root);
        });
        return result;
    }
    // A start and a quit are answered before the session check, since the first has no session yet
    // and the second may name one that is gone. Neither reaches the logging below.
    if (operation == CloudProtocol::quitOperation)
        return quit(root);
    TCloudSession session;
    const TCloudAnswer result = liveSession(root, session)
                                    ? sessionAnswer(root, session)
                                    : TCloudAnswer::error(CloudProtocol::SessionTimeout,
                                                          sessionMessage);
    if (result.errorType != 0 && m_log)
        logError(root, result);
    return result;
}

TCloudAnswer TCloudRequestHandler::sessionAnswer(const QDomElement &request,
                                                 const TCloudSession &session)
{
    const QString operation = request.tagName();
    // A learning-platform result is kept beside the database, not in it.
    if (operation == CloudProtocol::ltiResultOperation)
        return TLtiResultOperation::run(request, session);
    // An unknown operation is refused here, before it takes up a worker or a connection.
    // operationAnswer() relies on this list too: what it does not recognise it treats as a
    // password change, so a new operation needs an entry in both.
    const bool served = operation == CloudProtocol::sqlOperation
                        || operation == CloudProtocol::sqlPageOperation
                        || operation == CloudProtocol::transactionOperation
                        || operation == CloudProtocol::topicLevelsOperation
                        || operation == CloudProtocol::readBatchOperation
                        || operation == CloudProtocol::changePasswordOperation
                        || operation == CloudProtocol::mediaUploadOperation;
    if (!served)
        return TCloudAnswer::error(CloudProtocol::UnansweredOperation,
                                   unansweredMessage.arg(operation));
    TCloudAnswer result;
    m_workers.run(session.school, session.userNum,
                  [this, &request, &session, &result](TSchoolRegistry &,
                                                      TSessionConnections &connections) {
                      result = connectionAnswer(request, session, connections);
                  });
    return result;
}

TCloudAnswer TCloudRequestHandler::connectionAnswer(const QDomElement &request,
                                                    const TCloudSession &session,
                                                    TSessionConnections &connections)
{
    // Used only for the reason why no connection could be had; the operation itself reports
    // through its answer.
    TTaskResult result;
    TSessionConnection *connection = connections.connection(
        result, session, request.tagName() == CloudProtocol::sqlPageOperation);
    if (!connection)
        return TCloudAnswer::error(result.code(), result.message());
    // The session as it is now: the user's requests before this one have
    // ended on this worker, and their last transaction is kept in the store.
    TCloudSession current = session;
    {
        // The lock covers just the copying, so a long statement holds up no other user. If the
        // session has ended since liveSession() found it, the copy made there serves.
        const std::lock_guard<std::mutex> lock(m_control);
        if (const TCloudSession *live = m_sessions.live(session.id, session.school,
                                                        session.programId))
            current = *live;
    }
    const bool student = connection->access() < TUser::Teacher;
    // One watch spans the whole operation, however many statements it runs. It is ended before the
    // cancel is cleared, since a watch still running could cancel again afterwards.
    const quint64 watch = m_statementTimeout.begin(connection->operationCancel(), student);
    TCloudAnswer answer = operationAnswer(request, current, *connection);
    const bool cancelled = m_statementTimeout.end(watch);
    if (cancelled)
        connection->operationCancel().clear();
    // A cancel that came after the last statement ended cancelled nothing.
    if (cancelled && answer.errorType != 0) {
        // Kept before answer is replaced, because it shows whether this request stored its answer
        // as the last transaction's. A cancelled select has a body of its own, which normally
        // differs from the stored one, and so leaves that alone.
        const QByteArray engineAnswer = answer.body;
        answer = TCloudAnswer::error(TTaskResult::SqlStatementError,
                                     cancelledMessage.arg(m_statementTimeout.limitSecs(student)));
        // A repeat of the cancelled transaction gets the same answer.
        if (current.lastTransactionAnswer == engineAnswer)
            current.lastTransactionAnswer = answer.body;
    }
    const std::lock_guard<std::mutex> lock(m_control);
    // The session is looked up again because it may have been closed while the operation ran, and
    // a pointer from the earlier lock could no longer be relied on. Only the two transaction
    // fields are written back, so that other changes made to the live session meanwhile are not
    // overwritten by the older copy.
    if (TCloudSession *live = m_sessions.live(session.id, session.school, session.programId)) {
        live->lastTransactionId = current.lastTransactionId;
        live->lastTransactionAnswer = current.lastTransactionAnswer;
    }
    return answer;
}

TCloudAnswer TCloudRequestHandler::operationAnswer(const QDomElement &request,
                                                   TCloudSession &session,
                                                   TSessionConnection &connection)
{
    const QString operation = request.tagName();
    TTaskResult result;
    if (operation == CloudProtocol::sqlOperation)
        return TSqlOperation::run(request, connection);
    if (operation == CloudProtocol::sqlPageOperation)
        return TSqlPageOperation::run(request, connection);
    // Both a transaction and a single password change count wrong passwords, under the school of
    // the session and not one named in the request.
    TPasswordChange::Guesses guesses{m_throttle, session.school};
    if (operation == CloudProtocol::transactionOperation)
        return TTransactionOperation::run(request, session, connection, guesses);
    if (operation == CloudProtocol::topicLevelsOperation)
        return TTopicLevelsOperation::run(request, connection);
    if (operation == CloudProtocol::readBatchOperation)
        return TReadBatchOperation::run(request, connection, TStatementRunner::answerLimit);
    if (operation == CloudProtocol::mediaUploadOperation) {
        // The upload tokens are shared between threads, so the lock is held for the whole
        // operation. Nothing called from it may take m_control again.
        const std::lock_guard<std::mutex> lock(m_control);
        return TMediaUploadOperation::run(request, session, connection, m_uploadTokens,
                                          m_servedOrigin);
    }
    // What remains is the password change. Its transaction is open before apply() runs, and the
    // commit is tried only when apply() succeeded; otherwise the transaction object goes out of
    // scope uncommitted.
    TDbTransaction transaction(connection.database());
    if (!TPasswordChange::apply(result, connection, request, guesses)
        || !transaction.commit(result)) {
        return TCloudAnswer::error(result.code(), TServiceLog::withoutFilePaths(result.message()));
    }
    return TCloudAnswer::fromDocument(TCloudAnswer::newResponse(operation));
}

// The caller has checked that m_log is set. A header with no valid school code and no user number
// is logged as "? user 0", because toInt() gives 0 for text that is no number.
void TCloudRequestHandler::logError(const QDomElement &request, const TCloudAnswer &answer)
{
    // The header is the client's text: only a school code, a number and an
    // element name (which holds no blank) go into the log, the name and the
    // message (which may quote the request) escaped and cut short.
    const QString code = request.attribute(CloudProtocol::schoolAttribute);
    const QString school = TServicePaths::isValidSchoolCode(code) ? code : unnamedSchool;
    const int userNum = request.attribute(CloudProtocol::userNumAttribute).toInt();
    m_log->write(QStringLiteral("%1 %2 user %3: error %4: %5")
                     .arg(TServiceLog::value(request.tagName()), school)
                     .arg(userNum)
                     .arg(answer.errorType)
                     .arg(TServiceLog::value(answer.errorText, messageLimit)));
}

TCloudAnswer TCloudRequestHandler::quit(const QDomElement &request)
{
    bool userNumeric = false;
    bool programNumeric = false;
    const int userNum = request.attribute(CloudProtocol::userNumAttribute).toInt(&userNumeric);
    const int programId =
        request.attribute(CloudProtocol::programIdAttribute).toInt(&programNumeric);
    const QString sessionId = request.attribute(CloudProtocol::sessionIdAttribute);
    // With an incomplete header nothing is closed, yet the answer is the same as for a session
    // that was.
    if (userNumeric && programNumeric && !sessionId.isEmpty()) {
        const std::lock_guard<std::mutex> lock(m_control);
        m_sessions.close(sessionId, userNum, request.attribute(CloudProtocol::schoolAttribute),
                         programId);
    }
    // A session already ended, or never known, is as good as ended: the
    // program ending tells no one of a timed-out session.
    return TCloudAnswer::fromDocument(TCloudAnswer::newResponse(CloudProtocol::quitOperation));
}

// Finds the session a request names and copies it out while m_control is held, since the store's
// own entry may change or go once the lock is released. False covers a malformed header, an
// unknown session and another user's number alike, and the caller answers each as a timeout.
bool TCloudRequestHandler::liveSession(const QDomElement &request, TCloudSession &session)
{
    bool userNumeric = false;
    bool programNumeric = false;
    const int userNum = request.attribute(CloudProtocol::userNumAttribute).toInt(&userNumeric);
    const int programId =
        request.attribute(CloudProtocol::programIdAttribute).toInt(&programNumeric);
    const QString sessionId = request.attribute(CloudProtocol::sessionIdAttribute);
    if (!userNumeric || !programNumeric || sessionId.isEmpty())
        return false;
    // In a password change the user number names the user whose password is meant, not the sender.
    // With a session of user 5, a select sent as user 7 is refused here, while a change for user 7
    // passes on to TPasswordChange, which decides on the right.
    const bool anyUser = request.tagName() == CloudProtocol::changePasswordOperation;
    const std::lock_guard<std::mutex> lock(m_control);
    const TCloudSession *live =
        m_sessions.live(sessionId, request.attribute(CloudProtocol::schoolAttribute), programId);
    if (!live || !(anyUser || live->userNum == userNum))
        return false;
    session = *live;
    return true;
}
