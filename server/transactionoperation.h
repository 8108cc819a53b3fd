#ifndef SERVER_TRANSACTIONOPERATION_H
#define SERVER_TRANSACTIONOPERATION_H

#include "server/cloudanswer.h"
#include "server/passwordchange.h"

#include <QByteArray>
#include <QDomElement>

class QSqlDatabase;
class TCloudSession;
class TSessionConnection;
class TTaskResult;

// The "transaction" request: its "sql" and "changepassword" children, in
// order, in one transaction, all or nothing: a select among them is read
// to its end, so that its error fails the transaction too. A failure names
// the child by its number, counted from 1; a lock conflict answers 2. A
// wrong current password is counted in the login throttle as a failed
// login is, and a held user's is refused unchecked. A transaction
// whose transId equals the session's last one is not run again: its stored
// answer goes out once more (the client repeats a commit whose answer it
// did not receive). The service's memory keeps the last answer of every
// kind; a committed transaction is also kept in the school's database,
// in its own commit (REMEMBER_SESSION_TRANSACTION), so that its repeat
// through another service of the school, or after a restart, is answered
// from there.
class TTransactionOperation
{
public:
    static const QString transIdAttribute;

    TTransactionOperation() = delete;

    static TCloudAnswer run(const QDomElement &request, TCloudSession &session,
                            const TSessionConnection &connection,
                            TPasswordChange::Guesses &guesses);
    // Forgets, on the school's own connection, the transactions kept
    // longer than a session stays idle, whose repeat no live session
    // sends; false with the engine's error.
    static bool forgetIdle(TTaskResult &result, const QSqlDatabase &schoolDatabase);

private:
    // sessionDigest: the session's in the sessions' store.
    static TCloudAnswer answer(const QDomElement &request, const QByteArray &sessionDigest,
                               const TSessionConnection &connection,
                               TPasswordChange::Guesses &guesses);
    // Makes the transaction the session's last one in the transaction open
    // on the connection; stored gets the answer instead when the session
    // committed it before.
    static bool remember(TTaskResult &result, const TSessionConnection &connection,
                         const QByteArray &sessionDigest, const QString &transId,
                         const QByteArray &answer, QByteArray &stored);
    static bool runChild(TTaskResult &result, const QDomElement &child,
                         const TSessionConnection &connection, TPasswordChange::Guesses &guesses);
};

#endif // SERVER_TRANSACTIONOPERATION_H
