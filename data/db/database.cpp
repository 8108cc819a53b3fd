#include "data/db/database.h"

#include "cloud/httpibase.h"
#include "core/base/childsignal.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/settings/programsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcDatabase, "database")

namespace {

// The engine keeps its lock and temporary files in a folder of the user's
// own that no one else may enter. In a folder shared by every account the
// first account's lock files would shut every other account out, and any
// local user could block the engine by making those files first.
const QString firebirdWorkFolderName = QStringLiteral("velmora-firebird");
const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
// The driver turns every timestamp it reads into a local date-time. With no
// TZ the C library reads the system's zone file again for each of them;
// naming that same file reads it once.
const char *const timeZoneVariable = "TZ";
const QByteArray systemTimeZone = QByteArrayLiteral(":/etc/localtime");

// Under the session's runtime folder when there is one, else under the
// user's cache folder; made when missing, and closed to everyone else.
QString firebirdWorkFolder()
{
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString base = runtimeFolder.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                             : runtimeFolder;
    const QString folder = base + QLatin1Char('/') + firebirdWorkFolderName;
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, ownerOnly))
        qCWarning(lcDatabase) << "Cannot prepare the database engine's folder" << folder;
    return folder;
}

} // namespace

QString TDatabase::bundledFirebirdFolder(const char *programPath)
{
    if (!programPath || !*programPath)
        return QString();
    QString program = QFile::decodeName(programPath);
    // A program started through PATH names no folder of its own.
    if (!program.contains(QLatin1Char('/')))
        program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QDir programFolder = QFileInfo(program).absoluteDir();
    const QString tree =
        QDir::cleanPath(programFolder.absoluteFilePath(QStringLiteral("../Resources/firebird")));
    if (!QFileInfo(tree + QLatin1Char('/') + firebirdMessageFile).isFile())
        return QString();
    return tree;
}

void TDatabase::setFirebirdEnvironment(const char *programPath)
{
    // A program that carries its own engine tree points the engine at it;
    // otherwise the system's installed engine finds its own files and
    // FIREBIRD stays as it is.
    const QString ownTree = bundledFirebirdFolder(programPath);
    if (!ownTree.isEmpty())
        qputenv(firebirdRootVariable, QFile::encodeName(ownTree));
    const QByteArray folder = QFile::encodeName(firebirdWorkFolder());
    qputenv(firebirdTmpVariable, folder);
    qputenv(firebirdLockVariable, folder);
    if (!qEnvironmentVariableIsSet(timeZoneVariable))
        qputenv(timeZoneVariable, systemTimeZone);
}

QString TDatabase::localServerHost()
{
    return qEnvironmentVariableIsSet("USE_FBSERVER") ? localServerHostName : QString();
}

QString TDatabase::firebirdAdminPassword()
{
    return TProgramSettings::instance()->firebirdAdminPassword;
}

