#include "server/sessionconnection.h"

#include "core/base/taskresult.h"
#include "data/session/user.h"
#include "server/cloudschool.h"
#include "server/pagecursor.h"
#include "server/servicelog.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString setUserNumber = QStringLiteral(
    "SELECT RDB$SET_CONTEXT('USER_SESSION', 'VELMORA_USER_NUM', ?) FROM RDB$DATABASE");

} // namespace

TSessionConnection::TSessionConnection(const TCloudSchool &school, int userNum, int access)
    : m_school(school.code())
    , m_userNum(userNum)
    , m_access(access)
    // A user's requests may run on several workers by turns, each with a
    // connection of its own: the names are process-wide.
    , m_connectionName(QStringLiteral("cloud-session-%1-%2%3")
                           .arg(school.code())
                           .arg(userNum)
                           .arg(school.connectionTag()))
    , m_schoolConnectionName(school.database().connectionName())
    , m_schoolConnection(school.connection())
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
        return TSchoolConnection::administratorRole;
    return m_access >= TUser::Teacher ? TSchoolConnection::teacherRole
                                      : TSchoolConnection::studentRole;
}

bool TSessionConnection::open(TTaskResult &result)
{
    QSqlDatabase db;
    m_schoolConnection.addSessionConnection(db, m_connectionName, m_school, roleName());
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
