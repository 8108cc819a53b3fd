// The service under TLS, as a school's network meets it: certificates made
// by the test with the openssl tool, the program's driver logging in with
// the settings configure-client wrote (a practised level's store from the
// results writer's thread too), a certificate the program does not
// trust refused, and a service that would speak plain HTTP beyond this
// computer refused at its start.

#include "cloud/cloudlogininfo.h"
#include "cloud/httpibase.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "data/session/practicejournal.h"
#include "data/session/practiceresultswriter.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "server/servicepaths.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Used both to create the school on the service and as configure-client's --school, so the login
// through settings->cloudSchool finds the one initTestCase made.
const QString school = QStringLiteral("TLS");
// The query in loginError() spells this name in capitals as a literal, so a change here needs the
// same change there.
const QString teacherLogin = QStringLiteral("maria");
const QString password = QStringLiteral("Cello-Suite6");
// One named connection is shared: loginError() opens it, loginOverTls() goes on using it, and
// cleanup() removes it.
const QString connectionName = QStringLiteral("tls");
constexpr int application = 1;
// Holds for each openssl run on its own; a run that exceeds it counts as failed.
const int toolTimeoutMs = 60000;
// A seeded level of interval comparison in the Standard Syllabus.
constexpr int practisedSyllabus = 15;
constexpr int practisedTopic = 201;
constexpr int practisedLevel = 20101;
// The store's thread reaching the test's hook, under the sanitizers.
constexpr int storeStartTimeoutMs = 60000;

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around each case and each data row.
// The certificates, the school and the teacher are made once and shared, while a case that needs a
// running service starts its own.
class TestCloudTls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void serveRefuses_data();
    void serveRefuses();
    void loginOverTls();
    void keyOthersMayReadOnlyWhenAllowed();
    void untrustedCertificateRefused_data();
    void untrustedCertificateRefused();

private:
    // Gives the full path for the service and for QFile. The openssl tool already runs in this
    // directory, so its arguments are bare file names.
    QString file(const QString &name) const { return m_certificates.filePath(name); }
    bool openssl(const QStringList &arguments) const;
    // A key and a certificate for the names, signed by the test's authority
    // or, with no authority, by itself.
    bool makeCertificate(const QString &name, const QString &subjectNames,
                         bool byAuthority) const;
    bool startTls(const QString &certificate);
    // configure-client for the running service, then the program's reading
    // of the settings it wrote.
    bool configureClient(const QStringList &options);
    // The error of the login through the program's driver, empty when the
    // teacher's name could be read over the connection.
    QString loginError() const;

    // Members are destroyed in reverse order, so the service object goes before the certificates
    // and the home declared above it.
    TemporaryHome m_home;
    QTemporaryDir m_certificates;
    CloudServiceProcess m_service;
    // The TLS defaults from before any case added an authority; init() puts them back.
    QSslConfiguration m_defaultTls;
};

bool TestCloudTls::openssl(const QStringList &arguments) const
{
    QProcess tool;
    // Bare names such as authority.pem resolve here, and the files the tool writes go away with
    // the temporary directory.
    tool.setWorkingDirectory(m_certificates.path());
    tool.start(QStringLiteral("openssl"), arguments);
    // waitForFinished() is also false when the tool could not be started, so a computer without
    // openssl ends here too and fails initTestCase().
    if (!tool.waitForFinished(toolTimeoutMs) || tool.exitCode() != 0) {
        qWarning() << "openssl" << arguments << tool.readAllStandardError();
        return false;
    }
    return true;
}

// Leaves name.key and name.pem in the certificate directory. Without an authority one req -x509
// call does it all; with one, a request is written first and then signed with authority.key, which
// must exist by then.
bool TestCloudTls::makeCertificate(const QString &name, const QString &subjectNames,
                                   bool byAuthority) const
{
    // Both ways of making a certificate share these arguments. With -nodes the key is written
    // without a passphrase, so nothing has to be typed when it is read.
    const QStringList key = {QStringLiteral("-newkey"), QStringLiteral("ec"),
                             QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                             QStringLiteral("-keyout"), name + QStringLiteral(".key")};
    const QString subject = QStringLiteral("/CN=") + subjectNames.section(QLatin1Char(','), 0, 0)
                                                         .section(QLatin1Char(':'), 1);
    // A self-signed certificate has no signing step, so its names go straight onto the command
    // line with -addext.
    if (!byAuthority)
        return openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + key
                       + QStringList{QStringLiteral("-days"), QStringLiteral("2"),
                                     QStringLiteral("-subj"), subject, QStringLiteral("-addext"),
                                     QStringLiteral("subjectAltName=") + subjectNames,
                                     QStringLiteral("-out"), name + QStringLiteral(".pem")});
    // By default the signing step does not carry names over from a request, so they reach the
    // certificate through this extension file.
    QFile extensions(file(name + QStringLiteral(".ext")));
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    extensions.write(QStringLiteral("subjectAltName=%1\n").arg(subjectNames).toUtf8());
    // Closing writes out the buffered line before openssl, another process, reads the file.
    extensions.close();
    // The && keeps the signing from running when the request could not be made. -CAcreateserial
    // makes the authority's serial number file if there is none yet.
    return openssl(QStringList{QStringLiteral("req")} + key
                   + QStringList{QStringLiteral("-subj"), subject, QStringLiteral("-out"),
                                 name + QStringLiteral(".csr")})
           && openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                       name + QStringLiteral(".csr"), QStringLiteral("-CA"),
                       QStringLiteral("authority.pem"), QStringLiteral("-CAkey"),
                       QStringLiteral("authority.key"), QStringLiteral("-CAcreateserial"),
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                       name + QStringLiteral(".ext"), QStringLiteral("-out"),
                       name + QStringLiteral(".pem")});
}

