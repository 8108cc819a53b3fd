#include "core/base/taskresult.h"
#include "sound/media/wavesource.h"
#include "support/soundfixtures.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// RIFF WAVE files written byte by byte: the chunk walk, the sample formats,
// ranges and the mono writer.
class TestWaveSource : public QObject
{
    Q_OBJECT

private slots:
    void sampleValues_data();
    void sampleValues();
    void chunkLayouts_data();
    void chunkLayouts();
    void rangeEndsReading();
    void rewindSeeksToStartFrame();
    void rewindAfterZeroSearchKeepsFirstFrame();
    void fileOnDisk();
    void writeMonoWav();
};

namespace {

QByteArray monoData(const QByteArray &data, int tag = 1, int bytes = 2, int bits = 16)
{
    return riffWave({riffChunk("fmt ", formatBlock(tag, 1, 8000, bytes, bits)), riffChunk("data", data)});
}

} // namespace

void TestWaveSource::sampleValues_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QVector<float>>("expected");
    QTest::addColumn<int>("formatTag");
    QTest::newRow("16-bit extremes") << monoData(le16(0x7FFF) + le16(0x8000) + le16(0) + le16(0))
                                     << QVector<float>{32767.0F / 32768.0F, -1.0F, 0.0F, 0.0F} << 1;
    QTest::newRow("8-bit offset 127")
        << monoData(QByteArray("\x7F\x00\xFF\x7F\x7F\x7F\x7F\x7F", 8), 1, 1, 8)
        << QVector<float>{0.0F, -1.0F, 128.0F / 127.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F} << 1;
    QTest::newRow("24-bit packed") << monoData(le24(0x400000) + le24(-0x800000) + le24(1), 1, 3, 24)
                                   << QVector<float>{0.5F, -1.0F, 1.0F / 8388608.0F} << 1;
    // 0x12345678 taken as a float lies below 1e-10: no scaled float.
    QTest::newRow("32-bit integers") << monoData(le32(0x80000000) + le32(0x12345678), 1, 4, 32)
                                     << QVector<float>{-1.0F, float(0x12345678 / 2147483648.0)} << 1;
    QTest::newRow("32-bit scaled floats")
        << monoData(floatBytes(0.0F) + floatBytes(16384.0F) + floatBytes(-32768.0F), 1, 4, 32)
        << QVector<float>{0.0F, 0.5F, -1.0F} << 3;
    QTest::newRow("24 bits in 4 bytes are floats")
        << monoData(floatBytes(4194304.0F) + floatBytes(-8388608.0F), 1, 4, 24)
        << QVector<float>{0.5F, -1.0F} << 3;
    QTest::newRow("IEEE float") << monoData(floatBytes(0.25F) + floatBytes(-1.5F), 3, 4, 32)
                                << QVector<float>{0.25F, -1.5F} << 3;
}

void TestWaveSource::sampleValues()
{
    QFETCH(QByteArray, file);
    QFETCH(QVector<float>, expected);
    QFETCH(int, formatTag);
    QBuffer buffer(&file);
    TWaveSource source(&buffer, nullptr);
    TTaskResult result;
    QVERIFY2(source.open(result), qPrintable(result.message()));
    QCOMPARE(source.formatTag, formatTag);
    QCOMPARE(source.frameCount, qint64(expected.size()));
    QVector<float> read;
    while (source.readFrame(result))
        read.append(source.frame.at(0));
    QCOMPARE(result.code(), int(TTaskResult::EndOfSoundData));
    QCOMPARE(read, expected);
}

void TestWaveSource::chunkLayouts_data()
{
    const QByteArray fmt = riffChunk("fmt ", formatBlock(1, 2, 44100, 4, 16));
    const QByteArray data = riffChunk("data", QByteArray(40, '\x01'));
    const QByteArray list = riffChunk("LIST", QByteArray("INFOISFT", 8));
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("frames");
    QTest::newRow("canonical") << riffWave({fmt, data}) << QString() << 10;
    QTest::newRow("LIST before data") << riffWave({fmt, list, data}) << QString() << 10;
    QTest::newRow("odd chunk with its pad byte")
        << riffWave({fmt, riffChunk("LIST", "INFO\x01") + '\0', data}) << QString() << 10;
    QTest::newRow("long format block with extension")
        << riffWave({riffChunk("fmt ", formatBlock(1, 2, 44100, 4, 16) + le16(22) + QByteArray(22, '\0')), data})
        << QString() << 10;
    QTest::newRow("data before fmt") << riffWave({data, fmt})
                                     << "Invalid WAVE file format - could not read format block" << 0;
    QTest::newRow("no channels") << riffWave({riffChunk("fmt ", formatBlock(1, 0, 44100, 4, 16)), data})
                                 << "Unexpected wav number of channels 0." << 0;
    QTest::newRow("block alignment 0")
        << riffWave({riffChunk("fmt ", formatBlock(1, 2, 44100, 0, 16)), data})
        << "Unsupported wav bytes per sample 0." << 0;
    QTest::newRow("extensible tag")
        << riffWave({riffChunk("fmt ", formatBlock(0xFFFE, 2, 44100, 4, 16)), data})
        << "Unsupported Wave file format (65534)" << 0;
    QTest::newRow("5 bytes per sample")
        << riffWave({riffChunk("fmt ", formatBlock(1, 1, 44100, 5, 40)), data})
        << "Unsupported wav bytes per sample 5." << 0;
    QTest::newRow("101 channels")
        << riffWave({riffChunk("fmt ", formatBlock(1, 101, 44100, 202, 16)), data})
        << "Unexpected wav number of channels 101." << 0;
    QByteArray tooLong = riffWave({fmt, data});
    tooLong.replace(4, 4, le32(quint32(tooLong.size() + 1)));
    QTest::newRow("RIFF length beyond the file") << tooLong << "Invalid wav RIFF header id or length." << 0;
    QByteArray tooShort = riffWave({fmt, data});
    tooShort.replace(4, 4, le32(19));
    QTest::newRow("RIFF length below 20") << tooShort << "Unable to find the wav 'data' sub header." << 0;
    QTest::newRow("data of 6 bytes") << riffWave({fmt, riffChunk("data", QByteArray(6, '\0'))})
                                     << "Unable to find the wav 'data' sub header." << 0;
    QTest::newRow("other form type") << QByteArray("RIFF\x04\x00\x00\x00" "AVI ", 12)
                                     << "Invalid wav WAV header id AVI " << 0;
}

