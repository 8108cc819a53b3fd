#ifndef SERVER_SESSIONCONNECTIONS_H
#define SERVER_SESSIONCONNECTIONS_H

#include "server/sessionconnection.h"

#include <QString>

#include <map>
#include <memory>
#include <utility>

class TCloudSchool;
class TCloudSession;
class TSchoolRegistry;
class TTaskResult;

// The connections of the sessions, one per school and user, kept open.
// The user's access level is read anew for every request, so a changed
// level takes its role at the user's next request.
class TSessionConnections
{
    Q_DISABLE_COPY(TSessionConnections)

public:
    explicit TSessionConnections(TSchoolRegistry &schools);
    ~TSessionConnections();

    // The connection for the session's user; null with the reason in the
    // result (code 18 when the school cannot be reached, 21 when the user
    // is gone). Its page cursor is dropped unless kept for a page request:
    // the cursor's open transaction would stand in the way of any other.
    TSessionConnection *connection(TTaskResult &result, const TCloudSession &session,
                                   bool keepPageCursor = false);

private:
    void dropSchool(const QString &school);
    bool readAccess(TTaskResult &result, const TCloudSchool &school,
                    const TCloudSession &session, int &access);

    TSchoolRegistry &m_schools;
    std::map<std::pair<QString, int>, std::unique_ptr<TSessionConnection>> m_connections;
};

#endif // SERVER_SESSIONCONNECTIONS_H
