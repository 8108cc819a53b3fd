/*
 * Checks the storing, fetching, hashing and caching of content bytes. init() gives each test and
 * each data row a new seed database and an empty hash cache, and cleanup() takes them down again.
 * Tests of the database store run TLocalContentFileStore on that database, or on an SQLite file at
 * the end; the tests of batch counts and percentages use the in-memory CountingStore to see which
 * fetches and signals fetchBatch() makes. The hash cache is reached through a static function and
 * outlives a store object, so tests clear it, or evict an item, where an answer has to come from
 * the stored bytes.
 */
#include "core/base/taskresult.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/localcontentfilestore.h"
#include "data/db/database.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "support/seeddatabase.h"
#include "support/sqlitetestfiles.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QDataStream>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <memory>

namespace {

// What computeHash() returns when it has read no bytes. It also serves as a hash that must not
// match, for the stored tone and for an item that does not exist.
const QString emptyHash =
    QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

// One second of a 440 Hz tone as 16-bit mono PCM at 8000 frames a second.
QByteArray wavFile()
{
    // The samples come to 8000 * 2 = 16000 bytes, and with the 44 bytes of header the file has
    // 16044.
    const int rate = 8000;
    QByteArray samples;
    QDataStream sampleStream(&samples, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, while RIFF fields and PCM samples are
    // little-endian, so both streams need the setting.
    sampleStream.setByteOrder(QDataStream::LittleEndian);
    for (int i = 0; i < rate; ++i)
        sampleStream << qint16(qRound(8000.0 * qSin(2.0 * M_PI * 440.0 * i / rate)));
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the
    // data chunk's header and the samples, here 36 + 16000 = 16036.
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    out.writeRawData(samples.constData(), samples.size());
    return wav;
}

// Asks the sha256sum tool, so that the expected hash does not come from Qt's own hash class, which
// the test applies to the fetched bytes. The result is empty if the program cannot be started or
// does not finish within the default wait; the caller tells this by the length.
QString sha256sumOf(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("sha256sum"), {path});
    if (!process.waitForFinished())
        return QString();
    return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

// A store over a fixed set of items that counts its fetches and reports a
// transfer without a size for each.
class CountingStore : public TContentFileStore
{
public:
    CountingStore() : TContentFileStore(nullptr) {}

    // The UUID is noted and the signal sent before the lookup, so a missing item counts as a fetch
    // too. For such an item false is returned with the result left untouched.
    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &) override
    {
        fetched << uuid;
        emit transferProgress(10, 0);
        if (!items.contains(uuid))
            return false;
        data = items.value(uuid);
        return true;
    }
    bool store(QUuid &, QIODevice *, const QString &, TTaskResult &) override { return false; }
    bool evict(const QUuid &) override { return true; }
    void clearCaches() override {}

    QHash<QUuid, QByteArray> items;
    QList<QUuid> fetched;
};

// A device whose reads fail after the first block.
class FailingDevice : public QIODevice
{
public:
    FailingDevice() { open(QIODevice::ReadOnly); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // The first call succeeds and later ones return -1, so computeHash() meets the error after
        // it has already hashed some data.
        if (m_served) {
            setErrorString(QStringLiteral("disk gone"));
            return -1;
        }
        m_served = true;
        // The whole request is filled, so the hash of the bytes shows how many were asked for: the
        // test expects 16384.
        memset(data, 'a', size_t(maxSize));
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    bool m_served = false;
};

} // namespace

class TestContentFileStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storedRecordingReadsBackAfterReopening();
    void missingItems();
    void batchFetchesTheUnionOnce();
    void batchPercentages();
    void emptyBatchDoesNothing();
    void cacheCosts_data();
    void cacheCosts();
    void cachedHashAnswersUntilEvicted();
    void storeFillsAndReplaces();
    void hashIsRecordedWhateverTheCallersResult();
    void computeHash_data();
    void computeHash();
    void sqliteStoreReplacesItsRow();

private:
    std::unique_ptr<SeedDatabase> m_seed;
    QSqlDatabase m_database;
};

