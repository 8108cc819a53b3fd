/*
 * Answers one page of a select, taking it from a cursor that the connection keeps between
 * requests. A request that carries on where the kept cursor stands reuses it, and any other
 * replaces it with a fresh one. Whenever a request fails or the rows run out the cursor is
 * dropped, so one outlives this call only while more rows follow.
 */
#include "server/sqlpageoperation.h"

#include "cloud/cloudprotocol.h"
#include "core/base/taskresult.h"
#include "server/answerwriter.h"
#include "server/pagecursor.h"
#include "server/sessionconnection.h"
#include "server/sqlrequest.h"
#include "server/statementrunner.h"

#include <QRegularExpression>

namespace {

// A row number as the window carries it: decimal digits alone, few enough
// to stay an int.
bool readRowNumber(const QDomElement &request, const QString &name, int &number)
{
    // Nine digits reach at most 999999999, below the int limit of 2147483647, so toInt() cannot
    // overflow. An empty or missing attribute, a sign or a space fails the match.
    static const QRegularExpression digits(QStringLiteral("\\A[0-9]{1,9}\\z"));
    const QString text = request.attribute(name);
    if (!digits.match(text).hasMatch())
        return false;
    number = text.toInt();
    return true;
}

} // namespace

TCloudAnswer TSqlPageOperation::run(const QDomElement &request, TSessionConnection &connection)
{
    TTaskResult result;
    TSqlRequest statement;
    Window window;
    // A request that cannot be read also ends the kept cursor, and with it the transaction it
    // holds open.
    if (!statement.read(result, request) || !readWindow(result, request, window)) {
        connection.dropPageCursor();
        return TCloudAnswer::error(result.code(), result.message());
    }

    TPageCursor *cursor = connection.pageCursor();
    if (!cursor || !cursor->continues(statement, window.firstRow)) {
        // The open cursor's transaction ends before the next one begins.
        connection.dropPageCursor();
        auto fresh = std::make_unique<TPageCursor>(connection);
        // The plain pointer is taken before the connection becomes the owner; it is valid until
        // the next dropPageCursor().
        cursor = fresh.get();
        connection.setPageCursor(std::move(fresh));
        if (!cursor->open(result, statement)) {
            connection.dropPageCursor();
            return TCloudAnswer::error(result.code(), result.message());
        }
    }
    TAnswerWriter answer(CloudProtocol::sqlPageOperation, TStatementRunner::answerLimit);
    answer.writeAttribute(CloudProtocol::firstRowAttribute.toUtf8(),
                          QString::number(window.firstRow));
    bool more = false;
    if (!cursor->writePage(result, window.firstRow, window.rowCount, answer, more)) {
        connection.dropPageCursor();
        return TCloudAnswer::error(result.code(), result.message());
    }
    // The cursor pointer must not be used below this point, as the object may be gone.
    if (!more)
        connection.dropPageCursor();
    // Written after the rows because only writePage() can tell whether more follow.
    answer.writeAttribute(CloudProtocol::moreRowsAttribute.toUtf8(),
                          more ? QStringLiteral("true") : QStringLiteral("false"));
    return answer.finish();
}

bool TSqlPageOperation::readWindow(TTaskResult &result, const QDomElement &request,
                                   Window &window)
{
    // The tests run left to right, so the count is compared with its limits only once it has been
    // read.
    if (!readRowNumber(request, CloudProtocol::firstRowAttribute, window.firstRow)
        || !readRowNumber(request, CloudProtocol::rowCountAttribute, window.rowCount)
        || window.rowCount < 1 || window.rowCount > CloudProtocol::largestPageRows)
        return result.setError(QStringLiteral("A page needs a first row of 0 or more and at "
                                              "most %1 rows.")
                                   .arg(CloudProtocol::largestPageRows),
                               TTaskResult::InvalidAnswerData, QString());
    return true;
}
