// The embedded database file: its versions, its upgrade and the scripts
// run on it.

#include "data/db/database.h"

#include "cloud/httpibase.h"
#include "core/base/filehelpers.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/db/dbupgrade.h"
#include "data/db/programinfo.h"
#include "data/db/resourcedata.h"
#include "data/db/resourcefile.h"
#include "data/db/sqlquery.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QSqlRecord>

namespace {

// 16 MiB (16 * 1024 * 1024) per read keeps memory use bounded: a 40 MiB database is copied in
// reads of 16, 16 and 8 MiB, and a fourth, empty read ends the loop.
const qint64 copyChunkSize = 16777216;

// The lambda keeps its own copy of the callback, and the upgrade object is both sender and
// context, so the connection ends with that object. Without a callback nothing is connected.
void connectProgress(TDBUpgrade &upgrade, const TDatabase::ProgressCallback &progress)
{
    if (!progress)
        return;
    QObject::connect(&upgrade, &TDBUpgrade::upgradeProgress, &upgrade,
                     [progress](qlonglong value, qlonglong maximum) {
                         progress(int(value), int(maximum));
                     });
}

} // namespace

// Copies a database out of the resource bundle to targetPath. Each early return after the target
// is opened leaves the QSaveFile uncommitted, so its destructor discards the temporary file and a
// database already at targetPath stays as it was.
bool TDatabase::extractLocalDatabase(TTaskResult &result, const QString &targetPath,
                                     const QString &bundleFileName, bool setPermissions)
{
    // Declared before the source file, so it is destroyed after it and outlives the reading.
    const TResourceFile bundle(databaseResourceBundle);
    const QString bundleDetail = tr("Resource file: %1").arg(databaseResourceBundle);
    if (!bundle.isRegistered())
        return result.setDatabaseError(tr("Error registering database resource file."),
                                       bundleDetail);
    QFile source(QStringLiteral(":/database/") + bundleFileName);
    if (!source.open(QIODevice::ReadOnly))
        return result.setDatabaseError(tr("Error opening database in resource file."),
                                       bundleDetail);

    const QString detail = tr("Database file: %1").arg(targetPath);
    if (!ensureDirectoryOfFile(targetPath))
        return result.setDatabaseError(tr("Error creating path to local database file."),
                                       detail);

    // The copy is written to a temporary file that takes the target's name
    // only when complete, so a broken copy is never taken for a database;
    // an existing file is replaced in one step.
    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly))
        return result.setDatabaseError(
            tr("Error creating and opening local database file for writing."), detail);
    // Owner only: the file holds every user's data and passwords.
    if (setPermissions && !target.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return result.setDatabaseError(
            tr("Error creating and opening local database file for writing."), detail);

    const qint64 sourceSize = source.size();
    qint64 written = 0;
    for (;;) {
        // An empty chunk means either the end or a read error; the two are told apart only by the
        // byte count compared after the loop.
        const QByteArray chunk = source.read(copyChunkSize);
        if (chunk.isEmpty())
            break;
        if (target.write(chunk) != chunk.size())
            return result.setDatabaseError(tr("Error writing local database file."), detail);
        written += chunk.size();
    }
    source.close();
    // The count is tested first, so commit() is not reached for a short copy: with 100 bytes
    // expected and 60 written, the target is not replaced.
    if (written != sourceSize || !target.commit())
        return result.setDatabaseError(tr("Error writing local database file."), detail);
    return true;
}

// Returns -1 when the query fails or the table has no row. A stored version of zero or less is
// returned as it is, with the error set in result, so a caller must test for a positive number and
// not just for -1.
int TDatabase::readDatabaseVersion(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("SELECT version_num FROM g_version")))
        return -1;
    if (!query.next()) {
        result.setDatabaseError(tr("Version table is empty"), QString());
        return -1;
    }
    const int version = query.valueIntAt(0);
    if (version <= 0)
        result.setDatabaseError(tr("Unexpected database version %1").arg(version), QString());
    return version;
}

// Both outputs start at -1 and are set only once their value is accepted. When the content version
// is rejected, the function fails but schemaVersion already holds the valid schema number.
bool TDatabase::readVersions(TTaskResult &result, const QSqlDatabase &database,
                             int &schemaVersion, int &contentVersion)
{
    schemaVersion = -1;
    contentVersion = -1;
    TSqlQuery query(database);
    // All columns are selected because content_version_num may be absent; naming it would make the
    // query itself fail on such a database.
    if (!query.exec(result, QStringLiteral("SELECT * FROM g_version")))
        return false;
    if (!query.next())
        return result.setDatabaseError(tr("Version table is empty"), QString());

    const int schema = query.valueInt(QStringLiteral("version_num"));
    if (schema <= 0)
        return result.setDatabaseError(tr("Unexpected database version %1").arg(schema),
                                       QString());
    schemaVersion = schema;

    const QString contentColumn = QStringLiteral("content_version_num");
    // Without the column, schema 100 gives content 10000 and schema 99 gives 0, both as success. A
    // 0 read from an existing column is rejected further down, so a successful 0 means that the
    // column is absent.
    if (query.record().indexOf(contentColumn) < 0) {
        // Databases older than the column.
        contentVersion = schema == 100 ? 10000 : 0;
        return true;
    }
    const int content = query.valueInt(contentColumn);
    if (content <= 0)
        return result.setDatabaseError(tr("Unexpected content version %1").arg(content),
                                       QString());
    contentVersion = content;
    return true;
}

