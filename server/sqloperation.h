#ifndef SERVER_SQLOPERATION_H
#define SERVER_SQLOPERATION_H

#include "server/cloudanswer.h"

#include <QDomElement>

class TSessionConnection;

// The "sql" request: one statement in a transaction of its own, committed
// also after a select (a selectable procedure may write). A statement with
// columns is answered in the select layout on the answer's root; any other
// with the envelope alone.
class TSqlOperation
{
public:
    TSqlOperation() = delete;

    static TCloudAnswer run(const QDomElement &request, const TSessionConnection &connection);
};

#endif // SERVER_SQLOPERATION_H
