/*
 * Runs jobs from other threads one by one on a single thread: run queues a job and blocks on a
 * future, which serve fulfils after the job.
 */
#include "server/databaseworker.h"

#include "server/schoolregistry.h"
#include "server/sessionconnections.h"

#include <future>

TDatabaseWorker::TDatabaseWorker(const QByteArray &programSeedDigest, const QString &name)
    : m_schools(std::make_unique<TSchoolRegistry>(programSeedDigest, QLatin1Char('-') + name))
    , m_connections(std::make_unique<TSessionConnections>(*m_schools))
    , m_thread(QThread::create([this] { serve(); }))
{
    // Must come before start, since a running thread's stack size is fixed.
    m_thread->setStackSize(stackSize);
    m_thread->start();
}

TDatabaseWorker::~TDatabaseWorker()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread->wait();
}

void TDatabaseWorker::run(const Job &job)
{
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Capturing job and done by reference works because run does not return before set_value;
        // called from within a job, it would wait for itself forever.
        m_jobs.push_back([this, &job, &done] {
            job(*m_schools, *m_connections);
            done.set_value();
        });
    }
    m_wake.notify_all();
    finished.wait();
}

void TDatabaseWorker::serve()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // Stopping alone does not end the loop: jobs already queued still run, so their
            // callers are released.
            if (m_jobs.empty())
                break;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
    }
    // The connections close on the thread that opened them.
    m_connections.reset();
    m_schools.reset();
}
