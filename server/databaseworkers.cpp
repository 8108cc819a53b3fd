#include "server/databaseworkers.h"

TDatabaseWorkers::TDatabaseWorkers(const QByteArray &programSeedDigest, int count,
                                   const QString &name)
    : m_busy(size_t(count), false)
{
    for (int index = 0; index < count; ++index)
        m_workers.push_back(std::make_unique<TDatabaseWorker>(
            programSeedDigest, QStringLiteral("%1%2").arg(name).arg(index)));
}

TDatabaseWorkers::~TDatabaseWorkers() = default;

size_t TDatabaseWorkers::choose(const UserState &user) const
{
    return user.running ? m_busy.size() : freeWorker(user.lastWorker);
}

size_t TDatabaseWorkers::freeWorker(size_t preferred) const
{
    if (!m_busy.at(preferred))
        return preferred;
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
    runOn(chosen, job);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_users[key].running = false;
    }
    m_freed.notify_all();
}

void TDatabaseWorkers::runAny(const TDatabaseWorker::Job &job)
{
    size_t chosen = m_busy.size();
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_freed.wait(lock, [this, &chosen] {
            chosen = freeWorker(0);
            return chosen < m_busy.size();
        });
        m_busy[chosen] = true;
    }
    runOn(chosen, job);
    m_freed.notify_all();
}

void TDatabaseWorkers::runOn(size_t chosen, const TDatabaseWorker::Job &job)
{
    m_workers.at(chosen)->run(job);
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_busy[chosen] = false;
}
