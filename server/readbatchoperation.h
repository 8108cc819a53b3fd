#ifndef SERVER_READBATCHOPERATION_H
#define SERVER_READBATCHOPERATION_H

#include "server/cloudanswer.h"

#include <QDomElement>

class TAnswerWriter;
class TSessionConnection;

// The "readbatch" request: several selects, each an "sql" element as a
// transaction holds them, run in one transaction under the session's role
// and answered in one document. Each statement passes the statement gate
// and the engine's rights as a single "sql" request does, and is answered
// by a child of its own in the order sent: its rows in the select layout,
// or the error its single request would have had (type and text). A
// statement that is not a select is refused with code 6 in its place; the
// others still run. From the first statement whose rows would take the
// answer past its limit on, the statements are left without a child, for
// the client to ask singly. A request of more statements or bound values
// than a transaction may hold, or with a child other than "sql", is
// refused as a whole with code 6.
class TReadBatchOperation
{
public:
    TReadBatchOperation() = delete;

    static TCloudAnswer run(const QDomElement &request, const TSessionConnection &connection,
                            qint64 answerLimit);

private:
    // Writes the statement's child; false when its rows went past the
    // answer's limit, after which the child is taken back.
    static bool writeStatement(const QDomElement &statement, const TSessionConnection &connection,
                               TAnswerWriter &answer);
};

#endif // SERVER_READBATCHOPERATION_H
