#ifndef DATA_DB_FBSERVICE_H
#define DATA_DB_FBSERVICE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// The engine's service manager, which runs the engine's own backup and
// restore: an empty server means the embedded engine of this process,
// which reads a database this process holds open as any of its sessions
// would, so a backup runs while the database is in use. Paths are the
// engine's, so give them absolute. Every failure, the engine's report of
// a failed backup or restore among them, is thrown as TFbError.
class TFbService
{
    Q_DISABLE_COPY(TFbService)

public:
    TFbService(const QString &server, const QString &user, const QString &password);
    ~TFbService();

    // Writes the database's backup file; the file must not exist.
    void backup(const QString &databasePath, const QString &backupPath);
    // Makes a new database file from a backup file; the lines the restore
    // reported, one per step.
    QStringList restore(const QString &backupPath, const QString &databasePath);

private:
    void attach();
    void detach();
    // Starts the action the request block names and reads its report to
    // the end; the report's lines.
    QStringList run(const QString &operation, const QByteArray &request);

    QString m_server;
    QString m_user;
    QString m_password;
    unsigned int m_handle = 0;
};

#endif // DATA_DB_FBSERVICE_H
