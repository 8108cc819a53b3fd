// The requests of a cloud connection besides SQL: a learning platform's
// result, password checks and changes, media upload slots and the level
// tables of a batch of levels.

#include "cloud/cloudprotocol.h"
#include "cloud/httpibase.h"
#include "cloud/mediaserveruploadparams.h"
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"

#include <QDomDocument>
#include <QDomElement>

namespace THttpIBase {

namespace {

const QString requestsUserNumAttribute = QStringLiteral("userNum");
const QString requestsPasswordAttribute = QStringLiteral("password");
const QString requestsNewPasswordAttribute = QStringLiteral("newpassword");
const QString requestsBindCountAttribute = QStringLiteral("bindcount");
const QString requestsQueryElement = QStringLiteral("query");

void setPasswordChange(QDomElement &element, int userNum, const QString &currentPassword,
                       const QString &newPassword)
{
    element.setAttribute(requestsUserNumAttribute, userNum);
    element.setAttribute(requestsPasswordAttribute, currentPassword);
    element.setAttribute(requestsNewPasswordAttribute, newPassword);
}

} // namespace

bool Driver::sendOrCopyFailure(TTaskResult &result, const QDomDocument &request)
{
    QDomDocument answer;
    if (sendRequest(request, answer))
        return true;
    // Also a network failure: a grade or a password check that did not
    // reach the service must not pass as done.
    result.assign(lastResult());
    return false;
}

bool Driver::sendLtiResult(TTaskResult &result, const QString &xml)
{
    QDomDocument request = newRequest(CloudProtocol::ltiResultOperation);
    request.documentElement().appendChild(request.createCDATASection(xml));
    return sendOrCopyFailure(result, request);
}

bool Driver::changePassword(TTaskResult &result, int userNum, const QString &currentPassword,
                            const QString &newPassword)
{
    if (m_inTransaction) {
        QDomElement change =
            m_transactionDocument.createElement(CloudProtocol::changePasswordOperation);
        setPasswordChange(change, userNum, currentPassword, newPassword);
        m_transactionDocument.documentElement().appendChild(change);
        return true;
    }
    m_readAhead.clear();
    QDomDocument request = newRequest(CloudProtocol::changePasswordOperation);
    QDomElement root = request.documentElement();
    setPasswordChange(root, userNum, currentPassword, newPassword);
    return sendOrCopyFailure(result, request);
}

bool Driver::requestMediaUpload(TTaskResult &result, const QUuid &uuid, const QString &fileName,
                                const QString &checksum, MediaServerUploadParams *params)
{
    m_readAhead.clear();
    QDomDocument request = newRequest(CloudProtocol::mediaUploadOperation);
    QDomElement root = request.documentElement();
    root.setAttribute(QStringLiteral("checksum"), checksum);
    root.setAttribute(QStringLiteral("filename"), fileName);
    if (!uuid.isNull())
        root.setAttribute(QStringLiteral("uuid"), uuid.toString(QUuid::WithBraces));

    QDomDocument answer;
    if (!sendRequest(request, answer) && !lastResult().isNetworkError())
        return result.assign(lastResult());
    // The answer is empty after a network failure.
    return params->takeAnswer(answer, result);
}

bool Driver::readAhead(TTaskResult &result, const QStringList &statements)
{
    m_readAhead.clear();
    if (statements.isEmpty())
        return true;
    QDomDocument request = newRequest(CloudProtocol::readBatchOperation);
    QDomElement root = request.documentElement();
    for (const QString &text : statements) {
        QDomElement statement = request.createElement(CloudProtocol::sqlOperation);
        statement.setAttribute(requestsBindCountAttribute, 0);
        QDomElement query = request.createElement(requestsQueryElement);
        query.appendChild(request.createTextNode(text));
        statement.appendChild(query);
        root.appendChild(statement);
    }
    QDomDocument answer;
    if (!sendRequest(request, answer))
        return result.assign(lastResult());
    TTaskResult read;
    if (!m_readAhead.take(read, answer, statements)) {
        setFailure(read, QSqlError::StatementError);
        return result.assign(lastResult());
    }
    return true;
}

TTaskResult Driver::requestTopicLevels(TTopicLevelBatch &batch)
{
    QDomDocument request = newRequest(CloudProtocol::topicLevelsOperation);
    QDomElement root = request.documentElement();
    root.setAttribute(QStringLiteral("level_nums"), batch.levelNumbersText());
    root.setAttribute(QStringLiteral("topic_tables"), batch.tablesText());
    QDomDocument answer;
    sendRequest(request, answer);
    batch.setAnswer(answer);
    return lastResult();
}

} // namespace THttpIBase
