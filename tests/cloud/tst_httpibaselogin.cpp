// Opening a cloud connection against loopback servers: the start request,
// the server walk, the redirect, the version checks and the start answer
// taken into the login record; and a student's login to the local cloud
// service.

#include "cloud/cloudlogininfo.h"
#include "cloud/cloudprotocol.h"
#include "cloud/httpibase.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "support/closedport.h"
#include "support/cloudserviceprocess.h"
#include "support/loopbackhttpserver.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QSqlError>
#include <QTest>

#include <limits>
#include <memory>
#include <vector>

namespace {

// The loopback servers' addresses are built with this path, and startRequest expects each start
// request to arrive on it.
const QString servicePath = QStringLiteral("/httpibase/");
// Passed to open as the database argument. startAnswer fetches a column of the same name, which
// hides this constant there, so it writes ::school.
const QString school = QStringLiteral("S1");
// The values come back in other tests: startRequest expects 17 and sess-1 in the quit request, and
// closeEndsTheSession expects sess-1. Change them together.
const QString goodAnswer =
    QStringLiteral("<startResponse version=\"1023\" userNum=\"17\" sessionId=\"sess-1\"/>");
// The type attribute becomes the code of the driver's result, so the serverWalk rows that end at a
// refusing server expect 12.
const QString refusal = QStringLiteral("<error type=\"12\">Wrong user name or password.</error>");

// The encoding named in the declaration must match toUtf8. A single arg call replaces the marker
// of this template and does not scan the inserted text, so the %1 inside the download addresses of
// startAnswer reaches the driver unchanged.
QByteArray answerBytes(const QString &root)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n%1").arg(root).toUtf8();
}

// The request as the service reads it: unscrambled when it came scrambled.
QDomElement requestRoot(const LoopbackRequest &request)
{
    // QDom nodes are reference counted, so the returned element and its children stay usable after
    // this local document is gone.
    QDomDocument document;
    document.setContent(request.plainBody());
    return document.documentElement();
}

// A server of a walk: answering with a document, cutting the connection
// (a network failure the server still records), not listening at all, or
// a host other than the loopback one.
struct WalkServer
{
    // The kinds "remote" and "closed" return early with an address and no server. Of the rest,
    // "drop" cuts the connection, "good" logs in, and any other word, such as the tests' "error",
    // answers with the refusal.
    explicit WalkServer(const QString &kind)
    {
        if (kind == QLatin1String("remote")) {
            // No scheme is written here or for the closed port, so serverWalk normalises an
            // address before it compares it with the login record.
            address = QStringLiteral("//h.example") + servicePath;
            return;
        }
        if (kind == QLatin1String("closed")) {
            address = QStringLiteral("//127.0.0.1:%1%2").arg(closedLoopbackPort()).arg(servicePath);
            return;
        }
        server = std::make_unique<LoopbackHttpServer>();
        address = server->url(servicePath);
        LoopbackResponse response;
        if (kind == QLatin1String("drop"))
            response.behaviour = LoopbackResponse::Drop;
        else
            response.body = answerBytes(kind == QLatin1String("good") ? goodAnswer : refusal);
        // The response is captured by copy because the handler runs long after this constructor
        // has returned.
        server->setHandler([response](const LoopbackRequest &) { return response; });
    }

    // Zero for the kinds without a server, so serverWalk can compare one count per kind without a
    // special case.
    int requestCount() const { return server ? server->requests().size() : 0; }

    // Null for "remote" and "closed".
    std::unique_ptr<LoopbackHttpServer> server;
    QString address;
};

// One server answering every request with the same document.
class AnsweringServer : public LoopbackHttpServer
{
public:
    // Every request gets this document, a quit as well as a start. Closing a connection to this
    // server therefore receives a start answer, which the driver has to put up with.
    explicit AnsweringServer(const QString &root)
    {
        LoopbackResponse response;
        response.body = answerBytes(root);
        setHandler([response](const LoopbackRequest &) { return response; });
    }

    QString address() const { return url(servicePath); }
};

} // namespace