void TestContentFileStore::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->clearStarterLibrary(), QString());
    m_database = m_seed->database();
    // The hash cache belongs to no single store, so entries of the test before would still be
    // there.
    TContentFileStore::contentHashCache().clear();
    TProgramSettings::instance()->databaseCloud = false;
}

void TestContentFileStore::cleanup()
{
    // Tests register stores that live on their own stack and are gone by now, so the global
    // pointer is reset before the records are cleared.
    setContentFileStore(nullptr);
    contentFiles().clearAll();
    // The handle is given up first, so that this fixture holds none on the connection when the
    // seed goes.
    m_database = QSqlDatabase();
    m_seed.reset();
}

void TestContentFileStore::storedRecordingReadsBackAfterReopening()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tone.wav"));
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(wavFile());
    }
    const QString expectedHash = sha256sumOf(path);
    QCOMPARE(expectedHash.length(), 64);

    TTaskResult result;
    QUuid uuid;
    {
        TLocalContentFileStore store(&m_database);
        setContentFileStore(&store);
        // The store works on the same connection, so the bytes and the record below fall under
        // this transaction and are committed together.
        TDbTransaction transaction(m_database);
        std::unique_ptr<TContentFile> file(TContentFile::createNew(result, m_database));
        QVERIFY2(file, qPrintable(result.fullText()));
        QFile in(path);
        QVERIFY2(store.store(file->UUID, &in, QStringLiteral("tone.wav"), result),
                 qPrintable(result.fullText()));
        QVERIFY(!file->UUID.isNull());
        // Copied only after store(), which takes the UUID by reference and may fill it in, and
        // before the record goes with the block.
        uuid = file->UUID;
        file->CONTENT_TYPE = TContentFile::KindAudio;
        file->FILE_NAME = QStringLiteral("tone.wav");
        file->URL = QStringLiteral("file:tone.wav");
        file->SIZE_KB = 16;
        file->setTitle(QStringLiteral("Tuning tone"));
        TContentExtract *whole = file->defaultExtract();
        // Positions are in milliseconds: 1000 comes back as the length text 0:01.
        whole->END_POS = 1000;
        whole->setMetaItem(TContentExtract::MetaPerformer, QStringLiteral("Sine"));
        whole->setMetaItemInt(TContentExtract::MetaGenre, 3);
        TSqlQuery query(m_database);
        QVERIFY2(file->save(result, query), qPrintable(result.fullText()));
        QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
        // The store ends with this block, so the global pointer must not keep its address.
        setContentFileStore(nullptr);
    }

    // Reopening the connection and clearing the hash cache make the checks below depend on what
    // was committed, not on what the writing half left in memory.
    m_database.close();
    QVERIFY(m_database.open());
    TContentFileStore::contentHashCache().clear();
    TLocalContentFileStore store(&m_database);
    setContentFileStore(&store);
    QByteArray data;
    QVERIFY2(store.fetch(uuid, data, result), qPrintable(result.fullText()));
    QCOMPARE(QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex()),
             expectedHash);
    QVERIFY(store.contentHash(uuid, expectedHash));
    QVERIFY(!store.contentHash(uuid, emptyHash));

    QVERIFY2(contentFiles().read(result, m_database), qPrintable(result.fullText()));
    QCOMPARE(contentFiles().count(), 1);
    const TContentFile *file = contentFiles().at(0);
    QCOMPARE(file->UUID, uuid);
    QCOMPARE(file->kindName(), QStringLiteral("Audio"));
    QCOMPARE(file->lengthText(), QStringLiteral("0:01"));
    QCOMPARE(file->title(), QStringLiteral("Tuning tone"));
    QCOMPARE(file->defaultExtract()->metaItem(TContentExtract::MetaPerformer), QStringLiteral("Sine"));
    QCOMPARE(file->defaultExtract()->metaItemInt(TContentExtract::MetaGenre, 0), 3);
    QCOMPARE(file->fileData(result), wavFile());
    QCOMPARE(file->defaultExtract()->fileData(result), wavFile());
}

