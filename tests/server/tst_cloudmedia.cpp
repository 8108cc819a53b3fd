// Media over the local cloud service: the program's cloud content store
// uploads through the driver's announcement and fetches with entity tags
// from the velmora-cloud program, and every malformed or unauthorised
// media request is refused with its own status.

#include "cloud/httpibase.h"
#include "cloud/httpibaseresult.h"
#include "cloud/mediaserveruploadparams.h"
#include "core/base/taskresult.h"
#include "data/content/cloudcontentfilestore.h"
#include "data/content/mediarequest.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "server/cloudschool.h"
#include "server/schoolconfig.h"
#include "server/servicepaths.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QDomDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Every login here, by the driver or by a raw start request, uses this school, user and password.
// They go into hand-built XML unescaped, so they must stay free of characters that XML treats as
// markup.
const QString mediaSchool = QStringLiteral("DEMO");
const QString mediaTeacher = QStringLiteral("tess");
const QString mediaTeacherPassword = QStringLiteral("Viola#22");
// The name under which QSqlDatabase keeps the shared connection; cloud() looks it up by this name.
const QString mediaConnection = QStringLiteral("cloudmedia");
// Room for the 10 MiB item of the timings, not for 12 MiB and a byte.
const int mediaLimitKb = 12 * 1024;
// 12 * 1024 * 1024 = 12582912 bytes. Two rows of uploadRefusals_data() quote this number as text,
// so a change of the limit has to be made there too.
const qint64 mediaLimitBytes = qint64(mediaLimitKb) * 1024;
const int oneMiB = 1024 * 1024;
const int kTransferTimeoutMs = 10 * 60 * 1000;
// This item is inserted straight into the school's database by initTestCase() and never uploaded.
// The tests only read it, so its bytes can be compared at any point of the run.
const QUuid builtInItem = QUuid::fromString(QStringLiteral("{5e0a9c1e-7c1f-4d0e-9a61-0000000000a1}"));
const QByteArray builtInBytes = QByteArrayLiteral("OggS built-in cadence recording");
// uploadHead() declares this boundary, and formPart() and formEnd() write it. It must not occur
// inside an item, where it would end the part early.
const QByteArray multipartBoundary = QByteArrayLiteral("MediaTestBoundary42");
// A disk that is full after this many bytes of a file.
const rlim_t fullDiskBytes = 16 * 1024;
// Well above the 16384 bytes of fullDiskBytes, so a cache file of such an item cannot be completed
// under the limit.
const int cutItemSize = 200000;
// The child that fetches an item into the cache on such a disk:
// <option> <download template> <item uuid>.
const char fetchOnFullDiskOption[] = "--fetch-on-full-disk";
constexpr int childMs = 60000;

// No file of this process grows past the limit while it lives; a write
// that would is refused (EFBIG) instead of ending the process.
class FileSizeLimit
{
public:
    // Only the soft limit is lowered. The hard limit stays as it was, which is what lets the
    // destructor raise the soft one again without privileges.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // The signal is ignored before the limit falls; in the other order a write in between
        // could still end the process.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse: the old limit returns first, and only then does the signal get its old
    // handler back.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    // A copy's destructor would lift the limit while the first object still counts on it.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
};

// The child: a store of the hybrid kind fetches the item; the write past
// the limit ends the process (SIGXFSZ) in the middle of the cache file.
int fetchOnFullDisk(const QString &downloadTemplate, const QUuid &uuid)
{
    // Qt derives application paths and default settings from the organization name, so it is set
    // before the settings and the store are first used here.
    QCoreApplication::setOrganizationName(QStringLiteral("Korvel Software"));
    // The child logs in nowhere, so the template that a login would have brought comes from its
    // command line.
    TProgramSettings::instance()->mediaServerUrls = QStringList{downloadTemplate};
    // A default-constructed connection is invalid: the child has no database behind its store,
    // just the download template.
    QSqlDatabase none;
    TCloudContentFileStore store(&none, false);
    // SIGXFSZ dumps core by default, and here that death is expected, so core files are switched
    // off for the child.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // Unlike FileSizeLimit, this leaves the signal at its default action. The limit is set after
    // the store is built, so it is the fetch that meets it.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = fullDiskBytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    QByteArray data;
    TTaskResult result;
    store.fetch(uuid, data, result);
    // Reached only if nothing ended the process. The parent then sees a normal exit and its check
    // for a crash fails.
    return 0;
}

