/*
 * Ties a database transaction to the life of a guard and tells the records and lists that wrote
 * within it how it ended. A guard is registered under its connection name only if its transaction
 * began, and participants find it there through openOn. Both endings first finish the transaction,
 * then unregister the guard, then notify, so a participant can no longer find a finished guard.
 */
#include "data/db/dbtransaction.h"

#include "core/base/taskresult.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>

namespace {

// The guard whose transaction is open, by connection name.
QMutex openGuardsMutex;
QHash<QString, TDbTransaction *> &openGuards()
{
    static QHash<QString, TDbTransaction *> guards;
    return guards;
}

} // namespace

TDbTransaction::TDbTransaction(const QSqlDatabase &database)
    : m_database(database), m_connectionName(database.connectionName())
{
    m_begun = m_database.transaction();
    if (!m_begun) {
        m_beginError = m_database.lastError().text();
        return;
    }
    QMutexLocker locker(&openGuardsMutex);
    openGuards().insert(m_connectionName, this);
}

TDbTransaction::~TDbTransaction()
{
    if (!m_committed && m_begun) {
        m_database.rollback();
        unregister();
        notifyParticipants(false);
    }
}

bool TDbTransaction::commit(TTaskResult &result)
{
    if (m_committed)
        return result.setDatabaseError(tr("Transaction has already been committed."), QString());
    // Set before the outcome is known: a failed commit cannot be tried again, and the destructor
    // does not roll back after it.
    m_committed = true;
    if (!m_begun)
        return result.setDatabaseError(tr("Transaction could not be started.  ") + m_beginError,
                                       QString());

    const bool ok = m_database.commit();
    unregister();
    notifyParticipants(ok);
    if (!ok)
        return result.setDatabaseError(tr("Commit failed.  ") + m_database.lastError().text(),
                                       QString());
    return true;
}

TDbTransaction *TDbTransaction::openOn(const QSqlDatabase &database)
{
    QMutexLocker locker(&openGuardsMutex);
    return openGuards().value(database.connectionName());
}

void TDbTransaction::unregister()
{
    QMutexLocker locker(&openGuardsMutex);
    auto found = openGuards().find(m_connectionName);
    if (found != openGuards().end() && found.value() == this)
        openGuards().erase(found);
}

void TDbTransaction::notifyParticipants(bool committed)
{
    // A participant may delete others while it is told (a list deleting its
    // records); those leave the list as they go.
    while (!m_participants.isEmpty()) {
        // Taken off the list and detached before the call, so a participant destroyed while being
        // told does not reach back into this guard.
        TDbTransactionParticipant *participant = m_participants.takeFirst();
        participant->m_transaction = nullptr;
        participant->transactionEnded(committed);
    }
}
