/*
 * Builds a school from a copy of a seed database plus the rows that make it the school's own, and
 * adds users to it. The ways of making a school share their steps: check the code, take the seed's
 * digest, put the seed into the school's folder, add the rows, and store the digest last, once all
 * else has succeeded. For a school on a server the local copy is only a stage: it is turned into a
 * backup and removed, and the backup goes to the server. Errors travel in the TTaskResult; a false
 * return or an empty digest ends the chain.
 */
#include "server/schoolsetup.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/dbtransaction.h"
#include "data/db/fberror.h"
#include "data/db/fbservice.h"
#include "data/db/resourcefile.h"
#include "data/db/sqlquery.h"
#include "data/session/class.h"
#include "data/session/user.h"
#include "server/cloudschool.h"
#include "server/cloudsessionfile.h"
#include "server/schoolbackup.h"
#include "server/schoolconfig.h"
#include "server/schoolconnection.h"
#include "server/serverschoolsetup.h"
#include "server/servicelog.h"
#include "server/schoolregistry.h"
#include "server/schoolupgrade.h"
#include "server/servicepaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {

const QString schoolReportPaper = QStringLiteral("A4");
// The names used outside the United States.
const int schoolRhythmNames = 0;
const int schoolCadenceNames = 0;

} // namespace

// Streams the file through the hash, so a large seed is not held in memory whole. A digest is 64
// hexadecimal characters, even for a file of no bytes, which lets callers take an empty return as
// failure without asking the result.
QByteArray TSchoolSetup::fileDigest(TTaskResult &result, const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        result.setError(QStringLiteral("Cannot read the seed database %1.").arg(path),
                        TTaskResult::GeneralError, QString());
        return QByteArray();
    }
    return hash.result().toHex();
}

QByteArray TSchoolSetup::programSeedDigest(TTaskResult &result)
{
    // A ":/" path resolves only in resources that are registered, so the bundle comes before the
    // path is read.
    const TResourceFile bundle(databaseResourceBundle);
    if (!bundle.isRegistered()) {
        result.setError(QStringLiteral("Cannot open the database bundle %1.")
                            .arg(databaseResourceBundle),
                        TTaskResult::GeneralError, QString());
        return QByteArray();
    }
    return fileDigest(result, QStringLiteral(":/database/") + localDatabaseFileName);
}

// recreate only lifts the refusal of a code that exists; it does not demand that the school
// exists, so an unknown code passes with it. A caller that needs an existing school asks the
// registry itself, as recreateServerSchool does. The code's form is tested first because folder
// and file paths are made from it.
bool TSchoolSetup::checkNewSchool(TTaskResult &result, const QString &code, bool recreate)
{
    if (!TServicePaths::isValidSchoolCode(code))
        return result.setError(QStringLiteral("A school code is made of 1 to 32 letters, "
                                              "digits, \"-\" and \"_\"."),
                               TTaskResult::GeneralError, QString());
    if (TSchoolRegistry::exists(code) && !recreate)
        return result.setError(
            QStringLiteral("School %1 exists; --recreate makes it again.").arg(code),
            TTaskResult::GeneralError, QString());
    return true;
}

