/*
 * Backs up a school's database to a file and restores it from one, for schools kept in the
 * service's folder and for those on a Firebird server. A backup is written under a temporary name
 * and renamed when complete. A restore first goes into a second database, whose row counts are
 * compared with the restore's own report and whose logins are looked up, before the school's data
 * is replaced. Both kinds of restore hold the local sessions' file throughout and delete the
 * school's sessions. Failures are told through the result, with the engine's exceptions turned
 * into its errors.
 */
#include "server/schoolbackup.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/fberror.h"
#include "data/db/fbdatabase.h"
#include "data/db/fbservice.h"
#include "data/db/sqlquery.h"
#include "server/cloudsessionfile.h"
#include "server/loginaccount.h"
#include "server/restorereport.h"
#include "server/schoolregistry.h"
#include "server/schoolconnection.h"
#include "server/serverschoolsetup.h"
#include "server/servicelog.h"
#include "server/servicepaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>

namespace {

// Added to the database's own path, so the restored file lies in the same folder and can be
// renamed over it.
const QString restoringSuffix = QStringLiteral(".restoring");
const QString checkConnectionName = QStringLiteral("school-restore-check");

// Doubles the quotes inside, so that a table called A"B is written as "A""B" and stays one
// identifier in the statement.
QString quotedName(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\""))
           + QLatin1Char('"');
}

// The engine's text may name files on this machine, so their paths are taken out before the
// message is passed on.
bool setEngineError(TTaskResult &result, const TFbError &error)
{
    return result.setDatabaseError(TServiceLog::withoutFilePaths(error.text()), QString());
}

} // namespace

bool TSchoolBackup::checkSchool(TTaskResult &result, const QString &code)
{
    if (!TSchoolRegistry::exists(code))
        return result.setError(QStringLiteral("There is no school %1.").arg(code),
                               TTaskResult::GeneralError, QString());
    return true;
}

// Resolves the folder and not the file, which need not exist yet. Canonical paths see through
// symbolic links and "..", so a link that leads into the service's folder counts as inside.
bool TSchoolBackup::isInServiceFolder(const QString &file)
{
    const QString folder = QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath();
    const QString service = QFileInfo(TServicePaths::serviceFolder()).canonicalFilePath();
    // The slash keeps a sibling out: with the service in /srv/cloud, /srv/cloud/x is inside and
    // /srv/cloud2 is not. An empty service path means that folder does not exist, so nothing can
    // be in it.
    return !service.isEmpty()
           && (folder == service || folder.startsWith(service + QLatin1Char('/')));
}

// Both names must be on one file system, so the callers make the new file beside the one it
// replaces.
bool TSchoolBackup::replaceFile(const QString &from, const QString &to)
{
    // Unlike QFile::rename, takes the place of a file there in one step.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData())
           == 0;
}

// The target is left untouched until the last step: an earlier backup of that name survives a
// failure, and the temporary file is deleted by its destructor on any return before then.
bool TSchoolBackup::backup(TTaskResult &result, const QString &code, const QString &file)
{
    if (!checkSchool(result, code))
        return false;
    if (!QDir::isAbsolutePath(file) || !QFileInfo(QFileInfo(file).absolutePath()).isDir())
        return result.setError(QStringLiteral("The backup's folder does not exist."),
                               TTaskResult::GeneralError, QString());
    if (isInServiceFolder(file))
        return result.setError(QStringLiteral("A backup is not written into the cloud "
                                              "service's folder."),
                               TTaskResult::GeneralError, QString());
    const QFileInfo target(file);
    // For /b/a.fbk this gives a hidden file such as /b/.a.fbk.Ab12Cd, in the same folder for the
    // rename below.
    QTemporaryFile partial(target.absolutePath() + QLatin1String("/.") + target.fileName()
                           + QLatin1String(".XXXXXX"));
    if (!partial.open() || !partial.setPermissions(TServicePaths::filePermissions))
        return result.setError(QStringLiteral("Cannot write into the backup's folder."),
                               TTaskResult::GeneralError, QString());
    TSchoolConnection connection;
    if (!connection.read(result, code))
        return false;
    try {
        if (connection.isOnServer()) {
            // The server's file is the server's: its backup comes through
            // the service manager.
            TFbService(connection.host, connection.schoolUser,
                       connection.passwords.value(connection.schoolUser),
                       TSchoolConnection::databaseAdministratorRole)
                .backup(connection.database, partial);
            // Buffered bytes may meet a full disk only here, so a backup cut short is caught
            // before it takes the target's name.
            if (!partial.flush())
                return result.setError(QStringLiteral("Cannot write the backup."),
                                       TTaskResult::GeneralError, QString());
            partial.close();
        } else {
            // Here the engine writes the file itself by its name, which stays known after the
            // close.
            partial.close();
            TFbService(QString(), firebirdAdminUser, TDatabase::firebirdAdminPassword())
                .backup(TServicePaths::schoolDatabase(code), partial.fileName());
        }
    } catch (const TFbError &error) {
        return setEngineError(result, error);
    }
    // Set again on the file as the backup left it, and before the rename, so that it does not
    // appear under its final name with wider permissions.
    if (!QFile::setPermissions(partial.fileName(), TServicePaths::filePermissions)
        || !replaceFile(partial.fileName(), file))
        return result.setError(QStringLiteral("Cannot put the backup in its place."),
                               TTaskResult::GeneralError, QString());
    // The file now lives under the target's name, so the destructor has nothing left to delete.
    partial.setAutoRemove(false);
    return true;
}

