/*
 * Checks how wave envelopes are written to a cache folder as XML, loaded back, compared with the
 * current content hash and cleared away. The cases save a computed envelope or plant a file of
 * their own under a fixed uuid, then load it into a new envelope that knows just its length and
 * that uuid, so whatever else it reports must come from the file. A temporary home is made once,
 * before the folder is first used, and init() removes leftover files before each test, so the
 * order of the tests doesn't matter.
 */
#include "core/base/taskresult.h"
#include "data/content/deriveddatacache.h"
#include "data/content/waveenvelope.h"
#include "data/settings/programsettings.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>

namespace {

const QString contentUuid = QStringLiteral("0f8e3c52-6a1d-4c1e-9a57-2b4a1f0d9c33");
// Not computed from the tone. The tests compare it as plain text, with itself or with 64 letters
// 'b'.
const QString contentHash = QString(64, QLatin1Char('a'));

// Two seconds of a fading 220 Hz tone at 8000 frames a second.
QVector<float> tone()
{
    // The factor 0.9 keeps the peaks below 1, and the fade makes the peaks differ along the
    // signal, so values loaded in the wrong order or place would show up.
    QVector<float> samples(16000);
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = float(0.9 * std::sin(2.0 * M_PI * 220.0 * i / 8000.0) * (1.0 - i / 16000.0));
    return samples;
}

TWaveEnvelope computedEnvelope()
{
    TWaveEnvelope envelope(1000);
    envelope.setContentUuid(contentUuid);
    envelope.computeFromSamples(tone(), 8000);
    envelope.setContentHash(contentHash);
    return envelope;
}

// A file that can't be opened gives the same empty array as an empty file, so callers compare the
// content and need no separate check.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only if the full length was accepted. The file is closed when the function returns, so
// the code under test can open it right afterwards.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestDerivedDataCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void savedEnvelopeLoadsBack();
    void rejectedDocuments_data();
    void rejectedDocuments();
    void extraElementIsSkipped();
    void changedContentIsNotCurrent();
    void saveReplacesLongerFile();
    void clearRemovesOnlyEnvelopes();

private:
    QString envelopePath() const;

    // Kept for the whole run, because the cache folder is looked up again in each test.
    std::unique_ptr<TemporaryHome> m_home;
};

// Runs before the first init(), which already lists the cache folder, so the home has to exist by
// then.
void TestDerivedDataCache::initTestCase()
{
    m_home = std::make_unique<TemporaryHome>();
    QVERIFY(m_home->isValid());
}

// Removes files whatever their suffix, since clearRemovesOnlyEnvelopes() leaves two that the
// cache's own clearing must not touch. The loop runs over a finished list of names, so removing
// files meanwhile doesn't disturb it.
void TestDerivedDataCache::init()
{
    for (const QString &name : derivedDataCacheDir()->entryList(QDir::Files))
        derivedDataCacheDir()->remove(name);
}

// The uuid without braces plus the type label as suffix. Planted files must use exactly this name,
// or loading would fail for want of a file and not because of its content.
QString TestDerivedDataCache::envelopePath() const
{
    return derivedDataCacheDir()->filePath(contentUuid + QStringLiteral(".waveenv"));
}

