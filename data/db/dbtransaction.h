#ifndef DATA_DB_DBTRANSACTION_H
#define DATA_DB_DBTRANSACTION_H

#include "data/db/dbtransactionparticipant.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>

class TTaskResult;

// The scope guard of every database write: begins a transaction on the
// connection and rolls it back on destruction unless commit was called.
//
// A guard whose transaction could not begin (most often because another
// guard's transaction is open on the connection) neither commits nor rolls
// back: its commit reports the failure, so a nested guard cannot end the
// outer transaction early.
class TDbTransaction
{
    Q_DECLARE_TR_FUNCTIONS(TDbTransaction)
    Q_DISABLE_COPY(TDbTransaction)

public:
    explicit TDbTransaction(const QSqlDatabase &database);
    ~TDbTransaction();

    // Commits once; a second call, a failed commit and a guard that did not
    // begin are database errors.
    bool commit(TTaskResult &result);

    bool hasBegun() const { return m_begun; }
    bool isCommitted() const { return m_committed; }

private:
    friend class TDbTransactionParticipant;
    static TDbTransaction *openOn(const QSqlDatabase &database);
    void unregister();
    void notifyParticipants(bool committed);

    QSqlDatabase m_database;
    QString m_connectionName;
    bool m_committed = false;
    bool m_begun = false;
    QString m_beginError;
    QList<TDbTransactionParticipant *> m_participants;
};

#endif // DATA_DB_DBTRANSACTION_H