// The size is also the seed, so a given size yields the same bytes in every run, and two items of
// one size are identical. A test that needs an item unlike another's must choose another size, as
// interruptedDownloadIsFetchedAgain() does with cutItemSize + 1.
QByteArray randomBytes(int size)
{
    // The memory may start uninitialized because the loop below writes each byte.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// The result serves two ends: it is the checksum that announce() sends and, put in quotes, the
// entity tag that the service is expected to give the item.
QString sha256(const QByteArray &bytes)
{
    TTaskResult result;
    return TContentFileStore::computeHash(bytes, result);
}

// Returns the first header of that name, compared without regard to case as HTTP requires, or an
// empty array when there is none. Splitting at the line feed leaves a carriage return at each
// line's end, which trimmed() removes: the line 'ETag: "ab"' gives '"ab"' with its quotes.
QByteArray headerValue(const QByteArray &headers, const QByteArray &name)
{
    for (const QByteArray &line : headers.split('\n')) {
        const int colon = line.indexOf(':');
        // A line without a colon, such as the status line, gives -1 and is passed over, as is one
        // that starts with a colon.
        if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

// Writes one part with its leading boundary line; only the part called "file" carries a file name.
// The line break after the data belongs to the next boundary, not to the item, so a formPart() or
// formEnd() has to follow.
QByteArray formPart(const QByteArray &name, const QByteArray &data)
{
    return "--" + multipartBoundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\""
           + (name == "file" ? QByteArray("; filename=\"take.ogg\"") : QByteArray())
           + "\r\n\r\n" + data + "\r\n";
}

// The two hyphens after the boundary mark the end of the form; nothing may be appended after it.
QByteArray formEnd()
{
    return "--" + multipartBoundary + "--\r\n";
}

// The head of an upload whose body is declared to be length bytes long.
// The root element's name of an answer; empty when it is no document.
QString rootName(const QByteArray &body)
{
    // A body that does not parse yields an empty name, which equals none of the names the tests
    // expect, so a broken answer fails the comparison.
    QDomDocument document;
    return document.setContent(body) ? document.documentElement().tagName() : QString();
}

// The length is only declared and not compared with what is sent, which lets a test promise more
// bytes than it delivers. The "not a form" case of uploadRefusals() replaces the Content-Type text
// written here, so the two must keep the same wording.
QByteArray uploadHead(int port, qint64 length)
{
    return "POST /media/upload HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
           + "\r\nContent-Type: multipart/form-data; boundary=" + multipartBoundary
           + "\r\nContent-Length: " + QByteArray::number(length) + "\r\nConnection: close\r\n\r\n";
}

} // namespace

// QtTest runs the private slots in the order of their declaration, with initTestCase() first and
// cleanupTestCase() last. The tests share one service, one open connection and its session's media
// key, so a test that changes the school's settings has to restore them, and one that ends a
// session has to open its own.
class TestCloudMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startAnswerCarriesTheSessionsTemplate();
    void uploadedItemIsFetchedAndRevalidated();
    void builtInItemReachesTheCloudStore();
    void downloads_data();
    void downloads();
    void uploadsWithProgress_data();
    void uploadsWithProgress();
    void uploadRefusals_data();
    void uploadRefusals();
    void uploadOnAFullDiskCachesNoPart();
    void uploadWhileAPageIsOpen();
    void interruptedDownloadIsFetchedAgain();
    void quitEndsTheSessionAndItsMediaKey_data();
    void quitEndsTheSessionAndItsMediaKey();
    void downloadTiming();
    void uploadTiming();

private:
    // The false keeps the lookup from opening a closed connection again. The handle returned
    // should not outlive the calling function, because Qt wants no handle left when the connection
    // is removed.
    QSqlDatabase cloud() const { return QSqlDatabase::database(mediaConnection, false); }
    THttpIBase::Driver *driver() const
    {
        // The pointer belongs to the connection and is good only while that is registered, from
        // the end of initTestCase() until cleanupTestCase(). Callers use it without a null check.
        return qobject_cast<THttpIBase::Driver *>(cloud().driver());
    }
    // The media key of a fresh login's download template.
    QString loginMediaKey(QString *downloadTemplate = nullptr) const;
    // Announces an item of these bytes through the driver.
    bool announce(const QByteArray &bytes, THttpIBase::MediaServerUploadParams &params);
    CloudTestClient::Reply get(const QByteArray &path, const QByteArray &ifNoneMatch = {}) const;
    QByteArray storedBytes(const QUuid &uuid) const;
    // Stores the item through a new cloud content store, as the program
    // uploads a file; uuid is null for a new item and then gets its id.
    bool storeItem(const QByteArray &item, const QString &fileName, QUuid &uuid,
                   TTaskResult &result);
    // A new store's fetch of the item, whose copy is not usable before it:
    // the most bytes its progress reported, -1 when it reported none.
    void fetchIntoNewStore(const QUuid &uuid, const QByteArray &item, qlonglong &received);

    // Declared before the service, so the home exists first and is destroyed last, after the
    // service object.
    TemporaryHome m_home;
    CloudServiceProcess m_service;
    // The media key of the shared connection's session, taken from its download template;
    // downloads() sends it for the word "live".
    QString m_mediaKey;
    // The key of a session opened before the service was restarted; downloads() expects it to be
    // served still.
    QString m_earlierRunMediaKey;
};

// The order matters: the school, its user, its settings and the built-in item are all in place
// before the service first starts. The service then runs twice, once to leave a session behind and
// once for the tests, and the shared connection is opened against the second run.
void TestCloudMedia::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The service stores a 50 MB item before it answers, which a sanitizer
    // build on a machine loaded several times over took past the program's
    // 30 s for a link that carries nothing; no test here is of that time.
    TMediaRequest::setTransferTimeoutMs(kTransferTimeoutMs);
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    QVERIFY(m_service.initSchool(mediaSchool));
    QVERIFY(m_service.addUser(mediaSchool, mediaTeacher, 1, mediaTeacherPassword));

    // The settings are read, changed in one field and written back, so the rest of what
    // initSchool() left stays as it was.
    TSchoolConfig config;
    QVERIFY(config.read(TServicePaths::schoolSettings(mediaSchool)));
    config.mediaItemSizeLimit = mediaLimitKb;
    QVERIFY(config.write(TServicePaths::schoolSettings(mediaSchool)));

    // A built-in item, as a seed ships one: its row below the school's
    // numbers and its bytes in C_CONTENT_FILE_DATA.
    {
        // The block ends the direct access to the school's database before the service starts. Its
        // locals go in reverse order, so the query is destroyed before the school whose connection
        // it uses.
        TTaskResult result;
        TCloudSchool school(mediaSchool);
        QVERIFY2(school.open(result), qPrintable(result.message()));
        QSqlQuery insert(school.database());
        QVERIFY(insert.prepare(QStringLiteral(
            "INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, UUID, EDITABLE) "
            "VALUES (900, 'cadence.ogg', 1, :UUID, 0)")));
        // The id is stored in its braced form, the same form in which storedBytes() looks an item
        // up.
        insert.bindValue(QStringLiteral(":UUID"), builtInItem.toString(QUuid::WithBraces));
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        QVERIFY(insert.prepare(QStringLiteral(
            "INSERT INTO C_CONTENT_FILE_DATA (UUID, FILE_BLOB) VALUES (:UUID, :BLOB)")));
        insert.bindValue(QStringLiteral(":UUID"), builtInItem.toString(QUuid::WithBraces));
        insert.bindValue(QStringLiteral(":BLOB"), builtInBytes);
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    }

    // A session of a service run that has ended, which the next run serves.
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    // This session is never quit. Its key is kept across the stop and the new start below, for the
    // "earlier run's key" row of downloads_data().
    m_earlierRunMediaKey = loginMediaKey();
    QVERIFY(!m_earlierRunMediaKey.isEmpty());
    QVERIFY(m_service.stop());
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));

    // addDatabase() takes ownership of the driver, so nothing here deletes it.
    QSqlDatabase database = QSqlDatabase::addDatabase(new THttpIBase::Driver, mediaConnection);
    // The port is asked for after the second start, so the address is that of the run the tests
    // talk to.
    database.setHostName(QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_service.port()));
    database.setDatabaseName(mediaSchool);
    database.setUserName(mediaTeacher);
    database.setPassword(mediaTeacherPassword);
    database.setPort(1);
    QVERIFY2(database.open(), qPrintable(database.lastError().text()));
    // As the start-up does after a cloud login.
    TCloudLoginInfo info;
    // The settings get their download template from the login's answer, and the cloud stores of
    // the tests depend on it; that there is exactly one is checked below.
    driver()->loginInfo(info);
    TProgramSettings::instance()->setCloudLoginInfo(info);
    QCOMPARE(TProgramSettings::instance()->mediaServerUrls.size(), 1);
    m_mediaKey = TProgramSettings::instance()->mediaServerUrls.value(0).section(QLatin1Char('/'), 4, 4);
}