void TestDerivedDataCache::savedEnvelopeLoadsBack()
{
    QCOMPARE(derivedDataCacheDir()->absolutePath(),
             QDir(TProgramSettings::cacheDir() + QStringLiteral("/DerivedDataCache")).absolutePath());
    TWaveEnvelope envelope = computedEnvelope();
    QVERIFY(saveDerivedDataItem(*derivedDataCacheDir(), envelope));

    const QByteArray xml = readAll(envelopePath());
    QVERIFY(xml.startsWith("<?xml"));
    QXmlStreamReader reader(xml);
    QVERIFY(reader.readNextStartElement());
    QCOMPARE(reader.name().toString(), QStringLiteral("DerivedDataContainer"));
    QCOMPARE(reader.attributes().value(QStringLiteral("version")).toString(), QStringLiteral("1"));
    QVERIFY(xml.contains("<OriginalContentUuid>" + contentUuid.toLatin1() + "</OriginalContentUuid>"));
    QVERIFY(xml.contains("<DerivedDataTypeLabel>waveenv</DerivedDataTypeLabel>"));
    QVERIFY(xml.contains("<WaveEnvelope version=\"4\">"));

    // The hash, sampling rate and signal length are left unset here, so the comparisons below hold
    // only if they were read from the file.
    TWaveEnvelope loaded(1000);
    loaded.setContentUuid(contentUuid);
    QVERIFY(loadDerivedDataItem(*derivedDataCacheDir(), loaded));
    QVERIFY(loaded.loaded);
    QCOMPARE(loaded.originalContentHash, contentHash);
    QCOMPARE(loaded.originalSamplingRate, 8000U);
    QCOMPARE(loaded.originalSignalLength, 16000);
    // Puts a peak on a logarithmic scale from 0 to 255: 0 gives log(1) * step = 0, 0.5 gives about
    // 190.5, and 1 gives log(11) * step = 255. Written and loaded peaks may differ by one unit of
    // that scale, so the test allows for rounding in the file.
    const double step = 255.0 / std::log(11.0);
    for (int i = 0; i < 1000; ++i) {
        // An upper peak can be negative: half a wave of 220 Hz lasts about 18 samples, longer than
        // the 16 samples that fall to one of the 1000 points. Without the limit at 0, a peak of
        // -0.1 or lower would leave the logarithm without a finite value.
        const double written = std::log(std::max(envelope.upperAt(i), 0.0F) * 10.0 + 1.0) * step;
        const double read = std::log(loaded.upperAt(i) * 10.0 + 1.0) * step;
        QVERIFY2(std::abs(written - read) <= 1.0, qPrintable(QString::number(i)));
    }
    QVERIFY(isDerivedDataCurrent(*derivedDataCacheDir(), loaded, contentHash));
}

void TestDerivedDataCache::rejectedDocuments_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("length");
    // A usable header with the right hash, so that the rows using it are rejected for their one
    // deviation and not for a missing header.
    const QByteArray header = "<DerivedDataHeaderContainer><OriginalContentHash>" + contentHash.toLatin1()
                              + "</OriginalContentHash></DerivedDataHeaderContainer>";
    QTest::newRow("container version 2")
        << QByteArray("<DerivedDataContainer version=\"2\">" + header + "</DerivedDataContainer>")
        << 1000;
    QTest::newRow("other root")
        << QByteArray("<DerivedData version=\"1\">" + header + "</DerivedData>") << 1000;
    QTest::newRow("no element") << QByteArray("<?xml version=\"1.0\"?>") << 1000;
    QTest::newRow("empty file") << QByteArray() << 1000;
    // The document is well formed, but its 999 points don't fit the envelope of 1000 that the test
    // asks to load.
    QTest::newRow("envelope of another length")
        << QByteArray("<DerivedDataContainer version=\"1\">" + header
                      + "<DerivedDataContentContainer><WaveEnvelope version=\"4\"><EnvelopeLength>"
                        "999</EnvelopeLength></WaveEnvelope></DerivedDataContentContainer>"
                        "</DerivedDataContainer>")
        << 1000;
    // Length and number of values agree at 3, and the envelope element is complete. The wrong end
    // tag comes only after it, so a loader that reports success as soon as it has the peaks would
    // fail here.
    QTest::newRow("whole envelope, broken end")
        << QByteArray("<DerivedDataContainer version=\"1\">" + header
                      + "<DerivedDataContentContainer><WaveEnvelope version=\"4\"><EnvelopeLength>"
                        "3</EnvelopeLength><WavePeaksUpper>0.5,0.25,1.0,</WavePeaksUpper></WaveEnvelope>"
                        "</DerivedDataContentContainerBroken></DerivedDataContainer>")
        << 3;
}

