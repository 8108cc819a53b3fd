#ifndef SERVER_DATABASEWORKERS_H
#define SERVER_DATABASEWORKERS_H

#include "server/databaseworker.h"

#include <QString>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// The database workers of the sessions' requests. A request runs on any
// free worker, the one the user's last request ran on when it is free, and
// the user's session connection is opened there when it has none; so a
// slow statement holds up only its own user, whose requests run one at a
// time, in turn, while the others are served on the other workers. A
// request waits only when every worker is busy. A job of no user's (a
// login) runs on any free worker, beside any other.
class TDatabaseWorkers
{
    Q_DISABLE_COPY(TDatabaseWorkers)

public:
    static constexpr int workerCount = 8;

    // The workers' names tell their connections apart from other threads'.
    explicit TDatabaseWorkers(const QByteArray &programSeedDigest, int count = workerCount,
                              const QString &name = QStringLiteral("worker"));
    ~TDatabaseWorkers();

    int count() const { return int(m_workers.size()); }

    // Runs the job of the user's request on a free worker and waits for its
    // end; from any thread but the workers'.
    void run(const QString &school, int userNum, const TDatabaseWorker::Job &job);
    // Runs a job of no user's on any free worker and waits for its end.
    void runAny(const TDatabaseWorker::Job &job);

private:
    using UserKey = std::pair<QString, int>;

    struct UserState
    {
        size_t lastWorker = 0;
        bool running = false;
    };

    // The worker for the user now, or count() when it must wait.
    size_t choose(const UserState &user) const;
    // The preferred worker when it is free, else the first free one, else
    // count().
    size_t freeWorker(size_t preferred) const;
    // Runs the job on the chosen worker, marked busy until it ends.
    void runOn(size_t chosen, const TDatabaseWorker::Job &job);

    std::vector<std::unique_ptr<TDatabaseWorker>> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_freed;
    std::vector<bool> m_busy;
    std::map<UserKey, UserState> m_users;
};

#endif // SERVER_DATABASEWORKERS_H
