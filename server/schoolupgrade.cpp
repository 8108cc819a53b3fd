/*
 * Brings schools that are behind the service's schema and content versions up to them, and words
 * the refusal for those it cannot bring. upgradeSchools walks the schools' folders and hands those
 * with another seed digest to upgrade, which compares versions and then records the digest,
 * refuses, or backs up, runs the packages, checks the versions reached and records the digest.
 * Equal digests end the matter without opening the database. An upgrade stores the digest only
 * after the versions were found equal to the service's, so a school whose packages failed is tried
 * again.
 */
#include "server/schoolupgrade.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/fberror.h"
#include "data/db/fbservice.h"
#include "server/cloudschool.h"
#include "server/schoolconfig.h"
#include "server/schoolconnection.h"
#include "server/serverschoolsetup.h"
#include "server/servicelog.h"
#include "server/servicepaths.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// Added to the caller's tag, so that refusal reads versions over a connection with a name of its
// own: a tag "x" becomes "x-upgrade", and upgrade's own refusal uses "-upgrade-upgrade" beside its
// "-upgrade".
const QString upgradeConnectionTag = QStringLiteral("-upgrade");

QString versionsText(int schema, int content)
{
    return QStringLiteral("database %1, content %2").arg(schema).arg(content);
}

QString serviceVersionsText()
{
    return versionsText(programSchemaVersion, bundledContentVersion);
}

// Whether a database of those versions is older or newer than the service's.
int compareWithService(int schema, int content)
{
    // The schema decides and the content only breaks a tie. Were the service at schema 60 and
    // content 40, a school at 59 and 45 would give -1 despite its newer content, one at 60 and 41
    // would give 1, and one at 60 and 40 would give 0.
    if (schema != programSchemaVersion)
        return schema < programSchemaVersion ? -1 : 1;
    if (content != bundledContentVersion)
        return content < bundledContentVersion ? -1 : 1;
    return 0;
}

} // namespace

bool TSchoolUpgrade::readVersions(TTaskResult &result, const QString &code,
                                  const QString &connectionTag, int &schema, int &content)
{
    // As the database's administrator: a school of an earlier release may
    // not have the service's role yet.
    TCloudSchool school(code, connectionTag, true);
    return school.open(result) && TDatabase::readVersions(result, school.database(), schema, content);
}

void TSchoolUpgrade::upgradeSchools(const QByteArray &programSeedDigest, TServiceLog &log)
{
    const QStringList codes =
        QDir(TServicePaths::schoolsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &code : codes) {
        // A folder counts as a school only with a valid code and a settings file; others are
        // passed over without a log line.
        if (!TServicePaths::isValidSchoolCode(code)
            || !QFile::exists(TServicePaths::schoolSettings(code)))
            continue;
        TSchoolConfig config;
        config.read(TServicePaths::schoolSettings(code));
        const QString backup = TServicePaths::schoolUpgradeCopy(code);
        // upgrade stores the new digest only after this test, so a backup made in this run
        // outlives it and goes when a later run finds the digests equal.
        if (config.seedDigest == programSeedDigest) {
            // The upgraded school has served and the service started again.
            if (QFile::exists(backup) && QFile::remove(backup))
                log.write(QStringLiteral("school %1: its backup from before its upgrade removed")
                              .arg(code));
            continue;
        }
        // A result for each school, so that one school's error neither stops the loop nor shows up
        // in the next one's log line.
        TTaskResult result;
        bool upgraded = false;
        // A school that only lacked this build's digest succeeds with upgraded false and is not
        // logged. simplified() turns line breaks in the reason into spaces, which keeps the entry
        // on one line.
        if (!upgrade(result, code, programSeedDigest, upgraded))
            log.write(QStringLiteral("school %1: not upgraded: %2")
                          .arg(code, TServiceLog::withoutFilePaths(result.fullText()).simplified()));
        else if (upgraded)
            log.write(QStringLiteral("school %1: upgraded to %2, its backup from before kept "
                                     "until the next start")
                          .arg(code, serviceVersionsText()));
    }
}

