/*
 * Opens, probes and closes one school's named Qt SQL connection. The name, built from the code and
 * the tag, is all that is kept of it: open registers the connection, database() looks it up again,
 * and the destructor removes it.
 */
#include "server/cloudschool.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "server/runningservice.h"
#include "server/servicelog.h"
#include "server/servicepaths.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

TCloudSchool::TCloudSchool(const QString &code, const QString &connectionTag,
                           bool administrator)
    : m_code(code)
    , m_connectionTag(connectionTag)
    , m_connectionName(QStringLiteral("cloud-school-") + code + connectionTag)
    , m_administrator(administrator)
{
}

TCloudSchool::~TCloudSchool()
{
    // The handle from database() is a temporary, gone before removeDatabase, as Qt requires. An
    // object that never registered a connection skips this.
    if (QSqlDatabase::contains(m_connectionName)) {
        database().close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

bool TCloudSchool::open(TTaskResult &result)
{
    if (!m_connection.read(result, m_code))
        return false;
    if (!m_connection.isOnServer() && !QFile::exists(TServicePaths::schoolDatabase(m_code)))
        return result.setDatabaseError(
            QStringLiteral("School %1 has no database.").arg(m_code), QString());
    QSqlDatabase db;
    m_connection.addSchoolConnection(db, m_connectionName, m_code, m_administrator);
    if (db.open())
        return true;
    if (TDatabase::isHeldByAnotherProgram(db))
        return TRunningService::setAlreadyRunning(result);
    return result.setDatabaseError(TServiceLog::withoutFilePaths(db.lastError().text()),
                                   QString());
}

bool TCloudSchool::answers() const
{
    QSqlQuery probe(database());
    return probe.exec(QStringLiteral("SELECT 1 FROM RDB$DATABASE")) && probe.next();
}

QSqlDatabase TCloudSchool::database() const
{
    // The false keeps the lookup from opening a closed connection by itself, so a failed open
    // stays failed for answers too.
    return QSqlDatabase::database(m_connectionName, false);
}
