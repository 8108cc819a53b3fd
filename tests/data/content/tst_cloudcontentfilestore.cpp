/*
 * Tests how TCloudContentFileStore downloads, caches and uploads media items, with a loopback HTTP
 * server in place of the media servers. A download goes from the URL templates in the settings
 * through an entity tag check into a memory copy and a cache file; an upload is first announced to
 * the SQL driver, here UploadDriver, and then posted to the URL the driver gives. The server, the
 * driver and the connection are shared by the whole class, while init() resets the cache folder,
 * the known hashes, the templates and the server before each case. Upload cases set the driver's
 * answers themselves.
 */
#include "cloud/httpibase.h"
#include "cloud/mediaserveruploadparams.h"
#include "core/base/programversion.h"
#include "core/base/taskresult.h"
#include "data/content/cloudcontentfilestore.h"
#include "data/content/mediarequest.h"
#include "data/settings/programsettings.h"
#include "support/loopbackhttpserver.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <memory>

// Lets a LoopbackResponse be a column of a test table and be fetched with QFETCH. The macro has to
// stand outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(LoopbackResponse)

namespace {

// The body of the small items; the entity tags that the tests call right are the SHA-256 of
// exactly these bytes.
const QByteArray itemBytes = QByteArrayLiteral("the bytes of a recording");
const QString connectionName = QStringLiteral("cloud-store");
// Handed out by the driver and expected in the "auth" part of the upload; the refusal cases also
// check that it does not turn up in an error text.
const QString uploadToken = QStringLiteral("upload-token-7f3a");
// Long enough for any answer of the loopback server, short enough to keep
// the stalled cases quick.
constexpr int testTransferTimeoutMs = 700;

// Gives 64 lower-case hex digits without quotes. The case matters, as the tests compare the hash
// byte by byte with headers and cache entries.
QByteArray sha256Of(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Hashes with the system's sha256sum program, so that the checksum of an upload is compared with a
// second implementation and not with the same Qt call. Returns an empty string if the temporary
// file or the program fails.
QString sha256sumOf(const QByteArray &bytes)
{
    QTemporaryFile file;
    // The flush is needed because another process reads the file: bytes still in Qt's buffer would
    // be missing from its hash.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return QString();
    QProcess process;
    process.start(QStringLiteral("sha256sum"), {file.fileName()});
    if (!process.waitForFinished())
        return QString();
    // The program prints the hash, spaces and the file name; the part before the first space is
    // the hash.
    return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

// Builds a plain answer. A null etag leaves the ETag header out altogether, which an empty but
// non-null one would not, so pass QByteArray() for "no header".
LoopbackResponse answer(int status, const QByteArray &body, const QByteArray &etag)
{
    LoopbackResponse response;
    response.status = status;
    response.body = body;
    if (!etag.isNull())
        response.headers.insert("ETag", etag);
    return response;
}

// The cloud service's part of an upload, answered as the test sets it.
class UploadDriver : public THttpIBase::Driver
{
public:
    // Succeeds in each call: it notes what the store announced and fills the parameters from
    // uploadUrl and serviceUuid. A refusal in a test therefore comes from what the store makes of
    // these values, not from the service call itself.
    bool requestMediaUpload(TTaskResult &result, const QUuid &uuid, const QString &fileName,
                            const QString &checksum,
                            THttpIBase::MediaServerUploadParams *params) override
    {
        ++announcements;
        announcedUuid = uuid;
        announcedName = fileName;
        announcedChecksum = checksum;
        params->mediaItemUrl = uploadUrl;
        params->mediaItemToken = uploadToken;
        params->uuid = serviceUuid;
        result.clear();
        return true;
    }

    int announcements = 0;
    QUuid announcedUuid;
    QString announcedName;
    QString announcedChecksum;
    // Set this and serviceUuid before calling store(); init() does not reset them, so values from
    // an earlier case would still be in force.
    QString uploadUrl;
    QUuid serviceUuid;
};

// An upload server at the end of a slow link: it takes a request a block
// at a time, one block a pace, and answers once the declared body is in;
// or, as a link that goes dead, it takes no more after the first blocks.
class PacedUploadServer : public QObject
{
public:
    // One block per tick is at most 64 KiB every 10 ms, about 6.25 MiB a second.
    static constexpr qint64 blockBytes = 64 * 1024;
    static constexpr int paceMs = 10;

    // A negative number keeps the link alive for good, as the countdown runs only above zero. One
    // object serves one upload, because the head, the length and the answered flag are not reset
    // for a second connection.
    explicit PacedUploadServer(int blocksBeforeDead = -1) : m_blocksBeforeDead(blocksBeforeDead)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // The socket is a child of m_server and is deleted with it.
            m_socket = m_server.nextPendingConnection();
            // Held back in the kernel's buffers, which then fill, so that
            // the client sends only as fast as the blocks are taken.
            m_socket->setReadBufferSize(blockBytes);
            m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption,
                                      int(blockBytes));
        });
        // The timer runs from the start, before a client is there; takeBlock() ignores those
        // ticks, and they do not use up blocks.
        connect(&m_pace, &QTimer::timeout, this, &PacedUploadServer::takeBlock);
        // No port is given, so the system picks a free one and url() reads it back. A failure to
        // listen shows only through isListening(), which the test has to ask.
        m_server.listen(QHostAddress::LocalHost);
        m_pace.start(paceMs);
    }

    bool isListening() const { return m_server.isListening(); }
    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/upload").arg(m_server.serverPort());
    }

