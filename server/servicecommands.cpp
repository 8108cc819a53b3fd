/*
 * Runs one command per process: run parses the arguments, picks the handler by the first
 * positional argument and returns its exit code. A handler checks its arguments, passes the work
 * to the classes of the service and reports a failure through fail, on standard error with exit
 * code 1. serve is the one that stays: it builds its parts in an order that matters, runs the
 * event loop and takes them down again. The handlers share only the options and constants below.
 */
#include "server/servicecommands.h"

#include "cloud/cloudprotocol.h"
#include "core/base/quitsignals.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "server/backupcontrol.h"
#include "server/clientconfiguration.h"
#include "server/cloudhttpserver.h"
#include "server/cloudsessionfile.h"
#include "server/cloudsessionstore.h"
#include "server/deadlinehttpserver.h"
#include "server/demoschool.h"
#include "server/launchtokens.h"
#include "server/passwordfile.h"
#include "server/requesthandler.h"
#include "server/runningservice.h"
#include "server/schoolbackup.h"
#include "server/schoolregistry.h"
#include "server/schoolsetup.h"
#include "server/schoolupgrade.h"
#include "server/serverschoolsetup.h"
#include "server/sharedsessions.h"
#include "server/servicelog.h"
#include "server/servicepaths.h"
#include "server/statementtimeout.h"
#include "server/tlscontext.h"

#include <QCommandLineParser>
#include <QDomDocument>
#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>
#include <QRandomGenerator>
#include <QVector>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

// run compares these names exactly, case included, with the first positional argument. The help
// text and the usage messages spell them out again, so a changed name has to be changed there too.
const QString serveCommand = QStringLiteral("serve");
const QString initSchoolCommand = QStringLiteral("init-school");
const QString addUserCommand = QStringLiteral("add-user");
const QString initDemoCommand = QStringLiteral("init-demo");
const QString configureClientCommand = QStringLiteral("configure-client");
const QString issueLaunchTokenCommand = QStringLiteral("issue-launch-token");
const QString backupCommand = QStringLiteral("backup");
const QString restoreCommand = QStringLiteral("restore");
const QString upgradeSchoolCommand = QStringLiteral("upgrade-school");
// Sets the passwords of the demo users that init-demo makes.
const char demoPasswordVariable[] = "KORVEL_DEMO_PASSWORD";

// serve falls back to defaultPort without it and lets the system choose at 0. configure-client and
// issue-launch-token require it and refuse 0, since they write down a port that a program will
// connect to.
const QCommandLineOption portOption(QStringLiteral("port"),
                                    QStringLiteral("Port on 127.0.0.1 (0: any free one)."),
                                    QStringLiteral("N"));
const QCommandLineOption listenOption(QStringLiteral("listen"),
                                      QStringLiteral("IPv4 address and port to serve on; any "
                                                     "but 127.0.0.1 needs TLS."),
                                      QStringLiteral("ADDRESS:PORT"));
const QCommandLineOption tlsCertificateOption(
    QStringLiteral("tls-certificate"),
    QStringLiteral("PEM certificate chain the service proves itself with."), QStringLiteral("F"));
const QCommandLineOption tlsKeyOption(QStringLiteral("tls-key"),
                                      QStringLiteral("PEM private key of the certificate."),
                                      QStringLiteral("F"));
// Read by readTls alone, where it turns the refusal of such a key into a warning.
const QCommandLineOption readableKeyOption(
    QStringLiteral("allow-readable-tls-key"),
    QStringLiteral("Serve with a TLS private key that other users may read."));
const QCommandLineOption hostOption(QStringLiteral("host"),
                                    QStringLiteral("Name the program reaches the service by."),
                                    QStringLiteral("NAME"));
const QCommandLineOption tlsOption(QStringLiteral("tls"),
                                   QStringLiteral("The program speaks TLS to the service."));
const QCommandLineOption caCertificateOption(
    QStringLiteral("ca-certificate"),
    QStringLiteral("PEM certificate of the authority that signed the service's certificate."),
    QStringLiteral("F"));
const QCommandLineOption portFileOption(QStringLiteral("port-file"),
                                        QStringLiteral("File that gets the port once bound."),
                                        QStringLiteral("F"));