bool TSchoolSetup::initSchool(TTaskResult &result, const QString &code, const QString &seedFile,
                              bool recreate)
{
    if (!checkNewSchool(result, code, recreate))
        return false;
    TSchoolConnection connection;
    // Two failures share this branch. When the read fails, its own error is in the result and is
    // passed on; when it succeeds for a school on a server, the result is still ok and gets its
    // message here. Without the isOk test the message would replace the read's reason.
    if (recreate && (!connection.read(result, code) || connection.isOnServer()))
        return result.isOk() ? result.setError(QStringLiteral("School %1 is on a Firebird "
                                                              "server: --recreate makes it "
                                                              "again there with "
                                                              "--server-admin-password-file "
                                                              "and its administrator's "
                                                              "password.")
                                                   .arg(code),
                                               TTaskResult::GeneralError, QString())
                             : false;

    // Taken before anything is changed, so a seed that cannot be read leaves an existing school
    // and its sessions as they were.
    const QByteArray digest = seedFile.isEmpty() ? programSeedDigest(result)
                                                 : fileDigest(result, seedFile);
    if (digest.isEmpty())
        return false;
    // The sessions go before the database does: one that outlived it would belong to a user of the
    // old database, whom the new one does not have.
    if (recreate && QFile::exists(TServicePaths::sessionDatabase())) {
        TCloudSessionFile sessions(TServicePaths::sessionDatabase());
        if (!sessions.open(result) || !sessions.removeSchool(result, code))
            return false;
    }
    if (!TServicePaths::makePrivateFolder(TServicePaths::schoolFolder(code)))
        return result.setError(QStringLiteral("Cannot make the folder of school %1.").arg(code),
                               TTaskResult::GeneralError, QString());
    // The order matters: the rows need the placed database, and the digest is stored only once
    // they are committed. A seedFile of other content than the program's seed leaves a digest that
    // differs from the program's, so the next upgradeSchools judges the school by its versions.
    return placeDatabase(result, code, seedFile) && addSchoolRows(result, code)
           && TSchoolUpgrade::writeSeedDigest(result, code, digest);
}

bool TSchoolSetup::initServerSchool(TTaskResult &result, const QString &code,
                                    const QString &seedFile, const TServerSchoolSetup &server)
{
    // With recreate off, a code that the registry knows stops here and does not reach the clean-up
    // at the end, which deletes the folder with everything in it.
    if (!checkNewSchool(result, code, false))
        return false;
    const QByteArray digest = seedFile.isEmpty() ? programSeedDigest(result)
                                                 : fileDigest(result, seedFile);
    if (digest.isEmpty())
        return false;
    const QString folder = TServicePaths::schoolFolder(code);
    if (!TServicePaths::makePrivateFolder(folder))
        return result.setError(QStringLiteral("Cannot make the folder of school %1.").arg(code),
                               TTaskResult::GeneralError, QString());
    // The school is made in its folder as an embedded one first; only its
    // settings stay there.
    if (placeDatabase(result, code, seedFile) && addSchoolRows(result, code)
        && moveToServer(result, code, server)
        && TSchoolUpgrade::writeSeedDigest(result, code, digest))
        return true;
    // Reached when any step of the chain has failed; the reason is in the result already.
    QDir(folder).removeRecursively();
    return false;
}

bool TSchoolSetup::recreateServerSchool(TTaskResult &result, const QString &code,
                                        const QString &seedFile, const QString &administrator,
                                        const QString &administratorPassword)
{
    if (!checkNewSchool(result, code, true))
        return false;
    if (!TSchoolRegistry::exists(code))
        return result.setError(QStringLiteral("There is no school %1.").arg(code),
                               TTaskResult::GeneralError, QString());
    TSchoolConnection connection;
    if (!connection.read(result, code))
        return false;
    // Checked first: the seed's copy is made where an embedded school's
    // database is.
    if (!connection.isOnServer())
        return result.setError(QStringLiteral("School %1 is not on a Firebird server: "
                                              "--recreate alone makes it again.")
                                   .arg(code),
                               TTaskResult::GeneralError, QString());
    const QByteArray digest = seedFile.isEmpty() ? programSeedDigest(result)
                                                 : fileDigest(result, seedFile);
    if (digest.isEmpty())
        return false;
    // The file is deleted with this object, whether the method succeeds or fails. It has to live
    // until restoreOnServer returns, as that call gets only its name.
    QTemporaryFile backup(TServicePaths::schoolFolder(code) + QStringLiteral("/seed.XXXXXX"));
    // The school on the server is untouched until both steps are done. On success backUpSeedCopy
    // has removed the seed's copy itself; on failure it may still lie where an embedded school's
    // database would be, and is removed here.
    if (!placeDatabase(result, code, seedFile) || !backUpSeedCopy(result, code, backup)) {
        QFile::remove(TServicePaths::schoolDatabase(code));
        return false;
    }
    // The school's rows go in once the seed is on the server, through the
    // school's own connection there.
    return TSchoolBackup::restoreOnServer(result, code, backup.fileName(), administrator,
                                          administratorPassword)
           && addSchoolRows(result, code) && TSchoolUpgrade::writeSeedDigest(result, code, digest);
}

