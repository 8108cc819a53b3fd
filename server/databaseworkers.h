#ifndef SERVER_DATABASEWORKERS_H
#define SERVER_DATABASEWORKERS_H

#include "server/databaseworker.h"

#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// The database workers of the sessions' requests: a user's session
// connection lives on one of them, so the user's requests run in order
// there, and a slow statement holds up only the users of its worker.
class TDatabaseWorkers
{
    Q_DISABLE_COPY(TDatabaseWorkers)

public:
    static constexpr int workerCount = 4;

    explicit TDatabaseWorkers(const QByteArray &programSeedDigest);
    ~TDatabaseWorkers();

    // The worker of the user: the same for all of the user's requests, the
    // next in turn for a user not seen before.
    TDatabaseWorker &forUser(const QString &school, int userNum);

private:
    std::vector<std::unique_ptr<TDatabaseWorker>> m_workers;
    std::mutex m_mutex;
    std::map<std::pair<QString, int>, size_t> m_assigned;
};

#endif // SERVER_DATABASEWORKERS_H