void TestCloudTls::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_certificates.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(application);
    // Has to be taken before the first init(), which sets it as the default.
    m_defaultTls = QSslConfiguration::defaultConfiguration();

    // The authority comes first, because makeCertificate() signs with its files by name. It signs
    // itself, and clients trust it only when given authority.pem.
    QVERIFY(openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                     QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                     QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                     QStringLiteral("-keyout"), QStringLiteral("authority.key"),
                     QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                     QStringLiteral("/CN=School Test Authority"), QStringLiteral("-out"),
                     QStringLiteral("authority.pem")}));
    // Carries the address loginOverTls() connects to, so the host check can succeed.
    QVERIFY(makeCertificate(QStringLiteral("service"),
                            QStringLiteral("IP:127.0.0.1,DNS:localhost"), true));
    // Signed by the same authority but for another host: with the authority trusted, only the host
    // name is left to refuse.
    QVERIFY(makeCertificate(QStringLiteral("elsewhere"),
                            QStringLiteral("DNS:music.school.example"), true));
    // The right address but no authority behind it, so trusting the school's authority does not
    // help.
    QVERIFY(makeCertificate(QStringLiteral("selfsigned"), QStringLiteral("IP:127.0.0.1"), false));
    // As a school keeps them.
    for (const QString &name : {QStringLiteral("service"), QStringLiteral("elsewhere"),
                                QStringLiteral("selfsigned")})
        QVERIFY(QFile::setPermissions(file(name + QStringLiteral(".key")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    QVERIFY(m_service.initSchool(school));
    QVERIFY(m_service.addUser(school, teacherLogin, TUser::Teacher, password));
}

void TestCloudTls::init()
{
    // A trusted authority stays trusted for the process: each case starts
    // with the system's alone.
    QSslConfiguration::setDefaultConfiguration(m_defaultTls);
}

void TestCloudTls::cleanup()
{
    // Cases such as serveRefuses() never open the connection, hence the check.
    if (QSqlDatabase::contains(connectionName)) {
        // The false keeps database() from opening the connection again. The temporary handle is
        // gone at the end of the statement, and the case's own handles went when it returned, so
        // removeDatabase() finds none in use.
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
    // Stopped after the connection is closed, so the client does not close against a service that
    // has gone.
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

bool TestCloudTls::startTls(const QString &certificate)
{
    // The port is given as 0; callers ask m_service.port() for the one in use.
    return m_service.start(0, {QStringLiteral("--tls-certificate"),
                               file(certificate + QStringLiteral(".pem")),
                               QStringLiteral("--tls-key"),
                               file(certificate + QStringLiteral(".key"))});
}

bool TestCloudTls::configureClient(const QStringList &options)
{
    // The service must already be running, since its port goes into the settings. The caller's
    // options come last and decide on TLS, host and authority.
    const int exitCode = m_service.runCommand(
        QStringList{QStringLiteral("configure-client"), QStringLiteral("--port"),
                    QString::number(m_service.port()), QStringLiteral("--school"), school}
        + options);
    // The settings object still holds what it read before, so without this loginError() would
    // connect with the settings of an earlier case.
    TProgramSettings::instance()->readIni();
    return exitCode == 0;
}

QString TestCloudTls::loginError() const
{
    const TProgramSettings *settings = TProgramSettings::instance();
    QSqlDatabase database;
    // Everything about the server comes from the settings just read; only the login, the password
    // and the application number are the test's own.
    TDatabase::addCloudConnection(database, connectionName, settings->cloudSchool, teacherLogin,
                                  password, application, settings->cloudV2UseSSL,
                                  settings->cloudHostUrl);
    // A refused certificate shows up here as a failed open, and its text is what
    // untrustedCertificateRefused() looks into.
    if (!database.open())
        return database.lastError().text();
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT LOGIN_NAME FROM V_USER WHERE UPPER(LOGIN_NAME) = "
                                   "'MARIA'"))
        || !query.next())
        return query.lastError().text();
    // The query ignores case but this comparison does not: a row "Maria" would be found and still
    // be reported as another user's.
    return query.value(0).toString() == teacherLogin ? QString()
                                                     : QStringLiteral("another user's row");
}

void TestCloudTls::serveRefuses_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");

    const QString certificate = file(QStringLiteral("service.pem"));
    const QString key = file(QStringLiteral("service.key"));
    QTest::newRow("plain HTTP on every address")
        << QStringList{QStringLiteral("--listen"), QStringLiteral("0.0.0.0:0")}
        << "Plain HTTP is served on 127.0.0.1 only: give --tls-certificate and --tls-key to "
           "serve on 0.0.0.0.";
    // Messages are searched for within the error output, so the beginning is enough here; the row
    // above checks the whole sentence with its address.
    QTest::newRow("plain HTTP on a school address")
        << QStringList{QStringLiteral("--listen"), QStringLiteral("192.168.1.10:8061")}
        << "Plain HTTP is served on 127.0.0.1 only";
    // The address is open to the network, yet the expected complaint is about the missing key and
    // not about plain HTTP.
    QTest::newRow("a certificate without its key")
        << QStringList{QStringLiteral("--listen"), QStringLiteral("0.0.0.0:0"),
                       QStringLiteral("--tls-certificate"), certificate}
        << "TLS needs both a certificate and its private key.";
    // Both files are readable and well formed; only the match between them is wrong.
    QTest::newRow("the key of another certificate")
        << QStringList{QStringLiteral("--tls-certificate"), certificate,
                       QStringLiteral("--tls-key"), file(QStringLiteral("selfsigned.key"))}
        << "does not belong to the certificate";
    // The key file is given twice, so it is the reading as a certificate that fails.
    QTest::newRow("a key for a certificate")
        << QStringList{QStringLiteral("--tls-certificate"), key, QStringLiteral("--tls-key"), key}
        << "Cannot read the certificate";
    QTest::newRow("a host name to listen on")
        << QStringList{QStringLiteral("--listen"), QStringLiteral("music.school.example:8061")}
        << "--listen takes an IPv4 address and a port";
    QTest::newRow("both --listen and --port")
        << QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                       QStringLiteral("--port"), QStringLiteral("0")}
        << "Give either --listen or --port.";
}

