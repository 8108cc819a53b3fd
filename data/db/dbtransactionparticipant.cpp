/*
 * Keeps a participant on the list of at most one guard, and takes it off when it is destroyed or
 * moves to another.
 */
#include "data/db/dbtransactionparticipant.h"

#include "data/db/dbtransaction.h"

TDbTransactionParticipant::~TDbTransactionParticipant()
{
    if (m_transaction)
        m_transaction->m_participants.removeOne(this);
}

bool TDbTransactionParticipant::joinOpenTransaction(const QSqlDatabase &database)
{
    TDbTransaction *transaction = TDbTransaction::openOn(database);
    // Joining the same guard again must not add a second entry.
    if (transaction == m_transaction)
        return transaction != nullptr;
    if (m_transaction)
        m_transaction->m_participants.removeOne(this);
    m_transaction = transaction;
    if (transaction)
        transaction->m_participants.append(this);
    return transaction != nullptr;
}
