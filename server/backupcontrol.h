#ifndef SERVER_BACKUPCONTROL_H
#define SERVER_BACKUPCONTROL_H

#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QThread;
class TServiceLog;
class TTaskResult;

// The serving service's door for the backup command: a local socket in the
// service's folder, which only the folder's owner can reach, whatever
// address the service serves on. A request is one line, "backup CODE
// FILE", the file's path absolute; the answer is one line, "ok" or "error"
// and the reason. The backup runs on a thread of its own, in the service's
// engine, which holds the school's file; one at a time.
class TBackupControl : public QObject
{
    Q_OBJECT

public:
    // A request longer than this is refused.
    static constexpr int requestLimit = 64 * 1024;

    // log may be null.
    explicit TBackupControl(TServiceLog *log, QObject *parent = nullptr);
    // Waits for a backup under way.
    ~TBackupControl() override;

    // Listens at the service folder's socket, replacing what an ended
    // service left there.
    bool listen();

    // The request's line, without its end; false when it is no backup
    // request of a valid school code and an absolute path.
    static bool readRequest(const QByteArray &line, QString &code, QString &file);
    // The backup command's side: asks the service serving on the folder to
    // back the school up; false with the service's reason, or why it could
    // not be asked, in the result.
    static bool askBackup(TTaskResult &result, const QString &code, const QString &file);

private:
    void takeConnections();
    void readRequestFrom(QLocalSocket *socket);
    void startBackup(QLocalSocket *socket, const QString &code, const QString &file);
    static void answer(QLocalSocket *socket, const QString &error);

    TServiceLog *m_log;
    QLocalServer *m_server;
    QThread *m_backup = nullptr;
};

#endif // SERVER_BACKUPCONTROL_H