// Returns an error text instead of filling a TTaskResult. A bundle that can't be registered is
// reported before the database is touched, and the bundle object stays alive until DBUpgrade has
// returned.
QString TDatabase::upgradeLocalDatabase(const QSqlDatabase &database, int fromVersion,
                                        int toVersion, int contentVersion, int contentLimit,
                                        const ProgressCallback &progress)
{
    const TResourceFile bundle(databaseResourceBundle);
    if (!bundle.isRegistered())
        return tr("Error registering database resource file.") + QLatin1String("\n\n")
               + tr("Resource file: %1").arg(databaseResourceBundle);
    TDBUpgrade upgrade;
    connectProgress(upgrade, progress);
    return upgrade.DBUpgrade(database, fromVersion, toVersion, contentVersion, contentLimit);
}

// An empty return means the SHA-256 of the bundle matches the digest listed for contentVersion;
// otherwise the text says why the update is refused.
QString TDatabase::verifyContentUpdate(int contentVersion, const QByteArray &bundle)
{
    // The digest comes from the catalogue installed with the program, never
    // from the update itself or from a downloaded catalogue.
    QString expected;
    {
        // The inner block ends the life of this bundle object as soon as the digest is copied into
        // expected. The catalogue is read only if the registration worked.
        const TResourceFile installed(databaseResourceBundle);
        QDomDocument catalogue;
        if (installed.isRegistered()
            && parseProgramInfo(catalogue, readFileBytes(QStringLiteral(":/database/versions.xml"))))
            expected = contentUpdateDigest(catalogue, contentVersion);
    }
    // A bundle that isn't registered, a catalogue that doesn't parse, an unlisted version and an
    // entry without a digest all end here, so a missing digest refuses the update.
    if (expected.isEmpty())
        return tr("Content update %1 is not listed in the installed version catalogue and is "
                  "not applied.")
            .arg(contentVersion);
    // toHex() writes lower-case digits, while the catalogue may use either case; hence the
    // case-insensitive comparison, in which "AB12" equals "ab12".
    const QByteArray actual = QCryptographicHash::hash(bundle, QCryptographicHash::Sha256).toHex();
    if (expected.compare(QLatin1String(actual), Qt::CaseInsensitive) != 0)
        return tr("Content update %1 does not match the installed version catalogue and is not "
                  "applied.")
            .arg(contentVersion);
    return QString();
}

// Verification comes first, so bytes that fail it are neither registered as resources nor used to
// change the database. The message of update_content is handed back unchanged.
QString TDatabase::applyContentUpdate(const QSqlDatabase &database, int contentVersion,
                                      const QByteArray &bundle, const ProgressCallback &progress)
{
    const QString unverified = verifyContentUpdate(contentVersion, bundle);
    if (!unverified.isEmpty())
        return unverified;

    // The registered image must stay alive and unchanged while registered.
    QByteArray image = bundle;
    // Declared after image and before upgrade: destruction runs in reverse, so the registration
    // outlives the upgrade object and the bytes outlive the registration.
    TResourceData resource(&image);
    if (!resource.registered)
        return tr("Error registering content update %1 resource data with length %2.")
            .arg(contentVersion)
            .arg(bundle.size());
    TDBUpgrade upgrade;
    connectProgress(upgrade, progress);
    return upgrade.update_content(database, contentVersion);
}

// Needs neither the resource bundle nor a progress callback; the text from db_execute is passed on
// as it is.
QString TDatabase::runSqlScript(const QSqlDatabase &database, const QString &script)
{
    TDBUpgrade upgrade;
    return upgrade.db_execute(database, script);
}

// Only a connection whose driver is THttpIBase::Driver can send the result. For another driver the
// cast gives null and the call ends in an error.
bool TDatabase::returnLtiResult(TTaskResult &result, const QSqlDatabase &database,
                                const QString &xml)
{
    if (auto *driver = qobject_cast<THttpIBase::Driver *>(database.driver()))
        return driver->sendLtiResult(result, xml);
    return result.setDatabaseError(QStringLiteral("Cannot return LTI results with this driver"),
                                   QString());
}