// A store that lacks an item says so with an ok result; the batch and the
// records report it as a missing item, naming the UUID.
void TestContentFileStore::missingItems()
{
    TLocalContentFileStore store(&m_database);
    setContentFileStore(&store);
    const QUuid missing = QUuid::createUuid();
    QByteArray data("left");
    TTaskResult result;
    QVERIFY(!store.fetch(missing, data, result));
    QVERIFY(result.isOk());

    // One item of the batch exists and the other does not; the batch as a whole fails and its
    // detail names just the missing one.
    QBuffer present;
    present.setData("present");
    QUuid stored;
    QVERIFY(store.store(stored, &present, QString(), result));
    QVERIFY(!store.fetchBatch({stored}, {missing}, result));
    QCOMPARE(result.code(), int(TTaskResult::NetworkError));
    QCOMPARE(result.detail(), missing.toString());

    TContentFile file;
    file.UUID = missing;
    // A result of its own, because the one above already holds the same error and would satisfy
    // the checks whatever fileData() did.
    TTaskResult fileResult;
    QVERIFY(file.fileData(fileResult).isEmpty());
    QCOMPARE(fileResult.code(), int(TTaskResult::NetworkError));
    QCOMPARE(fileResult.detail(), missing.toString());
}

void TestContentFileStore::batchFetchesTheUnionOnce()
{
    CountingStore store;
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    store.items = {{a, "a"}, {b, "b"}};
    TTaskResult result;
    // b is in both sets, so two fetches that cover a and b mean that each was fetched once. The
    // order of fetching is left open.
    QVERIFY(store.fetchBatch({a, b}, {b}, result));
    QCOMPARE(store.fetched.count(), 2);
    QCOMPARE(QSet<QUuid>(store.fetched.cbegin(), store.fetched.cend()), QSet<QUuid>({a, b}));
}

// Each item starts its share at a whole third; a transfer of unknown size
// adds nothing to it.
void TestContentFileStore::batchPercentages()
{
    // For item i the percentage is i * 100 / 3 in whole numbers: 0, 33, 66. Each value comes
    // twice, once when the item starts and once for its transferProgress(10, 0), and no 100
    // follows at the end.
    CountingStore store;
    for (int i = 0; i < 3; ++i)
        store.items.insert(QUuid::createUuid(), "x");
    QSignalSpy percents(&store, &TContentFileStore::batchTransferProgress);
    TTaskResult result;
    QVERIFY(store.fetchBatch(QSet<QUuid>(store.items.keyBegin(), store.items.keyEnd()), {}, result));
    QList<int> values;
    for (const QList<QVariant> &signal : percents)
        values << signal.at(0).toInt();
    QCOMPARE(values, QList<int>({0, 0, 33, 33, 66, 66}));
    // After the batch the percentages no longer react to a transfer, so the count stays at 6.
    emit store.transferProgress(1, 2);
    QCOMPARE(percents.count(), 6);
}

void TestContentFileStore::emptyBatchDoesNothing()
{
    CountingStore store;
    QSignalSpy percents(&store, &TContentFileStore::batchTransferProgress);
    QSignalSpy transfers(&store, &TContentFileStore::transferProgress);
    TTaskResult result;
    QVERIFY(store.fetchBatch({}, {}, result));
    QVERIFY(store.fetched.isEmpty());
    QCOMPARE(percents.count(), 0);
    QCOMPARE(transfers.count(), 0);
}

void TestContentFileStore::cacheCosts_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("kept");
    // The cost is the size in whole kilobytes: 1023 / 1024 = 0, and 65536 for 64 MiB, which is
    // still kept. One kilobyte more makes 65537, past the limit, and the item is stored but not
    // cached.
    QTest::newRow("1023 bytes, cost 0") << 1023 << true;
    QTest::newRow("64 MiB") << 65536 * 1024 << true;
    QTest::newRow("64 MiB and a kilobyte") << 65536 * 1024 + 1024 << false;
}