void TDatabase::addConnection(QSqlDatabase &out, const QString &name, const QString &host,
                              const QString &databaseName, const QString &user,
                              const QString &password, int port, const QString &driverName)
{
    out = QSqlDatabase();
    if (QSqlDatabase::contains(name)) {
        {
            QSqlDatabase old = QSqlDatabase::database(name, false);
            if (old.isOpen())
                old.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    out = QSqlDatabase::addDatabase(driverName, name);
    out.setDatabaseName(databaseName);
    out.setUserName(user);
    out.setPassword(password);
    if (driverName == firebirdDriverName) {
        // The engine starts its threads from the thread that attaches.
        moveChildSignalOffThisThread();
        // The Firebird client takes a port only as part of the host name.
        if (port != 0 && port != 3050 && !host.contains(QLatin1Char('/')))
            out.setHostName(host + QLatin1Char('/') + QString::number(port));
        else
            out.setHostName(host);
        out.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    } else {
        out.setHostName(host);
        out.setPort(port);
    }
}

void TDatabase::addLocalConnection(QSqlDatabase &out, const QString &name, const QString &host,
                                   const QString &databaseFile, const QString &user,
                                   const QString &password)
{
    addConnection(out, name, host, databaseFile, user, password, 3050, firebirdDriverName);
}

void TDatabase::addNetworkConnection(QSqlDatabase &out, const QString &name, const QString &host,
                                     const QString &databaseName, const QString &user,
                                     const QString &password, int port)
{
    addConnection(out, name, host, databaseName, user, password, port, firebirdDriverName);
}

bool TDatabase::isHeldByAnotherProgram(const QSqlDatabase &database)
{
    if (database.driverName() != firebirdDriverName)
        return false;
    TFbDatabase probe(database.hostName(), database.databaseName(), database.userName(),
                      database.password());
    try {
        probe.connect();
    } catch (const TFbError &error) {
        return error.isDatabaseInUse();
    }
    return false;
}

void TDatabase::registerCloudDriver()
{
    if (!QSqlDatabase::isDriverAvailable(cloudDriverName))
        QSqlDatabase::registerSqlDriver(cloudDriverName,
                                        new QSqlDriverCreator<THttpIBase::Driver>);
}

void TDatabase::appendConnectOption(QSqlDatabase &database, const QString &option)
{
    QString options = database.connectOptions();
    if (!options.isEmpty())
        options += QLatin1String("; ");
    database.setConnectOptions(options + option);
}

void TDatabase::addCloudConnection(QSqlDatabase &out, const QString &name,
                                   const QString &schoolCode, const QString &user,
                                   const QString &password, int port, bool useSsl,
                                   const QString &host)
{
    registerCloudDriver();
    addConnection(out, name, host, schoolCode, user, password, port, cloudDriverName);
    if (useSsl)
        appendConnectOption(out, cloudSslOption);
}

void TDatabase::addCloudTokenConnection(QSqlDatabase &out, const QString &name,
                                        const QString &host, const QString &token, int port,
                                        bool useSsl)
{
    registerCloudDriver();
    addConnection(out, name, host, token, QString(), QString(), port, cloudDriverName);
    appendConnectOption(out, cloudTokenOption);
    if (useSsl)
        appendConnectOption(out, cloudSslOption);
}

bool TDatabase::openAndAttachUserFile(QSqlDatabase &database, TTaskResult &result,
                                      const QString &userFile)
{
    if (!database.open())
        return result.setDatabaseError(database.lastError().text(), QString());

    QString error;
    {
        // The file name is bound, never put into the statement text.
        QSqlQuery attach(database);
        if (!attach.prepare(QStringLiteral("ATTACH DATABASE :file AS USERDATA"))) {
            error = attach.lastError().text();
        } else {
            attach.bindValue(QStringLiteral(":file"), userFile);
            if (!attach.exec())
                error = attach.lastError().text();
        }
    }
    if (error.isEmpty())
        return true;
    database.close();
    return result.setDatabaseError(error, QString());
}

bool TDatabase::addSqliteConnection(QSqlDatabase &out, TTaskResult &result, const QString &name,
                                    const QString &dataFile, const QString &userFile)
{
    out = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    out = QSqlDatabase::addDatabase(sqliteDriverName, name);
    out.setDatabaseName(dataFile);

    // The content file is never written: only the attached user file is.
    const QFileDevice::Permissions writable = QFileDevice::WriteOwner | QFileDevice::WriteUser
                                              | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QFileDevice::Permissions permissions = QFile::permissions(dataFile);
    if (permissions & writable)
        QFile::setPermissions(dataFile, permissions & ~writable);

    return openAndAttachUserFile(out, result, userFile);
}

bool TDatabase::cloneSqliteConnection(QSqlDatabase &out, TTaskResult &result,
                                      const QSqlDatabase &source, const QString &name,
                                      const QString &userFile)
{
    out = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
    out = QSqlDatabase::cloneDatabase(source, name);
    return openAndAttachUserFile(out, result, userFile);
}

QSqlDatabase TDatabase::openDefaultLocalDatabase(const QString &caption)
{
    QSqlDatabase database;
    const QString file = QDir::toNativeSeparators(QStringLiteral("./") + localDatabaseFileName);
    addConnection(database, mainConnectionName, localServerHost(), file, firebirdAdminUser,
                  firebirdAdminPassword(), 3050, firebirdDriverName);
    if (!database.open()) {
        QMessageBox::critical(
            nullptr, caption,
            tr("Couldn't connect to database %1 with user %2 - error message shown below.")
                    .arg(file, firebirdAdminUser)
                + QLatin1String("\n\n") + database.lastError().text(),
            QMessageBox::Ok);
    }
    return database;
}

bool TDatabase::isCloud(const QSqlDatabase &database)
{
    return database.driverName().compare(cloudDriverName, Qt::CaseInsensitive) == 0;
}

bool TDatabase::isLocal(const QSqlDatabase &database)
{
    const QString host = database.hostName();
    if (host.isEmpty())
        return true;
    const QString localHost = localServerHost();
    return !localHost.isEmpty() && host.compare(localHost, Qt::CaseInsensitive) == 0;
}

void TDatabase::setCloudResponseTimeout(int seconds, const QSqlDatabase &database)
{
    if (auto *driver = qobject_cast<THttpIBase::Driver *>(database.driver()))
        driver->responseTimeout = seconds;
}
