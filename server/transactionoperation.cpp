/*
 * Runs a request's children in one database transaction and makes its repeat harmless. A repeated
 * id is looked for first in the session's memory, then in the school's database, and only an id
 * unknown to both runs the children. The database record is written before the children run and
 * commits together with them, so it exists exactly when their work does. The success answer is
 * therefore built in advance, while failures are remembered in memory alone.
 */
#include "server/transactionoperation.h"

#include "cloud/cloudprotocol.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "server/cloudsession.h"
#include "server/cloudsessionstore.h"
#include "server/passwordchange.h"
#include "server/servicelog.h"
#include "server/sessionconnection.h"
#include "server/sqlrequest.h"
#include "server/statementgate.h"
#include "server/statementrunner.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// As long as G_SESSION_TRANSACTION.TRANS_ID; the program sends six digits.
constexpr int transIdLimit = 64;
const QString rememberSql =
    QStringLiteral("EXECUTE PROCEDURE REMEMBER_SESSION_TRANSACTION(?, ?, ?)");
// With an idle limit of 1800 seconds, say, rows answered more than half an hour ago are deleted,
// by the database server's clock.
const QString forgetIdleSql = QStringLiteral("DELETE FROM G_SESSION_TRANSACTION WHERE ANSWERED_AT "
                                             "< DATEADD(-%1 SECOND TO CURRENT_TIMESTAMP)")
                                  .arg(TCloudSessionStore::idleLimitSecs);

} // namespace

const QString TTransactionOperation::transIdAttribute = QStringLiteral("transId");

TCloudAnswer TTransactionOperation::run(const QDomElement &request, TCloudSession &session,
                                        const TSessionConnection &connection,
                                        TPasswordChange::Guesses &guesses)
{
    const QString transId = request.attribute(transIdAttribute);
    if (transId.size() > transIdLimit)
        return TCloudAnswer::error(TTaskResult::InvalidAnswerData,
                                   QStringLiteral("A transaction's %1 holds at most %2 characters.")
                                       .arg(transIdAttribute)
                                       .arg(transIdLimit));
    // An empty id never counts as a repeat, so requests without one run each time.
    if (!transId.isEmpty() && transId == session.lastTransactionId) {
        TCloudAnswer stored;
        stored.body = session.lastTransactionAnswer;
        return stored;
    }
    const TCloudAnswer result =
        answer(request, TCloudSessionStore::digest(session.id), connection, guesses);
    // Kept for failures too: repeating a refused id returns the same refusal without running
    // anything. A request without an id also overwrites the slot, after which the former id can be
    // found only in the database, if it committed.
    session.lastTransactionId = transId;
    session.lastTransactionAnswer = result.body;
    return result;
}

TCloudAnswer TTransactionOperation::answer(const QDomElement &request,
                                           const QByteArray &sessionDigest,
                                           const TSessionConnection &connection,
                                           TPasswordChange::Guesses &guesses)
{
    // Both totals are taken over the whole request before a transaction is opened, so an oversized
    // one costs no database work. Password changes count as statements too.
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

    const QString transId = request.attribute(transIdAttribute);
    // Holds no result of the statements, which is why it can be stored before they run.
    const TCloudAnswer committed =
        TCloudAnswer::fromDocument(TCloudAnswer::newResponse(CloudProtocol::transactionOperation));
    // A repeat that waited while another service ran the transaction fails
    // once that one commits; looked up again, the answer is there.
    for (int attempt = 1;; ++attempt) {
        TTaskResult result;
        TDbTransaction transaction(connection.database());
        QByteArray stored;
        if (!transId.isEmpty()
            && !remember(result, connection, sessionDigest, transId, committed.body, stored)) {
            if (attempt == 1)
                continue;
            return TCloudAnswer::error(result.code(), result.message());
        }
        // The procedure returned the answer of an earlier commit: the children must not run again,
        // and this transaction has nothing to commit.
        if (!stored.isEmpty()) {
            TCloudAnswer repeated;
            repeated.body = stored;
            return repeated;
        }
        int number = 0;
        for (QDomElement child = request.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            ++number;
            // The first failure ends the request without a commit, which also gives up the record
            // made by remember(), so the id is not stored as done. If the second of three children
            // fails, the message starts with "statement 2:" and the third is not tried.
            if (!runChild(result, child, connection, guesses)) {
                return TCloudAnswer::error(
                    result.code(),
                    QStringLiteral("statement %1: %2").arg(number).arg(result.message()));
            }
        }
        // A failed commit belongs to no single child, so its message carries no number.
        if (!transaction.commit(result))
            return TCloudAnswer::error(TTaskResult::SqlStatementError,
                                       TServiceLog::withoutFilePaths(result.message()));
        return committed;
    }
}

// Binds in the order of the procedure's parameters: the digest as text, the answer as bytes. True
// with stored left empty means that the id is new; the caller tells the cases apart by that alone,
// so the procedure must give null, empty or no row for a new id.
bool TTransactionOperation::remember(TTaskResult &result, const TSessionConnection &connection,
                                     const QByteArray &sessionDigest, const QString &transId,
                                     const QByteArray &answer, QByteArray &stored)
{
    QSqlQuery query(connection.database());
    query.prepare(rememberSql);
    query.addBindValue(QString::fromLatin1(sessionDigest));
    query.addBindValue(transId);
    query.addBindValue(answer);
    if (!query.exec())
        return TStatementRunner::setEngineError(result, query.lastError());
    if (query.next())
        stored = query.value(0).toByteArray();
    return true;
}

bool TTransactionOperation::forgetIdle(TTaskResult &result, const QSqlDatabase &schoolDatabase)
{
    QSqlQuery query(schoolDatabase);
    if (!query.exec(forgetIdleSql))
        return TStatementRunner::setEngineError(result, query.lastError());
    return true;
}

// Runs one child inside the caller's open transaction, and commits nothing itself. On false the
// result must hold the code and message, since answer() builds its error from them.
bool TTransactionOperation::runChild(TTaskResult &result, const QDomElement &child,
                                     const TSessionConnection &connection,
                                     TPasswordChange::Guesses &guesses)
{
    if (child.tagName() == CloudProtocol::changePasswordOperation)
        return TPasswordChange::apply(result, connection, child, guesses);
    // Other operations are refused by name, so a transaction cannot nest another one.
    if (child.tagName() != CloudProtocol::sqlOperation)
        return result.setError(QStringLiteral("A transaction holds no %1.").arg(child.tagName()),
                               TTaskResult::InvalidAnswerData, QString());
    TSqlRequest statement;
    if (!statement.read(result, child))
        return false;
    // An empty text means that the gate lets the statement through; otherwise the text is the
    // reason shown to the client.
    const QString batchRefusal = TStatementGate::batchRefusal(statement.query);
    if (!batchRefusal.isEmpty())
        return result.setError(batchRefusal, TTaskResult::InvalidAnswerData, QString());
    // No writer is passed, since the answer of a transaction carries no rows.
    return TStatementRunner::run(result, connection, statement, nullptr);
}