private:
    // Handles one tick: it reads a block, collects the head until the blank line, then merely
    // counts body bytes, and answers once the count reaches the declared length.
    void takeBlock()
    {
        if (!m_socket || m_answered || m_blocksBeforeDead == 0)
            return;
        // Counts ticks with a connection, even if nothing could be read. With 8 the link goes dead
        // after about 80 ms and at most 512 KiB.
        if (m_blocksBeforeDead > 0)
            --m_blocksBeforeDead;
        const QByteArray block = m_socket->read(blockBytes);
        // A negative length means that the head is still incomplete; it may come in over several
        // ticks and is put together in m_head.
        if (m_bodyLength < 0) {
            m_head += block;
            const int headEnd = m_head.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            static const QRegularExpression length(QStringLiteral("content-length: *(\\d+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
            // A head without the field gives 0, since an empty capture converts to 0, and the
            // request then counts as complete at once.
            m_bodyLength = length.match(QString::fromLatin1(m_head.left(headEnd)))
                               .captured(1)
                               .toLongLong();
            // The block that ends the head usually carries the first body bytes too. With 65536
            // bytes collected and the head ending at 200, 65536 - 200 - 4 = 65332 of them are
            // body, the 4 being the blank line's characters.
            m_received = m_head.size() - headEnd - 4;
        } else {
            m_received += block.size();
        }
        if (m_received < m_bodyLength)
            return;
        // The Content-Length of 6 is the length of "stored"; change both together. The flag set
        // next keeps later ticks from answering again.
        m_socket->write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nstored");
        m_answered = true;
    }

    QTcpServer m_server;
    QTimer m_pace;
    QTcpSocket *m_socket = nullptr;
    QByteArray m_head;
    qint64 m_bodyLength = -1;
    qint64 m_received = 0;
    int m_blocksBeforeDead;
    bool m_answered = false;
};

} // namespace

class TestCloudContentFileStore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before the first case, init() before each case and each
    // row of its table, and cleanupTestCase() once at the end.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void firstFetchWritesCacheFile_data();
    void firstFetchWritesCacheFile();
    void newStoreRevalidatesCacheFile();
    void changedItemReplacesCacheFile();
    void cacheFileWithoutRevalidation();
    void copyOfAnotherLengthIsAbsent_data();
    void copyOfAnotherLengthIsAbsent();
    void failedCacheWriteLogsItsCause();
    void untrustedEntityTagIsNotCached_data();
    void untrustedEntityTagIsNotCached();
    void failingTemplateFallsToTheNext_data();
    void failingTemplateFallsToTheNext();
    void everyTemplateFailing();
    void noTemplates();
    void entityTagOfHeader_data();
    void entityTagOfHeader();

    void uploadSendsTokenThenFile();
    void uploadRefusals_data();
    void uploadRefusals();
    void uploadOnAnotherConnection();
    void uploadOnASlowLink_data();
    void uploadOnASlowLink();
    void clearDiskCacheRemovesOnlyItems();