bool TSchoolSetup::backUpSeedCopy(TTaskResult &result, const QString &code,
                                  QTemporaryFile &backup)
{
    const QString database = TServicePaths::schoolDatabase(code);
    if (!backup.open())
        return result.setError(QStringLiteral("Cannot write into the folder of school %1.")
                                   .arg(code),
                               TTaskResult::GeneralError, QString());
    // TFbService reports failure by throwing, while this class reports through the result, so the
    // error is turned over here, with file paths taken out of its text.
    try {
        TFbService(QString(), firebirdAdminUser, TDatabase::firebirdAdminPassword())
            .backup(database, backup);
    } catch (const TFbError &error) {
        return result.setDatabaseError(TServiceLog::withoutFilePaths(error.text()), QString());
    }
    // recreateServerSchool passes the backup on by its name, and a reader that opens it so does
    // not see bytes still in this object's buffer.
    if (!backup.flush())
        return result.setError(QStringLiteral("Cannot write into the folder of school %1.")
                                   .arg(code),
                               TTaskResult::GeneralError, QString());
    // moveToServer hands over this very object, whose position is at the end after the writing.
    backup.seek(0);
    // Only now, with the backup complete, may the copy go: it is the one source the backup can be
    // made from.
    if (!QFile::remove(database))
        return result.setError(QStringLiteral("Cannot remove the seed's copy of school %1.")
                                   .arg(code),
                               TTaskResult::GeneralError, QString());
    return true;
}

bool TSchoolSetup::moveToServer(TTaskResult &result, const QString &code,
                                const TServerSchoolSetup &server)
{
    QTemporaryFile backup(TServicePaths::schoolFolder(code) + QStringLiteral("/seed.XXXXXX"));
    // Filled by server.make and stored only when that succeeded, so the settings do not name a
    // server database that was not made.
    TSchoolConnection made;
    return backUpSeedCopy(result, code, backup) && server.make(result, backup, made)
           && made.write(result, code);
}

bool TSchoolSetup::placeDatabase(TTaskResult &result, const QString &code,
                                 const QString &seedFile)
{
    const QString target = TServicePaths::schoolDatabase(code);
    if (seedFile.isEmpty())
        return TDatabase::extractLocalDatabase(result, target, localDatabaseFileName, true);
    // QFile::copy does not overwrite: it fails when the target exists, so the old database has to
    // go first.
    if (QFile::exists(target) && !QFile::remove(target))
        return result.setError(QStringLiteral("Cannot replace the database of school %1.")
                                   .arg(code),
                               TTaskResult::GeneralError, QString());
    // QFile::copy gives the target the seed file's permissions. A read-only seed would leave a
    // database that cannot be written, so the service's own permissions are set.
    if (!QFile::copy(seedFile, target)
        || !QFile::setPermissions(target, TServicePaths::filePermissions))
        return result.setError(QStringLiteral("Cannot copy the seed database %1.").arg(seedFile),
                               TTaskResult::GeneralError, QString());
    return true;
}