// Each test opens its own driver, then checks two sides: what the servers recorded and what
// loginInfo copies out of the driver. The loopback servers live as long as one test, while the
// settings instance and the service process are shared by all of them. A test that needs a
// fallback list writes it to cloud_servers before it calls open.
class TestHttpIBaseLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void siteServerList();
    void startRequest_data();
    void startRequest();
    void closeEndsTheSession_data();
    void closeEndsTheSession();
    void startAnswer_data();
    void startAnswer();
    void programEntries();
    void responseTimeoutBounds_data();
    void responseTimeoutBounds();
    void versions_data();
    void versions();
    void serverWalk_data();
    void serverWalk();
    void redirect_data();
    void redirect();
    void studentLoginToTheService_data();
    void studentLoginToTheService();

private:
    // Declared before the service, so it is destroyed after it.
    TemporaryHome m_home;
    // Started by the first row of studentLoginToTheService that runs and kept for the later ones;
    // cleanupTestCase stops it.
    CloudServiceProcess m_service;
};

// A check that fails here keeps QTest from running any of the test functions.
void TestHttpIBaseLogin::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
}

// QTest calls this before every data row, not just every function. The settings are one instance
// for the process, so without the clearing a list left by a serverWalk row would offer its dead
// addresses to the next login.
void TestHttpIBaseLogin::init()
{
    TProgramSettings::instance()->cloud_servers.clear();
}

void TestHttpIBaseLogin::cleanupTestCase()
{
    // The service is not running when the student login was not among the selected tests, and then
    // there is nothing to stop.
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

// One address a line; blanks around them and empty lines are dropped.
void TestHttpIBaseLogin::siteServerList()
{
    // Split at the line breaks, the text gives a padded address, an empty line, the second address
    // and an empty tail; two entries remain. They come back as written, without a scheme added.
    TProgramSettings::instance()->cloud_servers =
        QStringLiteral(" //a.example/httpibase/ \n\n//127.0.0.1:9000/httpibase/\n");
    QCOMPARE(THttpIBase::Driver::defaultServerUrls(),
             QStringList({"//a.example/httpibase/", "//127.0.0.1:9000/httpibase/"}));
    // An empty setting has to give an empty list, not a list holding one empty address that the
    // walk would then try.
    TProgramSettings::instance()->cloud_servers.clear();
    QVERIFY(THttpIBase::Driver::defaultServerUrls().isEmpty());
}

void TestHttpIBaseLogin::startRequest_data()
{
    // Each entry of attributes is a name and its expected value joined by an equals sign.
    // "school=" demands an attribute that is present and empty, whereas a name under absent must
    // not be sent at all.
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QStringList>("attributes");
    QTest::addColumn<QStringList>("absent");

    // The password holds a character that XML has to escape, so it arrives whole only if the
    // request is written and parsed properly.
    QTest::newRow("school, user and password")
        << "" << school
        << QStringList{"version=1023", "school=S1", "programid=1", "userNum=-2", "sessionId=",
                       "loginName=anna", "password=ap<ple"}
        << QStringList{"loginToken"};
    // With USE_TOKEN the database argument carries the token: it travels as loginToken, the school
    // goes out empty, and the name and password given to open are left out.
    QTest::newRow("token")
        << "USE_TOKEN" << "tok-123"
        << QStringList{"version=1023", "school=", "programid=1", "userNum=-2", "sessionId=",
                       "loginToken=tok-123"}
        << QStringList{"loginName", "password"};
}

// A repeated open sends the same header: the session of the first login
// does not travel with the second.
void TestHttpIBaseLogin::startRequest()
{
    QFETCH(QString, options);
    QFETCH(QString, database);
    QFETCH(QStringList, attributes);
    QFETCH(QStringList, absent);

    AnsweringServer server(goodAnswer);
    THttpIBase::Driver driver;
    // The server sees start, quit, start. The second start must again carry userNum -2 and an
    // empty sessionId, although the first answer gave 17 and sess-1.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QVERIFY2(driver.open(database, QStringLiteral("anna"), QStringLiteral("ap<ple"),
                             server.address(), 1, options),
                 qPrintable(driver.lastResult().message()));
    }
    QList<LoopbackRequest> requests = server.requests();
    // Opened again, the connection first ends the session of the first
    // login.
    QCOMPARE(requests.size(), 3);
    // Taking out the quit at index 1 leaves the two start requests, which the loop below holds to
    // the same expectations.
    const QDomElement quit = requestRoot(requests.takeAt(1));
    QCOMPARE(quit.tagName(), CloudProtocol::quitOperation);
    QCOMPARE(quit.attribute(CloudProtocol::sessionIdAttribute), QStringLiteral("sess-1"));
    QCOMPARE(quit.attribute(CloudProtocol::userNumAttribute), QStringLiteral("17"));
    for (const LoopbackRequest &request : qAsConst(requests)) {
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, servicePath.toUtf8());
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/octet-stream"));
        // Without SSL the body travels scrambled, even to the loopback host.
        QVERIFY(!request.body.startsWith('<'));
        const QDomElement root = requestRoot(request);
        QCOMPARE(root.tagName(), CloudProtocol::startOperation);
        for (const QString &pair : attributes) {
            // Name and value are parted at the first equals sign; the value is all that follows,
            // so it may contain further ones.
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            // A missing attribute reads as an empty string, so the comparison alone would accept a
            // request that left out school or sessionId.
            QVERIFY2(root.hasAttribute(name), qPrintable(name));
            QCOMPARE(root.attribute(name), pair.section(QLatin1Char('='), 1));
        }
        for (const QString &name : absent)
            QVERIFY2(!root.hasAttribute(name), qPrintable(name));
        // The list is compared as a whole: an extra child, a missing one or another order fails.
        QStringList children;
        for (QDomElement child = root.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            children << child.tagName();
        QCOMPARE(children, QStringList({"monitor_width", "monitor_height", "device_pixel_ratio"}));
        bool numeric = false;
        // toInt returns 0 for text that is no number, which would pass the range check, so the
        // flag is needed too. The operands run from left to right, hence numeric is set before it
        // is read.
        QVERIFY(root.firstChildElement("monitor_width").text().toInt(&numeric) >= 0 && numeric);
        // Compared as text, so "1.0" would fail.
        QCOMPARE(root.firstChildElement("device_pixel_ratio").text(), QString("1"));
    }
}

