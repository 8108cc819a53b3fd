#ifndef TESTS_SUPPORT_FIREBIRDSERVER_H
#define TESTS_SUPPORT_FIREBIRDSERVER_H

#include "support/childprocess.h"

#include <QString>
#include <QTemporaryDir>

// A Firebird server of the test's own: the system's server program run with
// its root, lock folder, security database and databases in a temporary
// folder, on a loopback port nothing else uses, with an administrator
// password the test makes. No system service is touched; the server ends
// with the object (or with the test process).
class FirebirdServer
{
    Q_DISABLE_COPY(FirebirdServer)

public:
    static const QString adminUser;

    FirebirdServer();
    ~FirebirdServer();

    // Whether the server program is installed.
    static bool isInstalled();
    // The server that the tests' schools are made on when the environment
    // names one (KORVEL_TEST_SCHOOL_SERVER=1), started at the first call
    // and kept to the end of the test process; null otherwise, and when it
    // cannot start (with a warning).
    static FirebirdServer *forSchools();
    static bool isWantedForSchools();
    // Starts the server and waits until it takes connections; false with
    // the reason in errorText().
    bool start();
    // Stops the server, as an update or a reboot does, and starts it again
    // on its port with its databases; false with the reason in errorText().
    bool restart();
    const QString &errorText() const { return m_errorText; }

    // "127.0.0.1/PORT", as a connection string or a service's server names it.
    QString host() const;
    // The folder the server may open databases in.
    QString databaseFolder() const;
    const QString &adminPassword() const { return m_adminPassword; }
    // A file of the owner alone holding the administrator's password.
    QString adminPasswordFile() const;

private:
    void stop();
    bool setUpRoot();
    bool setAdminPassword();
    bool waitUntilListening();
    QProcessEnvironment serverEnvironment() const;
    QString path(const QString &name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    ChildProcess m_process;
    int m_port = 0;
    QString m_adminPassword;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_FIREBIRDSERVER_H
