/*
 * Checks the text form of the cache record by writing a sample record out, reading it back, and
 * then reading damaged variants of the same text. Each variant is derived from the sample by a
 * small replacement or cut, so the literals searched for have to match the sample's values.
 */
#include "sound/midi/soundfontcacherecord.h"
#include "support/testregistry.h"

#include <QTest>

// The record kept beside a decoded sound font reads back what was written,
// and nothing else.
class TestSoundFontCacheRecord : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatWasWritten();
    void refusesAnythingElse_data();
    void refusesAnythingElse();
};

namespace {

// The values agree with each other: the samples end at 2300 + 83860000 = 83862300, inside the
// cache size of 84000000. The two hashes differ, so replacing the run of 64 letters touches the
// source's hash only.
TSoundFontCacheRecord sampleRecord()
{
    TSoundFontCacheRecord record;
    record.sourceSize = 23614353;
    record.sourceModifiedMs = 1589414400000;
    record.sourceSha256 = QByteArray(64, 'a');
    record.cacheSize = 84000000;
    record.sampleDataOffset = 2300;
    record.sampleDataLength = 83860000;
    record.cacheSha256 = QByteArray(32, '0') + QByteArray(32, 'f');
    return record;
}

} // namespace

void TestSoundFontCacheRecord::readsWhatWasWritten()
{
    const TSoundFontCacheRecord written = sampleRecord();
    TSoundFontCacheRecord read;
    QVERIFY(TSoundFontCacheRecord::read(written.text(), read));
    QVERIFY(read == written);
    QCOMPARE(read.text(), written.text());
}

void TestSoundFontCacheRecord::refusesAnythingElse_data()
{
    QTest::addColumn<QByteArray>("text");

    const QByteArray text = sampleRecord().text();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("form line alone") << text.left(text.indexOf('\n') + 1);
    QTest::newRow("another form") << QByteArray(text).replace("cache 1", "cache 2");
    QTest::newRow("no last line break") << text.chopped(1);
    QTest::newRow("a line more") << text + "more 1\n";
    QTest::newRow("a line less") << text.left(text.lastIndexOf("cache-sha256"));
    // The 2 is the first digit of the sample's size, so the line becomes "source-size -23614353".
    QTest::newRow("negative size") << QByteArray(text).replace("source-size 2", "source-size -2");
    QTest::newRow("number with a sign") << QByteArray(text).replace("source-size 2", "source-size +2");
    QTest::newRow("number past 64 bits") << QByteArray(text).replace("source-size 2", "source-size 99999999999999999999");
    QTest::newRow("short hash") << QByteArray(text).replace(QByteArray(64, 'a'), QByteArray(63, 'a'));
    QTest::newRow("capital hash") << QByteArray(text).replace(QByteArray(64, 'a'), QByteArray(64, 'A'));
    // 2300 + 83998000 = 84000300, which is 300 bytes past the cache size.
    QTest::newRow("samples past the end")
        << QByteArray(text).replace("sample-data-length 83860000", "sample-data-length 83998000");
    // The name with the X holds one field's place while the other is renamed; two direct
    // replacements would merge both names.
    QTest::newRow("fields swapped")
        << QByteArray(text).replace("source-size", "cache-sizX").replace("cache-size", "source-size").replace("cache-sizX", "cache-size");
}

void TestSoundFontCacheRecord::refusesAnythingElse()
{
    QFETCH(QByteArray, text);

    TSoundFontCacheRecord read = sampleRecord();
    // Makes the target differ from the sample, so a refused read that had already stored some
    // fields would show in the comparison below.
    read.cacheSize = 1;
    const TSoundFontCacheRecord before = read;
    QVERIFY(!TSoundFontCacheRecord::read(text, read));
    QVERIFY(read == before);
}

KORVEL_TEST_MAIN(TestSoundFontCacheRecord)
#include "tst_soundfontcacherecord.moc"
