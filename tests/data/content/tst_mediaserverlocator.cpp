/*
 * Checks how media server addresses are found: which locators are asked, how their XML answers are
 * read, and what becomes of the known addresses. Two locators on a loopback server are set once
 * through the program settings. Each case of locate() then gives them their answers and counts the
 * requests, which shows whether the second was asked. A located list replaces the one in the
 * settings, while a failed search leaves it as it was.
 */
#include "core/base/taskresult.h"
#include "data/content/localhybridcontentfilestore.h"
#include "data/content/mediarequest.h"
#include "data/content/mediaserverlocator.h"
#include "data/settings/programsettings.h"
#include "support/loopbackhttpserver.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

// Lets whole responses be columns of the test data. It has to stand at global scope.
Q_DECLARE_METATYPE(LoopbackResponse)

namespace {

// Limits how long the case with a stalled locator waits before the second one gets its turn.
constexpr int testTransferTimeoutMs = 700;

LoopbackResponse reply(const QByteArray &body)
{
    LoopbackResponse response;
    response.body = body;
    return response;
}

// The body is a list that could be read. If it were used in spite of the failure, the template
// "never" would turn up in the result.
LoopbackResponse failing(LoopbackResponse::Behaviour behaviour, int status)
{
    LoopbackResponse response;
    response.behaviour = behaviour;
    response.status = status;
    response.body = "<download_urls><value>never</value></download_urls>";
    return response;
}

} // namespace

// The locators of this process come from the settings: two on the loopback
// server, whose answers change per case.
class TestMediaServerLocator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void addressesFromTheSettings();
    void templatesOfReply_data();
    void templatesOfReply();
    void locate_data();
    void locate();

private:
    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<LoopbackHttpServer> m_server;
};

void TestMediaServerLocator::initTestCase()
{
    m_home = std::make_unique<TemporaryHome>();
    QVERIFY(m_home->isValid());
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->isListening());
    // With the variable gone, the addresses are taken from the settings below and not from the
    // environment.
    qunsetenv("MSLOCATOR_SERVER");
    TMediaRequest::setTransferTimeoutMs(testTransferTimeoutMs);
    // One address to a line, with an empty line between and a line end after the last. Split at
    // the line ends this gives four parts, two of them empty, and addressesFromTheSettings()
    // expects just the two addresses.
    TProgramSettings::instance()->media_server_locators = m_server->url(QStringLiteral("/first"))
                                                          + QStringLiteral("\n\n")
                                                          + m_server->url(QStringLiteral("/second"))
                                                          + QStringLiteral("\n");
}

void TestMediaServerLocator::cleanupTestCase()
{
    m_server.reset();
}

void TestMediaServerLocator::addressesFromTheSettings()
{
    QCOMPARE(TMediaServerLocator::addresses(),
             QStringList({m_server->url(QStringLiteral("/first")),
                          m_server->url(QStringLiteral("/second"))}));
}

void TestMediaServerLocator::templatesOfReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("templates");
    // The names run against the alphabet, so a sorted result would fail: the order of the answer
    // is kept.
    QTest::newRow("values in order")
        << QByteArray("<download_urls><value>b/%1</value><value>a/%1</value></download_urls>")
        << QStringList({QStringLiteral("b/%1"), QStringLiteral("a/%1")});
    // Only values directly below the root count. The one inside the list element is passed over.
    QTest::newRow("other children ignored")
        << QByteArray("<download_urls><note>x</note><value>a/%1</value><list><value>deep</value>"
                      "</list></download_urls>")
        << QStringList({QStringLiteral("a/%1")});
    QTest::newRow("empty list") << QByteArray("<download_urls/>") << QStringList();
    // A root of another name gives an empty list, even though its child looks right.
    QTest::newRow("other root") << QByteArray("<urls><value>a/%1</value></urls>") << QStringList();
    QTest::newRow("no XML") << QByteArray("value=a/%1") << QStringList();
    // The literal is split because a hex escape takes in as many hex digits as follow, and the d
    // of "dia" is one.
    QTest::newRow("UTF-8") << QByteArray("<download_urls><value>m\xc3\xa9" "dia/%1</value></download_urls>")
                           << QStringList({QStringLiteral("m\u00e9dia/%1")});
}

void TestMediaServerLocator::templatesOfReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, templates);
    QCOMPARE(TMediaServerLocator::templatesOfReply(reply), templates);
}

void TestMediaServerLocator::locate_data()
{
    QTest::addColumn<LoopbackResponse>("first");
    QTest::addColumn<LoopbackResponse>("second");
    QTest::addColumn<QStringList>("templates");
    QTest::addColumn<int>("requests");
    // This address is only stored and compared. The test fetches nothing from it.
    const QByteArray found = "<download_urls><value>http://127.0.0.1:9/%1</value></download_urls>";
    const QStringList foundTemplates{QStringLiteral("http://127.0.0.1:9/%1")};
    // One request: the search stops at the first locator with a usable answer.
    QTest::newRow("first answers") << reply(found) << reply("<download_urls/>") << foundTemplates << 1;
    // In this and the next three rows the first locator is of no use for a different reason each
    // time, so the second is asked and two requests are counted.
    QTest::newRow("first empty") << reply("<download_urls></download_urls>") << reply(found)
                                 << foundTemplates << 2;
    QTest::newRow("first not XML") << reply("Service moved") << reply(found) << foundTemplates << 2;
    QTest::newRow("first server error") << failing(LoopbackResponse::Answer, 500) << reply(found)
                                        << foundTemplates << 2;
    QTest::newRow("first stalled") << failing(LoopbackResponse::Stall, 200) << reply(found)
                                   << foundTemplates << 2;
    // Both fail, one with a wrong root and one by dropping the connection. The empty template list
    // marks the case where nothing is located.
    QTest::newRow("none") << reply("<urls><value>a/%1</value></urls>")
                          << failing(LoopbackResponse::Drop, 200) << QStringList() << 2;
}

void TestMediaServerLocator::locate()
{
    QFETCH(LoopbackResponse, first);
    QFETCH(LoopbackResponse, second);
    QFETCH(QStringList, templates);
    QFETCH(int, requests);
    // The responses are captured by value, as the server keeps the handler after this function has
    // ended.
    m_server->setHandler([first, second](const LoopbackRequest &request) {
        return request.path == "/first" ? first : second;
    });
    m_server->clearRequests();
    // Set beforehand to tell the outcomes apart: success must replace this entry, not add to it,
    // and failure must keep it.
    const QStringList before{QStringLiteral("kept/%1")};
    TProgramSettings::instance()->mediaServerUrls = before;

    TTaskResult result;
    const bool located = TLocalHybridContentFileStore::locateMediaServers(result);
    QCOMPARE(located, !templates.isEmpty());
    QCOMPARE(m_server->requests().count(), requests);
    if (located) {
        // An earlier locator's failure must not remain in the result once a later one has
        // answered.
        QVERIFY(result.isOk());
        QCOMPARE(TProgramSettings::instance()->mediaServerUrls, templates);
    } else {
        QCOMPARE(result.code(), int(TTaskResult::GeneralError));
        QCOMPARE(result.message(), QStringLiteral("No media servers could be located."));
        QCOMPARE(TProgramSettings::instance()->mediaServerUrls, before);
    }
}

KORVEL_TEST_GUILESS_MAIN(TestMediaServerLocator)
#include "tst_mediaserverlocator.moc"
