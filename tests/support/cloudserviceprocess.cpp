/*
 * Drives the cloud service program as child processes of the test. Each set-up command runs in a
 * short-lived process of its own, while the service itself lives in one member process from start
 * to stop. start learns the port from a file the service writes into a temporary folder, and
 * configureClient passes that port on, so it has to come after start. When the tests want a
 * Firebird server, the school commands add its arguments, and they fail if it cannot be had.
 */
#include "support/cloudserviceprocess.h"

#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "server/demoschool.h"
#include "server/demoschoolcontent.h"
#include "server/schoolregistry.h"
#include "support/firebirdserver.h"

#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace {

const int commandTimeoutMs = 120000;
const int startTimeoutMs = 60000;
const int stopTimeoutMs = 30000;
const int pollMs = 20;
const QString portFileName = QStringLiteral("port");

} // namespace

CloudServiceProcess::CloudServiceProcess()
{
    // What the running service writes on standard error shows up in the test's own; the commands
    // keep separate channels instead, because runCommand reads them.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

CloudServiceProcess::~CloudServiceProcess()
{
    // Destroying a QProcess that still runs kills it, so the service first gets its chance to end
    // on SIGTERM.
    stop();
}

QString CloudServiceProcess::programPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" KORVEL_CLOUD_SERVICE_PROGRAM);
}

int CloudServiceProcess::runCommand(const QStringList &arguments, const QByteArray &input,
                                    QString *errorText, QString *outputText,
                                    const QString &demoPassword) const
{
    ChildProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A password set in the test's own environment must not reach the command: it sees the one
    // passed in, or none.
    environment.remove(QStringLiteral("KORVEL_DEMO_PASSWORD"));
    if (!demoPassword.isEmpty())
        environment.insert(QStringLiteral("KORVEL_DEMO_PASSWORD"), demoPassword);
    process.setProcessEnvironment(environment);
    process.start(programPath(), arguments);
    // The texts of the caller stay untouched here, as there is no output to read.
    if (!process.waitForStarted())
        return -1;
    process.write(input);
    // Closing the channel gives the command an end of input, so one that reads to the end does not
    // wait until the timeout.
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(commandTimeoutMs);
    // Read before the timeout is looked at, so a command that hangs still hands over what it wrote
    // until then.
    if (errorText)
        *errorText = QString::fromUtf8(process.readAllStandardError());
    if (outputText)
        *outputText = QString::fromUtf8(process.readAllStandardOutput());
    if (!finished) {
        process.kill();
        // Waits for the kill to take effect, so that the process object is not destroyed with a
        // running child.
        process.waitForFinished();
        return -1;
    }
    // The exit code of a crashed process means nothing, so a crash counts as -1 like a command
    // that did not run.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool CloudServiceProcess::initSchool(const QString &code, const QStringList &options) const
{
    QStringList arguments{QStringLiteral("init-school"), code};
    arguments += options;
    if (FirebirdServer::isWantedForSchools()) {
        const FirebirdServer *server = FirebirdServer::forSchools();
        if (!server)
            return false;
        // Every school a database of its own, though tests reuse codes.
        static int made = 0;
        // The counter is shared by all objects in the test process and counts schools of any code:
        // "abc", then "xyz", then "abc" again get abc-1.fdb, xyz-2.fdb and abc-3.fdb.
        arguments += {QStringLiteral("--server"),
                      QStringLiteral("%1:%2/%3-%4.fdb")
                          .arg(server->host(), server->databaseFolder(), code)
                          .arg(++made),
                      QStringLiteral("--server-admin-password-file"),
                      server->adminPasswordFile()};
    }
    return runCommand(arguments) == 0;
}

bool CloudServiceProcess::recreateSchool(const QString &code, const QStringList &options,
                                         QString *errorText) const
{
    QStringList arguments{QStringLiteral("init-school"), code, QStringLiteral("--recreate")};
    arguments += options;
    if (FirebirdServer::isWantedForSchools()) {
        const FirebirdServer *server = FirebirdServer::forSchools();
        if (!server)
            return false;
        // Unlike initSchool this names no database and uses up no number, since the school stays
        // where it is.
        arguments += {QStringLiteral("--server-admin-password-file"),
                      server->adminPasswordFile()};
    }
    return runCommand(arguments, QByteArray(), errorText) == 0;
}

bool CloudServiceProcess::addUser(const QString &code, const QString &loginName, int access,
                                  const QString &password) const
{
    // The newline ends the password as a typed line would.
    return runCommand({QStringLiteral("add-user"), code, loginName, QStringLiteral("--access"),
                       QString::number(access)},
                      password.toUtf8() + '\n')
           == 0;
}

bool CloudServiceProcess::initDemo(const QString &password, QString *output) const
{
    // The registry is asked first, so a repeated call does not make the school on the server a
    // second time.
    if (FirebirdServer::isWantedForSchools() && !TSchoolRegistry::exists(TDemoSchool::code)
        && !initServerDemo())
        return false;
    QString errorText;
    // The password travels in the environment and not among the arguments; an empty one leaves the
    // variable unset.
    const int exitCode = runCommand({QStringLiteral("init-demo")}, QByteArray(), &errorText,
                                    output, password);
    if (exitCode != 0)
        qWarning("init-demo: %s", qPrintable(errorText));
    return exitCode == 0;
}

bool CloudServiceProcess::initServerDemo() const
{
    // init-demo makes its school embedded: on the tests' server the school
    // is made as init-school makes one there, with the sample course and
    // test init-demo imports into a school it makes; init-demo then finds
    // it made from the program's seed and adds the users.
    if (!initSchool(TDemoSchool::code))
        return false;
    TTaskResult result;
    if (TDemoSchoolContent::import(result, TDemoSchool::code, QDate::currentDate()))
        return true;
    qWarning("The demo school's content: %s", qPrintable(result.fullText()));
    return false;
}

bool CloudServiceProcess::configureClient() const
{
    // Without a port from start no command is run at all.
    return m_port > 0
           && runCommand({QStringLiteral("configure-client"), QStringLiteral("--port"),
                          QString::number(m_port)})
                  == 0;
}

bool CloudServiceProcess::start(int port, const QStringList &serveOptions)
{
    m_errorText.clear();
    m_port = 0;
    const QString portFile = m_folder.filePath(portFileName);
    // The folder lasts as long as this object, so after a restart the file of the previous run
    // would otherwise be read as the new port.
    QFile::remove(portFile);
    QStringList arguments{QStringLiteral("serve"), QStringLiteral("--port-file"), portFile};
    // The service takes either an address with its port or a port.
    if (!serveOptions.contains(QStringLiteral("--listen")))
        arguments << QStringLiteral("--port") << QString::number(port);
    m_process.start(programPath(), arguments + serveOptions);
    if (!m_process.waitForStarted()) {
        m_errorText = m_process.errorString();
        return false;
    }
    const QDeadlineTimer deadline(startTimeoutMs);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        QFile file(portFile);
        if (file.open(QIODevice::ReadOnly)) {
            // A file that exists but is still empty converts to 0, which counts as not ready, and
            // the next look follows 20 ms later.
            m_port = file.readAll().trimmed().toInt();
            if (m_port > 0)
                return true;
        }
        QThread::msleep(pollMs);
    }
    m_errorText = QStringLiteral("The service wrote no port.");
    // A service that is still coming up is ended too, so a failed start leaves no child running.
    stop();
    return false;
}

