/*
 * Checks where content items are fetched from: first the database, then files kept in the media
 * folder, then a media server whose address a locator has to supply. A loopback server plays both
 * locator and media server and records its requests, so the tests can tell which sources were
 * asked and in what order. Addresses once located are kept in the program settings, not in a store
 * object. init() therefore clears them, the media folder and the hash cache, or one test's result
 * would spare the next its requests.
 */
#include "core/base/programversion.h"
#include "core/base/taskresult.h"
#include "data/content/localhybridcontentfilestore.h"
#include "data/content/mediarequest.h"
#include "data/settings/programsettings.h"
#include "support/firebirdtestdatabase.h"
#include "support/loopbackhttpserver.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDomDocument>
#include <QFile>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTest>

#include <memory>

namespace {

const QByteArray itemBytes = QByteArrayLiteral("a drum pattern");
constexpr int testTransferTimeoutMs = 700;

// Gives each request as method and path, such as "POST /locate", so that order and number are
// compared in one step.
QStringList paths(const QList<LoopbackRequest> &requests)
{
    QStringList list;
    for (const LoopbackRequest &request : requests)
        list.append(QString::fromLatin1(request.method + ' ' + request.path));
    return list;
}

// The request expected for an item: the server's template ends in /item/%1, and the uuid with its
// braces takes the place of %1.
QString itemPath(const QUuid &uuid)
{
    return QStringLiteral("GET /item/") + uuid.toString(QUuid::WithBraces);
}

} // namespace

// The locator of this process is MSLOCATOR_SERVER, pointing at the loopback
// server; its answer changes per case.
class TestLocalHybridContentFileStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void storedItemNeedsNoServer();
    void firstMissLocatesOnce();
    void cachedFileNeedsNoLocator();
    void noLocatorAnswers();

private:
    void serve(const QByteArray &locatorReply);

    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<FirebirdTestDatabase> m_firebird;
    QSqlDatabase m_database;
};

// The home comes first, before settings are used. The server must be listening before its address
// goes into the environment.
void TestLocalHybridContentFileStore::initTestCase()
{
    m_home = std::make_unique<TemporaryHome>();
    QVERIFY(m_home->isValid());
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->isListening());
    qputenv("MSLOCATOR_SERVER", m_server->url(QStringLiteral("/locate")).toUtf8());
    TMediaRequest::setTransferTimeoutMs(testTransferTimeoutMs);
    m_firebird = std::make_unique<FirebirdTestDatabase>();
    QVERIFY2(m_firebird->isValid(), qPrintable(m_firebird->errorText()));
    m_database = m_firebird->database();
    QSqlQuery create(m_database);
    // A uuid in braces has 38 characters: 32 digits, 4 hyphens and 2 braces.
    QVERIFY2(create.exec(QStringLiteral("CREATE TABLE C_CONTENT_FILE_DATA (UUID VARCHAR(38) NOT "
                                        "NULL PRIMARY KEY, FILE_BLOB BLOB SUB_TYPE 0)")),
             qPrintable(create.lastError().text()));
}

void TestLocalHybridContentFileStore::init()
{
    QDir(TProgramSettings::cacheDir() + QStringLiteral("/media")).removeRecursively();
    TProgramSettings::instance()->mediaServerUrls.clear();
    TContentFileStore::contentHashCache().clear();
    // The usual answer, with one template. A test that needs another calls serve() again.
    serve("<download_urls><value>" + m_server->url(QStringLiteral("/item/%1")).toUtf8()
          + "</value></download_urls>");
    // Tests compare the complete list of requests, so it has to start empty.
    m_server->clearRequests();
}

void TestLocalHybridContentFileStore::cleanupTestCase()
{
    // The handle is let go before the database object behind it, since Qt wants no QSqlDatabase in
    // use when its connection is removed.
    m_database = QSqlDatabase();
    m_firebird.reset();
    m_server.reset();
}

// Tells the two roles apart by method: a POST gets the locator's answer, anything else the item.
// The reply is captured by value, because the handler is called long after this function has
// returned.
void TestLocalHybridContentFileStore::serve(const QByteArray &locatorReply)
{
    m_server->setHandler([locatorReply](const LoopbackRequest &request) {
        LoopbackResponse response;
        if (request.method == "POST") {
            response.body = locatorReply;
        } else {
            response.body = itemBytes;
            // The tag is the SHA-256 of the body in hex, so it agrees with the bytes sent.
            response.headers.insert(
                "ETag", QCryptographicHash::hash(itemBytes, QCryptographicHash::Sha256).toHex());
        }
        return response;
    });
}

