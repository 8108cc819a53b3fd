#ifndef SERVER_DATABASEWORKER_H
#define SERVER_DATABASEWORKER_H

#include <QByteArray>
#include <QString>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class TSchoolRegistry;
class TSessionConnections;

// A thread that owns database attachments: its own connections to the
// schools and the session connections of the users it serves, opened and
// closed on it, since a connection may be used only on the thread that
// opened it. Jobs run one at a time, in the order they came. The embedded
// engine runs a statement on the calling thread, recursing once for each
// level of its expressions: the stack is set here, not left to the
// limit of whatever started the service.
class TDatabaseWorker
{
    Q_DISABLE_COPY(TDatabaseWorker)

public:
    // Room for every statement the statement gate lets through, the
    // deepest with margin to spare.
    static constexpr uint stackSize = 64 * 1024 * 1024;

    using Job = std::function<void(TSchoolRegistry &schools, TSessionConnections &connections)>;

    // The name tells this worker's connections apart from other threads'.
    TDatabaseWorker(const QByteArray &programSeedDigest, const QString &name);
    // Runs the jobs still queued, then closes the attachments and ends.
    ~TDatabaseWorker();

    // Runs the job on the worker and waits for its end; from any other
    // thread.
    void run(const Job &job);
    // The worker's schools, for an object that uses them only in its jobs.
    TSchoolRegistry &schools() { return *m_schools; }

private:
    void serve();

    std::unique_ptr<TSchoolRegistry> m_schools;
    std::unique_ptr<TSessionConnections> m_connections;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::unique_ptr<QThread> m_thread;
};

#endif // SERVER_DATABASEWORKER_H