// The three statements share one transaction, committed at the end, so an early return leaves none
// of the rows committed.
bool TSchoolSetup::addSchoolRows(TTaskResult &result, const QString &code)
{
    TCloudSchool school(code);
    if (!school.open(result))
        return false;
    const QSqlDatabase db = school.database();
    TDbTransaction transaction(db);
    TSqlQuery query(db);
    // The class takes its number from the key source, so the numbers it
    // hands out later follow it.
    const int classNum = query.getTableKey(result, QStringLiteral("G_CLASS"));
    // addUser gives users schoolClassNum without looking the class up, so the class must get
    // exactly that number. A seed whose key source hands out 1000001 is refused here; otherwise
    // its users would belong to class 1000000, which nobody made. When getTableKey itself failed,
    // its error is kept.
    if (classNum != schoolClassNum)
        return result.isOk()
                   ? result.setDatabaseError(
                         QStringLiteral("The seed hands out class %1 first.").arg(classNum),
                         QString())
                   : false;
    if (!query.prepare(result, QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, SYLLABUS_NUM, "
                                              "CLASS_NAME) VALUES (:class, :syllabus, :name)")))
        return false;
    query.bindInt(QStringLiteral(":class"), classNum);
    query.bindInt(QStringLiteral(":syllabus"), schoolSyllabusNum);
    query.bindString(QStringLiteral(":name"), TClass::schoolClassStoredName());
    if (!query.exec(result))
        return false;
    if (!query.prepare(result, QStringLiteral("INSERT INTO G_CLASS_SYLLABUS (CLASS_NUM, "
                                              "SYLLABUS_NUM) VALUES (:class, :syllabus)")))
        return false;
    // The same pair as in the G_CLASS row, 1000000 and 15; the two rows must name the same
    // syllabus.
    query.bindInt(QStringLiteral(":class"), classNum);
    query.bindInt(QStringLiteral(":syllabus"), schoolSyllabusNum);
    if (!query.exec(result))
        return false;
    // The paper and the rhythm and cadence names are set too: a program that
    // finds them unset writes them back at its first login, which a
    // student's session may not do.
    if (!query.prepare(result,
                       QStringLiteral("UPDATE OR INSERT INTO G_SETTINGS (APP_NUM, SECURITY_LEVEL, "
                                      "PWS_LENGTH, REPORT_PAPER, LANG_RHYTHM, LANG_CADENCE) "
                                      "VALUES (:app, :level, :length, :paper, :rhythm, :cadence) "
                                      "MATCHING (APP_NUM)")))
        return false;
    // MATCHING looks for a row with this APP_NUM: one that the seed brought is updated and keeps
    // its columns not named in the statement, and without one a row is inserted. Either kind of
    // seed ends with the same six values.
    query.bindInt(QStringLiteral(":app"), TUser::ThisApplication);
    query.bindInt(QStringLiteral(":level"), securityLevel);
    query.bindInt(QStringLiteral(":length"), passwordLength);
    query.bindString(QStringLiteral(":paper"), schoolReportPaper);
    query.bindInt(QStringLiteral(":rhythm"), schoolRhythmNames);
    query.bindInt(QStringLiteral(":cadence"), schoolCadenceNames);
    if (!query.exec(result))
        return false;
    return transaction.commit(result);
}

// Fills in two fields and leaves the checks and the storing to the overload below.
bool TSchoolSetup::addUser(TTaskResult &result, const QString &code, const QString &loginName,
                           int access, const QString &password)
{
    TUser user;
    user.LOGIN_NAME = loginName;
    user.USER_ACCESS = access;
    return addUser(result, code, user, password);
}

bool TSchoolSetup::addUser(TTaskResult &result, const QString &code, TUser user,
                           const QString &password)
{
    if (!TSchoolRegistry::exists(code))
        return result.setError(QStringLiteral("There is no school %1.").arg(code),
                               TTaskResult::GeneralError, QString());
    TCloudSchool school(code);
    if (!school.open(result))
        return false;
    const QSqlDatabase db = school.database();
    if (TUser::loginNameExists(result, db, user.LOGIN_NAME, 0))
        return result.setError(QStringLiteral("School %1 has a user %2 already.")
                                   .arg(code, user.LOGIN_NAME),
                               TTaskResult::GeneralError, QString());
    // loginNameExists also returns false when the query failed, so a name counts as free only once
    // the result is known to be ok.
    if (!result.isOk())
        return false;

    // Replaces what the caller may have set for these fields; user is a copy, so the caller's
    // object does not change.
    user.setClasses({schoolClassNum}, schoolClassNum);
    user.applications = {TUser::ThisApplication};
    user.applicationsChanged = true;
    user.newPassword = password;
    TDbTransaction transaction(db);
    if (!user.insertNew(result, db))
        return false;
    return transaction.commit(result);
}

// The registry is not asked here, unlike in addUser: a code without a school shows up when the
// school is opened. A caller must look at the result before it takes false to mean that the name
// is free.
bool TSchoolSetup::hasUser(TTaskResult &result, const QString &code, const QString &loginName)
{
    TCloudSchool school(code);
    if (!school.open(result))
        return false;
    return TUser::loginNameExists(result, school.database(), loginName, 0);
}
