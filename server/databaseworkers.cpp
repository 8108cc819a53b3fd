#include "server/databaseworkers.h"

TDatabaseWorkers::TDatabaseWorkers(const QByteArray &programSeedDigest)
{
    for (int index = 0; index < workerCount; ++index)
        m_workers.push_back(std::make_unique<TDatabaseWorker>(
            programSeedDigest, QStringLiteral("worker%1").arg(index)));
}

TDatabaseWorkers::~TDatabaseWorkers() = default;

TDatabaseWorker &TDatabaseWorkers::forUser(const QString &school, int userNum)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto assigned =
        m_assigned.emplace(std::make_pair(school, userNum), m_assigned.size() % m_workers.size());
    return *m_workers.at(assigned.first->second);
}