// Closing an open connection tells the service that its session ends,
// once, whatever the service answers; a connection whose login failed has
// no session to end.
void TestHttpIBaseLogin::closeEndsTheSession_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("operations");

    QTest::newRow("logged in") << goodAnswer
                               << QStringList{CloudProtocol::startOperation,
                                              CloudProtocol::quitOperation};
    QTest::newRow("login refused") << refusal << QStringList{CloudProtocol::startOperation};
}

void TestHttpIBaseLogin::closeEndsTheSession()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, operations);

    AnsweringServer server(answer);
    THttpIBase::Driver driver;
    // The result of open is not checked here, because the second row expects the login to be
    // refused.
    driver.open(QStringLiteral("DEMO"), QStringLiteral("anna"), QStringLiteral("apple"),
                server.address(), 1, QString());
    driver.close();
    // This holds for the refused login as well: close leaves an ok result, not the refusal that
    // open reported.
    QVERIFY(driver.lastResult().isOk());
    // The second close must send nothing; a repeated quit would show up as an extra entry in the
    // list compared below.
    driver.close();
    QStringList sent;
    for (const LoopbackRequest &request : server.requests())
        sent << requestRoot(request).tagName();
    QCOMPARE(sent, operations);
    if (operations.size() > 1) {
        // The answer names no school, so the quit carries the one given to open.
        const QDomElement quit = requestRoot(server.requests().last());
        QCOMPARE(quit.attribute(CloudProtocol::sessionIdAttribute), QStringLiteral("sess-1"));
        QCOMPARE(quit.attribute(CloudProtocol::schoolAttribute), QStringLiteral("DEMO"));
    }
}

