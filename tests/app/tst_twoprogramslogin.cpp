// Two copies of the program, as two computers of a school run them, each
// in a process and a home of its own configured for one cloud service, the
// loopback one of run.sh or one serving the school's network over TLS as
// doc/service.md sets it up step by step (127.0.0.2 standing for the
// server): each is logged in through its login dialog with real keys and
// clicks, a student on one and a teacher on the other, and both are logged
// in at once before either ends.

#include "admin/frmlogin.h"
#include "app/korvelmain.h"
#include "core/base/quitsignals.h"
#include "data/db/database.h"
#include "data/settings/programsettings.h"
#include "support/childprocess.h"
#include "support/cloudserviceprocess.h"
#include "support/mainwindowanswers.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

const char loginOption[] = "--log-in";
const QString demoSchool = QStringLiteral("DEMO");
const QString demoPassword = QStringLiteral("Two-Desks5k");
// A start-up and login under the sanitizers take a while.
constexpr int loginTimeoutMs = 180000;
constexpr int endTimeoutMs = 60000;

void writeLine(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// The program's main function in a child, its home already configured:
// the login dialog is answered as a person types, boxes with their default
// button, and once logged in the child writes the status bar's user text
// and runs on until it is ended.
int logIn(int argc, char *argv[])
{
    // A TERM signal closes the program as its window's close button does.
    TQuitSignals::blockQuitSignals();
    TDatabase::setFirebirdEnvironment(argv[0]);
    const QString loginName = QString::fromLocal8Bit(argv[2]);
    QApplication application(argc, argv);
    TProgramSettings::instance()->setApplication(1);
    // A computer without sound is told so, once; the box is answered.
    TMessageBoxRecorder boxes;
    onEveryTickUntil([loginName] {
        auto *dialog = qobject_cast<TfrmLogin *>(QApplication::activeModalWidget());
        if (!dialog || !QTest::qWaitForWindowExposed(dialog))
            return false;
        typeCloudLogin(*dialog, demoSchool, loginName, demoPassword);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnStart")),
                          Qt::LeftButton);
        return true;
    }, loginTimeoutMs);
    // A first login of a user on this computer shows the welcome page.
    onEveryTickUntil(passWelcomePage, loginTimeoutMs);
    int exitCode = 0;
    {
        TKorvelMain window(1);
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&window, &watch] {
            if (!window.isLoginComplete() || QApplication::activeModalWidget())
                return;
            watch.stop();
            writeLine(QStringLiteral("logged in ") + window.userTextLabel()->text().trimmed());
        });
        watch.start();
        exitCode = QApplication::exec();
    }
    writeLine(QStringLiteral("ended %1").arg(exitCode));
    return exitCode;
}

// A home of its own for one computer, configured for the service as the
// README tells: the settings file of a program started before, and the
// client configured with velmora-cloud configure-client.
class ComputerHome
{
public:
    bool isValid() const { return m_folder.isValid(); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QDir root(m_folder.path());
        environment.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), root.filePath(QStringLiteral("xdg")));
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), root.filePath(QStringLiteral("share")));
        return environment;
    }

    // The settings of a program that ran here before, pointed at the
    // service on port with the other options of configure-client; empty
    // when done, else why not. The settings file lies where it lies in the
    // test's own home.
    QString configure(int port, const QStringList &clientOptions,
                      const TemporaryHome &testHome) const
    {
        const QDir root(m_folder.path());
        root.mkpath(QStringLiteral("home"));
        const QString relative = QDir(testHome.configHome())
                                     .relativeFilePath(TProgramSettings::instance()->userIniFilePath());
        const QString iniPath = QDir(root.filePath(QStringLiteral("config"))).filePath(relative);
        QDir().mkpath(QFileInfo(iniPath).path());
        QSettings ini(iniPath, QSettings::IniFormat);
        ini.setValue(QStringLiteral("program/programRunOnce"), true);
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return QStringLiteral("the settings file was not written");
        QProcess configure;
        configure.setProcessEnvironment(environment());
        configure.setProcessChannelMode(QProcess::MergedChannels);
        configure.start(CloudServiceProcess::programPath(),
                        QStringList{QStringLiteral("configure-client"), QStringLiteral("--port"),
                                    QString::number(port)}
                            + clientOptions);
        if (!configure.waitForFinished(endTimeoutMs) || configure.exitCode() != 0)
            return QStringLiteral("configure-client: ") + QString::fromLocal8Bit(configure.readAll());
        return QString();
    }

