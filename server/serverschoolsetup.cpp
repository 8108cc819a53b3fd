/*
 * Makes a school on a Firebird server in a fixed order: the users, the seed's restore, the rights.
 * make draws names and passwords, adds the users and calls restoreAndGrant, which goes on to
 * grantRights and that to grantServiceRole; a step runs only when the one before it succeeded, and
 * errors travel back in the TTaskResult. Each step attaches anew with the administrator's login
 * kept by the constructor, except that the static grantServiceRole takes its login from the
 * caller.
 */
#include "server/serverschoolsetup.h"

#include "core/base/taskresult.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/db/fbservice.h"
#include "data/db/fbstatement.h"
#include "data/db/fbtransaction.h"
#include "server/cloudsessionfile.h"
#include "server/servicelog.h"

#include <QRandomGenerator>

namespace {

// The server's users are the server's, shared by its databases: each
// school's have a random part, so that no two schools share one.
const QString userPrefix = QStringLiteral("VELMORA_");
// Upper-case letters and digits can stand in an unquoted Firebird name, and grantRights puts the
// names into its statements unquoted. Ten of these 36 characters give 36^10, about 3.7 * 10^15,
// random parts.
const QString userAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
constexpr int userRandomLength = 10;
// Leaves out "l", "I", "O", "0" and "1", which are easily misread. Of the 57 characters left each
// carries about 5.8 bits, so a password of 24 has about 140.
const QString passwordAlphabet =
    QStringLiteral("abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789");
constexpr int passwordLength = 24;
// The embedded engine's session users, to whom the seed grants the roles.
const QString embeddedSessionSuffix = QStringLiteral("_SESSION");

} // namespace

TServerSchoolSetup::TServerSchoolSetup(const QString &server, const QString &database,
                                       const QString &administrator,
                                       const QString &administratorPassword)
    : m_server(server)
    , m_database(database)
    , m_administrator(administrator)
    , m_administratorPassword(administratorPassword)
{
}

// Draws from the system's generator because passwords are made here, which a seeded sequence would
// make predictable. bounded(n) gives 0 to n - 1, so the index stays inside the alphabet, which
// must not be empty.
QString TServerSchoolSetup::randomText(const QString &alphabet, int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(alphabet.at(QRandomGenerator::system()->bounded(alphabet.size())));
    return text;
}

bool TServerSchoolSetup::make(TTaskResult &result, QIODevice &seedBackup,
                              TSchoolConnection &made) const
{
    // Filled before the server is touched and left filled on failure, when its users may be gone:
    // it is of use only when make returns true.
    made = TSchoolConnection();
    made.host = m_server;
    made.database = m_database;
    made.schoolUser = userPrefix + randomText(userAlphabet, userRandomLength);
    // This one list drives both the passwords and the users added, so a role added to sessionRoles
    // gets its user here and its grant in grantRights.
    QStringList users = {made.schoolUser};
    for (const QString &role : TSchoolConnection::sessionRoles)
        users.append(made.sessionUser(role));
    for (const QString &user : qAsConst(users))
        made.passwords.insert(user, randomText(passwordAlphabet, passwordLength));

    // Takes a name only after addUser has returned: if the third user fails, the first two are
    // removed below and the third is not touched.
    QStringList added;
    try {
        TFbService administrator(m_server, m_administrator, m_administratorPassword);
        for (const QString &user : qAsConst(users)) {
            administrator.addUser(user, made.passwords.value(user));
            added.append(user);
        }
    } catch (const TFbError &error) {
        result.setDatabaseError(TServiceLog::withoutFilePaths(error.text()), QString());
    }
    // result must come in without an error: one already failed skips the restore and ends in the
    // removal of the users.
    if (result.isOk() && restoreAndGrant(result, seedBackup, made))
        return true;
    try {
        TFbService administrator(m_server, m_administrator, m_administratorPassword);
        for (const QString &user : qAsConst(added))
            administrator.deleteUser(user);
    } catch (const TFbError &) {
        // The first failure's message stays in front, so that the failed removal does not hide the
        // cause.
        result.setDatabaseError(result.message()
                                    + QStringLiteral(" The server's users %1 are left to be "
                                                     "removed by hand.")
                                          .arg(added.join(QStringLiteral(", "))),
                                QString());
    }
    return false;
}

bool TServerSchoolSetup::restoreAndGrant(TTaskResult &result, QIODevice &seedBackup,
                                         const TSchoolConnection &made) const
{
    try {
        TFbService(m_server, m_administrator, m_administratorPassword)
            .restore(seedBackup, m_database);
    } catch (const TFbError &error) {
        return result.setDatabaseError(TServiceLog::withoutFilePaths(error.text()), QString());
    }
    return grantRights(result, made);
}

// Also works on a database already in place, since it takes nothing from the restore. The grants
// are committed together at the end; the service's role follows on attachments of its own.
bool TServerSchoolSetup::grantRights(TTaskResult &result, const TSchoolConnection &school) const
{
    try {
        TFbDatabase database(m_server, m_database, m_administrator, m_administratorPassword);
        database.connect();
        TFbTransaction transaction(database);
        transaction.start();
        TFbStatement statement(database, transaction);
        // The names are made here of letters, digits and "_" alone.
        statement.executeImmediate(QStringLiteral("GRANT %1 TO USER %2")
                                       .arg(TSchoolConnection::databaseAdministratorRole,
                                            school.schoolUser));
        for (const QString &role : TSchoolConnection::sessionRoles) {
            statement.executeImmediate(
                QStringLiteral("REVOKE %1 FROM USER %2").arg(role, role + embeddedSessionSuffix));
            statement.executeImmediate(
                QStringLiteral("GRANT %1 TO USER %2").arg(role, school.sessionUser(role)));
        }
        transaction.commit();
    } catch (const TFbError &error) {
        return result.setDatabaseError(TServiceLog::withoutFilePaths(error.text()), QString());
    }
    return grantServiceRole(result, school, m_administrator, m_administratorPassword, QString());
}

bool TServerSchoolSetup::grantServiceRole(TTaskResult &result, const TSchoolConnection &school,
                                          const QString &user, const QString &password,
                                          const QString &role)
{
    // Opened first because the grants below name the sessions' tables, which must exist by then.
    TCloudSessionFile sessions(school.host, school.database, user, password, role);
    if (!sessions.open(result))
        return false;
    try {
        TFbDatabase database(school.host, school.database, user, password, role);
        database.connect();
        TFbTransaction transaction(database);
        transaction.start();
        // The inner block ends the query before the grants run. A fetch without a row counts as no
        // role.
        bool roleExists = false;
        {
            TFbStatement count(database, transaction);
            count.prepare(QStringLiteral("SELECT COUNT(*) FROM RDB$ROLES WHERE RDB$ROLE_NAME = ?"));
            count.setString(1, TSchoolConnection::serviceRole);
            count.execute();
            roleExists = count.fetch() && count.valueInt(1) > 0;
        }
        // A restored backup of an earlier release takes the role with its
        // upgrade, which grants it then.
        if (!roleExists)
            return true;
        TFbStatement statement(database, transaction);
        statement.executeImmediate(QStringLiteral("GRANT %1 TO USER %2")
                                       .arg(TSchoolConnection::serviceRole, school.schoolUser));
        for (const QString &table : TCloudSessionFile::tableNames())
            statement.executeImmediate(
                QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON %1 TO ROLE %2")
                    .arg(table, TSchoolConnection::serviceRole));
        transaction.commit();
        return true;
    } catch (const TFbError &error) {
        return result.setDatabaseError(TServiceLog::withoutFilePaths(error.text()), QString());
    }
}