const QCommandLineOption statementLimitOption(
    QStringLiteral("statement-limit"),
    QStringLiteral("Seconds after which a request's statements are cancelled."),
    QStringLiteral("S"));
const QCommandLineOption studentStatementLimitOption(
    QStringLiteral("student-statement-limit"),
    QStringLiteral("Seconds after which a student's statements are cancelled."),
    QStringLiteral("S"));
const QCommandLineOption readDeadlineOption(
    QStringLiteral("read-deadline"),
    QStringLiteral("Seconds within which a request's body must be read."), QStringLiteral("S"));
const QCommandLineOption seedOption(QStringLiteral("seed"),
                                    QStringLiteral("Seed database instead of the program's."),
                                    QStringLiteral("F"));
const QCommandLineOption recreateOption(QStringLiteral("recreate"),
                                        QStringLiteral("Make an existing school again."));
const QCommandLineOption serverOption(
    QStringLiteral("server"),
    QStringLiteral("Firebird server and database of a new school (HOST[/PORT]:DATABASE)."),
    QStringLiteral("HOST:DATABASE"));
// The default makes value() return SYSDBA when the option is missing, so the handlers read it
// without isSet. What tells them that a server's administrator is meant is the password file's
// option.
const QCommandLineOption serverAdminOption(
    QStringLiteral("server-admin"),
    QStringLiteral("The Firebird server's administrator (default SYSDBA)."),
    QStringLiteral("NAME"), QStringLiteral("SYSDBA"));
const QCommandLineOption serverAdminPasswordFileOption(
    QStringLiteral("server-admin-password-file"),
    QStringLiteral("File holding the server administrator's password."), QStringLiteral("F"));
const QCommandLineOption accessOption(QStringLiteral("access"),
                                      QStringLiteral("Access level: 0 student to 3."),
                                      QStringLiteral("N"));
const QCommandLineOption passwordFileOption(
    QStringLiteral("password-file"),
    QStringLiteral("File holding the password (else standard input)."), QStringLiteral("F"));
const QCommandLineOption schoolOption(QStringLiteral("school"),
                                      QStringLiteral("School code the program logs in to."),
                                      QStringLiteral("CODE"));
const QCommandLineOption ltiLinkOption(QStringLiteral("lti-link"),
                                       QStringLiteral("Learning-platform resource link of the launch."),
                                       QStringLiteral("ID"));
const QCommandLineOption ltiTitleOption(QStringLiteral("lti-title"),
                                        QStringLiteral("Title of the resource link (else its id)."),
                                        QStringLiteral("T"));
// Changes nothing by itself, as launchText looks only at --lti-assessment; giving both is refused.
const QCommandLineOption ltiTaskOption(QStringLiteral("lti-task"),
                                       QStringLiteral("The link is a task (the default)."));
const QCommandLineOption ltiAssessmentOption(QStringLiteral("lti-assessment"),
                                             QStringLiteral("The link is an assessment."));

// The service's settings file: the TLS files when not given on the command line.
const QString tlsCertificateSetting = QStringLiteral("tls/certificate");
// The slash makes a section in an INI file: both settings stand under [tls].
const QString tlsKeySetting = QStringLiteral("tls/key");
const QString loopbackAddress = QStringLiteral("127.0.0.1");

// Both ends are allowed values; add-user refuses 4 and -1.
const int lowestAccess = 0;
const int highestAccess = 3;
const int highestPort = 65535;
// A minimum: leftJustified pads a shorter login name with spaces and leaves a longer one whole.
const int loginColumnWidth = 8;
// The result source of a launch: 128 random bits, as a platform would send.
const int launchSourcedIdWords = 4;

