#ifndef TESTS_SUPPORT_PRINTSERVER_H
#define TESTS_SUPPORT_PRINTSERVER_H

#include "support/childprocess.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A CUPS scheduler of the test's own, listening on a socket in a temporary
// folder, with printer queues that print into /dev/null. start() points the
// test process at it through CUPS_SERVER (the client library reads that
// once, at its first use), so the print support of the toolkit lists this
// server's printers and no others.
class PrintServer
{
    Q_DISABLE_COPY(PrintServer)

public:
    PrintServer();
    ~PrintServer();

    // False, with the reason in errorText(), when the server does not run.
    bool start();
    const QString &errorText() const { return m_errorText; }

    // Adds an enabled queue with the paper sizes A4 (the default) and A5;
    // with duplex its driver offers one-sided, long side and short side
    // printing, long side by default, else only one-sided printing. Its
    // make and model read "Test <name> model".
    bool addPrinter(const QString &name, const QString &location, bool duplex);
    bool setDefaultPrinter(const QString &name);
    // Removes every queue that addPrinter added.
    bool removePrinters();

private:
    bool fail(const QString &reason);
    bool runAdmin(const QStringList &arguments);
    bool waitUntilAnswering();

    QTemporaryDir m_folder;
    QString m_socketPath;
    ChildProcess m_process;
    QStringList m_printers;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_PRINTSERVER_H