void TestContentFileStore::cacheCosts()
{
    QFETCH(int, size);
    QFETCH(bool, kept);
    TLocalContentFileStore store(&m_database);
    QBuffer small;
    small.setData(QByteArray(100, 's'));
    QUuid smallUuid;
    TTaskResult result;
    // The 100 bytes cost 0, so they fit beside an item that uses the whole limit and must stay
    // cached in each row.
    QVERIFY(store.store(smallUuid, &small, QString(), result));

    QBuffer buffer;
    buffer.setData(QByteArray(size, 'b'));
    QUuid uuid;
    QVERIFY2(store.store(uuid, &buffer, QString(), result), qPrintable(result.fullText()));
    QCOMPARE(store.isCached(uuid), kept);
    QVERIFY(store.isCached(smallUuid));
    QByteArray data;
    QVERIFY(store.fetch(uuid, data, result));
    QCOMPARE(data.size(), size);
}

// A known hash is answered from memory, even when the bytes changed behind
// the store's back, until the item is evicted or the caches are cleared.
void TestContentFileStore::cachedHashAnswersUntilEvicted()
{
    TLocalContentFileStore store(&m_database);
    QBuffer buffer;
    buffer.setData("first");
    QUuid uuid;
    TTaskResult result;
    QVERIFY(store.store(uuid, &buffer, QString(), result));
    const QString firstHash = TContentFileStore::computeHash(QByteArray("first"), result);
    const QString secondHash = TContentFileStore::computeHash(QByteArray("second"), result);
    QCOMPARE(m_seed->exec(QStringLiteral("UPDATE C_CONTENT_FILE_DATA SET FILE_BLOB = 'second' "
                                         "WHERE UUID = '%1'")
                              .arg(uuid.toString())),
             QString());
    QVERIFY(store.contentHash(uuid, firstHash));
    // Evicting has to drop the hash and the cached bytes alike, or the old answer could live on.
    QVERIFY(store.evict(uuid));
    QVERIFY(!store.contentHash(uuid, firstHash));
    QVERIFY(store.contentHash(uuid, secondHash));

    QCOMPARE(m_seed->exec(QStringLiteral("UPDATE C_CONTENT_FILE_DATA SET FILE_BLOB = 'third'")),
             QString());
    QVERIFY(store.contentHash(uuid, secondHash));
    store.clearCaches();
    QVERIFY(TContentFileStore::contentHashCache().isEmpty());
    QVERIFY(!store.isCached(uuid));
    QVERIFY(store.contentHash(uuid, TContentFileStore::computeHash(QByteArray("third"), result)));
    // An item that does not exist matches no hash, not even that of empty content.
    QVERIFY(!store.contentHash(QUuid::createUuid(), emptyHash));
}

void TestContentFileStore::storeFillsAndReplaces()
{
    TLocalContentFileStore store(&m_database);
    QBuffer first;
    first.setData("first");
    QUuid uuid;
    TTaskResult result;
    QVERIFY(store.store(uuid, &first, QString(), result));
    QVERIFY(!uuid.isNull());
    const QUuid kept = uuid;
    QBuffer second;
    second.setData("second");
    QVERIFY(store.store(uuid, &second, QString(), result));
    QCOMPARE(uuid, kept);
    // Without this the fetch could be answered from memory and would not show what the database
    // holds.
    store.clearCaches();
    QByteArray data;
    QVERIFY(store.fetch(uuid, data, result));
    QCOMPARE(data, QByteArray("second"));
}