private:
    QTemporaryDir m_folder;
};

// The school's authority and the server's certificate for address, made in
// folder with openssl as the second computer's steps make them; empty when
// made and checked, else why not.
QString makeSchoolCertificate(const QDir &folder, const QString &address)
{
    QFile extensions(folder.filePath(QStringLiteral("cert.ext")));
    if (!extensions.open(QIODevice::WriteOnly)
        || extensions.write(QStringLiteral("subjectAltName=IP:%1\nbasicConstraints=CA:FALSE\n"
                                           "keyUsage=critical,digitalSignature,keyEncipherment\n"
                                           "extendedKeyUsage=serverAuth\n")
                                .arg(address)
                                .toUtf8())
               < 0)
        return QStringLiteral("cert.ext was not written");
    extensions.close();
    const QList<QStringList> steps{
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
         QStringLiteral("rsa:3072"), QStringLiteral("-sha256"), QStringLiteral("-days"),
         QStringLiteral("3650"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
         QStringLiteral("school-ca.key"), QStringLiteral("-out"), QStringLiteral("school-ca.pem"),
         QStringLiteral("-subj"), QStringLiteral("/CN=Velmora school authority"),
         QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
         QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
        {QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:3072"),
         QStringLiteral("-sha256"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
         QStringLiteral("key.pem"), QStringLiteral("-out"), QStringLiteral("cert.csr"),
         QStringLiteral("-subj"), QStringLiteral("/CN=") + address},
        {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
         QStringLiteral("cert.csr"), QStringLiteral("-CA"), QStringLiteral("school-ca.pem"),
         QStringLiteral("-CAkey"), QStringLiteral("school-ca.key"),
         QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("825"),
         QStringLiteral("-sha256"), QStringLiteral("-extfile"), QStringLiteral("cert.ext"),
         QStringLiteral("-out"), QStringLiteral("cert.pem")},
        {QStringLiteral("verify"), QStringLiteral("-CAfile"), QStringLiteral("school-ca.pem"),
         QStringLiteral("cert.pem")}};
    for (const QStringList &step : steps) {
        QProcess tool;
        tool.setWorkingDirectory(folder.path());
        tool.start(QStringLiteral("openssl"), step);
        if (!tool.waitForFinished(endTimeoutMs) || tool.exitStatus() != QProcess::NormalExit
            || tool.exitCode() != 0)
            return QStringLiteral("openssl %1: %2")
                .arg(step.first(), QString::fromLocal8Bit(tool.readAllStandardError()));
    }
    for (const QString &key : {QStringLiteral("key.pem"), QStringLiteral("school-ca.key")}) {
        if (!QFile::setPermissions(folder.filePath(key),
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return key + QStringLiteral(" kept its permissions");
    }
    return QString();
}

// The child's next line; empty when it ends or falls silent.
QString nextLine(QProcess &child)
{
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(loginTimeoutMs))
            return QString();
    }
    return QString::fromLocal8Bit(child.readLine()).trimmed();
}

} // namespace

class TestTwoProgramsLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void twoComputersLoggedInAtOnce_data();
    void twoComputersLoggedInAtOnce();

private:
    TemporaryHome m_home;
    CloudServiceProcess m_service;
};

void TestTwoProgramsLogin::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The programs are driven on a real X screen (the Xvfb run).");
    QVERIFY(m_home.isValid());
    TProgramSettings::instance()->setApplication(1);
    QVERIFY(m_service.initDemo(demoPassword));
}

