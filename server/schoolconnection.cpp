/*
 * Keeps where a school's database is and which users open it, and prepares Qt connections from
 * that. Without a server settings file the fields stay empty and the embedded file is used; with
 * one, the named host is. The fields must be read or filled first, since a non-empty host alone
 * decides which user names, passwords and paths the connections get. Roles travel in the connect
 * options, so they have to be set before a connection is opened.
 */
#include "server/schoolconnection.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "server/servicepaths.h"

#include <QFile>
#include <QSettings>
#include <QSqlDatabase>

namespace {

const QString hostKey = QStringLiteral("server/host");
const QString databaseKey = QStringLiteral("server/database");
const QString userKey = QStringLiteral("server/user");
const QString passwordGroup = QStringLiteral("passwords");
// The embedded engine's session users are named after their roles.
const QString embeddedSessionSuffix = QStringLiteral("_SESSION");
// Starts with a separator because it is appended to options that the connection may already have.
const QString roleOption = QStringLiteral("; ISC_DPB_SQL_ROLE_NAME=");

} // namespace

const QString TSchoolConnection::databaseAdministratorRole = QStringLiteral("RDB$ADMIN");
const QString TSchoolConnection::serviceRole = QStringLiteral("VELMORA_SERVICE");
const QString TSchoolConnection::studentRole = QStringLiteral("VELMORA_STUDENT");
const QString TSchoolConnection::teacherRole = QStringLiteral("VELMORA_TEACHER");
const QString TSchoolConnection::administratorRole = QStringLiteral("VELMORA_ADMIN");
// Copies the strings above, so it must stay below them: within one source file such objects are
// initialized in the order of their definitions.
const QStringList TSchoolConnection::sessionRoles = {studentRole, teacherRole, administratorRole};

// The object is reset first, so nothing of an earlier school remains. After a failure the fields
// may be partly filled and are not to be used.
bool TSchoolConnection::read(TTaskResult &result, const QString &code)
{
    *this = TSchoolConnection();
    const QString path = TServicePaths::schoolServerSettings(code);
    if (!QFile::exists(path))
        return true;
    QSettings ini(path, QSettings::IniFormat);
    host = ini.value(hostKey).toString();
    database = ini.value(databaseKey).toString();
    schoolUser = ini.value(userKey).toString();
    ini.beginGroup(passwordGroup);
    // childKeys() gives the names without the group, so each key is the plain user name that the
    // password is later looked up by.
    for (const QString &user : ini.childKeys())
        passwords.insert(user, ini.value(user).toString());
    ini.endGroup();
    // The school's user needs an entry among the passwords, even an empty one. The session users'
    // entries are not checked here.
    if (ini.status() != QSettings::NoError || host.isEmpty() || database.isEmpty()
        || schoolUser.isEmpty() || !passwords.contains(schoolUser))
        return result.setError(QStringLiteral("The server settings of school %1 are "
                                              "incomplete.")
                                   .arg(code),
                               TTaskResult::GeneralError, QString());
    return true;
}

bool TSchoolConnection::write(TTaskResult &result, const QString &code) const
{
    const QString path = TServicePaths::schoolServerSettings(code);
    {
        // Closed before the first password is written.
        QFile file(path);
        // WriteOnly also empties the file, so users and passwords of earlier settings do not stay
        // beside the new ones.
        if (!file.open(QIODevice::WriteOnly)
            || !file.setPermissions(TServicePaths::filePermissions))
            return result.setError(QStringLiteral("Cannot write the server settings of "
                                                  "school %1.")
                                       .arg(code),
                                   TTaskResult::GeneralError, QString());
    }
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(hostKey, host);
    ini.setValue(databaseKey, database);
    ini.setValue(userKey, schoolUser);
    ini.beginGroup(passwordGroup);
    for (auto password = passwords.cbegin(); password != passwords.cend(); ++password)
        ini.setValue(password.key(), password.value());
    ini.endGroup();
    // Forces the write now, so that the status below covers storing the file and not only setting
    // the values in memory.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        return result.setError(QStringLiteral("Cannot write the server settings of school %1.")
                                   .arg(code),
                               TTaskResult::GeneralError, QString());
    return true;
}

// For the teacher role the embedded name is VELMORA_TEACHER_SESSION. With a school user SCH7 on a
// server it is SCH7_TEACHER, which is also the key of that user's password.
QString TSchoolConnection::sessionUser(const QString &role) const
{
    if (!isOnServer())
        return role + embeddedSessionSuffix;
    // "VELMORA_STUDENT" gives the school user's name with "_STUDENT".
    return schoolUser + role.mid(role.indexOf(QLatin1Char('_')));
}

void TSchoolConnection::addSchoolConnection(QSqlDatabase &out, const QString &name,
                                            const QString &code, bool administrator) const
{
    // The administrator argument changes nothing here: the embedded file is opened as the engine's
    // administrator either way, and no role is added.
    if (!isOnServer()) {
        TDatabase::addLocalConnection(out, name, QString(), TServicePaths::schoolDatabase(code),
                                      firebirdAdminUser, TDatabase::firebirdAdminPassword());
        return;
    }
    TDatabase::addLocalConnection(out, name, host, database, schoolUser,
                                  passwords.value(schoolUser));
    // Appended only after addLocalConnection, so that the options it leaves on the connection are
    // kept.
    out.setConnectOptions(out.connectOptions() + roleOption
                          + (administrator ? databaseAdministratorRole : serviceRole));
}

void TSchoolConnection::addSessionConnection(QSqlDatabase &out, const QString &name,
                                             const QString &code, const QString &role) const
{
    const QString user = sessionUser(role);
    // A session user without an entry in the map is given an empty password.
    if (isOnServer())
        TDatabase::addLocalConnection(out, name, host, database, user, passwords.value(user));
    else
        // The embedded engine takes the user name as given; no password.
        TDatabase::addLocalConnection(out, name, QString(), TServicePaths::schoolDatabase(code),
                                      user, QString());
    // The user name alone does not select the role, so it is named here for the embedded engine
    // and the server alike.
    out.setConnectOptions(out.connectOptions() + roleOption + role);
}