void TestWaveSource::chunkLayouts()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(int, frames);
    QBuffer buffer(&file);
    TWaveSource source(&buffer, nullptr);
    TTaskResult result;
    QCOMPARE(source.open(result), message.isEmpty());
    QCOMPARE(result.message(), message);
    if (message.isEmpty()) {
        QCOMPARE(source.frameCount, qint64(frames));
        QVERIFY(source.readFrame(result));
        QCOMPARE(source.frame.at(0), float(0x0101) / 32768.0F);
    } else {
        QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    }
}

void TestWaveSource::rangeEndsReading()
{
    QVector<float> samples;
    for (int i = 0; i < 1000; ++i)
        samples.append(float(i) / 1000.0F);
    QByteArray file = pcm16Wave(samples, 1000, 1);
    QBuffer buffer(&file);
    TWaveSource source(&buffer, nullptr);
    source.setPositions(100, 105);
    TTaskResult result;
    QVERIFY(source.open(result));
    QVERIFY(source.rewind(result));
    QSignalSpy progress(&source, &TPcmSource::readProgress);
    QVector<qint64> read;
    while (source.readFrame(result))
        read.append(source.position - 1);
    QCOMPARE(read, (QVector<qint64>{100, 101, 102, 103, 104}));
    QCOMPARE(result.code(), int(TTaskResult::EndOfSoundData));
    QCOMPARE(result.message(), QStringLiteral("Tried to read data outside range"));
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0).at(0).toInt(), 100);
    QCOMPARE(source.frame.at(0), 0.0F);
}

void TestWaveSource::rewindSeeksToStartFrame()
{
    QByteArray file = pcm16Wave(QVector<float>(300, 0.0F), 1000, 1);
    QBuffer buffer(&file);
    TWaveSource source(&buffer, nullptr);
    source.setPositions(100, 0);
    TTaskResult result;
    QVERIFY(source.open(result));
    QCOMPARE(source.startFrame, qint64(100));
    QVERIFY(source.rewind(result));
    QCOMPARE(buffer.pos(), source.dataStart + 200);
    QCOMPARE(source.position, qint64(100));
}

// A start that stays at the first frame after the zero search reads that
// frame again.
void TestWaveSource::rewindAfterZeroSearchKeepsFirstFrame()
{
    QByteArray file = pcm16Wave({0.0005F, 0.5F, 0.25F, -0.5F}, 1000, 1);
    QBuffer buffer(&file);
    TWaveSource source(&buffer, nullptr);
    source.adjustStartToZero = true;
    source.setPositions(0, 3);
    TTaskResult result;
    QVERIFY(source.open(result));
    QCOMPARE(source.startFrame, qint64(0));
    QCOMPARE(source.position, qint64(0));
    QVERIFY(source.readFrame(result));
    QCOMPARE(source.frame.at(0), float(std::lround(0.0005F * 32767.0F)) / 32768.0F);
}

void TestWaveSource::fileOnDisk()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("tone.wav")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pcm16Wave(sineFrames(44100, 44100, 2, 440.0, 0.5F), 44100, 2));
    file.close();
    TWaveSource source(&file, nullptr);
    TTaskResult result;
    QVERIFY(source.open(result));
    QVERIFY(file.isOpen());
    QCOMPARE(source.channels, 2);
    QCOMPARE(source.blockAlign, 4);
    QCOMPARE(source.bytesPerSample, 2);
    QCOMPARE(source.samplingRate, 44100U);
    QCOMPARE(source.durationMs(), 1000);
}

void TestWaveSource::writeMonoWav()
{
    QBuffer buffer;
    QVERIFY(TWaveSource::writeMonoWav({0.5F, -1.0F, 2.0F}, &buffer, 8000));
    const QByteArray bytes = buffer.data();
    QCOMPARE(bytes.size(), 50);
    QCOMPARE(bytes.mid(4, 4), le32(42));
    QCOMPARE(bytes.mid(40, 4), le32(6));
    QCOMPARE(bytes.mid(44), le16(16383) + le16(-32767) + le16(65534));
    QVERIFY(!buffer.isOpen());
    // Fewer than 8 bytes of samples are too few for the chunk walk.
    TWaveSource source(&buffer, nullptr);
    TTaskResult result;
    QVERIFY(!source.open(result));
    QCOMPARE(result.message(), QStringLiteral("Unable to find the wav 'data' sub header."));
}

KORVEL_TEST_GUILESS_MAIN(TestWaveSource)
#include "tst_wavesource.moc"