// Asked before a connection is read or a database made, so a mistyped path ends the restore with
// nothing changed.
bool TSchoolBackup::checkBackupFile(TTaskResult &result, const QString &file)
{
    if (!QFileInfo(file).isFile() || !QFileInfo(file).isReadable())
        return result.setError(QStringLiteral("Cannot read the backup file."),
                               TTaskResult::GeneralError, QString());
    return true;
}

// Fills rows only when the whole report was understood, so a partly read one is not compared with
// the database.
bool TSchoolBackup::readReport(TTaskResult &result, const QStringList &lines,
                               QMap<QString, qint64> &rows)
{
    TRestoreReport report;
    if (!report.read(lines))
        return result.setError(QStringLiteral("The restore's report of the rows it read "
                                              "cannot be read."),
                               TTaskResult::GeneralError, QString());
    rows = report.rows();
    return true;
}

// The school's database stays as it is until the final rename. Each failure after the engine has
// begun removes the restored copy, so what is left is the old database without a half-made one
// beside it.
bool TSchoolBackup::restore(TTaskResult &result, const QString &code, const QString &file)
{
    if (!checkSchool(result, code) || !checkBackupFile(result, file))
        return false;
    TSchoolConnection connection;
    if (!connection.read(result, code))
        return false;
    if (connection.isOnServer())
        return result.setError(QStringLiteral("School %1 is on a Firebird server: give "
                                              "--server-admin-password-file with its "
                                              "administrator's password.")
                                   .arg(code),
                               TTaskResult::GeneralError, QString());
    // Held to the end, so that no service starts on the folder meanwhile:
    // while one serves, the file is its own and the restore is refused.
    TCloudSessionFile sessions(TServicePaths::sessionDatabase());
    if (!sessions.open(result))
        return false;

    const QString database = TServicePaths::schoolDatabase(code);
    const QString restored = database + restoringSuffix;
    // What an interrupted restore left.
    if (QFile::exists(restored) && !QFile::remove(restored))
        return result.setError(QStringLiteral("Cannot remove the unfinished restore of school "
                                              "%1.")
                                   .arg(code),
                               TTaskResult::GeneralError, QString());
    QStringList lines;
    try {
        // The absolute path keeps a relative file name from being looked up in another working
        // directory.
        lines = TFbService(QString(), firebirdAdminUser, TDatabase::firebirdAdminPassword())
                    .restore(QFileInfo(file).absoluteFilePath(), restored);
    } catch (const TFbError &error) {
        QFile::remove(restored);
        return setEngineError(result, error);
    }
    QMap<QString, qint64> reported;
    if (!readReport(result, lines, reported)) {
        QFile::remove(restored);
        return false;
    }
    // The permissions come first, so the copy is closed to others before it is opened for the
    // check.
    if (!QFile::setPermissions(restored, TServicePaths::filePermissions)
        || !checkRestored(result, QString(), restored, firebirdAdminUser,
                          TDatabase::firebirdAdminPassword(), reported)) {
        QFile::remove(restored);
        // Two steps share this branch. checkRestored sets its own error, while a failed
        // setPermissions leaves the result still ok, and then the message is set here.
        return result.isOk() ? result.setError(QStringLiteral("Cannot close the restored "
                                                              "database to others."),
                                               TTaskResult::GeneralError, QString())
                             : false;
    }
    // The users' numbers may name other users now.
    if (!sessions.removeSchool(result, code)) {
        QFile::remove(restored);
        return false;
    }
    // The sessions are deleted before the rename, so the restored users are not in place while old
    // sessions still stand. Should the rename fail, the old database stays and its users have to
    // log in again.
    if (!replaceFile(restored, database))
        return result.setError(QStringLiteral("Cannot put the restored database of school %1 "
                                              "in its place.")
                                   .arg(code),
                               TTaskResult::GeneralError, QString());
    return true;
}

