/*
 * Starts and ends transactions through the Firebird client library, with m_handle as the whole
 * state: zero means not started. The object enters its session's list when constructed and leaves
 * it in the destructor, after any open transaction is rolled back. Commit and rollback share
 * end(), which throws on failure, whereas the destructor's path ignores the status.
 */
#include "data/db/fbtransaction.h"

#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"

#include <ibase.h>

namespace {

const char transactionParameters[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency,
                                      isc_tpb_wait};

} // namespace

TFbTransaction::TFbTransaction(TFbDatabase &database) : m_database(&database)
{
    m_database->m_transactions.append(this);
}

TFbTransaction::~TFbTransaction()
{
    rollbackQuietly();
    if (m_database)
        m_database->m_transactions.removeOne(this);
}

void TFbTransaction::start()
{
    const QString operation = QStringLiteral("Starting a transaction");
    if (isStarted())
        throw TFbError(operation, QStringLiteral("The transaction is started already."));
    if (!m_database || !m_database->isConnected())
        throw TFbError(operation, QStringLiteral("The session is not connected."));
    ISC_STATUS_ARRAY status = {};
    isc_start_transaction(status, &m_handle, 1, &m_database->m_handle,
                          short(sizeof transactionParameters), transactionParameters);
    // Cleared before check() throws, so a failed start leaves isStarted() false and start() can be
    // called again.
    if (status[1] != 0)
        m_handle = 0;
    TFbError::check(operation, status);
}

void TFbTransaction::commit()
{
    end(QStringLiteral("Committing a transaction"), isc_commit_transaction);
}

void TFbTransaction::rollback()
{
    end(QStringLiteral("Rolling back a transaction"), isc_rollback_transaction);
}

void TFbTransaction::end(const QString &operation, EndFunction function)
{
    if (!isStarted())
        throw TFbError(operation, QStringLiteral("The transaction is not started."));
    ISC_STATUS_ARRAY status = {};
    // On success the client library zeroes the handle, which makes isStarted() false. After a
    // failed commit the handle remains, so a rollback is still possible.
    function(status, &m_handle);
    TFbError::check(operation, status);
}

void TFbTransaction::rollbackQuietly()
{
    if (!isStarted())
        return;
    ISC_STATUS_ARRAY status = {};
    isc_rollback_transaction(status, &m_handle);
    // A transaction whose session is gone is gone with it.
    m_handle = 0;
}