void TestHttpIBaseLogin::startAnswer_data()
{
    // Two columns pack several fields by position: mediaLimits holds the size limit and then the
    // warning limit, and switches holds browserEnabled, lmsLaunchChooser and hasLtiData.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("school");
    QTest::addColumn<int>("userNum");
    QTest::addColumn<QString>("sessionId");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<QVector<int>>("mediaLimits");
    QTest::addColumn<QVector<bool>>("switches");
    QTest::addColumn<QVector<int>>("programIds");
    QTest::addColumn<QStringList>("downloads");
    QTest::addColumn<QString>("lti");

    // Pins the defaults: the school given to open is kept, userNum stays -2, the time-out is 30
    // seconds, and everything else is zero, off or empty.
    QTest::newRow("nothing but the version")
        << "<startResponse version=\"1023\"/>" << school << -2 << "" << 30 << QVector<int>{0, 0}
        << QVector<bool>{false, false, false} << QVector<int>() << QStringList() << "";
    // Both "true" and "1" switch a flag on, and a program without a programid is kept with the
    // number -1. The escaped markup inside lti_data is read as text, so it comes out as a plain
    // XML string.
    QTest::newRow("every attribute and child")
        << "<startResponse version=\"1020\" userNum=\"17\" sessionId=\"s-9\" school=\"S2\" "
           "response_timeout_secs=\"5\" media_item_size_limit=\"1000\" "
           "media_item_size_warning_limit=\"500\" browser_enabled=\"true\" "
           "lms_launch_chooser=\"1\"><program programid=\"1\"/><program programid=\"2\"/>"
           "<program/><download_urls><value>https://a.example/%1</value>"
           "<value>https://b.example/%1</value></download_urls>"
           "<lti_data>&lt;lti id=\"r1\"/&gt;</lti_data></startResponse>"
        << "S2" << 17 << "s-9" << 5 << QVector<int>{1000, 500}
        << QVector<bool>{true, true, true} << QVector<int>{1, 2, -1}
        << QStringList{"https://a.example/%1", "https://b.example/%1"} << "<lti id=\"r1\"/>";
    // An attribute that is present but empty differs from a missing one: school becomes empty
    // here, while the first row keeps S1. Values that are not numbers fall back to -2 and 30, and
    // an lti_data element without content still sets hasLtiData.
    QTest::newRow("an empty school replaces the given one")
        << "<startResponse version=\"1023\" school=\"\" userNum=\"x\" "
           "response_timeout_secs=\"soon\"><lti_data/></startResponse>"
        << "" << -2 << "" << 30 << QVector<int>{0, 0} << QVector<bool>{false, false, true}
        << QVector<int>() << QStringList() << "";
}

void TestHttpIBaseLogin::startAnswer()
{
    QFETCH(QString, answer);
    QFETCH(QString, school);
    QFETCH(int, userNum);
    QFETCH(QString, sessionId);
    QFETCH(int, timeout);
    QFETCH(QVector<int>, mediaLimits);
    QFETCH(QVector<bool>, switches);
    QFETCH(QVector<int>, programIds);
    QFETCH(QStringList, downloads);
    QFETCH(QString, lti);

    AnsweringServer server(answer);
    THttpIBase::Driver driver;
    // The qualified name is needed: the fetched local is the expected school, which in two rows
    // differs from the one to log in with.
    QVERIFY2(driver.open(::school, QStringLiteral("anna"), QStringLiteral("apple"),
                         server.address(), 1, QString()),
             qPrintable(driver.lastResult().message()));
    QVERIFY(driver.isOpen());
    QVERIFY(driver.lastResult().isOk());
    TCloudLoginInfo info;
    // A value other than 0 beforehand, so that the last check shows loginInfo overwriting the
    // field and not merely leaving it alone.
    info.contentVersion = 11400;
    driver.loginInfo(info);
    QCOMPARE(info.host, server.address());
    QCOMPARE(info.loginName, QString("anna"));
    QCOMPARE(info.password, QString("apple"));
    QCOMPARE(info.school, school);
    QCOMPARE(info.userNum, userNum);
    QCOMPARE(info.sessionId, sessionId);
    // The time-out is read from the driver itself; the other values of the answer are read from
    // the login record.
    QCOMPARE(driver.responseTimeout, timeout);
    QCOMPARE(info.mediaItemSizeLimit, mediaLimits.at(0));
    QCOMPARE(info.mediaItemSizeWarningLimit, mediaLimits.at(1));
    QCOMPARE(info.browserEnabled, switches.at(0));
    QCOMPARE(info.lmsLaunchChooser, switches.at(1));
    QCOMPARE(info.hasLtiData, switches.at(2));
    QCOMPARE(info.ltiData, lti);
    QVector<int> ids;
    for (const TCloudProgramEntry &program : qAsConst(info.programs))
        ids << program.programId;
    QCOMPARE(ids, programIds);
    QCOMPARE(info.downloadUrls, downloads);
    // The content version is the start-up's to fill.
    QCOMPARE(info.contentVersion, 0);
}