// Runs in the order trial restore, check, drop of the trial, restore over the school, rights,
// sessions. Up to restoreOver a failure leaves the school's database as it was; from there on its
// old contents are given up, which is why the same backup has to pass the trial first.
bool TSchoolBackup::restoreOnServer(TTaskResult &result, const QString &code,
                                    const QString &file, const QString &administrator,
                                    const QString &administratorPassword)
{
    if (!checkSchool(result, code) || !checkBackupFile(result, file))
        return false;
    TSchoolConnection connection;
    if (!connection.read(result, code))
        return false;
    if (!connection.isOnServer())
        return result.setError(QStringLiteral("School %1 is not on a Firebird server.")
                                   .arg(code),
                               TTaskResult::GeneralError, QString());
    // As for an embedded school, no service starts on the folder meanwhile.
    TCloudSessionFile localSessions(TServicePaths::sessionDatabase());
    if (!localSessions.open(result))
        return false;

    // The server's files cannot be renamed from here: the backup is proved
    // in a database of its own before the school's is given up.
    const QString trial = connection.database + restoringSuffix;
    // A database is dropped through a connection to it, so this throws when there is none to
    // connect to. Each caller decides what that means.
    const auto dropTrial = [&]() {
        TFbDatabase restored(connection.host, trial, administrator, administratorPassword);
        restored.connect();
        restored.drop();
    };
    try {
        // What an interrupted restore left; usually there is none.
        dropTrial();
    } catch (const TFbError &) {
    }
    QFile backup(file);
    QStringList lines;
    try {
        if (!backup.open(QIODevice::ReadOnly))
            return result.setError(QStringLiteral("Cannot read the backup file."),
                                   TTaskResult::GeneralError, QString());
        // The server may not see this machine's files, so the backup is handed over as an open
        // file and not as a path.
        lines = TFbService(connection.host, administrator, administratorPassword)
                    .restore(backup, trial);
    } catch (const TFbError &error) {
        return setEngineError(result, error);
    }
    QMap<QString, qint64> reported;
    // readReport must come first, as it fills the counts that checkRestored compares; if it fails,
    // the check is skipped.
    const bool checked =
        readReport(result, lines, reported)
        && checkRestored(result, connection.host, trial, administrator, administratorPassword,
                         reported);
    try {
        // The trial goes whether or not it passed. An error in dropping it counts only after a
        // passed check, since otherwise the result already holds the more useful reason.
        dropTrial();
    } catch (const TFbError &error) {
        if (checked)
            return setEngineError(result, error);
    }
    if (!checked)
        return false;
    try {
        // The trial restore has read the file through, so the second one must start again from its
        // first byte.
        backup.seek(0);
        TFbService(connection.host, administrator, administratorPassword)
            .restoreOver(backup, connection.database);
    } catch (const TFbError &error) {
        return setEngineError(result, error);
    }
    // Done as the administrator, and before the sessions below are opened as the school's own
    // user.
    const TServerSchoolSetup setup(connection.host, connection.database, administrator,
                                   administratorPassword);
    if (!setup.grantRights(result, connection))
        return false;
    // The users' numbers may name other users now. As the database's
    // administrator: the backup may be of an earlier release, without the
    // service's role until its upgrade.
    TCloudSessionFile sessions(connection.host, connection.database, connection.schoolUser,
                               connection.passwords.value(connection.schoolUser),
                               TSchoolConnection::databaseAdministratorRole);
    return sessions.open(result) && sessions.removeSchool(result, code);
}

