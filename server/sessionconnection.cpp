#include "server/sessionconnection.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/session/user.h"
#include "server/cloudschool.h"
#include "server/pagecursor.h"
#include "server/servicelog.h"
#include "server/servicepaths.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString studentRole = QStringLiteral("VELMORA_STUDENT");
const QString teacherRole = QStringLiteral("VELMORA_TEACHER");
const QString administratorRole = QStringLiteral("VELMORA_ADMIN");
// Each role is granted to the user of its name with this ending; the engine
// refuses a login named like a role.
const QString sessionUserSuffix = QStringLiteral("_SESSION");
const QString setUserNumber = QStringLiteral(
    "SELECT RDB$SET_CONTEXT('USER_SESSION', 'VELMORA_USER_NUM', ?) FROM RDB$DATABASE");

} // namespace

TSessionConnection::TSessionConnection(const TCloudSchool &school, int userNum, int access)
    : m_school(school.code())
    , m_userNum(userNum)
    , m_access(access)
    , m_connectionName(QStringLiteral("cloud-session-%1-%2").arg(school.code()).arg(userNum))
    , m_schoolConnectionName(school.database().connectionName())
{
}

TSessionConnection::~TSessionConnection()
{
    dropPageCursor();
    if (QSqlDatabase::contains(m_connectionName)) {
        database().close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

bool TSessionConnection::isAdministrator() const
{
    return m_access >= TUser::Administrator;
}

QString TSessionConnection::roleName() const
{
    if (isAdministrator())
        return administratorRole;
    return m_access >= TUser::Teacher ? teacherRole : studentRole;
}

bool TSessionConnection::open(TTaskResult &result)
{
    QSqlDatabase db;
    // The embedded engine takes the user name as given; no password.
    TDatabase::addLocalConnection(db, m_connectionName, QString(),
                                  TServicePaths::schoolDatabase(m_school),
                                  roleName() + sessionUserSuffix, QString());
    db.setConnectOptions(db.connectOptions() + QStringLiteral("; ISC_DPB_SQL_ROLE_NAME=")
                         + roleName());
    if (!db.open())
        return result.setError(TServiceLog::withoutFilePaths(db.lastError().text()),
                               TTaskResult::SqlConnectionError, QString());
    m_operationCancel = TFbOperationCancel(db);
    QSqlQuery query(db);
    query.prepare(setUserNumber);
    query.addBindValue(m_userNum);
    // The engine sets the variable as it fetches the row.
    if (!query.exec() || !query.next())
        return result.setError(TServiceLog::withoutFilePaths(query.lastError().text()),
                               TTaskResult::SqlConnectionError, QString());
    return true;
}

QSqlDatabase TSessionConnection::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QSqlDatabase TSessionConnection::schoolDatabase() const
{
    return QSqlDatabase::database(m_schoolConnectionName, false);
}

void TSessionConnection::setPageCursor(std::unique_ptr<TPageCursor> cursor)
{
    m_pageCursor = std::move(cursor);
}

void TSessionConnection::dropPageCursor()
{
    m_pageCursor.reset();
}
