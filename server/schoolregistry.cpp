/*
 * Opens schools on demand and hands out plain pointers to them, while the map keeps the ownership.
 * An open school is returned at once; otherwise the seed digests are compared, a difference may
 * bring a refusal, and only then is the database opened. Dropping a lost school destroys it, so
 * pointers handed out before must not be used afterwards.
 */
#include "server/schoolregistry.h"

#include "cloud/cloudprotocol.h"
#include "core/base/taskresult.h"
#include "server/schoolconfig.h"
#include "server/schoolupgrade.h"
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
    // The code is checked before a path is made from it.
    return TServicePaths::isValidSchoolCode(code)
           && QFile::exists(TServicePaths::schoolSettings(code));
}

bool TSchoolRegistry::dropIfLost(const QString &code)
{
    const auto open = m_schools.find(code);
    // A school that is not open here also gives false, as there is nothing to reopen.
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
    // The result is not needed: after a failed read the digest is empty and is compared like any
    // other.
    config.read(TServicePaths::schoolSettings(code));
    if (config.seedDigest != m_programSeedDigest) {
        // The service's start upgrades the schools it can; what is left is
        // refused with what brings it on.
        const QString refusal = TSchoolUpgrade::refusal(code, m_connectionTag);
        // An empty refusal lets the school open although the digests differ.
        if (!refusal.isEmpty()) {
            result.setError(refusal, CloudProtocol::SchoolUnavailable, QString());
            return nullptr;
        }
    }
    auto school = std::make_unique<TCloudSchool>(code, m_connectionTag);
    if (!school->open(result)) {
        // The reason that open() left is kept, while the code becomes the one for an unavailable
        // school.
        const QString message = result.message();
        result.setError(message, CloudProtocol::SchoolUnavailable, QString());
        return nullptr;
    }
    TCloudSchool *opened = school.get();
    // Stored only after a successful open, so a school that failed is tried afresh at the next
    // call. The pointer is taken beforehand because the move empties the local one.
    m_schools.emplace(code, std::move(school));
    return opened;
}