void TestDerivedDataCache::rejectedDocuments()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, length);
    QVERIFY(writeFile(envelopePath(), xml));
    TWaveEnvelope envelope(length);
    envelope.setContentUuid(contentUuid);
    QVERIFY(!loadDerivedDataItem(*derivedDataCacheDir(), envelope));
    // The flag must stay false as well, since callers could otherwise use peaks from a rejected
    // document.
    QVERIFY(!envelope.loaded);
}

void TestDerivedDataCache::extraElementIsSkipped()
{
    TWaveEnvelope envelope = computedEnvelope();
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    TTaskResult result;
    QVERIFY(envelope.writeXml(&buffer, result));
    QByteArray xml = buffer.data();
    // The unknown element holds a WaveEnvelope of its own with another version. It must be skipped
    // together with its children, or the nested one would be taken for the real envelope.
    xml.replace("<DerivedDataHeaderContainer>",
                "<Annotation><WaveEnvelope version=\"2\"/></Annotation><DerivedDataHeaderContainer>");
    QVERIFY(writeFile(envelopePath(), xml));
    TWaveEnvelope loaded(1000);
    loaded.setContentUuid(contentUuid);
    QVERIFY(loadDerivedDataItem(*derivedDataCacheDir(), loaded));
    QVERIFY(loaded.loaded);
}

void TestDerivedDataCache::changedContentIsNotCurrent()
{
    TWaveEnvelope envelope = computedEnvelope();
    QVERIFY(saveDerivedDataItem(*derivedDataCacheDir(), envelope));
    TWaveEnvelope cached(1000);
    cached.setContentUuid(contentUuid);
    // The envelope hasn't been loaded yet, so the check has to read the file itself before it can
    // compare hashes. That it did is seen from the loaded flag: the answer is no because of the
    // hash, not because the file was missing.
    QVERIFY(!isDerivedDataCurrent(*derivedDataCacheDir(), cached, QString(64, QLatin1Char('b'))));
    QVERIFY(cached.loaded);
}

void TestDerivedDataCache::saveReplacesLongerFile()
{
    // One MiB of spaces is longer than the envelope's document. If saving wrote over the start
    // without cutting the file, the old tail would remain and the byte comparison below would
    // fail.
    QVERIFY(writeFile(envelopePath(), QByteArray(1 << 20, ' ') + "<old/>"));
    TWaveEnvelope envelope = computedEnvelope();
    QVERIFY(saveDerivedDataItem(*derivedDataCacheDir(), envelope));
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    TTaskResult result;
    QVERIFY(envelope.writeXml(&buffer, result));
    QCOMPARE(readAll(envelopePath()), buffer.data());
}

void TestDerivedDataCache::clearRemovesOnlyEnvelopes()
{
    QDir &folder = *derivedDataCacheDir();
    // Two names with the envelope suffix, one with another suffix, and one where the suffix is not
    // at the end.
    const QStringList names{QStringLiteral("a.waveenv"), QStringLiteral("b.waveenv"),
                            QStringLiteral("c.spectrum"), QStringLiteral("d.waveenv.old")};
    for (const QString &name : names)
        QVERIFY(writeFile(folder.filePath(name), "x"));
    // A folder may carry the suffix too, and clearing must leave it alone.
    QVERIFY(folder.mkdir(QStringLiteral("e.waveenv")));
    clearDerivedDataCache(folder);
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name),
             QStringList({QStringLiteral("c.spectrum"), QStringLiteral("d.waveenv.old")}));
    QVERIFY(folder.exists(QStringLiteral("e.waveenv")));
    // Removed by hand, because init() deletes files but no folders.
    QVERIFY(folder.rmdir(QStringLiteral("e.waveenv")));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
KORVEL_TEST_GUILESS_MAIN(TestDerivedDataCache)
#include "tst_deriveddatacache.moc"