bool CloudServiceProcess::stop()
{
    // There is no exit to judge, so a second stop in a row gives false as well.
    if (m_process.state() == QProcess::NotRunning)
        return false;
    // On SIGTERM the service has 30 seconds to end by itself; one that had to be killed gives
    // false even though it is gone.
    m_process.terminate();
    if (!m_process.waitForFinished(stopTimeoutMs)) {
        m_process.kill();
        m_process.waitForFinished();
        return false;
    }
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

qint64 CloudServiceProcess::peakResidentKib() const
{
    // Without a running child processId is 0, for which there is no such file, so the result is
    // -1.
    QFile status(QStringLiteral("/proc/%1/status").arg(processId()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray label = QByteArrayLiteral("VmHWM:");
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(label)) {
            bool numeric = false;
            // From "VmHWM:   51200 kB" the label and the blanks are cut, leaving "51200 kB", and
            // the first word gives 51200.
            const qint64 kib = line.mid(label.size()).trimmed().split(' ').value(0).toLongLong(
                &numeric);
            return numeric ? kib : -1;
        }
    }
    return -1;
}

QStringList CloudServiceProcess::errorAnswers()
{
    QFile log(TProgramSettings::dataDir() + QStringLiteral("/cloud-service/service.log"));
    // A missing log is reported as a line of its own, so a test that expects an empty list does
    // not pass for lack of a log.
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("no service log")};
    // Both numbers and the colons are required: "... user 12: error 5: text" matches, while a line
    // that merely mentions an error does not.
    static const QRegularExpression errorAnswer(QStringLiteral(" user \\d+: error \\d+: "));
    QStringList errors;
    for (const QString &line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
        if (errorAnswer.match(line).hasMatch())
            errors << line;
    }
    return errors;
}