// The "lti" element a launch from a learning platform's link carries: one
// task or assessment of the school, whose results go back to the platform.
QString launchText(const QCommandLineParser &parser)
{
    // Built as a document and not by joining strings, so that quotes or "<" in a link or title
    // given on the command line are escaped when it is written out.
    QDomDocument document;
    QDomElement lti = document.createElement(QStringLiteral("lti"));
    const QString link = parser.value(ltiLinkOption);
    const bool assessment = parser.isSet(ltiAssessmentOption);
    QVector<quint32> words(launchSourcedIdWords);
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QString sourcedId;
    // Each word becomes exactly eight hexadecimal digits, zeros in front included, so 0x1f gives
    // "0000001f" and the four words always 32 characters. Without the padding the length would
    // vary and different words could join to the same text.
    for (const quint32 word : qAsConst(words))
        sourcedId += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    lti.setAttribute(QStringLiteral("resource_link_id"), link);
    lti.setAttribute(QStringLiteral("resource_link_title"),
                     parser.isSet(ltiTitleOption) ? parser.value(ltiTitleOption) : link);
    lti.setAttribute(QStringLiteral("custom_resource_global"), 0);
    // Exactly one of the two flags is 1, whatever options were given: without --lti-assessment the
    // link is a task.
    lti.setAttribute(QStringLiteral("custom_resource_task"), assessment ? 0 : 1);
    lti.setAttribute(QStringLiteral("custom_resource_assessment"), assessment ? 1 : 0);
    lti.setAttribute(QStringLiteral("lis_result_sourcedid"), sourcedId);
    document.appendChild(lti);
    // An indent of -1 keeps Qt from adding line breaks and spaces between elements, so the launch
    // is one compact line.
    return document.toString(-1).trimmed();
}

} // namespace

// The positional arguments include the command itself at index 0. That is why the handlers read
// the school's code at index 1, and why a size of 3 means the command and two arguments.
int TServiceCommands::run(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The cloud service of the program's schools."));
    parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    // Every option is known to every command, so the parser accepts --seed with serve as well; a
    // handler simply does not look at options it has no use for.
    parser.addOptions({portOption, listenOption, tlsCertificateOption, tlsKeyOption,
                       readableKeyOption, hostOption,
                       tlsOption, caCertificateOption, portFileOption, statementLimitOption,
                       readDeadlineOption,
                       studentStatementLimitOption,
                       seedOption, recreateOption, serverOption, serverAdminOption,
                       serverAdminPasswordFileOption, accessOption,
                       passwordFileOption, schoolOption, ltiLinkOption, ltiTitleOption,
                       ltiTaskOption, ltiAssessmentOption});
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("serve, init-school, add-user, init-demo, configure-client, "
                                                "issue-launch-token, backup, restore or "
                                                "upgrade-school"));
    // parse() hands errors back, so they leave through fail like all others; process() would print
    // them and end the program itself. For the same reason --help and --version are answered by
    // hand below, before a command is asked for.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    // value(0) gives an empty string when no argument was given, which matches no command and ends
    // in the "Unknown command" message, where at(0) would be out of range.
    const QString command = parser.positionalArguments().value(0);
    if (command == serveCommand)
        return serve(parser);
    if (command == initSchoolCommand)
        return initSchool(parser);
    if (command == addUserCommand)
        return addUser(parser);
    if (command == initDemoCommand)
        return initDemo(parser);
    if (command == configureClientCommand)
        return configureClient(parser);
    if (command == issueLaunchTokenCommand)
        return issueLaunchToken(parser);
    if (command == backupCommand)
        return backup(parser);
    if (command == restoreCommand)
        return restore(parser);
    if (command == upgradeSchoolCommand)
        return upgradeSchool(parser);
    return fail(QStringLiteral("Unknown command \"%1\".").arg(command));
}

// Sets address and port to the defaults first, then lets --listen or --port replace them. Both are
// to be used only when it returns true, as a refused value may already have been stored in them.
bool TServiceCommands::readListenAddress(const QCommandLineParser &parser, QString &address,
                                         int &port, QString &error)
{
    address = loopbackAddress;
    port = defaultPort;
    // Stays true when no number is parsed, so that the default port passes the test at the end.
    bool numeric = true;
    if (parser.isSet(listenOption) && parser.isSet(portOption)) {
        error = QStringLiteral("Give either --listen or --port.");
        return false;
    }
    if (parser.isSet(listenOption)) {
        const QString listen = parser.value(listenOption);
        const int colon = listen.lastIndexOf(QLatin1Char(':'));
        address = listen.left(colon);
        port = listen.mid(colon + 1).toInt(&numeric);
        // The address must come back from QHostAddress as it was typed. This refuses host names
        // and IPv6, and also spellings that parse but print differently, which would slip past the
        // later comparison with the loopback address.
        const QHostAddress host(address);
        if (colon < 0 || host.protocol() != QAbstractSocket::IPv4Protocol
            || host.toString() != address) {
            error = QStringLiteral("--listen takes an IPv4 address and a port, as in "
                                   "192.168.1.10:8061.");
            return false;
        }
    } else if (parser.isSet(portOption)) {
        port = parser.value(portOption).toInt(&numeric);
    }
    // toInt gives 0 for text that is no number, and 0 is a valid choice here (any free port), so
    // only the flag tells "--port abc" from "--port 0".
    if (!numeric || port < 0 || port > highestPort) {
        error = QStringLiteral("The port must be a number from 0 to %1.").arg(highestPort);
        return false;
    }
    return true;
}

