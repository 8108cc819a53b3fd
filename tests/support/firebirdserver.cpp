/*
 * Runs a private Firebird server as a child process out of a temporary folder. start() picks a
 * port, writes the root folder and settings, creates the security database with the administrator
 * through isql, launches the server and polls until it accepts a connection. The order matters,
 * because the settings need the port, isql needs the settings, and the server needs the security
 * database. forSchools() keeps one shared instance of this for the process; failures leave their
 * reason in the error text.
 */
#include "support/firebirdserver.h"

#include "support/closedport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QThread>

#include <memory>

namespace {

const QString serverProgram = QStringLiteral("/usr/sbin/firebird");
const QString isqlProgram = QStringLiteral("isql-fb");
const QString installedRoot = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0");
// What the server reads from its root besides its settings.
const QStringList sharedRootEntries = {QStringLiteral("UDF"), QStringLiteral("firebird.msg"),
                                       QStringLiteral("intl"), QStringLiteral("lib"),
                                       QStringLiteral("plugins"),
                                       QStringLiteral("plugins.conf")};
// Times are in milliseconds. The start timeout limits the isql run and the wait for the first
// connection separately, so a slow start can take about twice this long.
const int startTimeoutMs = 30000;
const int pollMs = 20;
const int stopTimeoutMs = 10000;
const int passwordLength = 20;
const char schoolServerVariable[] = "KORVEL_TEST_SCHOOL_SERVER";

// Replaces an existing file's content. Success needs the full byte count as well as the
// permissions, which by default leave the file to its owner.
bool writeFile(const QString &path, const QByteArray &content,
               QFileDevice::Permissions permissions = QFileDevice::ReadOwner
                                                      | QFileDevice::WriteOwner)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
           && file.setPermissions(permissions);
}

} // namespace

const QString FirebirdServer::adminUser = QStringLiteral("SYSDBA");

FirebirdServer::FirebirdServer()
{
    // Error output is merged into standard output, so the one readAll() in waitUntilListening()
    // can report both.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

FirebirdServer::~FirebirdServer()
{
    stop();
}

// Asks the server to end and kills it if it is still there after ten seconds. It does nothing when
// no process runs, so the destructor can call it on an object that was not started.
void FirebirdServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(stopTimeoutMs)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

FirebirdServer *FirebirdServer::forSchools()
{
    static std::unique_ptr<FirebirdServer> server;
    static bool tried = false;
    // One attempt per process: after a failed start later calls return null at once instead of
    // waiting for the timeout again. While the variable is unset nothing is marked as tried, so
    // setting it later still works.
    if (tried || !isWantedForSchools())
        return server.get();
    tried = true;
    server = std::make_unique<FirebirdServer>();
    if (!server->start()) {
        qWarning().noquote() << "No Firebird server for the schools:" << server->errorText();
        server.reset();
        return nullptr;
    }
    // Gone with the application, before the process's statics.
    qAddPostRoutine([] { server.reset(); });
    return server.get();
}

bool FirebirdServer::isWantedForSchools()
{
    // Gives 0 for an unset variable and for text that is not a number, so "1" asks for the server
    // while "yes" does not.
    return qEnvironmentVariableIntValue(schoolServerVariable) != 0;
}

bool FirebirdServer::isInstalled()
{
    return QFile::exists(serverProgram);
}

QString FirebirdServer::host() const
{
    // The port is 0 until start() has picked one, so the result is of use only after that.
    return QStringLiteral("127.0.0.1/%1").arg(m_port);
}

QString FirebirdServer::databaseFolder() const
{
    return path(QStringLiteral("data"));
}

QString FirebirdServer::adminPasswordFile() const
{
    return path(QStringLiteral("admin.password"));
}

// Shared by the server and isql. Both must see the same root and lock folder, or isql would create
// the administrator in another security database than the one the server reads.
QProcessEnvironment FirebirdServer::serverEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FIREBIRD"), path(QStringLiteral("root")));
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), path(QStringLiteral("lock")));
    environment.insert(QStringLiteral("FIREBIRD_TMP"), path(QStringLiteral("lock")));
    return environment;
}

// Relies on an earlier start(): the process object still holds the environment set there, and the
// port, settings and security database are reused from the folder as they are.
bool FirebirdServer::restart()
{
    stop();
    m_process.start(serverProgram, QStringList());
    if (!m_process.waitForStarted()) {
        m_errorText = QStringLiteral("The Firebird server does not start again.");
        return false;
    }
    return waitUntilListening();
}

bool FirebirdServer::start()
{
    if (!m_folder.isValid())
        m_errorText = QStringLiteral("No temporary folder.");
    else if (!isInstalled())
        m_errorText = QStringLiteral("The Firebird server is not installed.");
    // The text is also tested for an error left by an earlier failure, so an object that has once
    // failed does not start again; a new one is needed.
    if (!m_errorText.isEmpty())
        return false;
    m_port = closedLoopbackPort();
    if (!setUpRoot() || !setAdminPassword())
        return false;
    m_process.setProcessEnvironment(serverEnvironment());
    m_process.start(serverProgram, QStringList());
    if (!m_process.waitForStarted()) {
        m_errorText = QStringLiteral("The Firebird server does not start.");
        return false;
    }
    return waitUntilListening();
}