bool TSchoolUpgrade::upgrade(TTaskResult &result, const QString &code,
                             const QByteArray &programSeedDigest, bool &upgraded)
{
    upgraded = false;
    TSchoolConnection connection;
    if (!connection.read(result, code))
        return false;
    TSchoolConfig config;
    config.read(TServicePaths::schoolSettings(code));
    // Tested here as well as in upgradeSchools, since upgrade can be called for a single school
    // directly.
    if (config.seedDigest == programSeedDigest)
        return true;
    int schema = -1;
    int content = -1;
    if (!readVersions(result, code, upgradeConnectionTag, schema, content))
        return false;
    // The seed is built anew with every build, so a school of the service's
    // versions made by another build is current.
    const int order = compareWithService(schema, content);
    // This also settles a school whose packages ran but whose digest could not be written: the
    // next call finds the versions equal and does not run the packages again.
    if (order == 0)
        return writeSeedDigest(result, code, programSeedDigest);
    // Checked before the backup and the packages, so a newer school is left as it is.
    if (order > 0)
        return result.setError(refusal(code, upgradeConnectionTag), TTaskResult::GeneralError,
                               QString());

    // A backup left by an upgrade that failed holds the school as it was
    // before any package ran, and stays.
    if (!QFile::exists(TServicePaths::schoolUpgradeCopy(code))
        && !copyBeforeUpgrade(result, code, connection))
        return false;
    TCloudSchool school(code, upgradeConnectionTag, true);
    if (!school.open(result))
        return false;
    const QString report = TDatabase::upgradeLocalDatabase(school.database(), schema,
                                                           programSchemaVersion, content, 0,
                                                           nullptr);
    // Text in the report means failure; it goes into the result as the details of the message.
    if (!report.isEmpty())
        return result.setDatabaseError(
            QStringLiteral("The upgrade of school %1 from %2 to %3 failed.")
                .arg(code, versionsText(schema, content), serviceVersionsText()),
            report);
    // An empty report tells that no package failed, not that they led far enough. The versions are
    // read again into the same variables, so if the packages ended one content version short, the
    // error names the versions reached and the digest stays unwritten.
    if (!TDatabase::readVersions(result, school.database(), schema, content))
        return false;
    if (compareWithService(schema, content) != 0)
        return result.setDatabaseError(
            QStringLiteral("The packages brought school %1 to %2, not %3.")
                .arg(code, versionsText(schema, content), serviceVersionsText()),
            QString());
    // The packages bring the service's role, which the school's user then
    // serves with.
    if (connection.isOnServer()
        && !TServerSchoolSetup::grantServiceRole(result, connection, connection.schoolUser,
                                                 connection.passwords.value(connection.schoolUser),
                                                 TSchoolConnection::databaseAdministratorRole))
        return false;
    upgraded = true;
    return writeSeedDigest(result, code, programSeedDigest);
}

bool TSchoolUpgrade::copyBeforeUpgrade(TTaskResult &result, const QString &code,
                                       const TSchoolConnection &connection)
{
    // In the engine's backup format, which restore takes back, through a
    // file of its own until it is whole.
    QSaveFile copy(TServicePaths::schoolUpgradeCopy(code));
    // commit renames the finished file to its final name, so a file of that name is a whole
    // backup. upgrade relies on this: it takes the file's existence as proof and makes no second
    // one. The permissions are set before any of the school's data is written.
    if (!copy.open(QIODevice::WriteOnly) || !copy.setPermissions(TServicePaths::filePermissions))
        return result.setError(
            QStringLiteral("Cannot write the backup of school %1 before its upgrade.").arg(code),
            TTaskResult::GeneralError, QString());
    // A school on a server is backed up through its own user in the administrator's role, an
    // embedded one through the engine's administrator without a host.
    try {
        if (connection.isOnServer())
            TFbService(connection.host, connection.schoolUser,
                       connection.passwords.value(connection.schoolUser),
                       TSchoolConnection::databaseAdministratorRole)
                .backup(connection.database, copy);
        else
            TFbService(QString(), firebirdAdminUser, TDatabase::firebirdAdminPassword())
                .backup(TServicePaths::schoolDatabase(code), copy);
    } catch (const TFbError &error) {
        // Drops the part written so far, so the next attempt finds no backup and makes one.
        copy.cancelWriting();
        return result.setDatabaseError(TServiceLog::withoutFilePaths(error.text()), QString());
    }
    if (!copy.commit())
        return result.setError(
            QStringLiteral("Cannot write the backup of school %1 before its upgrade.").arg(code),
            TTaskResult::GeneralError, QString());
    return true;
}

bool TSchoolUpgrade::writeSeedDigest(TTaskResult &result, const QString &code,
                                     const QByteArray &digest)
{
    // Read, changed and written back, so that the school's other settings keep their values.
    TSchoolConfig config;
    config.read(TServicePaths::schoolSettings(code));
    config.seedDigest = digest;
    if (!config.write(TServicePaths::schoolSettings(code)))
        return result.setError(QStringLiteral("Cannot write the settings of school %1.").arg(code),
                               TTaskResult::GeneralError, QString());
    return true;
}

QString TSchoolUpgrade::refusal(const QString &code, const QString &connectionTag)
{
    // A result of its own: a failed read becomes part of the returned text and does not touch the
    // caller's result.
    TTaskResult read;
    int schema = -1;
    int content = -1;
    if (!readVersions(read, code, connectionTag + upgradeConnectionTag, schema, content))
        return QStringLiteral("School %1 was made by another release of the service and its "
                              "versions cannot be read: %2")
            .arg(code, TServiceLog::withoutFilePaths(read.message()));
    const QString school = versionsText(schema, content);
    const QString service = serviceVersionsText();
    const int order = compareWithService(schema, content);
    if (order > 0)
        return QStringLiteral("School %1 (%2) is newer than this service (%3): serve it with "
                              "the release of velmora-cloud that upgraded it, or restore a "
                              "backup of it that this release made (velmora-cloud restore %1 "
                              "FILE).")
            .arg(code, school, service);
    if (order < 0)
        return QStringLiteral("School %1 (%2) is older than this service (%3) and was not "
                              "upgraded: the service's log says why, and velmora-cloud "
                              "upgrade-school %1, run while no service serves, upgrades it.")
            .arg(code, school, service);
    return QString();
}
