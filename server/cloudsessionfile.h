#ifndef SERVER_CLOUDSESSIONFILE_H
#define SERVER_CLOUDSESSIONFILE_H

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class TFbDatabase;
class TFbStatement;
class TTaskResult;

// The sessions' rows in the service's own database file, so that a service
// started again knows the sessions of the one before. A row holds the
// SHA-256 of the session's identifier and of its media key, never the
// values themselves, which a copy of the file would turn into logins. The
// file is made, closed to everyone but its owner, when it is missing; the
// engine locks it to this process while it is open. Every failure leaves
// the engine's error, without file paths, in the result.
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
    ~TCloudSessionFile();

    bool open(TTaskResult &result);
    // Removes the rows last used before idleBefore and gives the others.
    bool readLive(TTaskResult &result, const QDateTime &idleBefore, QVector<Row> &rows);
    bool insert(TTaskResult &result, const Row &row);
    bool setLastUsed(TTaskResult &result, const QByteArray &idDigest, const QDateTime &lastUsed);
    bool remove(TTaskResult &result, const QByteArray &idDigest);
    bool removeIdle(TTaskResult &result, const QDateTime &idleBefore);
    // Ends the sessions of a school whose database is made again, whose
    // user numbers may name other users.
    bool removeSchool(TTaskResult &result, const QString &school);

private:
    // Runs the statement that work prepares and binds in a transaction of
    // its own, committed when work returns.
    bool run(TTaskResult &result, const std::function<void(TFbStatement &)> &work);
    void makeTable();

    QString m_path;
    std::unique_ptr<TFbDatabase> m_database;
};

#endif // SERVER_CLOUDSESSIONFILE_H