void TestLocalHybridContentFileStore::storedItemNeedsNoServer()
{
    QByteArray bytes = itemBytes;
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // Starts out null. The store chooses the uuid and hands it back through this argument.
    QUuid uuid;
    TTaskResult result;
    {
        // This store is gone before the item is fetched. The second one must find the item without
        // anything the first object held.
        TLocalHybridContentFileStore store(&m_database);
        QVERIFY2(store.store(uuid, &device, QStringLiteral("pattern.mid"), result),
                 qPrintable(result.fullText()));
    }
    QVERIFY(!uuid.isNull());
    QSqlQuery count(m_database);
    QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE_DATA WHERE UUID = '")
                       + uuid.toString(QUuid::WithBraces) + QLatin1Char('\'')));
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), 1);

    TLocalHybridContentFileStore store(&m_database);
    QByteArray data;
    QVERIFY(store.fetch(uuid, data, result));
    QCOMPARE(data, itemBytes);
    // Neither a locator nor a media server was asked, and no address was looked up on the way.
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(TProgramSettings::instance()->mediaServerUrls.isEmpty());
}

void TestLocalHybridContentFileStore::firstMissLocatesOnce()
{
    TLocalHybridContentFileStore store(&m_database);
    QSignalSpy progress(&store, &TContentFileStore::transferProgress);
    const QUuid first = QUuid::createUuid();
    QByteArray data;
    TTaskResult result;
    QVERIFY2(store.fetch(first, data, result), qPrintable(result.fullText()));
    QCOMPARE(data, itemBytes);
    // The item is in neither the database nor the media folder, so two requests are due: one to
    // find the server, one for the item.
    QCOMPARE(paths(m_server->requests()), QStringList({QStringLiteral("POST /locate"), itemPath(first)}));
    QVERIFY(!progress.isEmpty());

    // Taken as a copy, since the recorded requests are cleared further down.
    const LoopbackRequest locate = m_server->requests().first();
    QCOMPARE(locate.headers.value("content-type"), QByteArray("text/xml"));
    QCOMPARE(locate.headers.value("user-agent"),
             TProgramVersion::instance()->userAgent().toUtf8());
    QVERIFY(locate.body.startsWith("<?xml"));
    QDomDocument request;
    QVERIFY(request.setContent(locate.body));
    const QDomElement root = request.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("media_server_request"));
    QCOMPARE(root.firstChildElement(QStringLiteral("application")).text(),
             TProgramSettings::instance()->appName());
    QCOMPARE(root.firstChildElement(QStringLiteral("version")).text(),
             TProgramVersion::instance()->version());
    QCOMPARE(root.firstChildElement(QStringLiteral("system")).text(), QSysInfo::prettyProductName());

    m_server->clearRequests();
    const QUuid second = QUuid::createUuid();
    // A new store object finds the address already known and goes straight to the item. If each
    // store located for itself, a second POST would show up in the list.
    QVERIFY(TLocalHybridContentFileStore(&m_database).fetch(second, data, result));
    QCOMPARE(paths(m_server->requests()), QStringList({itemPath(second)}));
}

void TestLocalHybridContentFileStore::cachedFileNeedsNoLocator()
{
    const QUuid uuid = QUuid::createUuid();
    TLocalHybridContentFileStore store(&m_database);
    // The name the store looks for is the uuid in braces with the suffix .item, in the folder of
    // its own cloud store.
    QFile file(store.cloudStore().mediaDir().filePath(uuid.toString(QUuid::WithBraces)
                                                      + QStringLiteral(".item")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Differs from what the server would send, so the comparison shows that the bytes came from
    // the file.
    file.write("kept from an earlier run");
    // Closed before fetching, so that the bytes have left the write buffer.
    file.close();
    QByteArray data;
    TTaskResult result;
    QVERIFY(store.fetch(uuid, data, result));
    QCOMPARE(data, QByteArray("kept from an earlier run"));
    QVERIFY(m_server->requests().isEmpty());
}

void TestLocalHybridContentFileStore::noLocatorAnswers()
{
    // A well-formed answer without any address counts as no server found.
    serve("<download_urls></download_urls>");
    TLocalHybridContentFileStore store(&m_database);
    QByteArray data;
    TTaskResult result;
    QVERIFY(!store.fetch(QUuid::createUuid(), data, result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), QStringLiteral("No media servers could be located."));
    // The locator is asked once, and without an address no request for the item follows.
    QCOMPARE(paths(m_server->requests()), QStringList({QStringLiteral("POST /locate")}));
    QVERIFY(TProgramSettings::instance()->mediaServerUrls.isEmpty());
}

KORVEL_TEST_GUILESS_MAIN(TestLocalHybridContentFileStore)
#include "tst_localhybridcontentfilestore.moc"