void TestHttpIBaseLogin::responseTimeoutBounds_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("timeout");

    // The rows for 1 and 600 expect plain numbers, not these constants, so raising the lower bound
    // or moving the upper one makes this test fail.
    const int shortest = THttpIBase::Driver::shortestResponseTimeoutSecs;
    const int longest = THttpIBase::Driver::longestResponseTimeoutSecs;
    QTest::newRow("zero") << "0" << shortest;
    QTest::newRow("negative") << "-5" << shortest;
    QTest::newRow("shortest") << "1" << 1;
    QTest::newRow("longest") << "600" << 600;
    QTest::newRow("past the longest") << "601" << longest;
    QTest::newRow("largest int") << QString::number(std::numeric_limits<int>::max()) << longest;
    // Text is not held to a bound as 0 is: it counts as no value at all and leaves the default of
    // 30.
    QTest::newRow("text") << "soon" << 30;
}

// A server's time-out that would fail every request at once, or overflow
// the timer, is held to the bounds.
void TestHttpIBaseLogin::responseTimeoutBounds()
{
    QFETCH(QString, sent);
    QFETCH(int, timeout);

    AnsweringServer server(
        QStringLiteral("<startResponse version=\"1023\" response_timeout_secs=\"%1\"/>").arg(sent));
    THttpIBase::Driver driver;
    QVERIFY(driver.open(school, QStringLiteral("anna"), QStringLiteral("apple"), server.address(),
                        1, QString()));
    QCOMPARE(driver.responseTimeout, timeout);
}

// A program element's lists and flags, each read by its own rule.
void TestHttpIBaseLogin::programEntries()
{
    // The language list " en, ,fr " gives en and fr, trimmed and without the blank entry. The
    // course list "3, x,,7" gives 3 and 7, as x is no number. The content pack names stay one
    // string.
    AnsweringServer server(QStringLiteral(
        "<startResponse version=\"1023\"><program programid=\"1\" allowed_languages=\" en, ,fr \" "
        "content_pack_names=\"Grade 1\" allowed_courses=\"3, x,,7\" allowed_syllabi=\"15\" "
        "show_reports=\"false\" question_create_tapping=\"0\" checkres_test=\"\" "
        "show_help=\"no\"/><program programid=\"2\"/></startResponse>"));
    THttpIBase::Driver driver;
    QVERIFY(driver.open(school, QStringLiteral("anna"), QStringLiteral("apple"), server.address(),
                        1, QString()));
    TCloudLoginInfo info;
    driver.loginInfo(info);
    QCOMPARE(info.programs.size(), 2);
    const TCloudProgramEntry &first = info.programs.at(0);
    QCOMPARE(first.allowedLanguages, QStringList({"en", "fr"}));
    QCOMPARE(first.contentPackNames, QString("Grade 1"));
    QCOMPARE(first.allowedCourses, QVector<int>({3, 7}));
    QCOMPARE(first.allowedSyllabi, QVector<int>({15}));
    QVERIFY(first.allowedTests.isEmpty());
    // No test list was sent, and test 3 is refused. For courses a missing list has the opposite
    // effect: the second program gets no filter.
    QVERIFY(!first.allowsTest(3));
    for (const QString &flag : CloudProtocol::programFlags) {
        // The values "false", "0" and "no" switch a flag off. The empty checkres_test is not among
        // those expected off, and neither is a flag the element leaves out.
        const bool off = flag == QLatin1String("show_reports")
                         || flag == QLatin1String("question_create_tapping")
                         || flag == QLatin1String("show_help");
        QVERIFY2(first.permission(flag) == !off, qPrintable(flag));
    }
    const TCloudProgramEntry &second = info.programs.at(1);
    for (const QString &flag : CloudProtocol::programFlags)
        QVERIFY2(second.permission(flag), qPrintable(flag));
    // An empty filter text leaves the courses unrestricted, since this program came without a
    // course list.
    QVERIFY(second.courseFilterSql(QStringLiteral("COURSE_NUM")).isEmpty());
}