private:
    QString cacheFilePath(const QUuid &uuid) const;
    void serveItem(const QByteArray &etag);
    LoopbackRequest onlyRequest() const;

    // Declared before the server and the database so that it is destroyed after them.
    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<LoopbackHttpServer> m_server;
    QSqlDatabase m_database;
    // Not owned here: the connection takes the driver over and deletes it, so the pointer is dead
    // once cleanupTestCase() has removed the connection.
    UploadDriver *m_driver = nullptr;
};

void TestCloudContentFileStore::initTestCase()
{
    m_home = std::make_unique<TemporaryHome>();
    QVERIFY(m_home->isValid());
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->isListening());
    // Applies to the media requests of the whole process, so it is set once, before the first
    // store makes one.
    TMediaRequest::setTransferTimeoutMs(testTransferTimeoutMs);
    m_driver = new UploadDriver;
    m_database = QSqlDatabase::addDatabase(m_driver, connectionName);
}

void TestCloudContentFileStore::init()
{
    // Removes the folder itself and not just its files; cases that plant a cache file must
    // therefore create the path first.
    QDir(TProgramSettings::cacheDir() + QStringLiteral("/media")).removeRecursively();
    TContentFileStore::contentHashCache().clear();
    // The %1 is where the store puts the item's UUID, braces included. Cases that need other
    // servers replace this list after init() has run.
    TProgramSettings::instance()->mediaServerUrls = QStringList{m_server->url(QStringLiteral("/item/%1"))};
    m_server->setHandler(nullptr);
    m_server->clearRequests();
}

void TestCloudContentFileStore::cleanupTestCase()
{
    // The member must let go of the connection first: removeDatabase() warns about a connection
    // still in use when a QSqlDatabase refers to it.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
    m_server.reset();
}

// Repeats the store's naming, the UUID in braces and ".item", so that tests can plant and inspect
// files without asking the store.
QString TestCloudContentFileStore::cacheFilePath(const QUuid &uuid) const
{
    return TProgramSettings::cacheDir() + QStringLiteral("/media/")
           + uuid.toString(QUuid::WithBraces) + QStringLiteral(".item");
}

// Serves itemBytes with the given tag, but answers 304 with an empty body when the client already
// names their hash. The tag is captured by value because the handler is called after this method
// has returned.
void TestCloudContentFileStore::serveItem(const QByteArray &etag)
{
    m_server->setHandler([etag](const LoopbackRequest &request) {
        if (request.headers.value("if-none-match") == sha256Of(itemBytes))
            return answer(304, QByteArray(), QByteArray());
        return answer(200, itemBytes, etag);
    });
}

// Gives an empty request when there was none or more than one, so that a comparison with an
// expected method or header then fails.
LoopbackRequest TestCloudContentFileStore::onlyRequest() const
{
    const QList<LoopbackRequest> requests = m_server->requests();
    return requests.count() == 1 ? requests.first() : LoopbackRequest();
}

void TestCloudContentFileStore::firstFetchWritesCacheFile_data()
{
    // Three spellings of the same right hash; the store has to reduce each to the bare digits
    // before it compares.
    QTest::addColumn<QByteArray>("etag");
    QTest::newRow("quoted") << QByteArray('"' + sha256Of(itemBytes) + '"');
    QTest::newRow("quoted gzip") << QByteArray('"' + sha256Of(itemBytes) + "-gzip\"");
    QTest::newRow("bare") << sha256Of(itemBytes);
}

// Follows an item into its three places: the caller's data, the cache file and the hash cache. The
// later fetches then show which copy answers, by the request count staying at 1.
void TestCloudContentFileStore::firstFetchWritesCacheFile()
{
    QFETCH(QByteArray, etag);
    serveItem(etag);
    const QUuid uuid = QUuid::createUuid();
    TCloudContentFileStore store(&m_database, true);
    QSignalSpy progress(&store, &TContentFileStore::transferProgress);
    QByteArray data;
    TTaskResult result;
    QVERIFY(store.fetch(uuid, data, result));
    QVERIFY(result.isOk());
    QCOMPARE(data, itemBytes);

    const LoopbackRequest request = onlyRequest();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.path, QByteArray("/item/") + uuid.toString(QUuid::WithBraces).toLatin1());
    // Nothing is in the cache yet, so there is no hash to offer the server.
    QVERIFY(!request.headers.contains("if-none-match"));
    QCOMPARE(request.headers.value("user-agent"),
             TProgramVersion::instance()->userAgent().toUtf8());
    QVERIFY(!progress.isEmpty());

    QFile file(cacheFilePath(uuid));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), itemBytes);
    QCOMPARE(TContentFileStore::contentHashCache().value(uuid), QString::fromLatin1(sha256Of(itemBytes)));

    // The memory cache answers again without the network.
    QVERIFY(store.fetch(uuid, data, result));
    QCOMPARE(m_server->requests().count(), 1);
    // So does the validated cache file once the memory copy is gone.
    QVERIFY(store.evict(uuid));
    QVERIFY(store.fetch(uuid, data, result));
    QCOMPARE(data, itemBytes);
    QCOMPARE(m_server->requests().count(), 1);
}

