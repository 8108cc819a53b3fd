#ifndef SERVER_TOPICLEVELSOPERATION_H
#define SERVER_TOPICLEVELSOPERATION_H

#include "server/cloudanswer.h"

#include <QDomElement>
#include <QString>

class TSessionConnection;
class TTaskResult;

// The "topiclevels" request, answered as the program answers it locally.
// Its texts go into statements, so "level_nums" must be decimal numbers
// separated by commas and every table of "topic_tables" a level table
// (V_, L_ or D_ and upper-case letters, digits and "_") that exists;
// anything else is refused with code 6.
class TTopicLevelsOperation
{
public:
    TTopicLevelsOperation() = delete;

    static TCloudAnswer run(const QDomElement &request, const TSessionConnection &connection);

private:
    static bool checkRequest(TTaskResult &result, const QDomElement &request,
                             const TSessionConnection &connection);
    static bool tableExists(TTaskResult &result, const QString &table,
                            const TSessionConnection &connection);
};

#endif // SERVER_TOPICLEVELSOPERATION_H