void TestCloudMedia::cleanupTestCase()
{
    // The connection is closed while the service still runs, since closing it also ends its
    // session there. The temporary handle is gone by the end of this statement, so the removal
    // finds none in use.
    cloud().close();
    QSqlDatabase::removeDatabase(mediaConnection);
    QVERIFY(m_service.stop());
}

// Logs in with a raw request beside the driver, so each call opens a further session and leaves it
// open. The key is empty when the answer is no document, lacks a session id or does not carry
// exactly one template. The template is handed out before the last two checks, so it may be set
// although the key is empty.
QString TestCloudMedia::loginMediaKey(QString *downloadTemplate) const
{
    // The three texts are filled in by one arg() call, so a percent sign in one of them is not
    // taken for a place marker.
    const QByteArray start =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<start version=\"1023\" school=\"%1\" programid=\"1\" userNum=\"-2\" "
                       "sessionId=\"\" loginName=\"%2\" password=\"%3\"/>\n")
            .arg(mediaSchool, mediaTeacher, mediaTeacherPassword)
            .toUtf8();
    const CloudTestClient::Reply reply = CloudTestClient(m_service.port()).post(start);
    QDomDocument answer;
    if (!answer.setContent(reply.body))
        return QString();
    const QDomElement urls = answer.documentElement().firstChildElement(QStringLiteral("download_urls"));
    const QString address = urls.firstChildElement(QStringLiteral("value")).text();
    if (downloadTemplate)
        *downloadTemplate = address;
    if (urls.elementsByTagName(QStringLiteral("value")).size() != 1
        || answer.documentElement().attribute(QStringLiteral("sessionId")).isEmpty())
        return QString();
    return address.section(QLatin1Char('/'), 4, 4);
}

// Only the checksum of the bytes is announced, never the bytes themselves. The null id asks for a
// new item; the parameters come back with its id, the address to upload to and the token.
bool TestCloudMedia::announce(const QByteArray &bytes, THttpIBase::MediaServerUploadParams &params)
{
    TTaskResult result;
    return driver()->requestMediaUpload(result, QUuid(), QStringLiteral("take.ogg"),
                                        sha256(bytes), &params)
           && result.isOk();
}

// The head is written by hand so that malformed paths and unusual tags reach the service exactly
// as a test gives them. An empty tag sends no If-None-Match line at all.
CloudTestClient::Reply TestCloudMedia::get(const QByteArray &path, const QByteArray &ifNoneMatch) const
{
    QByteArray request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:"
                         + QByteArray::number(m_service.port()) + "\r\nConnection: close\r\n";
    if (!ifNoneMatch.isEmpty())
        request += "If-None-Match: " + ifNoneMatch + "\r\n";
    return CloudTestClient(m_service.port()).send(request + "\r\n");
}

// Reads the item through the service's SQL and not from the local cache, so it shows what the
// service really stored. A missing row and a failed query both give an empty array, which differs
// from the items the tests send.
QByteArray TestCloudMedia::storedBytes(const QUuid &uuid) const
{
    QSqlQuery query(cloud());
    query.prepare(QStringLiteral("SELECT FILE_BLOB FROM C_CONTENT_FILE_DATA WHERE UUID = :UUID"));
    query.bindValue(QStringLiteral(":UUID"), uuid.toString(QUuid::WithBraces));
    return query.exec() && query.next() ? query.value(0).toByteArray() : QByteArray();
}

