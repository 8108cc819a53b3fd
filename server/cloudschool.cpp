#include "server/cloudschool.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "server/runningservice.h"
#include "server/servicelog.h"
#include "server/servicepaths.h"

#include <QFile>
#include <QSqlError>

TCloudSchool::TCloudSchool(const QString &code, const QString &connectionTag)
    : m_code(code)
    , m_connectionName(QStringLiteral("cloud-school-") + code + connectionTag)
{
}

TCloudSchool::~TCloudSchool()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        database().close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

bool TCloudSchool::open(TTaskResult &result)
{
    const QString path = TServicePaths::schoolDatabase(m_code);
    if (!QFile::exists(path))
        return result.setDatabaseError(
            QStringLiteral("School %1 has no database.").arg(m_code), QString());
    QSqlDatabase db;
    TDatabase::addLocalConnection(db, m_connectionName, QString(), path, firebirdAdminUser,
                                  TDatabase::firebirdAdminPassword());
    if (db.open())
        return true;
    if (TDatabase::isHeldByAnotherProgram(db))
        return TRunningService::setAlreadyRunning(result);
    return result.setDatabaseError(TServiceLog::withoutFilePaths(db.lastError().text()),
                                   QString());
}

QSqlDatabase TCloudSchool::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}
