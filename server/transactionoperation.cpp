#include "server/transactionoperation.h"

#include "cloud/cloudprotocol.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "server/cloudsession.h"
#include "server/passwordchange.h"
#include "server/servicelog.h"
#include "server/sessionconnection.h"
#include "server/sqlrequest.h"
#include "server/statementgate.h"
#include "server/statementrunner.h"

const QString TTransactionOperation::transIdAttribute = QStringLiteral("transId");

TCloudAnswer TTransactionOperation::run(const QDomElement &request, TCloudSession &session,
                                        const TSessionConnection &connection,
                                        TPasswordChange::Guesses &guesses)
{
    const QString transId = request.attribute(transIdAttribute);
    if (!transId.isEmpty() && transId == session.lastTransactionId) {
        TCloudAnswer stored;
        stored.body = session.lastTransactionAnswer;
        return stored;
    }
    const TCloudAnswer result = answer(request, connection, guesses);
    session.lastTransactionId = transId;
    session.lastTransactionAnswer = result.body;
    return result;
}

TCloudAnswer TTransactionOperation::answer(const QDomElement &request,
                                           const TSessionConnection &connection,
                                           TPasswordChange::Guesses &guesses)
{
    int statements = 0;
    int binds = 0;
    for (QDomElement child = request.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        ++statements;
        binds += TSqlRequest::bindCount(child);
    }
    if (statements > TSqlRequest::statementLimit)
        return TCloudAnswer::error(TTaskResult::InvalidAnswerData,
                                   QStringLiteral("A transaction may hold at most %1 statements.")
                                       .arg(TSqlRequest::statementLimit));
    if (binds > TSqlRequest::bindLimit)
        return TCloudAnswer::error(TTaskResult::InvalidAnswerData,
                                   QStringLiteral("A request may bind at most %1 values.")
                                       .arg(TSqlRequest::bindLimit));

    TTaskResult result;
    TDbTransaction transaction(connection.database());
    int number = 0;
    for (QDomElement child = request.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        ++number;
        if (!runChild(result, child, connection, guesses)) {
            return TCloudAnswer::error(
                result.code(), QStringLiteral("statement %1: %2").arg(number).arg(result.message()));
        }
    }
    if (!transaction.commit(result))
        return TCloudAnswer::error(TTaskResult::SqlStatementError,
                                   TServiceLog::withoutFilePaths(result.message()));
    return TCloudAnswer::fromDocument(
        TCloudAnswer::newResponse(CloudProtocol::transactionOperation));
}

bool TTransactionOperation::runChild(TTaskResult &result, const QDomElement &child,
                                     const TSessionConnection &connection,
                                     TPasswordChange::Guesses &guesses)
{
    if (child.tagName() == CloudProtocol::changePasswordOperation)
        return TPasswordChange::apply(result, connection, child, guesses);
    if (child.tagName() != CloudProtocol::sqlOperation)
        return result.setError(QStringLiteral("A transaction holds no %1.").arg(child.tagName()),
                               TTaskResult::InvalidAnswerData, QString());
    TSqlRequest statement;
    if (!statement.read(result, child))
        return false;
    const QString batchRefusal = TStatementGate::batchRefusal(statement.query);
    if (!batchRefusal.isEmpty())
        return result.setError(batchRefusal, TTaskResult::InvalidAnswerData, QString());
    return TStatementRunner::run(result, connection, statement, nullptr);
}