// The store lives only for this call, so a later fetch through a new store cannot lean on what
// this one remembers.
bool TestCloudMedia::storeItem(const QByteArray &item, const QString &fileName, QUuid &uuid,
                               TTaskResult &result)
{
    QSqlDatabase database = cloud();
    TCloudContentFileStore store(&database, true);
    QBuffer device;
    // The data is set before the buffer is opened, because QBuffer ignores setData() while it is
    // open.
    device.setData(item);
    if (!device.open(QIODevice::ReadOnly))
        return false;
    return store.store(uuid, &device, fileName, result);
}

// A failing QVERIFY returns from this helper alone and not from the test, so each caller has to
// ask QTest::currentTestFailed() before it goes on.
void TestCloudMedia::fetchIntoNewStore(const QUuid &uuid, const QByteArray &item,
                                       qlonglong &received)
{
    QSqlDatabase database = cloud();
    TCloudContentFileStore store(&database, true);
    // This holds even when an earlier store left the item in the cache: a new store does not count
    // a copy as usable until it has asked the server.
    QVERIFY(!store.hasUsableCopy(uuid));
    received = -1;
    // Keeping the maximum makes the count independent of the order of the reports. The store dies
    // with this function, so the captured reference cannot be used after it.
    connect(&store, &TContentFileStore::transferProgress, this,
            [&received](qlonglong bytes, qlonglong) { received = qMax(received, bytes); });
    QByteArray data;
    TTaskResult result;
    QVERIFY2(store.fetch(uuid, data, result), qPrintable(result.fullText()));
    QVERIFY(data == item);
    QVERIFY(store.hasUsableCopy(uuid));
}

void TestCloudMedia::startAnswerCarriesTheSessionsTemplate()
{
    QString address;
    const QString key = loginMediaKey(&address);
    // Thirty-two lower-case hexadecimal digits. The made-up key of downloads() has the same shape,
    // so it is refused for being unknown and not for its form.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(key).hasMatch());
    // Joined with plus signs and not with arg(), because the address itself must contain the
    // literal "%1" that stands for the item.
    QCOMPARE(address, QStringLiteral("http://127.0.0.1:") + QString::number(m_service.port())
                          + QStringLiteral("/media/") + key + QStringLiteral("/%1"));
    // Each session has its own key, and no key is a session's identifier.
    QVERIFY(key != m_mediaKey);
    TCloudLoginInfo info;
    driver()->loginInfo(info);
    QVERIFY(m_mediaKey != info.sessionId);
}

// Follows one item through its life: stored, read back from the database, fetched by raw requests
// with and without its tag, then fetched by two new stores in turn, the first of which must
// download it and the second only revalidate it.
void TestCloudMedia::uploadedItemIsFetchedAndRevalidated()
{
    const QByteArray item = randomBytes(oneMiB);
    QSqlDatabase database = cloud();
    QUuid uuid;
    TTaskResult result;
    QVERIFY2(storeItem(item, QStringLiteral("take.ogg"), uuid, result),
             qPrintable(result.fullText()));
    QVERIFY(!uuid.isNull());
    QCOMPARE(uuid.version(), QUuid::Random);
    // The upload leaves a copy in the cache; without clearing it, the first fetch below would not
    // have to download anything.
    TCloudContentFileStore(&database, true).clearDiskCache();
    QVERIFY(storedBytes(uuid) == item);

    // HTTP puts an entity tag in double quotes, so they are part of the value compared.
    const QByteArray tag = '"' + sha256(item).toLatin1() + '"';
    const QByteArray path = "/media/" + m_mediaKey.toLatin1() + "/"
                            + uuid.toString(QUuid::WithBraces).toLatin1();
    const CloudTestClient::Reply plain = get(path);
    QCOMPARE(plain.status, 200);
    QCOMPARE(headerValue(plain.headers, "ETag"), tag);
    QCOMPARE(headerValue(plain.headers, "Content-Type"), QByteArray("application/octet-stream"));
    // Header names may come in any case, hence the lower-casing before the search.
    QVERIFY(!plain.headers.toLower().contains("access-control-"));
    QVERIFY(plain.body == item);
    // With the item's own tag the answer is a bare 304: no body, but the tag once more.
    const CloudTestClient::Reply unchanged = get(path, tag);
    QCOMPARE(unchanged.status, 304);
    QVERIFY(unchanged.body.isEmpty());
    QCOMPARE(headerValue(unchanged.headers, "ETag"), tag);

    // Into an empty cache: the whole item, whose tag lets it be cached.
    qlonglong received = -1;
    fetchIntoNewStore(uuid, item, received);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(received, qlonglong(oneMiB));

    // A later run's store asks again once: the server answers 304.
    fetchIntoNewStore(uuid, item, received);
    if (QTest::currentTestFailed())
        return;
    // No byte of the item travelled again.
    QVERIFY(received <= 0);
}

void TestCloudMedia::builtInItemReachesTheCloudStore()
{
    QSqlDatabase database = cloud();
    TCloudContentFileStore store(&database, true);
    store.clearDiskCache();
    QByteArray data;
    TTaskResult result;
    QVERIFY2(store.fetch(builtInItem, data, result), qPrintable(result.fullText()));
    QCOMPARE(data, builtInBytes);
    QVERIFY(store.hasUsableCopy(builtInItem));
    // The cache file is named after the braced id, as in "{...}.item", and is expected to hold the
    // item's bytes and nothing else.
    QFile cached(store.mediaDir().filePath(builtInItem.toString(QUuid::WithBraces)
                                           + QStringLiteral(".item")));
    QVERIFY(cached.open(QIODevice::ReadOnly));
    QCOMPARE(cached.readAll(), builtInBytes);
}

