#ifndef SERVER_CLOUDSESSIONFILE_H
#define SERVER_CLOUDSESSIONFILE_H

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <mutex>

class TFbDatabase;
class TFbStatement;
class TTaskResult;

// The sessions' rows in the service's own database file, so that a service
// started again knows the sessions of the one before; or, for a school on
// a Firebird server, in the school's database there, where every service
// serving the school finds them, with the failed password checks of the
// school's users. A row holds the SHA-256 of the session's
// identifier and of its media key, never the values themselves, which a
// copy of the file would turn into logins. The service's file is made,
// closed to everyone but its owner, when it is missing; the engine locks it
// to this process while it is open. The table is made where it is missing.
// Every failure leaves the engine's error, without file paths, in the
// result. Once open, the file may be used from any thread: one statement at
// a time.
class TCloudSessionFile
{
    Q_DISABLE_COPY(TCloudSessionFile)

public:
    struct Row
    {
        // Hexadecimal SHA-256 digests.
        QByteArray idDigest;
        QByteArray mediaKeyDigest;
        int userNum = 0;
        QString school;
        int programId = 0;
        QString launchedLink;
        QDateTime lastUsed;
    };

    explicit TCloudSessionFile(const QString &path);
    // The table in a database on a server, opened as that user and role.
    TCloudSessionFile(const QString &server, const QString &database, const QString &user,
                      const QString &password, const QString &role);
    ~TCloudSessionFile();

    // The tables of the sessions and of the failed password checks.
    static QStringList tableNames();

    bool open(TTaskResult &result);
    // Removes the rows last used before idleBefore and gives the others.
    bool readLive(TTaskResult &result, const QDateTime &idleBefore, QVector<Row> &rows);
    // The row of that identifier's or media key's digest; found is false
    // when there is none.
    bool readById(TTaskResult &result, const QByteArray &idDigest, Row &row, bool &found);
    bool readByMediaKey(TTaskResult &result, const QByteArray &mediaKeyDigest, Row &row,
                        bool &found);
    bool insert(TTaskResult &result, const Row &row);
    bool setLastUsed(TTaskResult &result, const QByteArray &idDigest, const QDateTime &lastUsed);
    bool remove(TTaskResult &result, const QByteArray &idDigest);
    bool removeIdle(TTaskResult &result, const QDateTime &idleBefore);
    // Ends the sessions of a school whose database is made again, whose
    // user numbers may name other users.
    bool removeSchool(TTaskResult &result, const QString &school);
    // The failed password checks of a school's user (by the digest of its
    // name in upper case) since a time, which every service of the school
    // counts together; adding one forgets those before forgetBefore.
    bool countFailures(TTaskResult &result, const QString &school, const QByteArray &loginDigest,
                       const QDateTime &since, int &count);
    bool addFailure(TTaskResult &result, const QString &school, const QByteArray &loginDigest,
                    const QDateTime &at, const QDateTime &forgetBefore);

private:
    // Runs the statement that work prepares and binds in a transaction of
    // its own, committed when work returns; on a server, once more on a new
    // attachment when the server lost the one before.
    bool run(TTaskResult &result, const std::function<void(TFbStatement &)> &work);
    // Throws the engine's error.
    void runOnce(const std::function<void(TFbStatement &)> &work);
    bool readOne(TTaskResult &result, const QString &sql, const QByteArray &digest, Row &row,
                 bool &found);
    void makeTables();

    QString m_server;
    QString m_path;
    QString m_user;
    QString m_password;
    QString m_role;
    std::unique_ptr<TFbDatabase> m_database;
    std::mutex m_mutex;
};

#endif // SERVER_CLOUDSESSIONFILE_H
