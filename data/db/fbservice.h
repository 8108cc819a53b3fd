#ifndef DATA_DB_FBSERVICE_H
#define DATA_DB_FBSERVICE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// The engine's service manager, which runs the engine's own backup and
// restore and keeps a server's users: an empty server means the embedded
// engine of this process, which reads a database this process holds open
// as any of its sessions would, so a backup runs while the database is in
// use; "HOST/PORT" a server's. Paths are the engine's, so give them
// absolute; on a server they name its own files, so a backup that has to
// reach this computer streams through the service instead. Every failure,
// the engine's report of a failed backup or restore among them, is thrown
// as TFbError.
class TFbService
{
    Q_DISABLE_COPY(TFbService)

public:
    // A role is taken into the actions' databases, as a database's own
    // administrator (RDB$ADMIN there) backs it up.
    TFbService(const QString &server, const QString &user, const QString &password,
               const QString &role = QString());
    ~TFbService();

    // Writes the database's backup file; the file must not exist.
    void backup(const QString &databasePath, const QString &backupPath);
    // Makes a new database file from a backup file; the lines the restore
    // reported, one per step.
    QStringList restore(const QString &backupPath, const QString &databasePath);
    // The same with the backup sent by the service to this process and
    // written to out, or read from in and sent to the server.
    void backup(const QString &databasePath, QIODevice &out);
    QStringList restore(QIODevice &in, const QString &databasePath);
    // The same over the database there, which the engine refuses while
    // anyone is attached to it; the old database is gone once it starts.
    QStringList restoreOver(QIODevice &in, const QString &databasePath);
    // Adds a user with that password to the server's security database;
    // the service's user must be the server's administrator.
    void addUser(const QString &name, const QString &password);
    void deleteUser(const QString &name);

private:
    QStringList restoreFrom(QIODevice &in, const QString &databasePath, quint32 options);
    void attach();
    void detach();
    // Starts the action the request block names and reads its report to
    // the end, sending the service what it asks of in and writing what it
    // sends to out when they are given; the report's lines.
    QStringList run(const QString &operation, const QByteArray &request,
                    QIODevice *in = nullptr, QIODevice *out = nullptr);

    QString m_server;
    QString m_user;
    QString m_password;
    QString m_role;
    unsigned int m_handle = 0;
};

#endif // DATA_DB_FBSERVICE_H
