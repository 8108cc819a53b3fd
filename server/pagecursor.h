#ifndef SERVER_PAGECURSOR_H
#define SERVER_PAGECURSOR_H

#include "server/sqlrequest.h"

#include <QSqlQuery>

#include <memory>

class TAnswerWriter;
class TDbTransaction;
class TSessionConnection;
class TTaskResult;

// A select of a user's page requests held open between them on the user's
// connection, in a transaction of its own that is rolled back when the
// cursor goes: the page that follows goes on reading where the last one
// stopped, instead of running the statement again and reading past every
// row before it. Only a page of the same statement with the same values
// that begins where the last page ended goes on; anything else needs a
// cursor of its own.
class TPageCursor
{
    Q_DISABLE_COPY(TPageCursor)

public:
    explicit TPageCursor(const TSessionConnection &connection);
    ~TPageCursor();

    // Begins the transaction and runs the statement as every statement of
    // the session runs (the gate, then the engine under the session's
    // role); false with the reason in the result.
    bool open(TTaskResult &result, const TSqlRequest &statement);
    // Whether the page of the statement from firstRow on follows the last
    // page written.
    bool continues(const TSqlRequest &statement, int firstRow) const;
    // Writes rowCount rows from firstRow on into the answer as a result set
    // and sets more to whether rows follow them; false with the reason in
    // the result, after which the cursor is of no further use.
    bool writePage(TTaskResult &result, int firstRow, int rowCount, TAnswerWriter &answer,
                   bool &more);

private:
    const TSessionConnection &m_connection;
    std::unique_ptr<TDbTransaction> m_transaction;
    QSqlQuery m_query;
    TSqlRequest m_statement;
    // The number of the row the query stands on, unwritten, after a page
    // with rows after it; 0 while no page is written.
    int m_nextRow = 0;
    bool m_standsOnRow = false;
};

#endif // SERVER_PAGECURSOR_H