void TestCloudTls::serveRefuses()
{
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    QString errorText;
    // Each row must make serve end by itself with exit code 1; the text then shows that it ended
    // for the expected reason.
    QCOMPARE(m_service.runCommand(QStringList{QStringLiteral("serve")} + options, QByteArray(),
                                  &errorText),
             1);
    QVERIFY2(errorText.contains(message), qPrintable(errorText));
}

// A key every user of the computer may read is refused, as the one a
// careless copy leaves, unless the service is told to serve with it.
void TestCloudTls::keyOthersMayReadOnlyWhenAllowed()
{
    // A copy is opened up, so that service.key keeps its owner-only permissions for the other
    // cases.
    const QString readable = file(QStringLiteral("readable.key"));
    QVERIFY(QFile::copy(file(QStringLiteral("service.key")), readable));
    // This is mode 0644: the owner reads and writes, the group and all others read.
    QVERIFY(QFile::setPermissions(readable, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QStringList options{QStringLiteral("--tls-certificate"),
                              file(QStringLiteral("service.pem")), QStringLiteral("--tls-key"),
                              readable};
    QString errorText;
    QCOMPARE(m_service.runCommand(QStringList{QStringLiteral("serve")} + options, QByteArray(),
                                  &errorText),
             1);
    QVERIFY2(errorText.contains(QStringLiteral("The TLS private key %1 can be read by every user "
                                               "of this computer: make it readable by its owner "
                                               "alone (chmod 600), or serve with "
                                               "--allow-readable-tls-key.")
                                    .arg(readable)),
             qPrintable(errorText));
    // The same options with the one flag added must now start, which shows that the permissions
    // alone caused the refusal. cleanup() stops the service.
    QVERIFY2(m_service.start(0, options + QStringList{QStringLiteral("--allow-readable-tls-key")}),
             qPrintable(m_service.errorText()));
}

void TestCloudTls::loginOverTls()
{
    QVERIFY2(startTls(QStringLiteral("service")), qPrintable(m_service.errorText()));
    QVERIFY(configureClient({QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                             QStringLiteral("--tls"), QStringLiteral("--ca-certificate"),
                             file(QStringLiteral("authority.pem"))}));
    const TProgramSettings *settings = TProgramSettings::instance();
    QVERIFY(settings->cloudV2UseSSL);
    // The path held in memory must equal the one in the ini file, which shows that it came from
    // what configure-client wrote.
    QCOMPARE(settings->cloudCertificateAuthority,
             QSettings(settings->userIniFilePath(), QSettings::IniFormat)
                 .value(QStringLiteral("database/cloudCertificateAuthority"))
                 .toString());
    QVERIFY(QFile::exists(settings->cloudCertificateAuthority));

    const QString error = loginError();
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // A practised level's store goes from the results writer's thread, in
    // the login's session, over TLS too.
    const QSqlDatabase database = QSqlDatabase::database(connectionName, false);
    // The teacher's user number is taken from the driver's login and not assumed; the journal, the
    // answer and the stored user must all carry the same one.
    TCloudLoginInfo info;
    qobject_cast<THttpIBase::Driver *>(database.driver())->loginInfo(info);
    const auto teacher = QSharedPointer<TUser>::create();
    teacher->USER_NUM = info.userNum;
    const TPracticeJournal journal(database, info.userNum);
    TPracticeJournal::Entry answer;
    answer.userNum = info.userNum;
    answer.levelDefNum = practisedLevel;
    answer.syllabusNum = practisedSyllabus;
    answer.topicNum = practisedTopic;
    answer.statsDate = QDate(2027, 2, 1);
    answer.answeredAt = QDateTime(answer.statsDate, QTime(9, 0), Qt::LocalTime);
    answer.score.attempted = 1;
    TTaskResult result;
    // The answer has to be in the journal before store() is called, since the writer is handed the
    // journal and not the answer.
    QVERIFY2(journal.append(result, answer), qPrintable(result.fullText()));
    TPracticeResultsWriter writer;
    QSemaphore started;
    // Set before store(), so that the start of the thread cannot be missed; the semaphore lets the
    // test wait for it with a time limit.
    writer.setThreadHook([&started] { started.release(); });
    QVERIFY2(writer.store(result, database, teacher, journal), qPrintable(result.fullText()));
    QVERIFY(started.tryAcquire(1, storeStartTimeoutMs));
    // The checks below need the outcome of the store, so the writer is finished first.
    writer.finish();
    QVERIFY(!journal.storing().exists());
    QSqlQuery stats(database);
    QVERIFY2(stats.exec(QStringLiteral("SELECT PRAC_ATTEMPTED FROM V_STATS")) && stats.next(),
             qPrintable(stats.lastError().text()));
    // The single attempt set in answer.score above, read back through the service.
    QCOMPARE(stats.value(0).toInt(), 1);

    // The port speaks TLS only: a plain request gets no HTTP answer.
    const CloudTestClient plain(m_service.port());
    // Status 0 stands for no HTTP response at all; an error page over plain HTTP would have a
    // status of its own and fail here.
    QCOMPARE(plain.post(QByteArrayLiteral("<start/>")).status, 0);
    // The media addresses the service hands out are of the same origin.
    QFile log(TServicePaths::logFile());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains(QStringLiteral("as https://127.0.0.1:%1")
                                       .arg(m_service.port())
                                       .toUtf8()));
}

void TestCloudTls::untrustedCertificateRefused_data()
{
    QTest::addColumn<QString>("certificate");
    QTest::addColumn<bool>("trustAuthority");
    QTest::addColumn<QString>("reason");

    // The same certificate that loginOverTls() accepts; the only difference is that the client is
    // not given the authority.
    QTest::newRow("the school's authority not trusted")
        << "service" << false << "The issuer certificate of a locally looked up certificate";
    QTest::newRow("a self-signed certificate")
        << "selfsigned" << true << "The certificate is self-signed, and untrusted";
    // The authority is trusted here, so the chain holds and the name is the only ground for
    // refusal.
    QTest::newRow("a certificate for another host")
        << "elsewhere" << true << "The host name did not match any of the valid hosts";
}

void TestCloudTls::untrustedCertificateRefused()
{
    QFETCH(QString, certificate);
    QFETCH(bool, trustAuthority);
    QFETCH(QString, reason);
    QVERIFY2(startTls(certificate), qPrintable(m_service.errorText()));
    QStringList options = {QStringLiteral("--tls")};
    // Without this option the client has only the system's authorities, which init() restored, and
    // the school's is not among them.
    if (trustAuthority)
        options << QStringLiteral("--ca-certificate") << file(QStringLiteral("authority.pem"));
    QVERIFY(configureClient(options));
    const QString error = loginError();
    // Two checks: the program's own introduction shows that the certificate was refused, and the
    // reason after it, in Qt's wording, that it was refused on the ground the row is about.
    QVERIFY2(error.contains(QStringLiteral("The cloud server's certificate is refused: ")),
             qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

KORVEL_TEST_MAIN(TestCloudTls)
#include "tst_cloudtls.moc"
