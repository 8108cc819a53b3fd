#ifndef SERVER_TOPICLEVELSOPERATION_H
#define SERVER_TOPICLEVELSOPERATION_H

#include "server/cloudanswer.h"

#include <QDomElement>
#include <QString>
#include <QStringList>

class TAnswerWriter;
class TSessionConnection;
class TTaskResult;

// The "topiclevels" request, answered as the program answers it locally,
// row by row into the answer's bytes up to the statements' answer limit
// (code 19 past it). Its texts go into statements, so "level_nums" must be
// decimal numbers separated by commas and every table of "topic_tables" a
// level table (V_, L_ or D_ and upper-case letters, digits and "_") that
// exists; a table named twice is answered once, and a list of more tables
// than the school has level tables is refused. Anything else is refused
// with code 6.
class TTopicLevelsOperation
{
public:
    TTopicLevelsOperation() = delete;

    static TCloudAnswer run(const QDomElement &request, const TSessionConnection &connection);

private:
    // The tables of the request, each once, in their first order.
    static bool checkRequest(TTaskResult &result, const QDomElement &request,
                             const TSessionConnection &connection, QStringList &tables);
    // Each table's rows of the levels as a child named after it.
    static bool writeTables(TTaskResult &result, const QStringList &tables,
                            const QString &levelNumbers, const TSessionConnection &connection,
                            TAnswerWriter &answer);
    static bool tableExists(TTaskResult &result, const QString &table,
                            const TSessionConnection &connection);
    static bool levelTableCount(TTaskResult &result, const TSessionConnection &connection,
                                int &count);
};

#endif // SERVER_TOPICLEVELSOPERATION_H