void TestCloudContentFileStore::newStoreRevalidatesCacheFile()
{
    serveItem('"' + sha256Of(itemBytes) + '"');
    const QUuid uuid = QUuid::createUuid();
    QByteArray data;
    TTaskResult result;
    // The store is a temporary and its memory copy goes with it at the end of the statement. What
    // stays is the cache file, as after a restart of the program.
    QVERIFY(TCloudContentFileStore(&m_database, true).fetch(uuid, data, result));
    m_server->clearRequests();

    TCloudContentFileStore nextRun(&m_database, true);
    // With revalidation on, a file left by another store is not usable until the server has
    // confirmed it.
    QVERIFY(!nextRun.hasUsableCopy(uuid));
    data.clear();
    QVERIFY(nextRun.fetch(uuid, data, result));
    QVERIFY(result.isOk());
    QCOMPARE(data, itemBytes);
    // The server answers this hash with 304 and no body, so the bytes compared above can only have
    // come from the cache file.
    QCOMPARE(onlyRequest().headers.value("if-none-match"), sha256Of(itemBytes));
    QVERIFY(nextRun.hasUsableCopy(uuid));

    // One confirmation lasts for the life of the store: with the memory copy gone, the file
    // answers and the count stays at 1.
    QVERIFY(nextRun.evict(uuid));
    QVERIFY(nextRun.fetch(uuid, data, result));
    QCOMPARE(m_server->requests().count(), 1);
}

void TestCloudContentFileStore::changedItemReplacesCacheFile()
{
    const QUuid uuid = QUuid::createUuid();
    QFile old(cacheFilePath(uuid));
    QVERIFY(QDir().mkpath(QFileInfo(old).path()));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Four times the length of the new item, 96 bytes against 24, so that overwriting without
    // truncating would leave a tail that the last comparison finds.
    old.write(QByteArray(4 * itemBytes.size(), 'x'));
    old.close();

    serveItem('"' + sha256Of(itemBytes) + '"');
    TCloudContentFileStore store(&m_database, true);
    QByteArray data;
    TTaskResult result;
    QVERIFY(store.fetch(uuid, data, result));
    QCOMPARE(data, itemBytes);
    // The store offered the old file's hash, which the handler does not know, and so received the
    // whole item with 200.
    QVERIFY(onlyRequest().headers.contains("if-none-match"));
    QFile file(cacheFilePath(uuid));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), itemBytes);
}

// With revalidation off, and no length or hash known for the item, a file found on disk is taken
// as it is and the server is not asked.
void TestCloudContentFileStore::cacheFileWithoutRevalidation()
{
    const QUuid uuid = QUuid::createUuid();
    QFile file(cacheFilePath(uuid));
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(itemBytes);
    file.close();

    TCloudContentFileStore store(&m_database, false);
    QVERIFY(store.hasUsableCopy(uuid));
    QByteArray data;
    TTaskResult result;
    QVERIFY(store.fetch(uuid, data, result));
    QCOMPARE(data, itemBytes);
    QVERIFY(m_server->requests().isEmpty());
}

void TestCloudContentFileStore::copyOfAnotherLengthIsAbsent_data()
{
    QTest::addColumn<bool>("hashKnown");
    QTest::newRow("short copy, no hash known") << false;
    QTest::newRow("short copy, the item's hash known") << true;
}

