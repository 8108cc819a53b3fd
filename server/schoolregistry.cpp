#include "server/schoolregistry.h"

#include "cloud/cloudprotocol.h"
#include "core/base/taskresult.h"
#include "server/schoolconfig.h"
#include "server/schoolconnection.h"
#include "server/servicepaths.h"

#include <QFile>

TSchoolRegistry::TSchoolRegistry(const QByteArray &programSeedDigest,
                                 const QString &connectionTag)
    : m_programSeedDigest(programSeedDigest)
    , m_connectionTag(connectionTag)
{
}

TSchoolRegistry::~TSchoolRegistry() = default;

bool TSchoolRegistry::exists(const QString &code)
{
    return TServicePaths::isValidSchoolCode(code)
           && QFile::exists(TServicePaths::schoolSettings(code));
}

bool TSchoolRegistry::dropIfLost(const QString &code)
{
    const auto open = m_schools.find(code);
    if (open == m_schools.end() || open->second->answers())
        return false;
    m_schools.erase(open);
    return true;
}

TCloudSchool *TSchoolRegistry::school(TTaskResult &result, const QString &code)
{
    const auto open = m_schools.find(code);
    if (open != m_schools.end())
        return open->second.get();

    TSchoolConfig config;
    config.read(TServicePaths::schoolSettings(code));
    if (config.seedDigest != m_programSeedDigest) {
        // A school on a server is made again as the server's administrator.
        TSchoolConnection connection;
        TTaskResult where;
        const QString options = connection.read(where, code) && connection.isOnServer()
                                    ? QStringLiteral(" --server-admin-password-file F")
                                    : QString();
        result.setError(QStringLiteral("School %1 was made from another seed database and "
                                       "must be made again (init-school %1 --recreate%2).")
                            .arg(code, options),
                        CloudProtocol::SchoolUnavailable, QString());
        return nullptr;
    }
    auto school = std::make_unique<TCloudSchool>(code, m_connectionTag);
    if (!school->open(result)) {
        const QString message = result.message();
        result.setError(message, CloudProtocol::SchoolUnavailable, QString());
        return nullptr;
    }
    TCloudSchool *opened = school.get();
    m_schools.emplace(code, std::move(school));
    return opened;
}
