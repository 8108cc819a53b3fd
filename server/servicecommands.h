#ifndef SERVER_SERVICECOMMANDS_H
#define SERVER_SERVICECOMMANDS_H

#include <QCoreApplication>
#include <QStringList>

class QCommandLineParser;
class TTlsContext;

// The commands of velmora-cloud:
//   serve [--port N|0 | --listen ADDRESS:PORT] [--tls-certificate F
//         --tls-key F] [--port-file F] [--statement-limit S]
//         [--student-statement-limit S] [--read-deadline S]
//         (127.0.0.1 unless another IPv4 address is given, which needs TLS;
//         the certificate and key may also come from the service's
//         settings; a request's statements are cancelled after S seconds,
//         30 unless set, a student's after 5 unless set; a request whose
//         body is not read within S seconds, 10 unless set, is dropped)
//   init-school CODE [--seed F] [--recreate] [--server HOST:DATABASE]
//               [--server-admin-password-file F] (a school on a server is
//               made again there with --recreate and the password file)
//   add-user CODE LOGIN --access N [--password-file F]
//   init-demo (KORVEL_DEMO_PASSWORD, when set, is the new users' password)
//   configure-client --port N [--host NAME --tls [--ca-certificate F]]
//                    [--school CODE]
//   issue-launch-token CODE LOGIN --port N [--lti-link ID [--lti-title T]
//                      [--lti-task|--lti-assessment]] prints the launch URL
//                      of a single-use login of five minutes
//   backup CODE FILE (through the serving service when one serves)
//   restore CODE FILE (refused while a service serves)
// A password comes from the file or from standard input, never from the
// command line. Each command returns the process's exit code.
class TServiceCommands
{
    Q_DECLARE_TR_FUNCTIONS(TServiceCommands)

public:
    static constexpr int defaultPort = 8061;

    TServiceCommands() = delete;

    // Runs the command that the arguments (the program's name first) name.
    static int run(const QStringList &arguments);

private:
    // The address and port serve binds: 127.0.0.1 and the default port
    // unless given.
    static bool readListenAddress(const QCommandLineParser &parser, QString &address, int &port,
                                  QString &error);
    // The TLS files from the command line, else from the service's
    // settings; tls stays unloaded when neither names them.
    static bool readTls(const QCommandLineParser &parser, TTlsContext &tls, QString &error);
    static int serve(const QCommandLineParser &parser);
    static int initSchool(const QCommandLineParser &parser);
    static int addUser(const QCommandLineParser &parser);
    static int initDemo(const QCommandLineParser &parser);
    static int configureClient(const QCommandLineParser &parser);
    static int issueLaunchToken(const QCommandLineParser &parser);
    static int backup(const QCommandLineParser &parser);
    static int restore(const QCommandLineParser &parser);
    static int upgradeSchool(const QCommandLineParser &parser);
    static bool writePortFile(const QString &path, int port);
    static int fail(const QString &message);
};

#endif // SERVER_SERVICECOMMANDS_H