// A copy in the media cache shorter than the library states the item, as
// an older build, a disk error or a copy by hand leaves one, is no copy:
// the store without revalidation downloads the item and replaces it.
void TestCloudContentFileStore::copyOfAnotherLengthIsAbsent()
{
    QFETCH(bool, hashKnown);
    // 200000 bytes are 195.3 KiB, hence the 196 below. The pattern repeats every 251 bytes, which
    // does not divide the usual block sizes, so a misplaced block would show.
    QByteArray whole(200000, Qt::Uninitialized);
    for (int i = 0; i < whole.size(); ++i)
        whole[i] = char(i * 7 % 251);
    m_server->setHandler([whole](const LoopbackRequest &) { return answer(200, whole, sha256Of(whole)); });
    const QUuid uuid = QUuid::createUuid();
    QFile file(cacheFilePath(uuid));
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 16 KiB of the 196 stated, far outside what rounding could explain.
    file.write(whole.left(16384));
    file.close();
    // The library's row: 196 kilobytes, rounded up.
    TContentFileStore::contentLengthCache().insert(uuid, 196);
    if (hashKnown)
        TContentFileStore::contentHashCache().insert(uuid, QString::fromLatin1(sha256Of(whole)));

    TCloudContentFileStore store(&m_database, false);
    QVERIFY(!store.hasUsableCopy(uuid));
    QByteArray data;
    TTaskResult result;
    // Registered before the fetch because the warning must come from there; the test also fails if
    // the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Discarding the damaged cache file")));
    QVERIFY(store.fetch(uuid, data, result));
    QVERIFY2(result.isOk(), qPrintable(result.fullText()));
    QCOMPARE(data.size(), whole.size());
    QCOMPARE(data, whole);
    QCOMPARE(m_server->requests().count(), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), whole);
    QVERIFY(store.hasUsableCopy(uuid));
    // init() leaves the length cache alone, so the entry is taken out here.
    TContentFileStore::contentLengthCache().remove(uuid);
}

// A cache file that cannot be written is told with its cause.
void TestCloudContentFileStore::failedCacheWriteLogsItsCause()
{
    serveItem(sha256Of(itemBytes));
    const QUuid uuid = QUuid::createUuid();
    // A folder where the file would go.
    QVERIFY(QDir().mkpath(cacheFilePath(uuid)));
    TCloudContentFileStore store(&m_database, true);
    QByteArray data;
    TTaskResult result;
    // The negative lookahead rejects "Unknown error", so the message has to carry a real cause
    // between the quotes.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("was not written: \"(?!Unknown error).+\"$")));
    QVERIFY(store.fetch(uuid, data, result));
    QCOMPARE(data, itemBytes);
    QVERIFY(QFileInfo(cacheFilePath(uuid)).isDir());
}

void TestCloudContentFileStore::untrustedEntityTagIsNotCached_data()
{
    // A tag of the right form for other bytes, one that keeps "-gzip" after a single suffix is
    // cut, and no header at all.
    QTest::addColumn<QByteArray>("etag");
    QTest::newRow("another hash") << QByteArray('"' + sha256Of("other bytes") + '"');
    QTest::newRow("gzip twice") << QByteArray('"' + sha256Of(itemBytes) + "-gzip-gzip\"");
    QTest::newRow("missing") << QByteArray();
}

// The bytes are returned all the same but kept neither on disk nor in memory, which is why the
// second fetch makes a second request.
void TestCloudContentFileStore::untrustedEntityTagIsNotCached()
{
    QFETCH(QByteArray, etag);
    serveItem(etag);
    const QUuid uuid = QUuid::createUuid();
    TCloudContentFileStore store(&m_database, true);
    QByteArray data;
    TTaskResult result;
    QVERIFY(store.fetch(uuid, data, result));
    QCOMPARE(data, itemBytes);
    QVERIFY(!QFile::exists(cacheFilePath(uuid)));
    QVERIFY(store.fetch(uuid, data, result));
    QCOMPARE(m_server->requests().count(), 2);
}

void TestCloudContentFileStore::failingTemplateFallsToTheNext_data()
{
    QTest::addColumn<LoopbackResponse>("failure");
    QTest::newRow("server error") << answer(500, "broken", QByteArray());
    QTest::newRow("not found") << answer(404, QByteArray(), QByteArray());
    // Status and bytes are those of a good answer, so it is the Drop behaviour alone that makes
    // this row a failure.
    LoopbackResponse dropped = answer(200, itemBytes, QByteArray());
    dropped.behaviour = LoopbackResponse::Drop;
    QTest::newRow("dropped connection") << dropped;
    LoopbackResponse stalled;
    stalled.behaviour = LoopbackResponse::Stall;
    QTest::newRow("stalled") << stalled;
}