// Proves a restored database against the report of its restore: the same tables, the same row
// counts, and logins that can be found. The server is empty for a local file. A false return comes
// with an error in the result, which the callers rely on.
bool TSchoolBackup::checkRestored(TTaskResult &result, const QString &server,
                                  const QString &path, const QString &user,
                                  const QString &password,
                                  const QMap<QString, qint64> &reported)
{
    bool checked = false;
    {
        // The block ends the life of this handle before removeDatabase, since Qt warns and leaves
        // queries unusable when a connection is removed while still in use.
        QSqlDatabase db;
        TDatabase::addLocalConnection(db, checkConnectionName, server, path, user, password);
        QMap<QString, qint64> rows;
        if (!db.open())
            result.setDatabaseError(TServiceLog::withoutFilePaths(db.lastError().text()),
                                    QString());
        else if (countRows(result, db, rows)) {
            checked = true;
            // An engine whose messages are missing reports no table at all.
            const QList<qint64> counts = rows.values();
            // A report without tables is right for a database whose tables are all empty, so it is
            // refused only if some table has rows.
            if (reported.isEmpty()
                && std::any_of(counts.cbegin(), counts.cend(),
                               [](qint64 count) { return count > 0; }))
                checked = result.setError(QStringLiteral("The restore reported the rows of no "
                                                         "table."),
                                          TTaskResult::GeneralError, QString());
            // Catches tables that the report names and the database lacks; the loop after it goes
            // the other way, over the tables that exist.
            for (auto table = reported.cbegin(); checked && table != reported.cend(); ++table)
                if (!rows.contains(table.key()))
                    checked = result.setError(QStringLiteral("The restored database has no "
                                                             "table %1.")
                                                  .arg(table.key()),
                                              TTaskResult::GeneralError, QString());
            for (auto table = rows.cbegin(); checked && table != rows.cend(); ++table) {
                // Tables without rows are not in the report, so a missing entry stands for 0. With
                // 120 reported for A and nothing for B, A holding 120 and B holding 0 pass, while
                // 3 rows in B fail as "holds 3 rows, the backup 0".
                const qint64 expected = reported.value(table.key(), 0);
                if (table.value() != expected)
                    checked = result.setError(
                        QStringLiteral("The restored table %1 holds %2 rows, the backup %3.")
                            .arg(table.key())
                            .arg(table.value())
                            .arg(expected),
                        TTaskResult::GeneralError, QString());
            }
            checked = checked && checkLogins(result, db);
        }
        db.close();
    }
    // The connection's name is fixed, so it has to be released for the next check, after a failed
    // open too.
    QSqlDatabase::removeDatabase(checkConnectionName);
    return checked;
}

// Equal row counts do not show that a user can be found by name, so each login name stored in the
// school is looked up through the login's own account reader. The first one that fails ends the
// check; a school without users passes.
bool TSchoolBackup::checkLogins(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("SELECT LOGIN_NAME FROM G_USER")))
        return false;
    while (query.next()) {
        const QString loginName = query.valueStringAt(0);
        TLoginAccount account;
        // False here is a failed lookup with its error already set; a lookup that worked but met
        // no such user is told by found below.
        if (!account.read(result, database, loginName, false))
            return false;
        if (!account.found)
            return result.setError(QStringLiteral("The restored school does not find the "
                                                  "login of %1.")
                                       .arg(loginName),
                                   TTaskResult::GeneralError, QString());
    }
    return true;
}

// Counts with a full SELECT COUNT(*) for each table, so the time grows with the school's data.
// After a failure rows may hold some of the tables and is not to be used.
bool TSchoolBackup::countRows(TTaskResult &result, const QSqlDatabase &database,
                              QMap<QString, qint64> &rows)
{
    rows.clear();
    TSqlQuery tables(database);
    // Leaves out system tables, where a null flag counts as 0, and views, which have no rows of
    // their own. Firebird pads these names with blanks, so without TRIM they would not match the
    // report's.
    if (!tables.exec(result, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                            "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                            "AND RDB$VIEW_BLR IS NULL")))
        return false;
    while (tables.next()) {
        const QString table = tables.valueStringAt(0);
        TSqlQuery count(database);
        // A failed statement has set its error already; a count that returns no row has not, so
        // that case gets a message of its own.
        if (!count.exec(result, QStringLiteral("SELECT COUNT(*) FROM ") + quotedName(table))
            || !count.next())
            return result.isOk() ? result.setDatabaseError(
                                       QStringLiteral("Cannot count the rows of %1.").arg(table),
                                       QString())
                                 : false;
        rows.insert(table, count.value(0).toLongLong());
    }
    return true;
}
