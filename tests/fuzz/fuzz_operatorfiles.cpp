// The files an operator (or a crash, or another program) leaves for the
// service in its folder or hands its commands, each read from the input's
// bytes as the service reads them: a server school's settings (server.ini),
// the port record of the serving service, a password file, and the TLS
// certificate chain and key (one PEM file holding both).
//   server.ini: read or refused, never half read; what reads writes back
//     and reads again as the same connection.
//   port record: 0 or a port; a port recorded reads back.
//   password file: nothing, or a password without its line's end and no
//     longer than the bound.
//   TLS: loaded only with the names of its certificate, in lower case.

#include "core/base/taskresult.h"
#include "fuzzinput.h"
#include "server/passwordfile.h"
#include "server/runningservice.h"
#include "server/schoolconnection.h"
#include "server/servicepaths.h"
#include "server/tlscontext.h"
#include "support/temporaryhome.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const QString schoolCode = QStringLiteral("FUZZ");

void startService()
{
    static int argc = 1;
    static char name[] = "fuzz_operatorfiles";
    static char *argv[] = {name, nullptr};
    static TemporaryHome home;
    static QCoreApplication application(argc, argv);
    static const bool made = QDir().mkpath(TServicePaths::schoolFolder(schoolCode));
    fuzzCheck(made, "the school's folder is made");
}

bool sameConnection(const TSchoolConnection &one, const TSchoolConnection &other)
{
    return one.host == other.host && one.database == other.database
        && one.schoolUser == other.schoolUser && one.passwords == other.passwords;
}

void readServerSettings(const QByteArray &bytes)
{
    writeFuzzFile(TServicePaths::schoolServerSettings(schoolCode), bytes);
    TTaskResult result;
    TSchoolConnection connection;
    if (!connection.read(result, schoolCode)) {
        fuzzCheck(!result.message().isEmpty(), "refused settings say why");
        return;
    }
    if (!connection.isOnServer())
        return;
    fuzzCheck(connection.passwords.contains(connection.schoolUser),
              "a server school's settings hold its user's password");
    fuzzCheck(connection.write(result, schoolCode), "settings that read write back");
    TSchoolConnection again;
    fuzzCheck(again.read(result, schoolCode) && sameConnection(connection, again),
              "settings written read again as the same");
}

void readPortRecord(const QByteArray &bytes)
{
    writeFuzzFile(TServicePaths::portRecord(), bytes);
    const int port = TRunningService::recordedPort();
    fuzzCheck(port >= 0 && port <= 65535, "a recorded port is 0 or a port");
    if (port > 0) {
        fuzzCheck(TRunningService::recordPort(port), "a port read records again");
        fuzzCheck(TRunningService::recordedPort() == port, "a recorded port reads back");
    }
}

void readPasswordFile(const QString &path, const QByteArray &bytes)
{
    QString password;
    if (!TPasswordFile::read(path, password)) {
        fuzzCheck(password.isEmpty(), "a refused file gives no password");
        return;
    }
    fuzzCheck(bytes.size() <= TPasswordFile::maximumBytes, "no password passes the bound");
    fuzzCheck(!password.isEmpty() && !password.endsWith(QLatin1Char('\n'))
                  && !password.endsWith(QLatin1Char('\r')),
              "a password is the file without its line's end");
    fuzzCheck(bytes.startsWith(password.toUtf8()) || password.contains(QChar::ReplacementCharacter),
              "a password is the file's first bytes");
}

void readTls(const QString &path)
{
    TTlsContext context;
    QString error;
    const bool loaded = context.load(path, path, error);
    fuzzCheck(loaded == context.isLoaded(), "a context is loaded exactly when it says so");
    if (!loaded) {
        fuzzCheck(!error.isEmpty(), "a refused certificate says why");
        return;
    }
    fuzzCheck(!context.names().isEmpty(), "a loaded certificate names a host");
    for (const QString &name : context.names())
        fuzzCheck(name == name.toLower(), "the names are in lower case");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startService();
    const TFuzzInput input(data, size);
    const QByteArray &bytes = input.bytes();
    readServerSettings(bytes);
    readPortRecord(bytes);
    static TFuzzFolder folder;
    const QString path = folder.write(QStringLiteral("handed.pem"), bytes);
    readPasswordFile(path, bytes);
    readTls(path);
    return 0;
}