// Each of the two files is looked up on its own, the command line before the settings file, so one
// may come from each. With neither given it returns true and leaves tls unloaded: whether plain
// HTTP will do is for serve to decide, which knows the address.
bool TServiceCommands::readTls(const QCommandLineParser &parser, TTlsContext &tls,
                               QString &error)
{
    QSettings settings(TServicePaths::serviceSettings(), QSettings::IniFormat);
    const QString certificate = parser.isSet(tlsCertificateOption)
                                    ? parser.value(tlsCertificateOption)
                                    : settings.value(tlsCertificateSetting).toString();
    const QString key = parser.isSet(tlsKeyOption) ? parser.value(tlsKeyOption)
                                                   : settings.value(tlsKeySetting).toString();
    if (certificate.isEmpty() && key.isEmpty())
        return true;
    if (certificate.isEmpty() || key.isEmpty()) {
        error = QStringLiteral("TLS needs both a certificate and its private key.");
        return false;
    }
    // Whoever reads the key can pose as the service to every computer of
    // the school.
    if (QFileInfo(key).permissions().testFlag(QFileDevice::ReadOther)) {
        const QString warning =
            QStringLiteral("The TLS private key %1 can be read by every user of this computer")
                .arg(key);
        if (!parser.isSet(readableKeyOption)) {
            error = warning + QStringLiteral(": make it readable by its owner alone (chmod 600), "
                                             "or serve with --allow-readable-tls-key.");
            return false;
        }
        // With the option given the key is used, but each start still says so on standard error.
        std::fprintf(stderr, "%s.\n", qPrintable(warning));
    }
    return tls.load(certificate, key, error);
}