// The templates are tried in list order and the failing one once, giving 2 requests. A success on
// the second leaves no error in the result and is cached as usual.
void TestCloudContentFileStore::failingTemplateFallsToTheNext()
{
    QFETCH(LoopbackResponse, failure);
    const QByteArray etag = '"' + sha256Of(itemBytes) + '"';
    m_server->setHandler([failure, etag](const LoopbackRequest &request) {
        return request.path.startsWith("/failing/") ? failure : answer(200, itemBytes, etag);
    });
    TProgramSettings::instance()->mediaServerUrls = QStringList{m_server->url(QStringLiteral("/failing/%1")),
                                                     m_server->url(QStringLiteral("/item/%1"))};
    const QUuid uuid = QUuid::createUuid();
    TCloudContentFileStore store(&m_database, true);
    QByteArray data;
    TTaskResult result;
    // The bound checked below is 20 x 700 = 14000 ms, wide enough for a slow machine and still a
    // sign that a stalled request was given up.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(store.fetch(uuid, data, result));
    QVERIFY2(result.isOk(), qPrintable(result.fullText()));
    QCOMPARE(data, itemBytes);
    QVERIFY(QFile::exists(cacheFilePath(uuid)));
    QCOMPARE(m_server->requests().count(), 2);
    // A stall ends with the transfer time-out, not with the server.
    QVERIFY(timer.elapsed() < 20 * testTransferTimeoutMs);
}

// Once the list is used up the fetch fails with a network error, whose detail must not be empty.
// The 2 requests show that no template is tried twice.
void TestCloudContentFileStore::everyTemplateFailing()
{
    LoopbackResponse stalled;
    stalled.behaviour = LoopbackResponse::Stall;
    m_server->setHandler([stalled](const LoopbackRequest &request) {
        return request.path.startsWith("/stalled/") ? stalled : answer(503, "busy", QByteArray());
    });
    TProgramSettings::instance()->mediaServerUrls = QStringList{m_server->url(QStringLiteral("/busy/%1")),
                                                     m_server->url(QStringLiteral("/stalled/%1"))};
    TCloudContentFileStore store(&m_database, true);
    QByteArray data;
    TTaskResult result;
    QVERIFY(!store.fetch(QUuid::createUuid(), data, result));
    QCOMPARE(result.code(), int(TTaskResult::NetworkError));
    QCOMPARE(result.message(), QStringLiteral("Failed to download media"));
    QVERIFY(!result.detail().isEmpty());
    QCOMPARE(m_server->requests().count(), 2);
}

void TestCloudContentFileStore::noTemplates()
{
    // An empty list is a matter of configuration and not of the network, hence GeneralError and no
    // request.
    TProgramSettings::instance()->mediaServerUrls.clear();
    TCloudContentFileStore store(&m_database, true);
    QByteArray data;
    TTaskResult result;
    QVERIFY(!store.fetch(QUuid::createUuid(), data, result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(),
             QStringLiteral("No media servers are available to download the media item."));
    QVERIFY(m_server->requests().isEmpty());
}

// Quotes are removed wherever they stand, then one trailing "-gzip" in lower case: "abc-gzip-gzip"
// gives "abc-gzip", while "abc-GZIP" stays as it is.
void TestCloudContentFileStore::entityTagOfHeader_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("tag");
    QTest::newRow("quoted") << QByteArray("\"abc\"") << QStringLiteral("abc");
    QTest::newRow("gzip") << QByteArray("\"abc-gzip\"") << QStringLiteral("abc");
    QTest::newRow("gzip once") << QByteArray("abc-gzip-gzip") << QStringLiteral("abc-gzip");
    QTest::newRow("upper-case gzip") << QByteArray("abc-GZIP") << QStringLiteral("abc-GZIP");
    QTest::newRow("inner quotes") << QByteArray("a\"b\"c") << QStringLiteral("abc");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestCloudContentFileStore::entityTagOfHeader()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, tag);
    QCOMPARE(TCloudContentFileStore::entityTagOfHeader(header), tag);
}