void TestHttpIBaseLogin::versions_data()
{
    // An empty message marks a version that must be accepted.
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("message");

    QTest::newRow("1019 too old")
        << "1019" << "Server version 1019 is too old for this client. Version 1020 is required.";
    QTest::newRow("1020") << "1020" << "";
    QTest::newRow("1023") << "1023" << "";
    QTest::newRow("1100 unexpected")
        << "1100"
        << "Unexpected server version 1100 in document element startResponse. Client version 1023.";
    // Version 9 is below 1019 too, yet it expects the "unexpected" message and not "too old", so a
    // lower bound alone cannot tell the two refusals apart.
    QTest::newRow("9 unexpected")
        << "9" << "Unexpected server version 9 in document element startResponse. Client version 1023.";
}

void TestHttpIBaseLogin::versions()
{
    QFETCH(QString, version);
    QFETCH(QString, message);

    AnsweringServer server(
        QStringLiteral("<startResponse version=\"%1\" userNum=\"3\" sessionId=\"s\"/>")
            .arg(version));
    // A working server in the site's list, there to be left alone: if a refused version counted as
    // a network failure, the walk would reach it and the login would succeed.
    WalkServer next(QStringLiteral("good"));
    TProgramSettings::instance()->cloud_servers = next.address;
    THttpIBase::Driver driver;
    const bool opened = driver.open(school, QStringLiteral("anna"), QStringLiteral("apple"),
                                    server.address(), 1, QString());
    QCOMPARE(opened, message.isEmpty());
    QCOMPARE(driver.isOpen(), opened);
    QCOMPARE(driver.isOpenError(), !opened);
    QCOMPARE(driver.lastResult().message(), message);
    // Both refusals share one code; the message is what tells them apart.
    QCOMPARE(driver.lastResult().code(), opened ? 0 : 7);
    // A refused version is no network failure: no other server is tried.
    QCOMPARE(next.requestCount(), 0);
}

void TestHttpIBaseLogin::serverWalk_data()
{
    QTest::addColumn<QStringList>("kinds");
    // The server given to open, an index into kinds; -1 for none.
    QTest::addColumn<int>("given");
    // The servers of the site's list, indexes into kinds.
    QTest::addColumn<QVector<int>>("list");
    QTest::addColumn<bool>("token");
    QTest::addColumn<int>("code");
    QTest::addColumn<QVector<int>>("requests");
    // The server the login record names, an index into kinds.
    QTest::addColumn<int>("used");

    // The closed port records nothing even when it is tried, so its expected count is 0 in each
    // row that uses it.
    const QStringList three{"closed", "good", "good"};
    QTest::newRow("first listed server unreachable")
        << three << -1 << QVector<int>{0, 1, 2} << false << 0 << QVector<int>{0, 1, 0} << 1;
    // The given server is asked before the list, and its answer ends the walk.
    QTest::newRow("given server answers, list untouched")
        << three << 2 << QVector<int>{1} << false << 0 << QVector<int>{0, 0, 1} << 2;
    // Server 0 is both the given one and the first in the list. It expects a single request,
    // because the walk passes over an address that has just failed.
    QTest::newRow("given server unreachable is skipped in the list")
        << QStringList{"drop", "good"} << 0 << QVector<int>{0, 1} << false << 0
        << QVector<int>{1, 1} << 1;
    // A refusal is an answer, not a network failure: the walk stops at server 1, its code 12 is
    // kept, and the good server 2 is not asked.
    QTest::newRow("an error answer stops the walk")
        << QStringList{"drop", "error", "good"} << -1 << QVector<int>{0, 1, 2} << false << 12
        << QVector<int>{1, 1, 0} << 1;
    QTest::newRow("given server refuses: no walk")
        << QStringList{"error", "good"} << 0 << QVector<int>{1} << false << 12
        << QVector<int>{1, 0} << 0;
    // When all fail, the login record names the last server tried.
    QTest::newRow("every server unreachable")
        << QStringList{"drop", "closed"} << -1 << QVector<int>{0, 1} << false << 4
        << QVector<int>{1, 0} << 1;
    // A token login stays with the given server: even a network failure does not lead on to the
    // list.
    QTest::newRow("token server unreachable: no walk")
        << QStringList{"drop", "good"} << 0 << QVector<int>{1} << true << 4
        << QVector<int>{1, 0} << 0;
    // Without SSL only a loopback host may be reached, and the refusal is
    // no network failure that would send the password on to another server.
    QTest::newRow("another host without SSL refuses to open")
        << QStringList{"remote", "good"} << 0 << QVector<int>{1} << false << 18
        << QVector<int>{0, 0} << 0;
    QTest::newRow("token login answered")
        << QStringList{"good", "good"} << 1 << QVector<int>{0} << true << 0
        << QVector<int>{0, 1} << 1;
}