// Checks the command line and the TLS files before it makes the folder, the log or the socket, so
// a mistake there ends the command early. The parts are local objects, destroyed in reverse order:
// the server, which holds references to handler and tls, must stay declared after both.
int TServiceCommands::serve(const QCommandLineParser &parser)
{
    QString address;
    int port = 0;
    QString error;
    if (!readListenAddress(parser, address, port, error))
        return fail(error);
    TTlsContext tls;
    if (!readTls(parser, tls, error))
        return fail(error);
    // Without TLS the bodies are merely scrambled with a key every program
    // holds: they may travel only within this computer.
    if (!tls.isLoaded() && address != loopbackAddress)
        return fail(QStringLiteral("Plain HTTP is served on 127.0.0.1 only: give "
                                   "--tls-certificate and --tls-key to serve on %1.")
                        .arg(address));
    // Shared by the three limits below. toInt writes it only when the option is given, so a
    // default passes, and each failed test returns at once, so it is true again for the next. Zero
    // is refused along with negative numbers.
    bool numeric = true;
    const int statementLimit = parser.isSet(statementLimitOption)
                                   ? parser.value(statementLimitOption).toInt(&numeric)
                                   : TStatementTimeout::defaultLimitSecs;
    if (!numeric || statementLimit <= 0)
        return fail(QStringLiteral("The statement limit must be a number of seconds."));
    const int studentStatementLimit =
        parser.isSet(studentStatementLimitOption)
            ? parser.value(studentStatementLimitOption).toInt(&numeric)
            : TStatementTimeout::defaultStudentLimitSecs;
    if (!numeric || studentStatementLimit <= 0)
        return fail(QStringLiteral("The student statement limit must be a number of seconds."));
    const int readDeadline = parser.isSet(readDeadlineOption)
                                 ? parser.value(readDeadlineOption).toInt(&numeric)
                                 : TDeadlineHttpServer::defaultReadDeadlineSecs;
    if (!numeric || readDeadline <= 0)
        return fail(QStringLiteral("The read deadline must be a number of seconds."));

    // Before the database engine and the server start their threads, which
    // inherit the block of the quit signals.
    TQuitSignals quitSignals;
    if (!quitSignals.isValid())
        return fail(QStringLiteral("Cannot watch for the quit signals."));

    TTaskResult result;
    // An empty digest is the sign of failure, with the reason in result. The registry and the
    // upgrade of the schools both work with this one value.
    const QByteArray seedDigest = TSchoolSetup::programSeedDigest(result);
    if (seedDigest.isEmpty())
        return fail(result.message());
    if (!TServicePaths::makePrivateFolder(TServicePaths::serviceFolder()))
        return fail(QStringLiteral("Cannot make the service's folder."));
    // From here on, trouble that does not keep the service from serving goes to the log, and only
    // what does ends the command through fail.
    TServiceLog log(TServicePaths::logFile());

    TSchoolRegistry schools(seedDigest);
    TCloudSessionStore sessions;
    // Another service on the same folder holds the file: this one serves
    // all the same, its sessions ending with it, and leaves the record of
    // the port to that one.
    const bool holdsFolder = sessions.keepInFile(result, TServicePaths::sessionDatabase());
    if (!holdsFolder)
        log.write(QStringLiteral("sessions kept in memory only: %1")
                      .arg(TServiceLog::withoutFilePaths(result.message()).simplified()));
    // Before anything serves, while no other service holds the schools.
    if (holdsFolder)
        TSchoolUpgrade::upgradeSchools(seedDigest, log);
    // Those of schools on servers stay there, for every service of theirs.
    TSharedSessions shared;
    sessions.shareSessions(&shared);
    // Gets its limits now and its origin after the bind; all of them have to be set before
    // server.start(), when requests can begin to arrive.
    TCloudRequestHandler handler(schools, sessions, &log);
    handler.setStatementLimitSecs(statementLimit);
    handler.setStudentStatementLimitSecs(studentStatementLimit);
    TCloudHttpServer server([&handler](const QByteArray &body) { return handler.handle(body); },
                            &handler.media(), tls.isLoaded() ? &tls : nullptr);
    server.setReadDeadlineSecs(readDeadline);
    // Returns the port really bound, or a negative number on failure. With --port 0 it is the one
    // the system chose, which is why the port file, the record and the log take boundPort and not
    // port.
    const int boundPort = server.bind(address, port);
    if (boundPort < 0)
        return fail(QStringLiteral("Cannot listen on %1:%2.").arg(address).arg(port));
    // Asked for only after the bind, as the port may not be known before it.
    handler.setServedOrigin(server.origin());
    // Written once the port is bound, for a caller that started the service with port 0 and waits
    // for the file to learn which one it got.
    if (parser.isSet(portFileOption) && !writePortFile(parser.value(portFileOption), boundPort))
        return fail(QStringLiteral("Cannot write the port file."));
    // Another run of this program on the folder names the port it serves on.
    if (holdsFolder && !TRunningService::recordPort(boundPort))
        log.write(QStringLiteral("cannot record the port"));
    // The backup command reaches the service that holds the folder.
    TBackupControl backups(&log);
    if (holdsFolder && !backups.listen())
        log.write(QStringLiteral("cannot take backup requests"));

    // A quit signal ends the event loop rather than the process, so that the server is stopped and
    // the port's record removed below.
    QObject::connect(&quitSignals, &TQuitSignals::quitRequested, QCoreApplication::instance(),
                     &QCoreApplication::quit);
    server.start();
    log.write(QStringLiteral("version %1 serving on %2:%3 as %4")
                  .arg(QCoreApplication::applicationVersion(), address)
                  .arg(boundPort)
                  .arg(server.origin()));
    const int exitCode = QCoreApplication::exec();
    // The record goes only after the server has stopped, so that it does not vanish while requests
    // are still answered. A service that does not hold the folder leaves the record alone, since
    // it belongs to the one that does.
    server.stop();
    if (holdsFolder)
        TRunningService::forgetPort();
    log.write(QStringLiteral("stopped"));
    return exitCode;
}

