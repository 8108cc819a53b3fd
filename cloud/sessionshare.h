#ifndef CLOUD_SESSIONSHARE_H
#define CLOUD_SESSIONSHARE_H

#include <QString>

#include <atomic>
#include <memory>

namespace THttpIBase {

// What a connection on another thread needs to send requests in the
// session of a logged-in one, without a login of its own: the server the
// login reached, the session's header and the response time-out. The
// session's transaction numbers are counted once for all its connections,
// since the service answers a transaction whose number is the session's
// last from memory, without running it.
struct SessionShare
{
    // Only a logged-in connection's share names a session.
    bool isValid() const { return !sessionId.isEmpty(); }

    QString serverUrl;
    bool useSsl = true;
    int responseTimeout = 0;
    QString school;
    int programNumber = 0;
    int userNum = 0;
    QString sessionId;
    std::shared_ptr<std::atomic<int>> transactionNumbers;
};

} // namespace THttpIBase

#endif // CLOUD_SESSIONSHARE_H
