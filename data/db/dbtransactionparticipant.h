#ifndef DATA_DB_DBTRANSACTIONPARTICIPANT_H
#define DATA_DB_DBTRANSACTIONPARTICIPANT_H

class QSqlDatabase;
class TDbTransaction;

// Something that wrote inside a transaction guard and must learn how the
// transaction ended: records keep their flags until the commit, so a save
// retried after a rollback writes again, and record lists keep their
// deleted records until then. A copy takes part in no transaction.
class TDbTransactionParticipant
{
public:
    TDbTransactionParticipant() = default;
    TDbTransactionParticipant(const TDbTransactionParticipant &) {}
    TDbTransactionParticipant &operator=(const TDbTransactionParticipant &) { return *this; }
    virtual ~TDbTransactionParticipant();

    // True from joining a guard until its transaction ends.
    bool isWaitingForCommit() const { return m_transaction != nullptr; }

protected:
    // Joins the guard whose transaction is open on the connection. False when
    // no guard is open there: the write then stands on its own.
    bool joinOpenTransaction(const QSqlDatabase &database);
    virtual void transactionEnded(bool committed) = 0;

private:
    friend class TDbTransaction;
    TDbTransaction *m_transaction = nullptr;
};

#endif // DATA_DB_DBTRANSACTIONPARTICIPANT_H
