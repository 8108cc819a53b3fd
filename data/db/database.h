#ifndef DATA_DB_DATABASE_H
#define DATA_DB_DATABASE_H

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class TTaskResult;

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

// Builds the program's named connections: the embedded Firebird file, a
// network Firebird server, an SQLite file with an attached user file, and
// the cloud service. Building never opens a connection, except for the
// SQLite connections and the default local one.
class TDatabase
{
    Q_DECLARE_TR_FUNCTIONS(TDatabase)

public:
    // Told the progress of an upgrade as work done of all work; the screen
    // that runs the upgrade passes one that moves its progress bar.
    using ProgressCallback = std::function<void(int value, int maximum)>;

    TDatabase() = delete;

    // Prepares the embedded engine's environment: FIREBIRD names the
    // engine tree the program carries, if any; its lock and temporary
    // files go to a folder of the user's own (mode 0700), and an unset TZ
    // names the system's zone file. Called first in main, before the
    // application object exists.
    static void setFirebirdEnvironment(const char *programPath);
    // The engine tree the program carries beside itself,
    // "<program folder>/../Resources/firebird" holding the engine's message
    // file; empty when it carries none.
    static QString bundledFirebirdFolder(const char *programPath);
    // "localhost" when USE_FBSERVER is set, else empty (the embedded engine).
    static QString localServerHost();
    static QString firebirdAdminPassword();

    static void addConnection(QSqlDatabase &out, const QString &name, const QString &host,
                              const QString &databaseName, const QString &user,
                              const QString &password, int port, const QString &driverName);
    static void addLocalConnection(QSqlDatabase &out, const QString &name, const QString &host,
                                   const QString &databaseFile, const QString &user,
                                   const QString &password);
    static void addNetworkConnection(QSqlDatabase &out, const QString &name, const QString &host,
                                     const QString &databaseName, const QString &user,
                                     const QString &password, int port);
    static void addCloudConnection(QSqlDatabase &out, const QString &name,
                                   const QString &schoolCode, const QString &user,
                                   const QString &password, int port, bool useSsl,
                                   const QString &host);
    // Whether a Firebird connection that failed to open was refused because
    // another program's engine holds its file open: the engine is asked
    // again, apart from the connection, for its error codes.
    static bool isHeldByAnotherProgram(const QSqlDatabase &database);
    static void addCloudTokenConnection(QSqlDatabase &out, const QString &name,
                                        const QString &host, const QString &token, int port,
                                        bool useSsl);

    // Opened SQLite connections with the user file attached as USERDATA; on
    // failure the result holds the driver's error and out is not open.
    static bool addSqliteConnection(QSqlDatabase &out, TTaskResult &result, const QString &name,
                                    const QString &dataFile, const QString &userFile);
    static bool cloneSqliteConnection(QSqlDatabase &out, TTaskResult &result,
                                      const QSqlDatabase &source, const QString &name,
                                      const QString &userFile);

    // The main connection on the embedded file in the current folder; a
    // failure to open it is shown in a message box.
    static QSqlDatabase openDefaultLocalDatabase(const QString &caption);

    // The embedded database file and its versions.

    // Writes the seed database out of the database bundle to targetPath,
    // through a temporary file that takes the name only when complete. With
    // setPermissions the file is readable and writable by its owner only.
    static bool extractLocalDatabase(TTaskResult &result, const QString &targetPath,
                                     const QString &bundleFileName, bool setPermissions);
    // The schema version (above 0); -1 when the query fails or the version
    // table is empty; a stored value of 0 or less with the error set.
    static int readDatabaseVersion(TTaskResult &result, const QSqlDatabase &database);
    // Both versions; both start at -1. A database older than the content
    // version's column holds content 10000 at schema 100 and 0 otherwise.
    static bool readVersions(TTaskResult &result, const QSqlDatabase &database,
                             int &schemaVersion, int &contentVersion);
    // Upgrades with the packages of the database bundle; the error text,
    // empty on success. An empty progress callback is told nothing.
    static QString upgradeLocalDatabase(const QSqlDatabase &database, int fromVersion,
                                        int toVersion, int contentVersion, int contentLimit,
                                        const ProgressCallback &progress);
    // Runs a content update bundle held in memory, once its bytes match the
    // digest that the installed version catalogue lists for that version.
    static QString applyContentUpdate(const QSqlDatabase &database, int contentVersion,
                                      const QByteArray &bundle, const ProgressCallback &progress);
    // Runs one script file unguarded, or creates an empty database file for
    // the script "create".
    static QString runSqlScript(const QSqlDatabase &database, const QString &script);
    static bool returnLtiResult(TTaskResult &result, const QSqlDatabase &database,
                                const QString &xml);

