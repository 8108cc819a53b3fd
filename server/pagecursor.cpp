/*
 * Keeps one executed select open so that successive pages are read from the same run. open()
 * begins the transaction before the statement runs in the query, continues() tests a request
 * against the position kept, and writePage() moves that position on.
 */
#include "server/pagecursor.h"

#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "server/sessionconnection.h"
#include "server/statementrunner.h"

#include <QSqlError>

namespace {

bool sameBinds(const QList<TSqlRequest::Bind> &a, const QList<TSqlRequest::Bind> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const QVariant &left = a.at(i).value;
        const QVariant &right = b.at(i).value;
        // Variants of different types are converted when Qt 5 compares them, so without the type
        // test the number 1 and the text "1" would pass as the same value.
        if (a.at(i).name != b.at(i).name || left.type() != right.type()
            || left.isNull() != right.isNull() || left != right)
            return false;
    }
    return true;
}

} // namespace

TPageCursor::TPageCursor(const TSessionConnection &connection)
    : m_connection(connection), m_query(connection.database())
{
}

TPageCursor::~TPageCursor()
{
    // The rows go before the transaction that reads them.
    m_query.finish();
    m_query = QSqlQuery();
    m_transaction.reset();
}

bool TPageCursor::open(TTaskResult &result, const TSqlRequest &statement)
{
    m_statement = statement;
    m_transaction = std::make_unique<TDbTransaction>(m_connection.database());
    if (!m_transaction->hasBegun())
        return TStatementRunner::setEngineError(result, m_connection.database().lastError());
    return TStatementRunner::execute(result, m_connection, statement, m_query);
}

bool TPageCursor::continues(const TSqlRequest &statement, int firstRow) const
{
    return m_standsOnRow && firstRow == m_nextRow && statement.query == m_statement.query
           && sameBinds(statement.binds, m_statement.binds);
}

bool TPageCursor::writePage(TTaskResult &result, int firstRow, int rowCount,
                            TAnswerWriter &answer, bool &more)
{
    more = false;
    const bool standsOnRow = m_standsOnRow;
    // Cleared before the read, so that after a failed page continues() answers false.
    m_standsOnRow = false;
    // The start is counted from where the query stands: a first page of 100 rows from row 100
    // gives 100 - 0 = 100, and the page from row 200 after it gives 200 - 200 = 0.
    if (!TStatementRunner::writeRowRange(result, m_query, m_connection, answer,
                                         firstRow - m_nextRow, rowCount, &more, standsOnRow))
        return false;
    // A page with rows after it is full, and the query stands on the next.
    m_standsOnRow = more;
    m_nextRow = firstRow + rowCount;
    return true;
}