// Follows a good upload: the store announces the caller's UUID and the checksum, posts token and
// file, then takes over the service's UUID and caches the bytes under it.
void TestCloudContentFileStore::uploadSendsTokenThenFile()
{
    m_server->setHandler([](const LoopbackRequest &) { return answer(200, "stored", QByteArray()); });
    m_driver->uploadUrl = m_server->url(QStringLiteral("/upload"));
    m_driver->serviceUuid = QUuid::createUuid();
    QByteArray bytes(100000, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    // The buffer works directly on this array, so the array must outlive it.
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QUuid uuid = QUuid::createUuid();
    // store() changes its UUID argument, so the original is kept for checking the announcement.
    const QUuid callerUuid = uuid;

    TCloudContentFileStore store(&m_database, true);
    TTaskResult result;
    QVERIFY2(store.store(uuid, &device, QStringLiteral("scale \"one\".ogg"), result),
             qPrintable(result.fullText()));
    QCOMPARE(uuid, m_driver->serviceUuid);
    QCOMPARE(m_driver->announcedUuid, callerUuid);
    QCOMPARE(m_driver->announcedChecksum, sha256sumOf(bytes));

    const LoopbackRequest request = onlyRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/upload"));
    QCOMPARE(request.headers.value("user-agent"),
             TProgramVersion::instance()->userAgent().toUtf8());
    // The order is part of what is checked: the token comes first, so a server can read it before
    // the file.
    QCOMPARE(request.parts.count(), 2);
    QCOMPARE(request.parts.at(0).name, QByteArray("auth"));
    QCOMPARE(request.parts.at(0).body, uploadToken.toUtf8());
    QCOMPARE(request.parts.at(1).name, QByteArray("file"));
    // A raw double quote would end the file name in the part's header, so it is sent as %22.
    QCOMPARE(request.parts.at(1).fileName, QByteArray("scale %22one%22.ogg"));
    QCOMPARE(request.parts.at(1).body, bytes);

    QFile file(cacheFilePath(uuid));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    // The store has just written this file itself, so it needs no confirmation although
    // revalidation is on.
    QVERIFY(store.hasUsableCopy(uuid));
    QCOMPARE(TContentFileStore::contentHashCache().value(uuid), sha256sumOf(bytes));
}

void TestCloudContentFileStore::uploadRefusals_data()
{
    QTest::addColumn<QString>("uploadUrl");
    QTest::addColumn<bool>("serviceGivesUuid");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString refused = QStringLiteral("Upload of 'take.ogg' failed");
    // Names under .invalid are reserved and never resolve, so this row cannot reach a real host.
    QTest::newRow("plain http to another host")
        << QStringLiteral("http://media.invalid/upload") << true << int(TTaskResult::NetworkError)
        << refused;
    QTest::newRow("not http") << QStringLiteral("ftp://127.0.0.1/upload") << true
                              << int(TTaskResult::NetworkError) << refused;
    QTest::newRow("no media server") << QString() << true << int(TTaskResult::GeneralError)
                                     << QStringLiteral("No media servers are available to upload the file.");
    QTest::newRow("no uuid in the answer") << QStringLiteral("/upload") << false
                                           << int(TTaskResult::GeneralError)
                                           << QStringLiteral("The cloud service registered 'take.ogg' under no UUID.");
}

// A refused upload must leave no trace: the caller's UUID is unchanged, nothing was posted to the
// server and no file is in the cache.
void TestCloudContentFileStore::uploadRefusals()
{
    QFETCH(QString, uploadUrl);
    QFETCH(bool, serviceGivesUuid);
    QFETCH(int, code);
    QFETCH(QString, message);
    // A leading slash marks a path on the loopback server, which is completed here; other values
    // go to the driver unchanged.
    m_driver->uploadUrl = uploadUrl.startsWith(QLatin1Char('/')) ? m_server->url(uploadUrl) : uploadUrl;
    m_driver->serviceUuid = serviceGivesUuid ? QUuid::createUuid() : QUuid();
    QByteArray bytes = itemBytes;
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QUuid uuid = QUuid::createUuid();
    const QUuid callerUuid = uuid;

    TCloudContentFileStore store(&m_database, true);
    TTaskResult result;
    QVERIFY(!store.store(uuid, &device, QStringLiteral("take.ogg"), result));
    QCOMPARE(result.code(), code);
    QCOMPARE(result.message(), message);
    QVERIFY(!result.fullText().contains(uploadToken));
    QCOMPARE(uuid, callerUuid);
    QVERIFY(m_server->requests().isEmpty());
    // The listing is also empty when the folder does not exist, so the check holds whether or not
    // the store has created it.
    QCOMPARE(QDir(TProgramSettings::cacheDir() + QStringLiteral("/media")).entryList(QDir::Files),
             QStringList());
}

// The driver of a connection that has no service answers as an
// unreachable one.
void TestCloudContentFileStore::uploadOnAnotherConnection()
{
    const QString name = QStringLiteral("unreachable-service");
    {
        // The inner block ends the life of this handle and of the store using it before
        // removeDatabase() is called below.
        QSqlDatabase unreachable = QSqlDatabase::addDatabase(new THttpIBase::Driver, name);
        QByteArray bytes = itemBytes;
        QBuffer device(&bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QUuid uuid;
        TCloudContentFileStore store(&unreachable, true);
        TTaskResult result;
        QVERIFY(!store.store(uuid, &device, QStringLiteral("take.ogg"), result));
        QCOMPARE(result.code(), int(TTaskResult::GeneralError));
        QCOMPARE(result.message(), QStringLiteral("invalid upload response"));
        QVERIFY(uuid.isNull());
    }
    QSqlDatabase::removeDatabase(name);
    QVERIFY(m_server->requests().isEmpty());
}

// What counts is the ending ".item", with or without braces in the name; "c.item.bak" merely
// contains it and stays.
void TestCloudContentFileStore::clearDiskCacheRemovesOnlyItems()
{
    TCloudContentFileStore store(&m_database, false);
    // The files are created without mkpath() although init() removed the folder, so the folder has
    // to exist by the time mediaDir() returns.
    const QDir folder = store.mediaDir();
    for (const QString &name : {QStringLiteral("{a}.item"), QStringLiteral("b.item"),
                                QStringLiteral("notes.txt"), QStringLiteral("c.item.bak")}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    store.clearDiskCache();
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name),
             QStringList({QStringLiteral("c.item.bak"), QStringLiteral("notes.txt")}));
}

void TestCloudContentFileStore::uploadOnASlowLink_data()
{
    QTest::addColumn<int>("blocksBeforeDead");
    QTest::newRow("slow link") << -1;
    QTest::newRow("link dead midway") << 8;
}

// A recording on a slow link takes many transfer time-outs to upload: the
// time-out is for a link that carries nothing, so the upload goes on while
// its bytes keep going out, and ends with an error once they stop.
void TestCloudContentFileStore::uploadOnASlowLink()
{
    QFETCH(int, blocksBeforeDead);
    // Some hundred blocks beyond what the kernel's buffers take at once.
    const QByteArray bytes(24 * 1024 * 1024, 'r');
    // The server lives in the test's own thread, so it takes blocks only while store() runs an
    // event loop as it waits. The 24 MiB are 384 blocks, at least about 3.8 s at one block per 10
    // ms, against the 2.1 s demanded below.
    PacedUploadServer server(blocksBeforeDead);
    QVERIFY(server.isListening());
    m_driver->uploadUrl = server.url();
    m_driver->serviceUuid = QUuid::createUuid();
    QBuffer device;
    device.setData(bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QUuid uuid = QUuid::createUuid();
    TCloudContentFileStore store(&m_database, true);
    TTaskResult result;
    QElapsedTimer timer;
    timer.start();
    // The result is kept and the time read at once, so that the checks are not part of the
    // measured span.
    const bool stored = store.store(uuid, &device, QStringLiteral("rehearsal.wav"), result);
    const qint64 elapsed = timer.elapsed();
    if (blocksBeforeDead < 0) {
        QVERIFY2(stored, qPrintable(result.fullText()));
        QCOMPARE(uuid, m_driver->serviceUuid);
        // The link was slow enough to show the time-out's kind.
        QVERIFY2(elapsed > 3 * testTransferTimeoutMs, qPrintable(QString::number(elapsed)));
    } else {
        QVERIFY(!stored);
        QCOMPARE(result.code(), int(TTaskResult::NetworkError));
        // The dead link must be noticed within 20 x 700 = 14000 ms; the upload may not hang on a
        // connection that is open but takes nothing.
        QVERIFY(elapsed < 20 * testTransferTimeoutMs);
    }
}

KORVEL_TEST_GUILESS_MAIN(TestCloudContentFileStore)
#include "tst_cloudcontentfilestore.moc"
