/*
 * Writes small settings files into a temporary folder, reads them into a TSchoolConfig and checks
 * the digest and the size limit. Each config is then written to a second file and read again, so a
 * value that is changed by writing shows up too. A last test covers a file that is not there.
 */
#include "server/schoolconfig.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The school's settings file as an administrator's editor may leave it: the
// values read write back as they were read.
class TestSchoolConfig : public QObject
{
    Q_OBJECT

private slots:
    void readsTheFile_data();
    void readsTheFile();
    void missingFileLeavesTheDefaults();
};

void TestSchoolConfig::readsTheFile_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<int>("mediaLimit");

    QTest::newRow("written by the service")
        << QByteArray("[school]\nmedia_item_size_limit_kb=512\nseed_sha256=0a1B2c\n")
        << QByteArray("0a1B2c") << 512;
    // A NUL, which the settings cannot write back, or any other text is no
    // digest.
    QTest::newRow("NUL in the digest")
        << QByteArray("[school]\nseed_sha256=\"ab\\0cd\"\n") << QByteArray() << 65536;
    // Like the row above, this one sets no size limit, so 65536 is what a file without that key
    // gives. An unusable digest does not make the read fail.
    QTest::newRow("words for a digest")
        << QByteArray("[school]\nseed_sha256=made by hand\n") << QByteArray() << 65536;
}

void TestSchoolConfig::readsTheFile()
{
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, digest);
    QFETCH(int, mediaLimit);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("school.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
    // Closing flushes the text to disk before the config opens the file by its path.
    file.close();

    TSchoolConfig config;
    QVERIFY(config.read(path));
    QCOMPARE(config.seedDigest, digest);
    QCOMPARE(config.mediaItemSizeLimit, mediaLimit);
    const QString copy = folder.filePath(QStringLiteral("copy.ini"));
    QVERIFY(config.write(copy));
    TSchoolConfig again;
    QVERIFY(again.read(copy));
    QCOMPARE(again.seedDigest, digest);
    QCOMPARE(again.mediaItemSizeLimit, mediaLimit);
}

void TestSchoolConfig::missingFileLeavesTheDefaults()
{
    TSchoolConfig config;
    // Both members start from other values than the defaults, so the checks show that a failed
    // read resets them and does not merely leave them alone.
    config.enabled = false;
    config.seedDigest = "ff";
    QVERIFY(!config.read(QStringLiteral("/nonexistent/school.ini")));
    QVERIFY(config.enabled);
    QVERIFY(config.seedDigest.isEmpty());
}

KORVEL_TEST_GUILESS_MAIN(TestSchoolConfig)
#include "tst_schoolconfig.moc"
