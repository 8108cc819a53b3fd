#ifndef TESTS_SUPPORT_CLOUDSERVICEPROCESS_H
#define TESTS_SUPPORT_CLOUDSERVICEPROCESS_H

#include "support/childprocess.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The cloud service program run by a test: its set-up commands run to
// their end, and "serve" runs on a port of its own choosing until stop,
// which ends only this child. The child inherits the test's environment,
// so in a TemporaryHome the service and the test see the same folders.
class CloudServiceProcess
{
    Q_DISABLE_COPY(CloudServiceProcess)

public:
    CloudServiceProcess();
    ~CloudServiceProcess();

    static QString programPath();

    // Runs a command with the input on its standard input; its exit code,
    // or -1 when it did not run or end in time. errorText gets what it
    // wrote on standard error.
    int runCommand(const QStringList &arguments, const QByteArray &input = QByteArray(),
                   QString *errorText = nullptr, QString *outputText = nullptr,
                   const QString &demoPassword = QString()) const;
    // On the tests' Firebird server (FirebirdServer::forSchools) when there is one.
    bool initSchool(const QString &code, const QStringList &options = QStringList()) const;
    // "init-school --recreate", where the school is: on the tests' Firebird
    // server as its administrator when there is one. errorText gets what it
    // wrote on standard error.
    bool recreateSchool(const QString &code, const QStringList &options = QStringList(),
                        QString *errorText = nullptr) const;
    // The password goes through standard input.
    bool addUser(const QString &code, const QString &loginName, int access,
                 const QString &password) const;
    // "init-demo", giving the users it makes the password when one is
    // given; output gets what it printed. With the tests' Firebird server
    // (FirebirdServer::forSchools) the school is made there first.
    bool initDemo(const QString &password = QString(), QString *output = nullptr) const;
    // "configure-client" with the port of the running service.
    bool configureClient() const;
    // The lines of the service's log that tell of a request answered with
    // an error; "no service log" when there is none.
    static QStringList errorAnswers();

    // Starts "serve --port N --port-file F" with the options and waits for
    // the port; port 0, the default, lets the service choose a free one.
    // Options with --listen give the address and port, and port is unused.
    bool start(int port = 0, const QStringList &serveOptions = QStringList());
    // SIGTERM to the child; true when it ended with exit code 0.
    bool stop();
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    int port() const { return m_port; }
    qint64 processId() const { return m_process.processId(); }
    // The most memory the running service has held resident (VmHWM), in
    // KiB; -1 when it cannot be read.
    qint64 peakResidentKib() const;
    const QString &errorText() const { return m_errorText; }

private:
    bool initServerDemo() const;

    QTemporaryDir m_folder;
    ChildProcess m_process;
    int m_port = 0;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_CLOUDSERVICEPROCESS_H
