/*
 * Hands out the connection for a session's user, keeping one for each pair of school and user
 * number. Every call first reads the user's level through the school's own connection, so a
 * changed level or a deleted user takes effect at the next request. A kept connection serves again
 * only if it was opened at that same level; otherwise a new one replaces it.
 */
#include "server/sessionconnections.h"

#include "cloud/cloudprotocol.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "server/cloudschool.h"
#include "server/cloudsession.h"
#include "server/schoolregistry.h"
#include "server/servicelog.h"

TSessionConnections::TSessionConnections(TSchoolRegistry &schools)
    : m_schools(schools)
{
}

TSessionConnections::~TSessionConnections() = default;

// Returns null with the reason in result. The connection stays owned by the map: the pointer is
// good until the user's level changes, the school is dropped or this object goes.
TSessionConnection *TSessionConnections::connection(TTaskResult &result,
                                                    const TCloudSession &session,
                                                    bool keepPageCursor)
{
    const TCloudSchool *school = m_schools.school(result, session.school);
    int access = 0;
    bool read = school && readAccess(result, *school, session, access);
    // A server that restarted: the school's connections here are gone,
    // and are opened anew.
    if (!read && school && m_schools.dropIfLost(session.school)) {
        // Drops the connections of all the school's users held here, not just this one's, since
        // they were attached to the same server.
        dropSchool(session.school);
        // Clears the first failure, so that it is not reported when the second try succeeds. The
        // school is looked up again because the old pointer may no longer hold after the drop.
        // There is one retry; a second failure goes to the caller.
        result = TTaskResult();
        school = m_schools.school(result, session.school);
        read = school && readAccess(result, *school, session, access);
    }
    if (!read)
        return nullptr;
    const auto key = std::make_pair(session.school, session.userNum);
    auto found = m_connections.find(key);
    if (found != m_connections.end() && found->second->access() == access) {
        if (!keepPageCursor)
            found->second->dropPageCursor();
        return found->second.get();
    }
    // The old connection goes before the new one is made: both names are built from the same
    // school and user, and the old one's destructor, run later, would remove the new connection by
    // that name.
    if (found != m_connections.end())
        m_connections.erase(found);
    auto connection = std::make_unique<TSessionConnection>(*school, session.userNum, access);
    // On failure the object is destroyed here and nothing enters the map, so the next request
    // tries afresh.
    if (!connection->open(result))
        return nullptr;
    // Taken before the move, which leaves connection empty.
    TSessionConnection *opened = connection.get();
    m_connections.emplace(key, std::move(connection));
    return opened;
}

void TSessionConnections::dropSchool(const QString &school)
{
    // erase returns the entry after the erased one; stepping on from an erased entry would be
    // invalid.
    for (auto entry = m_connections.begin(); entry != m_connections.end();)
        entry = entry->first.first == school ? m_connections.erase(entry) : std::next(entry);
}

// Sets access only on success. A failed statement is reported as SchoolUnavailable, with file
// paths taken out of the engine's text, while a user without a row is NotAuthorised, so the caller
// can tell the two apart.
bool TSessionConnections::readAccess(TTaskResult &result, const TCloudSchool &school,
                                     const TCloudSession &session, int &access)
{
    TSqlQuery query(school.database());
    if (!query.prepare(result, QStringLiteral("SELECT USER_ACCESS FROM G_USER "
                                              "WHERE USER_NUM = :user"))) {
        return result.setError(TServiceLog::withoutFilePaths(result.message()),
                               CloudProtocol::SchoolUnavailable, QString());
    }
    query.bindInt(QStringLiteral(":user"), session.userNum);
    if (!query.exec(result))
        return result.setError(TServiceLog::withoutFilePaths(result.message()),
                               CloudProtocol::SchoolUnavailable, QString());
    if (!query.next())
        return result.setError(QStringLiteral("The session's user no longer exists."),
                               CloudProtocol::NotAuthorised, QString());
    access = query.valueIntAt(0);
    return true;
}