bool FirebirdServer::setUpRoot()
{
    const QDir folder(m_folder.path());
    for (const QString &name :
         {QStringLiteral("root"), QStringLiteral("lock"), QStringLiteral("data")})
        if (!folder.mkpath(name)) {
            m_errorText = QStringLiteral("Cannot make the folder %1.").arg(name);
            return false;
        }
    // The installed entries are linked, not copied, while the settings files are written fresh
    // below. QFile::link fails when the name is taken, so one folder can be set up only once.
    for (const QString &entry : sharedRootEntries)
        if (!QFile::link(installedRoot + QLatin1Char('/') + entry,
                         path(QStringLiteral("root/") + entry))) {
            m_errorText = QStringLiteral("Cannot link %1 into the server's root.").arg(entry);
            return false;
        }
    const QString security = path(QStringLiteral("security3.fdb"));
    // The first arg puts the port in %1; the second call then fills the lowest places left, %2
    // with the data folder and %3 with the security database. That database lies beside the data
    // folder, outside the path that DatabaseAccess opens to clients.
    const QByteArray settings = QStringLiteral("RemoteServicePort = %1\n"
                                               "RemoteBindAddress = 127.0.0.1\n"
                                               "ServerMode = Super\n"
                                               "DatabaseAccess = Restrict %2\n"
                                               "UdfAccess = None\n"
                                               "ExternalFileAccess = None\n"
                                               "SecurityDatabase = %3\n")
                                    .arg(m_port)
                                    .arg(databaseFolder(), security)
                                    .toUtf8();
    const QByteArray aliases = QStringLiteral("security.db = %1\n{\n\tRemoteAccess = false\n}\n")
                                   .arg(security)
                                   .toUtf8();
    if (!writeFile(path(QStringLiteral("root/firebird.conf")), settings)
        || !writeFile(path(QStringLiteral("root/databases.conf")), aliases)) {
        m_errorText = QStringLiteral("Cannot write the server's settings.");
        return false;
    }
    return true;
}

bool FirebirdServer::setAdminPassword()
{
    // Letters and digits only, so the statement needs no quoting rules.
    static const char alphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    // sizeof counts the closing zero byte, hence the minus one: the alphabet has 56 characters,
    // sizeof gives 57, and bounded(56) yields an index from 0 to 55.
    for (int i = 0; i < passwordLength; ++i)
        m_adminPassword.append(QLatin1Char(
            alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet) - 1)]));
    // The server is not running yet: the embedded engine makes the security
    // database by the alias the settings give it (the password plugin adds
    // its table with the first user).
    ChildProcess isql;
    isql.setProcessEnvironment(serverEnvironment());
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(isqlProgram, {QStringLiteral("-q")});
    // The statements go in through standard input, which keeps the password out of the process's
    // argument list.
    isql.write(QStringLiteral("CREATE DATABASE 'security.db' USER %1;\n"
                              "CREATE USER %1 PASSWORD '%2' USING PLUGIN Srp;\n"
                              "COMMIT;\nQUIT;\n")
                   .arg(adminUser, m_adminPassword)
                   .toUtf8());
    // Ends isql's input once the statements are written.
    isql.closeWriteChannel();
    const bool finished = isql.waitForFinished(startTimeoutMs);
    const QByteArray output = isql.readAll();
    // Output counts as failure even with exit code 0, so an error that isql merely prints is
    // caught; with -q a good run is expected to print nothing.
    if (!finished || isql.exitCode() != 0 || !output.trimmed().isEmpty()) {
        m_errorText = QStringLiteral("Cannot set the administrator's password: %1")
                          .arg(QString::fromUtf8(output));
        return false;
    }
    if (!writeFile(adminPasswordFile(), m_adminPassword.toUtf8() + '\n')) {
        m_errorText = QStringLiteral("Cannot write the administrator's password file.");
        return false;
    }
    return true;
}

// Started does not yet mean ready, so a TCP connection is tried until one succeeds. An attempt may
// take 200 ms and is followed by a pause of 20 ms, which keeps quick refusals from turning into a
// busy loop. The deadline is tested between attempts, so the wait can run slightly past it.
bool FirebirdServer::waitUntilListening()
{
    const QDeadlineTimer deadline(startTimeoutMs);
    while (!deadline.hasExpired()) {
        if (m_process.state() == QProcess::NotRunning) {
            m_errorText = QStringLiteral("The Firebird server ended at its start: %1")
                              .arg(QString::fromUtf8(m_process.readAll()));
            return false;
        }
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(m_port));
        if (probe.waitForConnected(pollMs * 10))
            return true;
        QThread::msleep(pollMs);
    }
    m_errorText = QStringLiteral("The Firebird server takes no connections.");
    return false;
}
