/*
 * Opens and holds the database connection of one user of a school, under the role that the user's
 * access level gives. The constructor only gathers names and settings; open() attaches, sets the
 * context variables and then lists what the role cannot read, and has to succeed before the
 * connection is used. The role is fixed at that point, so a user whose level changes needs a new
 * object.
 */
#include "server/sessionconnection.h"

#include "core/base/taskresult.h"
#include "data/session/user.h"
#include "server/cloudschool.h"
#include "server/pagecursor.h"
#include "server/servicelog.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The user number, and the offset of the engine's clock from UTC (the
// service's UTC time bound), in whole quarters of an hour.
const QString setSessionContext = QStringLiteral(
    "SELECT RDB$SET_CONTEXT('USER_SESSION', 'VELMORA_USER_NUM', ?), "
    "RDB$SET_CONTEXT('USER_SESSION', 'VELMORA_UTC_OFFSET', CAST(ROUND(DATEDIFF(SECOND FROM "
    "CAST(? AS TIMESTAMP) TO CURRENT_TIMESTAMP) / 900.0) * 15 AS INTEGER)) FROM RDB$DATABASE");
// The school's tables and views the session's role may not select.
const QString unreadableSelect = QStringLiteral(
    "SELECT TRIM(r.RDB$RELATION_NAME) FROM RDB$RELATIONS r WHERE COALESCE(r.RDB$SYSTEM_FLAG, 0) "
    "= 0 AND NOT EXISTS (SELECT 1 FROM RDB$USER_PRIVILEGES p WHERE p.RDB$RELATION_NAME = "
    "r.RDB$RELATION_NAME AND p.RDB$PRIVILEGE = 'S' AND p.RDB$USER IN (CURRENT_ROLE, 'PUBLIC'))");

} // namespace

// Keeps no reference to school itself. The school's connection is remembered by name, so it must
// still be registered when schoolDatabase() is called.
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
    // The cursor's select runs on this connection, so it has to go before the connection is closed
    // and removed; left to the member's own destruction, it would outlive both.
    dropPageCursor();
    if (QSqlDatabase::contains(m_connectionName)) {
        // The copy that database() returns is gone at the end of this statement, as Qt wants no
        // copy in use when removeDatabase runs.
        database().close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

bool TSessionConnection::isAdministrator() const
{
    return m_access >= TUser::Administrator;
}

bool TSessionConnection::isStudent() const
{
    return m_access < TUser::Teacher;
}

// Levels are ranges, not exact values: one between Teacher and Administrator gets the teacher's
// role, and anything below Teacher the student's.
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
    // Until this line operationCancel() returns a default object that is tied to no connection.
    m_operationCancel = TFbOperationCancel(db);
    QSqlQuery query(db);
    query.prepare(setSessionContext);
    query.addBindValue(m_userNum);
    // Bound second, after the user number, to match the order of the marks. With the engine's
    // clock two hours ahead and three seconds lost on the way, the difference is 7203 seconds:
    // over 900.0 that rounds to 8 quarters, times 15 gives 120 minutes. The rounding is what
    // absorbs the delay.
    query.addBindValue(QDateTime::currentDateTimeUtc());
    // The engine sets the variables as it fetches the row.
    if (!query.exec() || !query.next())
        return result.setError(TServiceLog::withoutFilePaths(query.lastError().text()),
                               TTaskResult::SqlConnectionError, QString());
    m_unreadable.clear();
    // Has to run on this connection, since CURRENT_ROLE in it is the session's role. The names
    // come trimmed because the engine pads them with blanks, and a padded name would not match in
    // the set.
    if (!query.exec(unreadableSelect))
        return result.setError(TServiceLog::withoutFilePaths(query.lastError().text()),
                               TTaskResult::SqlConnectionError, QString());
    while (query.next())
        m_unreadable.insert(query.value(0).toString());
    return true;
}

QSqlDatabase TSessionConnection::database() const
{
    // The false keeps Qt from opening a closed connection by itself; one attached that way would
    // lack the user number and the UTC offset that open() sets.
    return QSqlDatabase::database(m_connectionName, false);
}

QSqlDatabase TSessionConnection::schoolDatabase() const
{
    return QSqlDatabase::database(m_schoolConnectionName, false);
}

// Takes ownership and frees the cursor held before, if there was one.
void TSessionConnection::setPageCursor(std::unique_ptr<TPageCursor> cursor)
{
    m_pageCursor = std::move(cursor);
}

void TSessionConnection::dropPageCursor()
{
    m_pageCursor.reset();
}
