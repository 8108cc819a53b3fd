#include "server/backupcontrol.h"

#include "core/base/taskresult.h"
#include "server/schoolbackup.h"
#include "server/servicelog.h"
#include "server/servicepaths.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>

#include <memory>

namespace {

const QByteArray backupVerb = QByteArrayLiteral("backup");
const QByteArray okAnswer = QByteArrayLiteral("ok");
const QByteArray errorAnswer = QByteArrayLiteral("error");
// Reaching the socket is immediate when a service listens.
constexpr int connectTimeoutMs = 5000;

} // namespace

TBackupControl::TBackupControl(TServiceLog *log, QObject *parent)
    : QObject(parent), m_log(log), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &TBackupControl::takeConnections);
}

TBackupControl::~TBackupControl()
{
    if (m_backup)
        m_backup->wait();
}

bool TBackupControl::listen()
{
    const QString path = TServicePaths::controlSocket();
    QLocalServer::removeServer(path);
    return m_server->listen(path);
}

bool TBackupControl::readRequest(const QByteArray &line, QString &code, QString &file)
{
    const int codeStart = backupVerb.size() + 1;
    const int codeEnd = line.indexOf(' ', codeStart);
    if (!line.startsWith(backupVerb + ' ') || codeEnd < 0 || line.contains('\n')
        || line.contains('\0'))
        return false;
    code = QString::fromUtf8(line.mid(codeStart, codeEnd - codeStart));
    file = QString::fromUtf8(line.mid(codeEnd + 1));
    return TServicePaths::isValidSchoolCode(code) && QDir::isAbsolutePath(file)
           && file.toUtf8() == line.mid(codeEnd + 1);
}

void TBackupControl::takeConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket]() { readRequestFrom(socket); });
    }
}

void TBackupControl::readRequestFrom(QLocalSocket *socket)
{
    if (!socket->canReadLine() && socket->bytesAvailable() <= requestLimit)
        return;
    // One request a connection.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    if (!socket->canReadLine()) {
        answer(socket, QStringLiteral("The request is too long."));
        return;
    }
    QByteArray line = socket->readLine(requestLimit + 1);
    line.chop(1);
    QString code;
    QString file;
    if (!readRequest(line, code, file))
        answer(socket, QStringLiteral("The request is not a backup of a school to an absolute "
                                      "path."));
    else if (m_backup)
        answer(socket, QStringLiteral("Another backup is under way."));
    else
        startBackup(socket, code, file);
}

void TBackupControl::startBackup(QLocalSocket *socket, const QString &code, const QString &file)
{
    auto result = std::make_shared<TTaskResult>();
    m_backup = QThread::create([result, code, file]() {
        TSchoolBackup::backup(*result, code, file);
    });
    m_backup->setParent(this);
    const QPointer<QLocalSocket> requester(socket);
    connect(m_backup, &QThread::finished, this, [this, result, requester, code]() {
        const QString error = result->isOk() ? QString() : result->fullText();
        if (m_log)
            m_log->write(error.isEmpty()
                             ? QStringLiteral("backup of %1 written").arg(code)
                             : QStringLiteral("backup of %1 failed: %2")
                                   .arg(code, TServiceLog::withoutFilePaths(error).simplified()));
        if (requester)
            answer(requester, error);
        m_backup->deleteLater();
        m_backup = nullptr;
    });
    m_backup->start();
}

void TBackupControl::answer(QLocalSocket *socket, const QString &error)
{
    const QByteArray line = error.isEmpty()
                                ? okAnswer
                                : errorAnswer + ' ' + error.simplified().toUtf8();
    socket->write(line + '\n');
    socket->disconnectFromServer();
}

bool TBackupControl::askBackup(TTaskResult &result, const QString &code, const QString &file)
{
    QLocalSocket socket;
    socket.connectToServer(TServicePaths::controlSocket());
    if (!socket.waitForConnected(connectTimeoutMs))
        return result.setError(QStringLiteral("The cloud service serving the school does not "
                                              "take the backup request: %1")
                                   .arg(socket.errorString()),
                               TTaskResult::GeneralError, QString());
    socket.write(backupVerb + ' ' + code.toUtf8() + ' ' + file.toUtf8() + '\n');
    // The answer comes when the backup ends, however long it takes; the
    // connection ends with the service.
    while (!socket.canReadLine() && socket.waitForReadyRead(-1)) {
    }
    if (!socket.canReadLine())
        return result.setError(QStringLiteral("The cloud service ended before the backup did."),
                               TTaskResult::GeneralError, QString());
    QByteArray line = socket.readLine(requestLimit);
    line.chop(1);
    if (line == okAnswer)
        return true;
    const QString reason = line.startsWith(errorAnswer + ' ')
                               ? QString::fromUtf8(line.mid(errorAnswer.size() + 1))
                               : QStringLiteral("The cloud service's answer is not understood.");
    return result.setError(reason, TTaskResult::GeneralError, QString());
}
