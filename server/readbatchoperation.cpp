/*
 * Answers several selects from one transaction after checking the shape of the whole request.
 * run() goes through the children twice: first to count statements and bound values, before
 * anything reaches the database, then to have writeStatement() add one child for each to the
 * shared answer. A statement that fails becomes an error child and the loop goes on; only a full
 * answer ends it early.
 */
#include "server/readbatchoperation.h"

#include "cloud/cloudprotocol.h"
#include "cloud/httpibasecodec.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "server/answerwriter.h"
#include "server/servicelog.h"
#include "server/sessionconnection.h"
#include "server/sqlrequest.h"
#include "server/statementgate.h"
#include "server/statementrunner.h"

namespace {

const QString notSelectMessage = QStringLiteral("A read batch holds selects only.");

} // namespace

TCloudAnswer TReadBatchOperation::run(const QDomElement &request,
                                      const TSessionConnection &connection, qint64 answerLimit)
{
    int statements = 0;
    int binds = 0;
    for (QDomElement child = request.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() != CloudProtocol::sqlOperation)
            return TCloudAnswer::error(TTaskResult::InvalidAnswerData,
                                       QStringLiteral("A read batch holds no %1.")
                                           .arg(child.tagName()));
        ++statements;
        // The values are added up over the batch: selects with 3 and 4 binds count as 7 against
        // bindLimit.
        binds += TSqlRequest::bindCount(child);
    }
    if (statements > TSqlRequest::statementLimit)
        return TCloudAnswer::error(TTaskResult::InvalidAnswerData,
                                   QStringLiteral("A read batch may hold at most %1 statements.")
                                       .arg(TSqlRequest::statementLimit));
    if (binds > TSqlRequest::bindLimit)
        return TCloudAnswer::error(TTaskResult::InvalidAnswerData,
                                   QStringLiteral("A request may bind at most %1 values.")
                                       .arg(TSqlRequest::bindLimit));

    TAnswerWriter answer(CloudProtocol::readBatchOperation, answerLimit);
    TTaskResult result;
    TDbTransaction transaction(connection.database());
    for (QDomElement child = request.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // Leaving the loop is no failure: the children written so far stay, and the commit and the
        // answer follow as usual.
        if (!writeStatement(child, connection, answer))
            break;
    }
    // When the commit fails, the rows already written are dropped and the error is the whole
    // answer.
    if (!transaction.commit(result))
        return TCloudAnswer::error(TTaskResult::SqlStatementError,
                                   TServiceLog::withoutFilePaths(result.message()));
    return answer.finish();
}

bool TReadBatchOperation::writeStatement(const QDomElement &statement,
                                         const TSessionConnection &connection,
                                         TAnswerWriter &answer)
{
    const TAnswerWriter::Mark start = answer.mark();
    TTaskResult result;
    TSqlRequest request;
    // The select test runs only on a request that was read, so its message does not replace the
    // reason read() had for failing.
    if (request.read(result, statement) && !THttpIBase::isSelectStatement(request.query))
        result.setError(notSelectMessage, TTaskResult::InvalidAnswerData, QString());
    const QString batchRefusal =
        result.isOk() ? TStatementGate::batchRefusal(request.query) : QString();
    if (!batchRefusal.isEmpty())
        result.setError(batchRefusal, TTaskResult::InvalidAnswerData, QString());
    // A refused statement skips this block and has written nothing yet, so there is nothing to
    // rewind for it.
    if (result.isOk()) {
        answer.startElement(CloudProtocol::readBatchRowsElement.toUtf8());
        if (TStatementRunner::run(result, connection, request, &answer)) {
            answer.endElement();
            return true;
        }
        // Asked while the failed rows are still in the answer, before the rewind takes them away.
        const bool full = answer.isFull();
        // Goes back to before the rows element was opened, so an error child takes its place
        // instead of standing inside half a result.
        answer.rewind(start);
        if (full)
            return false;
    }
    // What the single request would have answered.
    answer.startElement(CloudProtocol::errorRoot.toUtf8());
    answer.writeAttribute(CloudProtocol::errorTypeAttribute.toUtf8(),
                          QString::number(result.code()));
    answer.writeText(TCloudAnswer::clientText(result.message()));
    answer.endElement();
    return true;
}
