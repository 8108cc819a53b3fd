/*
 * Builds the service's paths by joining fixed names to the program's data folder, and makes the
 * folders themselves closed to others. The path methods return text and neither create nor check
 * what it names. Those that take a school code put it in as given, so a code from outside has to
 * pass isValidSchoolCode() first.
 */
#include "server/servicepaths.h"

#include "data/settings/programsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// These names are the layout on disk: after a change to one, data stored under the old name is no
// longer found.
const QString serviceFolderName = QStringLiteral("cloud-service");
const QString schoolsFolderName = QStringLiteral("schools");
const QString logFileName = QStringLiteral("service.log");
const QString serviceSettingsName = QStringLiteral("service.ini");
const QString sessionDatabaseName = QStringLiteral("sessions.fdb");
const QString portRecordName = QStringLiteral("service.port");
const QString controlSocketName = QStringLiteral("control.socket");
// The same in every school's folder; only the folder, named by the code, tells the schools apart.
const QString schoolDatabaseName = QStringLiteral("school.fdb");
const QString schoolSettingsName = QStringLiteral("school.ini");
const QString schoolUpgradeCopyName = QStringLiteral("before-upgrade.fbk");
const QString schoolServerSettingsName = QStringLiteral("server.ini");

} // namespace

QString TServicePaths::serviceFolder()
{
    return TProgramSettings::dataDir() + QLatin1Char('/') + serviceFolderName;
}

QString TServicePaths::schoolsFolder()
{
    return serviceFolder() + QLatin1Char('/') + schoolsFolderName;
}

QString TServicePaths::logFile()
{
    return serviceFolder() + QLatin1Char('/') + logFileName;
}

QString TServicePaths::serviceSettings()
{
    return serviceFolder() + QLatin1Char('/') + serviceSettingsName;
}

QString TServicePaths::sessionDatabase()
{
    return serviceFolder() + QLatin1Char('/') + sessionDatabaseName;
}

QString TServicePaths::portRecord()
{
    return serviceFolder() + QLatin1Char('/') + portRecordName;
}

QString TServicePaths::controlSocket()
{
    return serviceFolder() + QLatin1Char('/') + controlSocketName;
}

// Neither "." nor "/" is allowed, so an accepted code is one folder directly below
// schoolsFolder(). "../x", an empty text and a code of 33 letters are all refused.
bool TServicePaths::isValidSchoolCode(const QString &code)
{
    // Anchored at the very end: "$" would let a code end in a line feed.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]{1,32}")));
    return pattern.match(code).hasMatch();
}

// Does not check the code: one with a "/" or ".." in it would lead to another folder.
QString TServicePaths::schoolFolder(const QString &code)
{
    return schoolsFolder() + QLatin1Char('/') + code;
}

QString TServicePaths::schoolDatabase(const QString &code)
{
    return schoolFolder(code) + QLatin1Char('/') + schoolDatabaseName;
}

QString TServicePaths::schoolUpgradeCopy(const QString &code)
{
    return schoolFolder(code) + QLatin1Char('/') + schoolUpgradeCopyName;
}

QString TServicePaths::schoolSettings(const QString &code)
{
    return schoolFolder(code) + QLatin1Char('/') + schoolSettingsName;
}

QString TServicePaths::schoolServerSettings(const QString &code)
{
    return schoolFolder(code) + QLatin1Char('/') + schoolServerSettingsName;
}

// mkpath makes the missing folders with default permissions, so the loop then walks from the
// target upwards and closes each. For the folder of school A1 it sets A1, "schools" and
// "cloud-service", and leaves the data folder above them as it is. Folders that existed before are
// closed again too.
bool TServicePaths::makePrivateFolder(const QString &path)
{
    // Both paths are cleaned because the loop compares them as text; a doubled or trailing slash
    // would keep folder from ever equalling top.
    const QString top = QDir::cleanPath(serviceFolder());
    const QString target = QDir::cleanPath(path);
    if (!QDir().mkpath(target))
        return false;
    // The service's folder and every folder below it on the way to target.
    QString folder = target;
    for (;;) {
        if (!QFile::setPermissions(folder, folderPermissions))
            return false;
        // The added "/" keeps a neighbour such as "cloud-service-old" from passing as a folder
        // below top. A target outside the service's folder has only its own permissions set, and
        // the walk ends there.
        if (folder == top || !folder.startsWith(top + QLatin1Char('/')))
            return true;
        folder = QFileInfo(folder).path();
    }
}
