/*
 * Runs one statement of a request in its own transaction and answers with what it yields. The
 * request is read first, so a malformed one never begins a transaction; the runner then writes
 * into the answer, which is finished only after the commit.
 */
#include "server/sqloperation.h"

#include "cloud/cloudprotocol.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "server/answerwriter.h"
#include "server/servicelog.h"
#include "server/sessionconnection.h"
#include "server/sqlrequest.h"
#include "server/statementrunner.h"

TCloudAnswer TSqlOperation::run(const QDomElement &request, const TSessionConnection &connection)
{
    TTaskResult result;
    TSqlRequest statement;
    if (!statement.read(result, request))
        return TCloudAnswer::error(result.code(), result.message());

    TAnswerWriter answer(CloudProtocol::sqlOperation, TStatementRunner::answerLimit);
    {
        TDbTransaction transaction(connection.database());
        if (!TStatementRunner::run(result, connection, statement, &answer))
            return TCloudAnswer::error(result.code(), result.message());
        // The answer may already hold rows here; a failed commit discards them and sends the error
        // instead.
        if (!transaction.commit(result))
            return TCloudAnswer::error(TTaskResult::SqlStatementError,
                                       TServiceLog::withoutFilePaths(result.message()));
    }
    return answer.finish();
}