// Takes one of three ways: --recreate with the administrator's password file and no --server makes
// a server's school again, no --server otherwise makes one in the service's own folder, and
// --server makes a new one on a Firebird server.
int TServiceCommands::initSchool(const QCommandLineParser &parser)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return fail(QStringLiteral("Usage: init-school CODE [--seed F] [--recreate] "
                                   "[--server HOST[/PORT]:DATABASE] "
                                   "[--server-admin-password-file F [--server-admin NAME]]"));
    TTaskResult result;
    if (parser.isSet(recreateOption) && parser.isSet(serverAdminPasswordFileOption)
        && !parser.isSet(serverOption)) {
        // --server is not needed here: recreateServerSchool gets the code, the seed and the
        // administrator's login, but no server or database name.
        QString adminPassword;
        if (!TPasswordFile::read(parser.value(serverAdminPasswordFileOption), adminPassword))
            return fail(QStringLiteral("Cannot read the server administrator's password."));
        if (!TSchoolSetup::recreateServerSchool(result, positional.at(1),
                                                parser.value(seedOption),
                                                parser.value(serverAdminOption), adminPassword))
            return fail(TServiceLog::withoutFilePaths(result.fullText()));
        return 0;
    }
    if (!parser.isSet(serverOption)) {
        if (!TSchoolSetup::initSchool(result, positional.at(1), parser.value(seedOption),
                                      parser.isSet(recreateOption)))
            return fail(TServiceLog::withoutFilePaths(result.fullText()));
        return 0;
    }
    const QString server = parser.value(serverOption);
    // The first colon divides, so that a database path may hold colons itself: "db1/3051:C:\a.fdb"
    // gives "db1/3051" and "C:\a.fdb". The test below refuses a missing colon (-1), an empty host
    // (0) and an empty database (a colon at the end).
    const int split = server.indexOf(QLatin1Char(':'));
    if (split <= 0 || split == server.size() - 1)
        return fail(QStringLiteral("--server names the server and its database as "
                                   "HOST[/PORT]:DATABASE."));
    if (parser.isSet(recreateOption))
        return fail(QStringLiteral("A school on a Firebird server is made again where it is: "
                                   "give --recreate without --server."));
    QString adminPassword;
    // The option must be given here: unlike add-user, this does not fall back to reading the
    // password from standard input.
    if (!parser.isSet(serverAdminPasswordFileOption)
        || !TPasswordFile::read(parser.value(serverAdminPasswordFileOption), adminPassword))
        return fail(QStringLiteral("--server needs --server-admin-password-file with the "
                                   "server administrator's password."));
    // Only keeps the four values; the server is first contacted when initServerSchool uses it.
    const TServerSchoolSetup setup(server.left(split), server.mid(split + 1),
                                   parser.value(serverAdminOption), adminPassword);
    if (!TSchoolSetup::initServerSchool(result, positional.at(1), parser.value(seedOption),
                                        setup))
        return fail(TServiceLog::withoutFilePaths(result.fullText()));
    return 0;
}

int TServiceCommands::addUser(const QCommandLineParser &parser)
{
    const QStringList positional = parser.positionalArguments();
    bool numeric = false;
    // A missing --access reads as an empty string, which is no number, so the command shows its
    // usage and does not assume the level 0.
    const int access = parser.value(accessOption).toInt(&numeric);
    if (positional.size() != 3 || !numeric || access < lowestAccess || access > highestAccess)
        return fail(QStringLiteral(
            "Usage: add-user CODE LOGIN --access 0..3 [--password-file F]"));
    QString password;
    // Read only after the arguments have passed, so that a wrong call does not sit waiting for a
    // password on standard input.
    if (!TPasswordFile::read(parser.value(passwordFileOption), password))
        return fail(QStringLiteral("Cannot read the password."));
    TTaskResult result;
    if (!TSchoolSetup::addUser(result, positional.at(1), positional.at(2), access, password))
        return fail(TServiceLog::withoutFilePaths(result.fullText()));
    return 0;
}

