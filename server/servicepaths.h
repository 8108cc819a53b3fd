#ifndef SERVER_SERVICEPATHS_H
#define SERVER_SERVICEPATHS_H

#include <QFileDevice>
#include <QString>

// Where the cloud service keeps its data: under the program's data folder,
// in "cloud-service/", one folder per school ("schools/<CODE>/") with its
// database file and its settings, the service's log and the database of
// its sessions, and the port and control socket of the service while it
// serves. Folders are the owner's alone (0700), files too (0600).
class TServicePaths
{
public:
    static constexpr QFileDevice::Permissions folderPermissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    static constexpr QFileDevice::Permissions filePermissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner;

    TServicePaths() = delete;

    static QString serviceFolder();
    static QString schoolsFolder();
    static QString logFile();
    // The service's own settings ("service.ini").
    static QString serviceSettings();
    static QString sessionDatabase();
    // The port of the service serving on this folder, while it serves.
    static QString portRecord();
    // The local socket through which the serving service takes backup
    // requests.
    static QString controlSocket();
    // A school code names a folder, so only letters, digits, "-" and "_"
    // (1 to 32 of them) make a code; any other text names no school.
    static bool isValidSchoolCode(const QString &code);
    static QString schoolFolder(const QString &code);
    static QString schoolDatabase(const QString &code);
    static QString schoolSettings(const QString &code);
    // The backup of the school's database from before its upgrade, kept
    // until a start of the service finds the school current.
    static QString schoolUpgradeCopy(const QString &code);
    // Where a school on a Firebird server is and the passwords of the
    // service's users there ("server.ini").
    static QString schoolServerSettings(const QString &code);

    // Makes the folder and every missing one above it up to the service's
    // folder, each closed to everyone else; false when one cannot be made.
    static bool makePrivateFolder(const QString &path);
};

#endif // SERVER_SERVICEPATHS_H
