#include "server/databaseworkers.h"

TDatabaseWorkers::TDatabaseWorkers(const QByteArray &programSeedDigest)
    : m_busy(size_t(workerCount), false)
{
    for (int index = 0; index < workerCount; ++index)
        m_workers.push_back(std::make_unique<TDatabaseWorker>(
            programSeedDigest, QStringLiteral("worker%1").arg(index)));
}

TDatabaseWorkers::~TDatabaseWorkers() = default;

size_t TDatabaseWorkers::choose(const UserState &user) const
{
    if (user.running)
        return m_busy.size();
    if (!m_busy.at(user.lastWorker))
        return user.lastWorker;
    for (size_t index = 0; index < m_busy.size(); ++index) {
        if (!m_busy.at(index))
            return index;
    }
    return m_busy.size();
}

void TDatabaseWorkers::run(const QString &school, int userNum, const TDatabaseWorker::Job &job)
{
    const UserKey key(school, userNum);
    size_t chosen = m_busy.size();
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto found = m_users.emplace(key, UserState{m_users.size() % m_busy.size(), false});
        UserState &user = found.first->second;
        m_freed.wait(lock, [this, &user, &chosen] {
            chosen = choose(user);
            return chosen < m_busy.size();
        });
        m_busy[chosen] = true;
        user.running = true;
        user.lastWorker = chosen;
    }
    m_workers.at(chosen)->run(job);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_busy[chosen] = false;
        m_users[key].running = false;
    }
    m_freed.notify_all();
}