int TServiceCommands::initDemo(const QCommandLineParser &parser)
{
    if (parser.positionalArguments().size() != 1)
        return fail(QStringLiteral("Usage: init-demo"));
    TTaskResult result;
    // The school a service serves is not made again under it.
    if (!TRunningService::checkNoneServing(result))
        return fail(TServiceLog::withoutFilePaths(result.fullText()));
    QVector<TDemoSchool::Login> logins;
    if (!TDemoSchool::init(result, qEnvironmentVariable(demoPasswordVariable), logins))
        return fail(TServiceLog::withoutFilePaths(result.fullText()));
    QString text = QStringLiteral("School code: %1\n").arg(TDemoSchool::code);
    // An empty password marks a login whose password init did not hand back, so a note is printed
    // in its place.
    for (const TDemoSchool::Login &login : logins)
        text += QStringLiteral("  %1  password %2\n")
                    .arg(login.loginName.leftJustified(loginColumnWidth),
                         login.password.isEmpty() ? QStringLiteral("(set before, not kept)")
                                                  : login.password);
    std::fputs(qPrintable(text), stdout);
    return 0;
}

// Writes the settings by which the program finds the service; it contacts no service, so the
// command works before one is running.
int TServiceCommands::configureClient(const QCommandLineParser &parser)
{
    bool numeric = false;
    TClientConfiguration::Service service;
    service.port = parser.value(portOption).toInt(&numeric);
    service.host = parser.isSet(hostOption) ? parser.value(hostOption) : loopbackAddress;
    service.tls = parser.isSet(tlsOption);
    service.certificateAuthority = parser.value(caCertificateOption);
    const QString school =
        parser.isSet(schoolOption) ? parser.value(schoolOption) : TDemoSchool::code;
    // A missing --port fails as no number and 0 as no port to connect to. An authority's
    // certificate without --tls is refused, since it would have nothing to verify.
    if (parser.positionalArguments().size() != 1 || !numeric || service.port <= 0
        || service.port > highestPort || !TServicePaths::isValidSchoolCode(school)
        || !TClientConfiguration::isValidHost(service.host)
        || (parser.isSet(caCertificateOption) && !service.tls))
        return fail(QStringLiteral("Usage: configure-client --port 1..%1 [--host NAME --tls "
                                   "[--ca-certificate F]] [--school CODE]")
                        .arg(highestPort));
    if (!service.tls && service.host != loopbackAddress)
        return fail(QStringLiteral("Without --tls the program reaches only the service on this "
                                   "computer (127.0.0.1)."));
    TTaskResult result;
    if (!TClientConfiguration::write(result, service, school))
        return fail(result.fullText());
    return 0;
}

int TServiceCommands::issueLaunchToken(const QCommandLineParser &parser)
{
    const QStringList positional = parser.positionalArguments();
    bool numeric = false;
    const int port = parser.value(portOption).toInt(&numeric);
    // These options only describe a link, so without a link's id the test below refuses them and
    // does not drop them silently.
    const bool linkOptions = parser.isSet(ltiTitleOption) || parser.isSet(ltiTaskOption)
                             || parser.isSet(ltiAssessmentOption);
    if (positional.size() != 3 || !numeric || port <= 0 || port > highestPort
        || positional.at(2).isEmpty() || (parser.value(ltiLinkOption).isEmpty() && linkOptions)
        || (parser.isSet(ltiTaskOption) && parser.isSet(ltiAssessmentOption)))
        return fail(QStringLiteral("Usage: issue-launch-token CODE LOGIN --port 1..%1 "
                                   "[--lti-link ID [--lti-title T] [--lti-task|--lti-assessment]]")
                        .arg(highestPort));
    const QString school = positional.at(1);
    // The code's form is checked first, so that a malformed one is not looked up at all.
    if (!TServicePaths::isValidSchoolCode(school) || !TSchoolRegistry::exists(school))
        return fail(QStringLiteral("No school of code \"%1\".").arg(school));
    TTaskResult result;
    // An empty token is the sign of failure. Without --lti-link the token is issued with an empty
    // launch text.
    const QString token = TLaunchTokens().issue(
        result, school, positional.at(2),
        parser.isSet(ltiLinkOption) ? launchText(parser) : QString());
    if (token.isEmpty())
        return fail(TServiceLog::withoutFilePaths(result.fullText()));
    // The scheme is the program's own lower-case name, not http. The address is always this
    // computer's and only the port comes from the command line.
    const QString url = QStringLiteral("%1://127.0.0.1:%2%3?token=%4")
                            .arg(TProgramSettings::instance()->appNameLower())
                            .arg(port)
                            .arg(CloudProtocol::servicePath, token);
    // The link is all that goes to standard output, errors going to standard error, so a script
    // can take the output as it is.
    std::fputs(qPrintable(url + QLatin1Char('\n')), stdout);
    return 0;
}