void TestCloudMedia::downloads_data()
{
    // This column holds a word and not a key: downloads() replaces "live", "earlier run" and
    // "unknown" and puts any other text into the path as it stands.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("ifNoneMatch");
    QTest::addColumn<int>("status");

    const QByteArray braced = builtInItem.toString(QUuid::WithBraces).toLatin1();
    const QByteArray bare = builtInItem.toString(QUuid::WithoutBraces).toLatin1();
    // The tag has no quotes here. One row sends it bare, another quotes it as the second entry of
    // a list, and both must be recognised.
    const QByteArray tag = sha256(builtInBytes).toLatin1();
    QTest::newRow("braced") << "live" << braced << QByteArray() << 200;
    // One escape has an upper-case hexadecimal digit and the other a lower-case one, so both
    // spellings are covered.
    QTest::newRow("percent-encoded") << "live" << QByteArray("%7B" + bare + "%7d") << QByteArray()
                                     << 200;
    QTest::newRow("without braces") << "live" << bare << QByteArray() << 200;
    QTest::newRow("upper case") << "live" << braced.toUpper() << QByteArray() << 200;
    QTest::newRow("tag as the store sends it") << "live" << braced << tag << 304;
    QTest::newRow("tag in a list") << "live" << braced << QByteArray("\"x\", \"" + tag + "\"")
                                   << 304;
    QTest::newRow("other tag") << "live" << braced << QByteArray("\"" + QByteArray(64, '0') + "\"")
                               << 200;
    QTest::newRow("unknown key") << "unknown" << braced << QByteArray() << 403;
    QTest::newRow("earlier run's key") << "earlier run" << braced << QByteArray() << 200;
    QTest::newRow("no key") << "" << braced << QByteArray() << 403;
    // The key is judged before the item: a malformed item under an unknown key gets 403, where
    // under a live key it gets 400.
    QTest::newRow("unknown key, malformed item") << "unknown" << QByteArray("x") << QByteArray()
                                                 << 403;
    QTest::newRow("missing item")
        << "live" << QByteArray("{00000000-1111-4222-8333-444444444444}") << QByteArray() << 404;
    QTest::newRow("malformed item") << "live" << QByteArray("{not-a-uuid}") << QByteArray() << 400;
    QTest::newRow("unclosed brace") << "live" << QByteArray("%7B" + bare) << QByteArray() << 400;
    // The encoded slash must not act as a path separator; it makes the item's name malformed.
    QTest::newRow("encoded slash in item")
        << "live" << QByteArray(braced + "%2Fx") << QByteArray() << 400;
    QTest::newRow("empty item") << "live" << QByteArray() << QByteArray() << 400;
}

void TestCloudMedia::downloads()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, item);
    QFETCH(QByteArray, ifNoneMatch);
    QFETCH(int, status);

    // The words of the data table become real keys only here, from the members that initTestCase()
    // filled.
    if (key == QLatin1String("live"))
        key = m_mediaKey;
    else if (key == QLatin1String("earlier run"))
        key = m_earlierRunMediaKey;
    else if (key == QLatin1String("unknown"))
        key = QString(32, QLatin1Char('a'));
    const CloudTestClient::Reply reply = get("/media/" + key.toLatin1() + "/" + item, ifNoneMatch);
    QCOMPARE(reply.status, status);
    // Only a 200 carries a body; 304 and the refusals must come without one.
    if (status == 200)
        QCOMPARE(reply.body, builtInBytes);
    else
        QVERIFY(reply.body.isEmpty());
    // Both sides are truth values: 200 and 304 must carry a tag, the statuses from 400 up must
    // not. For 304 the header is not empty and 304 >= 400 is false, so the two agree.
    QCOMPARE(headerValue(reply.headers, "ETag").isEmpty(), status >= 400);
}

void TestCloudMedia::uploadsWithProgress_data()
{
    QTest::addColumn<int>("size");

    // A recording of three seconds, which stopped after its first 16 kB
    // where the progress window repainted.
    QTest::newRow("265 kB") << 265000;
    // 50000000 bytes are more than the 12582912 that initTestCase() allows, which is why the test
    // raises the limit first.
    QTest::newRow("50 MB") << 50 * 1000 * 1000;
}