// The hash recorded for stored and fetched bytes does not depend on an
// error that the caller's result carried in.
void TestContentFileStore::hashIsRecordedWhateverTheCallersResult()
{
    TLocalContentFileStore store(&m_database);
    QBuffer buffer;
    buffer.setData("payload");
    // The expected hash needs a result without an error, since computeHash() reads nothing when
    // the result carries one and would return emptyHash.
    TTaskResult clean;
    const QString hash = TContentFileStore::computeHash(QByteArray("payload"), clean);
    QUuid uuid;
    TTaskResult earlier(QStringLiteral("Earlier failure"), TTaskResult::GeneralError, QString());
    // The return value is not checked, as the result holds an error from the start; what counts is
    // the recorded hash.
    store.store(uuid, &buffer, QString(), earlier);
    QVERIFY(store.contentHash(uuid, hash));

    store.clearCaches();
    QByteArray data;
    store.fetch(uuid, data, earlier);
    QCOMPARE(data, QByteArray("payload"));
    QVERIFY(store.contentHash(uuid, hash));
}

void TestContentFileStore::computeHash_data()
{
    QTest::addColumn<bool>("failing");
    QTest::addColumn<bool>("earlierError");
    QTest::addColumn<QString>("message");
    QTest::newRow("read error") << true << false << "An error occurred reading file";
    QTest::newRow("earlier error reads nothing") << false << true << "Earlier failure";
}

void TestContentFileStore::computeHash()
{
    QFETCH(bool, failing);
    QFETCH(bool, earlierError);
    QFETCH(QString, message);
    TTaskResult result;
    if (earlierError)
        result.setError(QStringLiteral("Earlier failure"), TTaskResult::GeneralError, QString());
    FailingDevice device;
    QBuffer buffer;
    buffer.setData("abc");
    QIODevice *input = failing ? static_cast<QIODevice *>(&device) : &buffer;
    const QString hash = TContentFileStore::computeHash(input, result);
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    if (failing) {
        // The hash after a failed read covers the bytes read until then, so it stands for the
        // whole input only together with an ok result.
        QCOMPARE(result.detail(), QStringLiteral("disk gone"));
        QCOMPARE(hash, QString::fromLatin1(QCryptographicHash::hash(QByteArray(16384, 'a'),
                                                                    QCryptographicHash::Sha256)
                                               .toHex()));
    } else {
        // The buffer holds abc, so the hash of no bytes shows that it was not read.
        QCOMPARE(hash, emptyHash);
    }
}

// On SQLite the store writes with INSERT OR REPLACE.
void TestContentFileStore::sqliteStoreReplacesItsRow()
{
    SqliteTestFiles files;
    // REPLACE needs the primary key on UUID to find the old row; without it a second row would be
    // added.
    QCOMPARE(SqliteTestFiles::create(files.dataFilePath(),
                                     {"CREATE TABLE C_CONTENT_FILE_DATA (UUID VARCHAR(38) PRIMARY "
                                      "KEY, FILE_BLOB BLOB)"}),
             QString());
    TTaskResult result;
    QSqlDatabase database;
    QVERIFY2(TDatabase::addSqliteConnection(database, result, QStringLiteral("store-sqlite"),
                                            files.dataFilePath(), files.userFilePath()),
             qPrintable(result.fullText()));
    {
        // The store and the query must be gone before the connection is closed and removed below.
        TLocalContentFileStore store(&database);
        QUuid uuid;
        for (const char *bytes : {"one", "two"}) {
            QBuffer buffer;
            buffer.setData(bytes);
            QVERIFY2(store.store(uuid, &buffer, QString(), result), qPrintable(result.fullText()));
        }
        store.clearCaches();
        QByteArray data;
        QVERIFY(store.fetch(uuid, data, result));
        QCOMPARE(data, QByteArray("two"));
        TSqlQuery count(database);
        QVERIFY(count.exec(result, QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE_DATA")));
        QVERIFY(count.next());
        QCOMPARE(count.valueIntAt(0), 1);
    }
    database.close();
    // removeDatabase() expects that no handle on the connection is left, so this one is emptied
    // first.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("store-sqlite"));
}

KORVEL_TEST_GUILESS_MAIN(TestContentFileStore)
#include "tst_contentfilestore.moc"
