#ifndef SERVER_TRANSACTIONOPERATION_H
#define SERVER_TRANSACTIONOPERATION_H

#include "server/cloudanswer.h"
#include "server/passwordchange.h"

#include <QDomElement>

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
// did not receive).
class TTransactionOperation
{
public:
    static const QString transIdAttribute;

    TTransactionOperation() = delete;

    static TCloudAnswer run(const QDomElement &request, TCloudSession &session,
                            const TSessionConnection &connection,
                            TPasswordChange::Guesses &guesses);

private:
    static TCloudAnswer answer(const QDomElement &request, const TSessionConnection &connection,
                               TPasswordChange::Guesses &guesses);
    static bool runChild(TTaskResult &result, const QDomElement &child,
                         const TSessionConnection &connection, TPasswordChange::Guesses &guesses);
};

#endif // SERVER_TRANSACTIONOPERATION_H