// The program's import: the store uploads while its progress, received as
// the progress window receives it (repainting, so letting events run),
// goes up to the whole form; the item then comes back byte for byte.
void TestCloudMedia::uploadsWithProgress()
{
    QFETCH(int, size);

    // The service is not restarted after this change, so the larger upload also depends on it
    // heeding the new setting while it runs.
    TSchoolConfig config;
    QVERIFY(config.read(TServicePaths::schoolSettings(mediaSchool)));
    config.mediaItemSizeLimit = TSchoolConfig::defaultMediaItemSizeLimit;
    QVERIFY(config.write(TServicePaths::schoolSettings(mediaSchool)));
    // The guard runs on every way out, a failed check included. Without it, the later rows of
    // uploadRefusals() would meet the larger limit. The settings are captured by value, and
    // "mutable" lets the guard change its own copy.
    const auto restoreLimit = qScopeGuard([config]() mutable {
        config.mediaItemSizeLimit = mediaLimitKb;
        config.write(TServicePaths::schoolSettings(mediaSchool));
    });

    const QByteArray item = randomBytes(size);
    QSqlDatabase database = cloud();
    TCloudContentFileStore store(&database, true);
    qlonglong midway = 0;
    qlonglong sent = 0;
    qlonglong total = 0;
    connect(&store, &TContentFileStore::transferProgress, this,
            [&](qlonglong done, qlonglong of) {
                // Reports of nothing and of everything do not count, so a midway above zero proves
                // that progress was shown during the transfer and not just at its end.
                if (done > 0 && done < of)
                    midway = done;
                sent = done;
                total = of;
                // Socket notifiers are left out, so no network activity is handled from inside the
                // progress slot while the transfer is under way.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                                | QEventLoop::ExcludeSocketNotifiers);
            });
    QBuffer device;
    device.setData(item);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QUuid uuid;
    TTaskResult result;
    QVERIFY2(store.store(uuid, &device, QStringLiteral("take.wav"), result),
             qPrintable(result.fullText()));
    QVERIFY(midway > 0);
    // The upload's progress counts the whole form, with its boundaries, part heads and token, so
    // the total exceeds the item's size.
    QVERIFY(total > size);
    // The last report may arrive after store() has returned; QTRY_COMPARE lets events run and
    // tries again for a while before it fails.
    QTRY_COMPARE(sent, total);

    TCloudContentFileStore(&database, true).clearDiskCache();
    qlonglong received = -1;
    fetchIntoNewStore(uuid, item, received);
    if (QTest::currentTestFailed())
        return;
    // The download's progress, unlike the upload's, counts the item's bytes alone.
    QCOMPARE(received, qlonglong(size));
}

// A session ends when the client quits, or when the driver closes its
// connection as the program does at logout and at its end: from then on its
// identifier and its media key are refused, and a second quit is answered
// as the first.
void TestCloudMedia::quitEndsTheSessionAndItsMediaKey_data()
{
    QTest::addColumn<bool>("byDriver");

    QTest::newRow("quit request") << false;
    QTest::newRow("connection closed") << true;
}

void TestCloudMedia::quitEndsTheSessionAndItsMediaKey()
{
    QFETCH(bool, byDriver);

    // A connection and a session of the test's own: ending the shared one would take the media key
    // away from the tests that follow.
    const QString connectionName = QStringLiteral("cloudquit");
    QSqlDatabase database = QSqlDatabase::addDatabase(new THttpIBase::Driver, connectionName);
    database.setHostName(QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_service.port()));
    database.setDatabaseName(mediaSchool);
    database.setUserName(mediaTeacher);
    database.setPassword(mediaTeacherPassword);
    database.setPort(1);
    QVERIFY2(database.open(), qPrintable(database.lastError().text()));
    TCloudLoginInfo info;
    // The login's data is copied out while the connection is open, because the requests below
    // still need the session id after it is closed.
    qobject_cast<THttpIBase::Driver *>(database.driver())->loginInfo(info);
    const QByteArray mediaPath = "/media/"
                                 + info.downloadUrls.value(0).section(QLatin1Char('/'), 4, 4).toLatin1()
                                 + "/" + builtInItem.toString(QUuid::WithBraces).toLatin1();
    // The text ends inside the root element's opening tag, and the content has to complete it:
    // "/>" for a quit, the remaining attributes and the query for a select.
    const auto request = [&info](const QString &operation, const QString &content) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 version=\"1023\" "
                              "school=\"%2\" programid=\"1\" userNum=\"%3\" sessionId=\"%4\"%5\n")
            .arg(operation, mediaSchool)
            .arg(info.userNum)
            .arg(info.sessionId, content)
            .toUtf8();
    };
    const QByteArray select = request(
        QStringLiteral("sql"),
        QStringLiteral(" bindcount=\"0\"><query>SELECT 1 FROM RDB$DATABASE</query></sql>"));
    const QByteArray quit = request(QStringLiteral("quit"), QStringLiteral("/>"));
    const CloudTestClient client(m_service.port());
    // Both requests succeed first, so their refusal further down is owed to the end of the session
    // and not to a malformed request.
    QCOMPARE(rootName(client.post(select).body), QStringLiteral("sqlResponse"));
    QCOMPARE(get(mediaPath).status, 200);

    if (byDriver)
        database.close();
    else
        QCOMPARE(rootName(client.post(quit).body), QStringLiteral("quitResponse"));
    // The handle lets go of the connection first; Qt warns about a connection still in use when it
    // is removed with a handle left.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);

    QCOMPARE(rootName(client.post(select).body), QStringLiteral("error"));
    QVERIFY(client.post(select).body.contains("type=\"24\""));
    QCOMPARE(get(mediaPath).status, 403);
    QCOMPARE(rootName(client.post(quit).body), QStringLiteral("quitResponse"));
    // The other sessions are the service's still.
    QCOMPARE(get("/media/" + m_mediaKey.toLatin1() + "/"
                 + builtInItem.toString(QUuid::WithBraces).toLatin1())
                 .status,
             200);
}

// The logged text is looked for directly after "upload refused with <status>: ", so each entry has
// to be the beginning of the service's reason and not a piece from its middle.
void TestCloudMedia::uploadRefusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    // What the service's log says of the refusal; empty: nothing.
    QTest::addColumn<QString>("logged");

    QTest::newRow("valid") << "valid" << 200 << "";
    QTest::newRow("wrong token") << "wrong token" << 403 << "the token is unknown, spent";
    QTest::newRow("reused token") << "reused token" << 403 << "the token is unknown, spent";
    QTest::newRow("wrong checksum") << "wrong checksum" << 400
                                    << "the item's checksum is not the one announced (school DEMO";
    // This request declares twice the limit, 2 * 12582912 = 25165824 bytes.
    QTest::newRow("declared above the limit")
        << "declared above the limit" << 413
        << "the declared 25165824 bytes exceed the school's limit of 12582912 bytes for an item";
    QTest::newRow("a byte above the limit")
        << "a byte above the limit" << 413
        << "the item is larger than the school's limit of 12582912 bytes";
    QTest::newRow("parts in the wrong order")
        << "parts in the wrong order" << 400 << "part 1 of the form is not \"auth\"";
    QTest::newRow("not a form") << "not a form" << 400
                                << "the body is not a form with a valid boundary";
}

