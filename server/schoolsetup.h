#ifndef SERVER_SCHOOLSETUP_H
#define SERVER_SCHOOLSETUP_H

#include <QByteArray>
#include <QString>

class QTemporaryFile;
class TServerSchoolSetup;
class TTaskResult;
class TUser;

// Makes schools and their users for the service: a school's database is
// the program's own seed with one class of the school's and application
// 1's security settings; a user is stored as the program stores one.
class TSchoolSetup
{
public:
    static constexpr int schoolClassNum = 1000000;
    static constexpr int schoolSyllabusNum = 15;
    static constexpr int securityLevel = 2;
    static constexpr int passwordLength = 8;

    TSchoolSetup() = delete;

    // Hexadecimal SHA-256 of the seed database of the program's bundle;
    // empty with the error in the result when it cannot be read.
    static QByteArray programSeedDigest(TTaskResult &result);
    // Makes the school from the program's seed, or from seedFile when one
    // is given. An existing school is replaced only with recreate; its
    // settings are kept and its sessions end.
    static bool initSchool(TTaskResult &result, const QString &code, const QString &seedFile,
                           bool recreate);
    // The same with the school's database on a Firebird server: made here
    // from the seed, then put on the server by the setup. A school of that
    // code must not exist.
    static bool initServerSchool(TTaskResult &result, const QString &code,
                                 const QString &seedFile, const TServerSchoolSetup &server);
    // Makes a school on a Firebird server again where it is, as the server's
    // administrator: the new school is made here from the seed as for
    // initSchool and restored over the school's database there as restore
    // does (refused while any service is attached to it). The service's
    // users on the server and the school's settings stay; its sessions end.
    static bool recreateServerSchool(TTaskResult &result, const QString &code,
                                     const QString &seedFile, const QString &administrator,
                                     const QString &administratorPassword);
    // Adds a user with the access level, the school's class and
    // application 1; the login name must be new to the school.
    static bool addUser(TTaskResult &result, const QString &code, const QString &loginName,
                        int access, const QString &password);
    // The same for a user whose other columns the caller has set; the
    // class, the application and the password are set here.
    static bool addUser(TTaskResult &result, const QString &code, TUser user,
                        const QString &password);
    // Whether the school has a user of that login name; false with the
    // error in the result when the school cannot be read.
    static bool hasUser(TTaskResult &result, const QString &code, const QString &loginName);

private:
    static QByteArray fileDigest(TTaskResult &result, const QString &path);
    static bool checkNewSchool(TTaskResult &result, const QString &code, bool recreate);
    // Backs up the seed's copy of the school into backup, left at its
    // start, and removes the copy.
    static bool backUpSeedCopy(TTaskResult &result, const QString &code,
                               QTemporaryFile &backup);
    static bool moveToServer(TTaskResult &result, const QString &code,
                             const TServerSchoolSetup &server);
    static bool placeDatabase(TTaskResult &result, const QString &code, const QString &seedFile);
    static bool addSchoolRows(TTaskResult &result, const QString &code);
};

#endif // SERVER_SCHOOLSETUP_H