void TestTwoProgramsLogin::cleanupTestCase()
{
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

void TestTwoProgramsLogin::twoComputersLoggedInAtOnce_data()
{
    QTest::addColumn<bool>("tls");
    QTest::newRow("loopback, as run.sh serves") << false;
    QTest::newRow("the school's network over TLS") << true;
}

void TestTwoProgramsLogin::twoComputersLoggedInAtOnce()
{
    QFETCH(bool, tls);
    const QString serverAddress = QStringLiteral("127.0.0.2");
    QTemporaryDir certificates;
    QVERIFY(certificates.isValid());
    const QDir folder(certificates.path());
    QStringList serveOptions;
    QStringList clientOptions;
    if (tls) {
        const QString made = makeSchoolCertificate(folder, serverAddress);
        QVERIFY2(made.isEmpty(), qPrintable(made));
        serveOptions = QStringList{QStringLiteral("--listen"), serverAddress + QStringLiteral(":0"),
                                   QStringLiteral("--tls-certificate"),
                                   folder.filePath(QStringLiteral("cert.pem")),
                                   QStringLiteral("--tls-key"),
                                   folder.filePath(QStringLiteral("key.pem"))};
        clientOptions = QStringList{QStringLiteral("--host"), serverAddress, QStringLiteral("--tls"),
                                    QStringLiteral("--school"), demoSchool,
                                    QStringLiteral("--ca-certificate"),
                                    folder.filePath(QStringLiteral("school-ca.pem"))};
    }
    QVERIFY2(m_service.start(0, serveOptions), qPrintable(m_service.errorText()));
    const auto stopped = qScopeGuard([this] { m_service.stop(); });
    const QStringList logins{QStringLiteral("student"), QStringLiteral("teacher")};
    std::vector<std::unique_ptr<ComputerHome>> homes;
    for (int computer = 0; computer < logins.size(); ++computer) {
        homes.push_back(std::make_unique<ComputerHome>());
        QVERIFY(homes.back()->isValid());
        const QString configured = homes.back()->configure(m_service.port(), clientOptions, m_home);
        QVERIFY2(configured.isEmpty(), qPrintable(configured));
    }
    // Each computer keeps its own copy of the authority: the one handed
    // round may go.
    if (tls)
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("school-ca.pem"))));
    std::vector<std::unique_ptr<ChildProcess>> programs;
    for (int computer = 0; computer < logins.size(); ++computer) {
        const QString &login = logins.at(computer);
        programs.push_back(std::make_unique<ChildProcess>());
        ChildProcess &program = *programs.back();
        program.setProcessEnvironment(homes.at(computer)->environment());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(),
                      TTestRegistry::childArguments({QLatin1String(loginOption), login}));
    }
    // Both started together; each says who is logged in, and neither has
    // ended by the time the other is.
    QCOMPARE(nextLine(*programs.at(0)),
             QStringLiteral("logged in User: Student, Demo (STUDENT) (Cloud school DEMO)"));
    QCOMPARE(nextLine(*programs.at(1)),
             QStringLiteral("logged in User: Teacher, Demo (TEACHER) (Cloud school DEMO)"));
    for (const auto &program : programs)
        QCOMPARE(program->state(), QProcess::Running);
    // Each ends as its window's close button ends it, logging out.
    for (const auto &program : programs) {
        ::kill(pid_t(program->processId()), SIGTERM);
        QCOMPARE(nextLine(*program), QStringLiteral("ended 0"));
        QVERIFY(program->waitForFinished(endTimeoutMs));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    }
}

static int runTest(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], loginOption) == 0)
        return logIn(argc, argv);
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestTwoProgramsLogin test;
    return QTest::qExec(&test, argc, argv);
}

KORVEL_TEST_MAIN_FUNCTION(runTest)

#include "tst_twoprogramslogin.moc"
