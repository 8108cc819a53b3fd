/*
 * Keeps one open session table per school whose database is on a server, in a map that owns the
 * tables. forSchool() answers from the map or opens the table on first use, and all() walks the
 * school folders and calls it for those with server settings. The pointers handed out stay the
 * map's, so callers must not delete them.
 */
#include "server/sharedsessions.h"

#include "core/base/taskresult.h"
#include "server/cloudsessionfile.h"
#include "server/schoolconnection.h"
#include "server/schoolregistry.h"
#include "server/servicepaths.h"

#include <QDir>
#include <QFile>

TSharedSessions::TSharedSessions() = default;

TSharedSessions::~TSharedSessions() = default;

TCloudSessionFile *TSharedSessions::forSchool(TTaskResult &result, const QString &school)
{
    const auto known = m_files.find(school);
    if (known != m_files.end())
        return known->second.get();
    if (!TSchoolRegistry::exists(school))
        return nullptr;
    TSchoolConnection connection;
    if (!connection.read(result, school))
        return nullptr;
    std::unique_ptr<TCloudSessionFile> file;
    if (connection.isOnServer()) {
        file = std::make_unique<TCloudSessionFile>(
            connection.host, connection.database, connection.schoolUser,
            connection.passwords.value(connection.schoolUser),
            TSchoolConnection::serviceRole);
        // Tried again at the next use when the server does not answer.
        if (!file->open(result))
            return nullptr;
    }
    // Taken before the move, which leaves the local pointer empty.
    TCloudSessionFile *opened = file.get();
    // Reached with an open table or with null for a school not on a server; the early returns
    // above store nothing, so such a school is looked up afresh.
    m_files[school] = std::move(file);
    return opened;
}

QList<TCloudSessionFile *> TSharedSessions::all(TTaskResult &result)
{
    QList<TCloudSessionFile *> files;
    const QStringList schools =
        QDir(TServicePaths::schoolsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &school : schools) {
        if (!QFile::exists(TServicePaths::schoolServerSettings(school)))
            continue;
        // A school that fails is left out and its error stays in the result, while the others are
        // still listed.
        if (TCloudSessionFile *file = forSchool(result, school))
            files.append(file);
    }
    return files;
}