int TServiceCommands::backup(const QCommandLineParser &parser)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 3 || positional.at(2).isEmpty())
        return fail(QStringLiteral("Usage: backup CODE FILE"));
    const QString code = positional.at(1);
    // Made absolute here because the file may be written by the serving process, whose working
    // directory can be another one: "a.fbk" given in /home/x has to mean /home/x/a.fbk there too.
    const QString file = QFileInfo(positional.at(2)).absoluteFilePath();
    TTaskResult result;
    // A serving service holds the school's file: its own engine backs it up.
    TTaskResult serving;
    // That a service is serving is no error here but the choice between two ways, so its message
    // goes into serving and result holds only what the backup itself reports.
    const bool done = TRunningService::checkNoneServing(serving)
                          ? TSchoolBackup::backup(result, code, file)
                          : TBackupControl::askBackup(result, code, file);
    if (!done)
        return fail(TServiceLog::withoutFilePaths(result.fullText()));
    return 0;
}

int TServiceCommands::restore(const QCommandLineParser &parser)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 3 || positional.at(2).isEmpty())
        return fail(QStringLiteral("Usage: restore CODE FILE "
                                   "[--server-admin-password-file F [--server-admin NAME]]"));
    const QString file = QFileInfo(positional.at(2)).absoluteFilePath();
    TTaskResult result;
    bool done = false;
    // The password file's option alone chooses the way: with it the restore goes to the school's
    // Firebird server, without it to the service's folder. --server-admin by itself has no effect.
    if (parser.isSet(serverAdminPasswordFileOption)) {
        QString adminPassword;
        if (!TPasswordFile::read(parser.value(serverAdminPasswordFileOption), adminPassword))
            return fail(QStringLiteral("Cannot read the server administrator's password."));
        done = TSchoolBackup::restoreOnServer(result, positional.at(1), file,
                                              parser.value(serverAdminOption), adminPassword);
    } else {
        done = TSchoolBackup::restore(result, positional.at(1), file);
    }
    if (!done)
        return fail(TServiceLog::withoutFilePaths(result.fullText()));
    return 0;
}

int TServiceCommands::upgradeSchool(const QCommandLineParser &parser)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return fail(QStringLiteral("Usage: upgrade-school CODE"));
    const QString code = positional.at(1);
    TTaskResult result;
    // Checked before the sessions' file is opened, so that a mistyped code ends here and does not
    // touch the service's folder.
    if (!TSchoolRegistry::exists(code))
        return fail(QStringLiteral("There is no school %1.").arg(code));
    const QByteArray seedDigest = TSchoolSetup::programSeedDigest(result);
    if (seedDigest.isEmpty())
        return fail(result.message());
    // Held to the end, so that no service starts on the folder meanwhile.
    TCloudSessionFile sessions(TServicePaths::sessionDatabase());
    bool upgraded = false;
    // The upgrade runs only if the open succeeded, that is, once this command holds the file.
    // sessions has to stay in scope until the upgrade is over, for its destruction would let go of
    // the file.
    if (!sessions.open(result) || !TSchoolUpgrade::upgrade(result, code, seedDigest, upgraded))
        return fail(TServiceLog::withoutFilePaths(result.fullText()));
    // Both outcomes are a success with exit code 0; only the text tells whether anything was
    // changed.
    std::printf("School %s is %s.\n", qPrintable(code),
                upgraded ? "upgraded" : "current already");
    return 0;
}

// QSaveFile writes to a temporary file and puts it in place on commit, so whoever waits for the
// port file never reads half a number. Permissions are set before the port is written, and a
// failed write makes commit return false.
bool TServiceCommands::writePortFile(const QString &path, int port)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(TServicePaths::filePermissions);
    file.write(QByteArray::number(port) + '\n');
    return file.commit();
}

// Returns the exit code so that a handler can report and leave in one statement, return fail(...).
// The line break is added here, so messages come without one.
int TServiceCommands::fail(const QString &message)
{
    std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
    return 1;
}
