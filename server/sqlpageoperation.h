#ifndef SERVER_SQLPAGEOPERATION_H
#define SERVER_SQLPAGEOPERATION_H

#include "server/cloudanswer.h"

#include <QDomElement>

class TSessionConnection;
class TTaskResult;

// The "sqlpage" request: one page of a select's rows, so that a reader of
// many rows has the first ones long before the last are read. The
// statement and its binds are those of an "sql" request and pass the same
// gate under the session's role; the window ("firstrow", "rowcount") picks
// the rows. The answer is the select layout of the page's rows with the
// first row repeated and "more" telling whether rows follow. A page runs
// in a transaction that is rolled back, so a page only reads; a statement
// without columns is refused. While rows follow, the select stays open on
// the user's connection (TPageCursor) for the page after it.
class TSqlPageOperation
{
public:
    struct Window
    {
        int firstRow = 0;
        int rowCount = 0;
    };

    TSqlPageOperation() = delete;

    static TCloudAnswer run(const QDomElement &request, TSessionConnection &connection);
    // Reads the window of the request: a first row of 0 or more and a row
    // count of 1 to CloudProtocol::largestPageRows, both decimal; false
    // with code 6 otherwise.
    static bool readWindow(TTaskResult &result, const QDomElement &request, Window &window);
};

#endif // SERVER_SQLPAGEOPERATION_H