// Each row starts from a proper announcement and departs from a valid upload in one point. Three
// things are then checked: the status, whether the item was stored and what the log gained.
void TestCloudMedia::uploadRefusals()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QString, logged);

    QByteArray item = randomBytes(4096);
    // 12582913 bytes. The row expects the reason that speaks of the item's own size, so the
    // refusal has to come from counting the item and not from the declared length.
    if (kind == QLatin1String("a byte above the limit"))
        item = randomBytes(int(mediaLimitBytes) + 1);
    THttpIBase::MediaServerUploadParams params;
    // For the wrong checksum, 4097 bytes are announced, the item and a "!", while the 4096 bytes
    // without it are sent.
    QVERIFY(announce(kind == QLatin1String("wrong checksum") ? item + "!" : item, params));
    QCOMPARE(params.mediaItemUrl, QStringLiteral("http://127.0.0.1:%1/media/upload").arg(m_service.port()));
    QByteArray token = params.mediaItemToken.toLatin1();
    QCOMPARE(token.size(), 64);
    // One digit is exchanged for one that surely differs: an "f" becomes "e", anything else
    // becomes "f". The length stays 64, so the token is wrong in value only.
    if (kind == QLatin1String("wrong token"))
        token[0] = token.at(0) == 'f' ? 'e' : 'f';

    const CloudTestClient client(m_service.port());
    QByteArray body = formPart("auth", token) + formPart("file", item) + formEnd();
    if (kind == QLatin1String("parts in the wrong order"))
        body = formPart("file", item) + formPart("auth", token) + formEnd();
    // The first upload is valid; it spends the token and stores the item. That is why the item is
    // expected in the database further down although the second upload is refused.
    if (kind == QLatin1String("reused token")) {
        QCOMPARE(client.send(uploadHead(m_service.port(), body.size()) + body).status, 200);
    }
    // Opened after that first upload and moved to the end, so that only lines written for the
    // request under test are read.
    QFile log(TProgramSettings::dataDir() + QStringLiteral("/cloud-service/service.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    log.seek(log.size());
    CloudTestClient::Reply reply;
    if (kind == QLatin1String("declared above the limit")) {
        // Only the token and the item's head are sent: the refusal must come
        // without the rest.
        const QByteArray head = formPart("auth", token) + "--" + multipartBoundary
                                + "\r\nContent-Disposition: form-data; name=\"file\"\r\n\r\n";
        reply = client.send(uploadHead(m_service.port(), mediaLimitBytes * 2) + head);
    } else if (kind == QLatin1String("not a form")) {
        // Only the content type changes; the body and its declared length still agree, so the type
        // is the sole reason for the refusal.
        QByteArray request = uploadHead(m_service.port(), body.size()) + body;
        request.replace("multipart/form-data; boundary=" + multipartBoundary, "text/plain");
        reply = client.send(request);
    } else {
        reply = client.send(uploadHead(m_service.port(), body.size()) + body);
    }
    QCOMPARE(reply.status, status);
    // An item must be stored exactly when an upload of it went through. After any other refusal
    // storedBytes() returns an empty array, which is unequal to the item.
    QCOMPARE(storedBytes(params.uuid) == item,
             status == 200 || kind == QLatin1String("reused token"));
    // The line is written before the answer goes out.
    const QString written = QString::fromUtf8(log.readAll());
    if (logged.isEmpty())
        QVERIFY2(!written.contains(QStringLiteral("upload refused")), qPrintable(written));
    else
        QVERIFY2(written.contains(QStringLiteral("upload refused with %1: ").arg(status) + logged),
                 qPrintable(written));
    QVERIFY(!reply.headers.toLower().contains("access-control-"));
}

void TestCloudMedia::uploadOnAFullDiskCachesNoPart()
{
    const QByteArray item = randomBytes(cutItemSize);
    QSqlDatabase database = cloud();
    TCloudContentFileStore store(&database, true);
    QUuid uuid;
    TTaskResult result;
    {
        // The limit binds this process and not the service, which is already running as a process
        // of its own. So the upload succeeds whole and only the local cache file is cut off. The
        // block ends the limit before the item is fetched.
        const FileSizeLimit fullDisk(fullDiskBytes);
        QBuffer device;
        device.setData(item);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QVERIFY2(store.store(uuid, &device, QStringLiteral("full.ogg"), result),
                 qPrintable(result.fullText()));
    }
    QVERIFY(storedBytes(uuid) == item);
    QVERIFY(!store.hasUsableCopy(uuid));

    // After the eviction the fetch has to bring the whole item, which the count of 200000 received
    // bytes confirms below.
    store.evict(uuid);
    qlonglong received = -1;
    connect(&store, &TContentFileStore::transferProgress, this,
            [&received](qlonglong bytes, qlonglong) { received = qMax(received, bytes); });
    QByteArray data;
    QVERIFY2(store.fetch(uuid, data, result), qPrintable(result.fullText()));
    QCOMPARE(data.size(), item.size());
    QVERIFY(data == item);
    QCOMPARE(received, qlonglong(cutItemSize));
}

// A page of a select with rows after it holds the select open on the
// user's connection; an upload of the user still stores its item, and the
// page after it is read all the same.
void TestCloudMedia::uploadWhileAPageIsOpen()
{
    const QByteArray item = randomBytes(4096);
    THttpIBase::MediaServerUploadParams params;
    QVERIFY(announce(item, params));
    // The query takes ownership of this result. With one row to a page, the second row needs
    // another request, so the select is still open when the upload arrives.
    auto *paged = new THttpIBase::Result(driver());
    paged->setPageRows(1);
    QSqlQuery query(paged);
    query.setForwardOnly(true);
    QVERIFY2(query.exec(QStringLiteral("SELECT ISO FROM G_COUNTRY ORDER BY 1")),
             qPrintable(query.lastError().text()));
    QVERIFY(query.next());
    const QString first = query.value(0).toString();

    const QByteArray body =
        formPart("auth", params.mediaItemToken.toLatin1()) + formPart("file", item) + formEnd();
    QCOMPARE(CloudTestClient(m_service.port())
                 .send(uploadHead(m_service.port(), body.size()) + body)
                 .status,
             200);
    QVERIFY(storedBytes(params.uuid) == item);
    QVERIFY2(query.next(), qPrintable(query.lastError().text()));
    // The rows are ordered by this column, so the next value must be greater; a select begun anew
    // would return the first row again, which is not.
    QVERIFY(query.value(0).toString() > first);
}

void TestCloudMedia::interruptedDownloadIsFetchedAgain()
{
    // One byte more than the item of the full-disk test, which also changes the seed and so gives
    // this item other bytes.
    const QByteArray item = randomBytes(cutItemSize + 1);
    QSqlDatabase database = cloud();
    QUuid uuid;
    TTaskResult result;
    QVERIFY2(storeItem(item, QStringLiteral("cut.ogg"), uuid, result),
             qPrintable(result.fullText()));
    TCloudContentFileStore store(&database, false);
    // storeItem() leaves a copy in the cache; it is removed before the child starts, so that the
    // child has to download.
    store.clearDiskCache();

    // The write past the limit ends the whole process, so it has to happen in a child and not in
    // the test itself.
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The test program starts itself again; runTest() recognises the option and runs the fetch in
    // place of the tests.
    child.start(QCoreApplication::applicationFilePath(),
                TTestRegistry::childArguments(
                    {QLatin1String(fetchOnFullDiskOption),
                     TProgramSettings::instance()->mediaServerUrls.value(0),
                     uuid.toString(QUuid::WithBraces)}));
    QVERIFY(child.waitForFinished(childMs));
    // Death by a signal counts as a crash exit; a child that finished its fetch would return 0 and
    // be a normal exit.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // A later run trusts no part of the item.
    QVERIFY(!store.hasUsableCopy(uuid));
    qlonglong received = -1;
    connect(&store, &TContentFileStore::transferProgress, this,
            [&received](qlonglong bytes, qlonglong) { received = qMax(received, bytes); });
    QByteArray data;
    QVERIFY2(store.fetch(uuid, data, result), qPrintable(result.fullText()));
    QVERIFY(data == item);
    // All 200001 bytes come again: the cut file is not continued from where it stopped.
    QCOMPARE(received, qlonglong(item.size()));
    QVERIFY(store.hasUsableCopy(uuid));
}

void TestCloudMedia::downloadTiming()
{
    // The item is uploaded before the measured block, so only the download is timed. Its 10485760
    // bytes stay below the limit of 12582912.
    const QByteArray item = randomBytes(10 * oneMiB);
    QSqlDatabase database = cloud();
    QUuid uuid;
    TTaskResult stored;
    QVERIFY2(storeItem(item, QStringLiteral("long.ogg"), uuid, stored),
             qPrintable(stored.fullText()));
    QByteArray data;
    QBENCHMARK {
        // A store of a new run with an empty cache: download, tag check and
        // the cache file.
        TCloudContentFileStore store(&database, true);
        store.clearDiskCache();
        TTaskResult result;
        QVERIFY(store.fetch(uuid, data, result));
    }
    // The measured block may run many times; this compares the bytes of the last round, outside
    // the timing.
    QVERIFY(data == item);
}

void TestCloudMedia::uploadTiming()
{
    const QByteArray item = randomBytes(10 * oneMiB);
    // Declared outside the measured block so that the id of the last round is left for the check
    // at the end. Each round sets it to null again, which makes every upload a new item.
    QUuid uuid;
    QBENCHMARK {
        // Announcement, upload with the service's checksum check and the
        // write of the item, and the cache file.
        TTaskResult result;
        uuid = QUuid();
        QVERIFY2(storeItem(item, QStringLiteral("long.ogg"), uuid, result),
                 qPrintable(result.fullText()));
    }
    QVERIFY(storedBytes(uuid) == item);
}

// The program has two roles. Started with the option, a template and an id, it is the child that
// fetches on a full disk; otherwise it runs the tests.
static int runTest(int argc, char *argv[])
{
    // The option is looked for before any test application is created, so the child needs no more
    // than a QCoreApplication. The count of 4 is the program's name and the three arguments.
    if (argc == 4 && qstrcmp(argv[1], fetchOnFullDiskOption) == 0) {
        QCoreApplication application(argc, argv);
        return fetchOnFullDisk(QString::fromLatin1(argv[2]),
                               QUuid::fromString(QLatin1String(argv[3])));
    }
    return KorvelTest::runWithApplication<QApplication, TestCloudMedia>(argc, argv);
}

KORVEL_TEST_MAIN_FUNCTION(runTest)
#include "tst_cloudmedia.moc"