void TestHttpIBaseLogin::serverWalk()
{
    QFETCH(QStringList, kinds);
    QFETCH(int, given);
    QFETCH(QVector<int>, list);
    QFETCH(bool, token);
    QFETCH(int, code);
    QFETCH(QVector<int>, requests);
    QFETCH(int, used);

    // The servers must outlive the call to open, as their counts and addresses are read
    // afterwards.
    std::vector<std::unique_ptr<WalkServer>> servers;
    for (const QString &kind : kinds)
        servers.push_back(std::make_unique<WalkServer>(kind));
    QStringList lines;
    for (int index : list)
        lines << servers.at(size_t(index))->address;
    // The setting holds one address a line, the format that siteServerList checks.
    TProgramSettings::instance()->cloud_servers = lines.join(QLatin1Char('\n'));

    // With no host given, open begins with the site's list.
    const QString host = given < 0 ? QString() : servers.at(size_t(given))->address;
    THttpIBase::Driver driver;
    const bool opened = driver.open(token ? QStringLiteral("tok") : school,
                                    QStringLiteral("anna"), QStringLiteral("apple"), host, 1,
                                    token ? QStringLiteral("USE_TOKEN") : QString());
    QCOMPARE(opened, code == 0);
    QCOMPARE(driver.lastResult().code(), code);
    if (code == int(TTaskResult::SqlConnectionError))
        QVERIFY(driver.lastResult().message().contains(QLatin1String("SSL")));
    // The toolkit's network stack sends a request again, up to twice, on a
    // connection closed before any answer came: a server that drops was
    // asked once as far as the driver knows.
    QVector<int> counts;
    for (size_t i = 0; i < servers.size(); ++i) {
        const int count = servers.at(i)->requestCount();
        // A dropping server that saw 2 or 3 requests counts as 1; with 0 or 4 the number stays and
        // the row fails. Other kinds get no such allowance, so a good server asked twice counts as
        // 2.
        counts << (kinds.at(int(i)) == QLatin1String("drop") && count > 1 && count <= 3 ? 1 : count);
    }
    QCOMPARE(counts, requests);
    TCloudLoginInfo info;
    driver.loginInfo(info);
    QCOMPARE(info.host, THttpIBase::Driver::normaliseUrl(servers.at(size_t(used))->address, false));
}

void TestHttpIBaseLogin::redirect_data()
{
    // The last digit of the target is the server's index; requests has one count for each of the
    // four servers.
    QTest::addColumn<QString>("firstRedirect");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QVector<int>>("requests");
    QTest::addColumn<int>("used");

    // Servers: 0 the given one, 1 the first redirect target (which
    // redirects again), 2 the second target, 3 a server that cuts the
    // connection.
    QTest::newRow("one redirect followed, the second not")
        << "SERVER1" << true << QVector<int>{1, 1, 0, 0} << 1;
    QTest::newRow("a redirect to the same server is not followed")
        << "SERVER0" << true << QVector<int>{1, 0, 0, 0} << 0;
    // The given server had answered with a valid login, but that answer is not fallen back on: the
    // login fails and the record names server 3.
    QTest::newRow("a failed redirect fails the login")
        << "SERVER3" << false << QVector<int>{1, 0, 0, 1} << 3;
}

