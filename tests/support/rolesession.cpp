/*
 * Opens cloud database connections to a role school and builds a logged-in application session on
 * the program's main connection. The school must be running first, because its port goes into the
 * connection's address and its stored sessions supply the user numbers. The main connection has
 * one fixed name, so each new role session replaces the one before; roleUserValue works under a
 * separate name and removes its connection itself.
 */
#include "support/rolesession.h"

#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/session/userlist.h"
#include "support/roleschool.h"

#include <QSqlError>
#include <QSqlQuery>

bool openRoleConnection(QSqlDatabase &database, const RoleSchool &school,
                        const QString &connectionName, const QString &loginName,
                        const QString &password)
{
    TDatabase::addCloudConnection(database, connectionName, RoleSchool::code, loginName, password,
                                  1, false,
                                  QStringLiteral("//127.0.0.1:%1/httpibase/").arg(school.port()));
    return database.open();
}

bool openStudentConnection(QSqlDatabase &database, const RoleSchool &school,
                           const QString &connectionName)
{
    return openRoleConnection(database, school, connectionName, QStringLiteral("anna"),
                              RoleSchool::studentPassword);
}

std::unique_ptr<TAppSession> roleSession(const RoleSchool &school, const QString &loginName,
                                         const QString &password, int userNum)
{
    // Qt keeps connections by name, so the previous user's connection is removed before the same
    // name is added for this one.
    closeRoleSession();
    QSqlDatabase database;
    if (!openRoleConnection(database, school, mainConnectionName, loginName, password)) {
        qWarning("%s: %s", qPrintable(loginName), qPrintable(database.lastError().text()));
        return nullptr;
    }
    auto session = std::make_unique<TAppSession>(true);
    session->resetDatabases();
    // Both lists are loaded before the lookup, because the current user is taken from the loaded
    // users. A number that is not among them gives null.
    if (!session->reloadClasses(true) || !session->reloadUsers(true, -1))
        return nullptr;
    const TUser *user = session->users().findUser(userNum);
    if (!user)
        return nullptr;
    session->setCurrentUser(*user, false, true);
    return session;
}

std::unique_ptr<TAppSession> roleSession(const RoleSchool &school, const QString &who)
{
    const bool student = who == QLatin1String("student");
    const bool teacher = who == QLatin1String("teacher");
    const QString loginName = student   ? QStringLiteral("anna")
                              : teacher ? QStringLiteral("tess")
                                        : QStringLiteral("adam");
    const QString password = student   ? RoleSchool::studentPassword
                             : teacher ? RoleSchool::teacherPassword
                                       : RoleSchool::adminPassword;
    // Any text other than the two roles means the administrator here and in sessionOf alike, so
    // login name, password and user number belong to the same user.
    return roleSession(school, loginName, password, school.sessionOf(who).userNum);
}

void closeRoleSession()
{
    if (!QSqlDatabase::contains(mainConnectionName))
        return;
    // The false keeps Qt from reopening a closed connection just to close it. The temporary handle
    // is gone at the end of the statement, so none from here is in use when the connection is
    // removed.
    QSqlDatabase::database(mainConnectionName, false).close();
    QSqlDatabase::removeDatabase(mainConnectionName);
}

QVariant roleUserValue(const RoleSchool &school, const QString &loginName,
                       const QString &password, const QString &select)
{
    const QString name = QStringLiteral("roleUserValue");
    QVariant value;
    {
        // The inner block destroys the query and the handle before removeDatabase, which would
        // otherwise warn that the connection is still in use. The value is declared outside so
        // that it outlasts them.
        QSqlDatabase database;
        if (openRoleConnection(database, school, name, loginName, password)) {
            QSqlQuery query(database);
            if (query.exec(select) && query.next())
                value = query.value(0);
            else
                qWarning("%s: %s", qPrintable(select), qPrintable(query.lastError().text()));
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}