    // Logins and passwords of G_USER; on a cloud connection the password
    // operations go to the cloud service.

    // Looks the user up by login name, or by userNum when the name is empty.
    // userNum becomes -2 when the query failed (and false is returned), -1
    // for no such user, 0 for a wrong password, else the user's number with
    // access and names filled in. A plain stored password is replaced by its
    // hash at its first successful login.
    static bool checkLogin(TTaskResult &result, const QSqlDatabase &database,
                           const QString &loginName, const QString &password, int &userNum,
                           int &access, QString &firstName, QString &lastName);
    // True when password is the user's current one; a wrong one is code 12.
    static bool checkCurrentPassword(TTaskResult &result, const QSqlDatabase &database,
                                     int userNum, const QString &password);
    // Stores the new password, normalised, as a salted hash and clears
    // MUST_CHANGE_PASSWORD; a non-empty current password is checked first.
    // An empty new password is refused.
    static bool setUserPassword(TTaskResult &result, const QSqlDatabase &database, int userNum,
                                const QString &currentPassword, const QString &newPassword);
    // A password that an administrator gives a user (the users page, the
    // import): stored like a new one, without checking the current one,
    // with MUST_CHANGE_PASSWORD set to mustChangePassword.
    static bool setAssignedPassword(TTaskResult &result, const QSqlDatabase &database,
                                    int userNum, const QString &newPassword,
                                    bool mustChangePassword);
    // The stored form of a new password, made ahead (it takes a tenth of a
    // second and may run on any thread); empty when the password is empty
    // or hashing failed.
    static QString assignedPasswordHash(const QString &newPassword);
    // Stores a hash from assignedPasswordHash as setAssignedPassword does;
    // for local databases only.
    static bool storeAssignedPasswordHash(TTaskResult &result, const QSqlDatabase &database,
                                          int userNum, const QString &hash,
                                          bool mustChangePassword);
    // A user changing their own password: the current one is required.
    static bool changeOwnPassword(TTaskResult &result, const QSqlDatabase &database, int userNum,
                                  const QString &currentPassword, const QString &newPassword);
    static bool readUserDetails(TTaskResult &result, const QSqlDatabase &database, int userNum,
                                QString &loginName, int &access, QString &firstName,
                                QString &lastName);
    static bool userNumberByLoginName(TTaskResult &result, const QSqlDatabase &database,
                                      const QString &loginName, int &userNum);

    static bool isCloud(const QSqlDatabase &database);
    static bool isLocal(const QSqlDatabase &database);
    static void setCloudResponseTimeout(int seconds, const QSqlDatabase &database);

private:
    // Empty when the bundle's SHA-256 digest is the one the catalogue of the
    // installed database bundle lists for the content version.
    static QString verifyContentUpdate(int contentVersion, const QByteArray &bundle);
    static void registerCloudDriver();
    static bool storePasswordHash(TTaskResult &result, const QSqlDatabase &database, int userNum,
                                  const QString &password, bool passwordChanged);
    static bool writePasswordHash(TTaskResult &result, const QSqlDatabase &database, int userNum,
                                  const QString &hash, bool passwordChanged,
                                  bool mustChangePassword);
    static bool changeCloudPassword(TTaskResult &result, const QSqlDatabase &database,
                                    int userNum, const QString &currentPassword,
                                    const QString &newPassword);
    static void appendConnectOption(QSqlDatabase &database, const QString &option);
    static bool openAndAttachUserFile(QSqlDatabase &database, TTaskResult &result,
                                      const QString &userFile);
};

#endif // DATA_DB_DATABASE_H