void TestHttpIBaseLogin::redirect()
{
    QFETCH(QString, firstRedirect);
    QFETCH(bool, opened);
    QFETCH(QVector<int>, requests);
    QFETCH(int, used);

    LoopbackHttpServer servers[4];
    QStringList addresses;
    for (const LoopbackHttpServer &server : servers)
        addresses << server.url(servicePath);
    // Written without scheme, as a service may name a host.
    const auto redirectTo = [&addresses](const QString &target) {
        QString address = addresses.at(target.right(1).toInt());
        // Cuts "http:" off an address, leaving "//" with host, port and path. The driver has to
        // put the scheme back, as the login record is compared with the full address.
        return address.mid(address.indexOf(QLatin1String("//")));
    };
    // Each server hands out its own user number, 10 plus its index, which shows whose answer ended
    // up in the login record.
    const auto answering = [](const QString &redirect, int userNum) {
        LoopbackResponse response;
        response.body = answerBytes(QStringLiteral("<startResponse version=\"1023\" "
                                                   "redirecturl=\"%1\" userNum=\"%2\"/>")
                                        .arg(redirect)
                                        .arg(userNum));
        return [response](const LoopbackRequest &) { return response; };
    };
    servers[0].setHandler(answering(redirectTo(firstRedirect), 10));
    servers[1].setHandler(answering(redirectTo(QStringLiteral("SERVER2")), 11));
    // An end to the chain that no row expects to be reached.
    servers[2].setHandler(answering(QString(), 12));
    servers[3].setHandler([](const LoopbackRequest &) {
        LoopbackResponse response;
        response.behaviour = LoopbackResponse::Drop;
        return response;
    });

    THttpIBase::Driver driver;
    QCOMPARE(driver.open(school, QStringLiteral("anna"), QStringLiteral("apple"), addresses.at(0),
                         1, QString()),
             opened);
    QVector<int> counts;
    for (const LoopbackHttpServer &server : servers)
        counts << server.requests().size();
    QCOMPARE(counts, requests);
    TCloudLoginInfo info;
    driver.loginInfo(info);
    QCOMPARE(info.host, addresses.at(used));
    if (opened) {
        // After the followed redirect this is 11, so the second answer has replaced the first
        // one's 10.
        QCOMPARE(info.userNum, 10 + used);
        // The same start document went to both servers.
        QCOMPARE(requestRoot(servers[used].requests().at(0)).attribute("loginName"),
                 QString("anna"));
    } else {
        QVERIFY(driver.lastResult().isNetworkError());
    }
}

void TestHttpIBaseLogin::studentLoginToTheService_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("code");

    QTest::newRow("student") << "Oboe-4-ever" << 0;
    QTest::newRow("wrong password") << "Flute-1-ever" << 12;
}

void TestHttpIBaseLogin::studentLoginToTheService()
{
    QFETCH(QString, password);
    QFETCH(int, code);

    // The rows share one service, school and account; the first row to run sets them up.
    if (!m_service.isRunning()) {
        QVERIFY(m_service.initSchool(QStringLiteral("DEMO")));
        QVERIFY(m_service.addUser(QStringLiteral("DEMO"), QStringLiteral("anna"), 0,
                                  QStringLiteral("Oboe-4-ever")));
        QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    }
    // The site's list names the service; the connection names no host.
    TProgramSettings::instance()->cloud_servers =
        QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_service.port());

    const QString name = QStringLiteral("logintest");
    {
        // The block ends the life of this handle before removeDatabase runs; Qt warns of a
        // connection still in use when a copy remains.
        QSqlDatabase database;
        // The account was added as "anna" and logs in as "Anna", so the service must match login
        // names without regard to case.
        TDatabase::addCloudConnection(database, name, QStringLiteral("DEMO"),
                                      QStringLiteral("Anna"), password, 1, false, QString());
        // The driver belongs to the connection, so the pointer must not be used outside this
        // block.
        auto *driver = qobject_cast<THttpIBase::Driver *>(database.driver());
        QVERIFY(driver);
        QCOMPARE(database.open(), code == 0);
        QCOMPARE(driver->lastResult().code(), code);
        TCloudLoginInfo info;
        driver->loginInfo(info);
        QCOMPARE(info.host,
                 QStringLiteral("http://127.0.0.1:%1/httpibase/").arg(m_service.port()));
        if (code == 0) {
            QVERIFY(info.userNum > 0);
            QVERIFY(!info.sessionId.isEmpty());
            QCOMPARE(info.school, QString("DEMO"));
            QCOMPARE(info.programs.size(), 1);
            QCOMPARE(info.programs.at(0).programId, 1);
        } else {
            QCOMPARE(driver->lastResult().message(), QString("Wrong user name or password."));
            // A refused login reaches Qt as a statement error, not as a connection error.
            QCOMPARE(database.lastError().type(), QSqlError::StatementError);
            QCOMPARE(info.userNum, -2);
        }
        database.close();
    }
    // Frees the name, which the next row registers again.
    QSqlDatabase::removeDatabase(name);
}

KORVEL_TEST_MAIN(TestHttpIBaseLogin)
#include "tst_httpibaselogin.moc"
