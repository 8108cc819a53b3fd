/*
 * Checks TWaveSource against files whose right answer is known, either worked out by hand or read
 * back through sox. Most tests build the bytes in memory, hand an unopened device to the source,
 * let open() parse the header, then call readFrame() until it returns false. The TTaskResult
 * passed along tells a normal end of sound from an error. Ranges are set before open(), which
 * settles the start frame. The writer is checked byte by byte.
 */
#include "core/base/taskresult.h"
#include "sound/media/wavesource.h"
#include "support/soundfixtures.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// RIFF WAVE files written byte by byte and by sox: the chunk walk, the
// sample formats, ranges and the mono writer.
class TestWaveSource : public QObject
{
    Q_OBJECT

private slots:
    void sampleValues_data();
    void sampleValues();
    void chunkLayouts_data();
    void chunkLayouts();
    void decodesAsSoxReads_data();
    void decodesAsSoxReads();
    void rangeEndsReading();
    void rewindSeeksToStartFrame();
    void rewindAfterZeroSearchKeepsFirstFrame();
    void fileOnDisk();
    void writeMonoWav();
};

namespace {

// Far finer than one 16-bit step (1/32768, about 3e-5) and about eight 24-bit steps, so it allows
// for float rounding but not for a wrong scale.
constexpr float soxSameSample = 1e-6F;

// With one channel the block alignment equals the bytes per sample. Bytes and bits are separate so
// that a row can claim, say, 24 bits stored in 4 bytes.
QByteArray monoData(const QByteArray &data, int tag = 1, int bytes = 2, int bits = 16)
{
    return riffWave({riffChunk("fmt ", formatBlock(tag, 1, 8000, bytes, bits)), riffChunk("data", data)});
}

// A sub-format identifier of the standard family: the format tag, then the
// fixed tail.
QByteArray subFormat(int tag)
{
    // The length 14 is given because the tail contains zero bytes, at which a plain C string would
    // end. With the 2-byte tag the identifier has 16 bytes.
    return le16(tag) + QByteArray("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
}

// The format block of the extensible format: the extension record gives
// the valid bits, no channel mask and the sub-format.
QByteArray extensibleFormat(int channels, int blockAlign, int bits, int validBits,
                            const QByteArray &identifier)
{
    // The 22 is the length of the extension that follows: 2 bytes of valid bits, 4 of channel mask
    // and 16 of identifier.
    return formatBlock(0xFFFE, channels, 44100, blockAlign, bits) + le16(22) + le16(validBits) + le32(0)
           + identifier;
}

} // namespace

void TestWaveSource::sampleValues_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QVector<float>>("expected");
    QTest::addColumn<int>("formatTag");
    // Samples are divided by 32768, so 0x7FFF falls just short of 1 and 0x8000 is exactly -1. The
    // two zeros bring the data to 8 bytes, the least the chunk walk accepts.
    QTest::newRow("16-bit extremes") << monoData(le16(0x7FFF) + le16(0x8000) + le16(0) + le16(0))
                                     << QVector<float>{32767.0F / 32768.0F, -1.0F, 0.0F, 0.0F} << 1;
    // Silence is 127 and the divisor is 127 too: 0 gives -127 / 127 = -1, and 255 gives 128 / 127,
    // slightly above 1 and not clipped.
    QTest::newRow("8-bit offset 127")
        << monoData(QByteArray("\x7F\x00\xFF\x7F\x7F\x7F\x7F\x7F", 8), 1, 1, 8)
        << QVector<float>{0.0F, -1.0F, 128.0F / 127.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F} << 1;
    // The divisor is 8388608 (2 to the 23rd): 0x400000 is 4194304 and gives 0.5, and the last
    // sample is the smallest step.
    QTest::newRow("24-bit packed") << monoData(le24(0x400000) + le24(-0x800000) + le24(1), 1, 3, 24)
                                   << QVector<float>{0.5F, -1.0F, 1.0F / 8388608.0F} << 1;
    // 0x12345678 taken as a float lies below 1e-10: no scaled float.
    QTest::newRow("32-bit integers") << monoData(le32(0x80000000) + le32(0x12345678), 1, 4, 32)
                                     << QVector<float>{-1.0F, float(0x12345678 / 2147483648.0)} << 1;
    // Taken as floats they would lie between 1/256 and 32768 (2.0 and -2.0).
    QTest::newRow("32-bit integers near half scale")
        << monoData(le32(0) + le32(0x40000000) + le32(0xC0000000), 1, 4, 32)
        << QVector<float>{0.0F, 0.5F, -0.5F} << 1;
    // The scale follows the 4-byte container and not the 24 valid bits: 0x40000000 / 2147483648 =
    // 0.5. A plain format block with the same sizes is read as floats, as a later row shows.
    QTest::newRow("extensible: 24 valid bits in 4 bytes are integers")
        << riffWave({riffChunk("fmt ", extensibleFormat(1, 4, 32, 24, subFormat(1))),
                     riffChunk("data", le32(0x40000000) + le32(0x80000000))})
        << QVector<float>{0.5F, -1.0F} << 1;
    // The tag expected is 3, taken from the sub-format, not the 0xFFFE of the format block.
    QTest::newRow("extensible: IEEE float")
        << riffWave({riffChunk("fmt ", extensibleFormat(1, 4, 32, 32, subFormat(3))),
                     riffChunk("data", floatBytes(0.25F) + floatBytes(-0.75F))})
        << QVector<float>{0.25F, -0.75F} << 3;
    // The header says tag 1, yet the source must report 3 and divide the floats by the 24-bit full
    // scale: 4194304 / 8388608 = 0.5.
    QTest::newRow("24 bits in 4 bytes are floats")
        << monoData(floatBytes(4194304.0F) + floatBytes(-8388608.0F), 1, 4, 24)
        << QVector<float>{0.5F, -1.0F} << 3;
    // True floats pass unscaled, and -1.5 is not clipped.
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
    // readFrame() returns false for errors as well, so the code must show that the loop ended at
    // the end of the data.
    QCOMPARE(result.code(), int(TTaskResult::EndOfSoundData));
    QCOMPARE(read, expected);
}

void TestWaveSource::chunkLayouts_data()
{
    // Two channels of 16 bits make 4-byte frames, so the 40 data bytes below hold 10 frames. An
    // empty message in a row means that the file must open.
    const QByteArray fmt = riffChunk("fmt ", formatBlock(1, 2, 44100, 4, 16));
    const QByteArray data = riffChunk("data", QByteArray(40, '\x01'));
    const QByteArray list = riffChunk("LIST", QByteArray("INFOISFT", 8));
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("frames");
    QTest::newRow("canonical") << riffWave({fmt, data}) << QString() << 10;
    QTest::newRow("LIST before data") << riffWave({fmt, list, data}) << QString() << 10;
    // The content has 5 bytes, so a pad byte that its length does not count follows. A walk that
    // ignored it would look for the next chunk one byte too early.
    QTest::newRow("odd chunk with its pad byte")
        << riffWave({fmt, riffChunk("LIST", "INFO\x01") + '\0', data}) << QString() << 10;
    // The extra 2 + 22 bytes show that the walk goes by the chunk's stated length and does not
    // assume a 16-byte block.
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
    // No extension record follows the block, so there is no sub-format to look up and the tag
    // itself, 0xFFFE = 65534, is reported.
    QTest::newRow("extensible tag")
        << riffWave({riffChunk("fmt ", formatBlock(0xFFFE, 2, 44100, 4, 16)), data})
        << "Unsupported Wave file format (65534)" << 0;
    // The message names 6, the sub-format's tag, which shows that the identifier was resolved
    // before the format was refused.
    QTest::newRow("extensible: A-law")
        << riffWave({riffChunk("fmt ", extensibleFormat(2, 2, 8, 8, subFormat(6))), data})
        << "Unsupported Wave file format (6)" << 0;
    // Only the last of the 16 identifier bytes differs. The tag 1 in front must then not be used,
    // and the outer tag is reported.
    QTest::newRow("extensible: identifier of another family")
        << riffWave(
               {riffChunk("fmt ", extensibleFormat(2, 4, 16, 16, subFormat(1).replace(15, 1, "\x72"))), data})
        << "Unsupported Wave file format (65534)" << 0;
    // Bytes per sample are the block alignment divided by the channels, 4 / 2 = 2: accepted for
    // integers, refused for floats.
    QTest::newRow("16-bit floats") << riffWave({riffChunk("fmt ", formatBlock(3, 2, 44100, 4, 16)), data})
                                   << "Unsupported wav bytes per sample 2." << 0;
    QTest::newRow("5 bytes per sample")
        << riffWave({riffChunk("fmt ", formatBlock(1, 1, 44100, 5, 40)), data})
        << "Unsupported wav bytes per sample 5." << 0;
    // The alignment of 202 is a sound 2 bytes per sample, so only the number of channels can be
    // the reason for refusal.
    QTest::newRow("101 channels")
        << riffWave({riffChunk("fmt ", formatBlock(1, 101, 44100, 202, 16)), data})
        << "Unexpected wav number of channels 101." << 0;
    QByteArray tooLong = riffWave({fmt, data});
    // The length at offset 4 counts the bytes after the first 8. This file has 84 bytes and should
    // state 76; it states 85.
    tooLong.replace(4, 4, le32(quint32(tooLong.size() + 1)));
    QTest::newRow("RIFF length beyond the file") << tooLong << "Invalid wav RIFF header id or length." << 0;
    QByteArray tooShort = riffWave({fmt, data});
    // The data chunk is still in the file, but the stated length of 19 in place of 76 ends before
    // it.
    tooShort.replace(4, 4, le32(19));
    QTest::newRow("RIFF length below 20") << tooShort << "Unable to find the wav 'data' sub header." << 0;
    QTest::newRow("data of 6 bytes") << riffWave({fmt, riffChunk("data", QByteArray(6, '\0'))})
                                     << "Unable to find the wav 'data' sub header." << 0;
    // The literal is split because A is a hexadecimal digit: joined, the last escape would swallow
    // it.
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
        // Every data byte is 0x01, so a sample is 0x0101 = 257. The first frame has this value
        // only if reading starts inside the data chunk and not in a header before it.
        QCOMPARE(source.frame.at(0), float(0x0101) / 32768.0F);
    } else {
        QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    }
}

void TestWaveSource::decodesAsSoxReads_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("effects");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("formatTag");
    // A gain of -6.02 dB halves the square wave. Integers near 0x40000000 look like floats near
    // 2.0 when their bits are taken as such, so this row tests telling the two apart on a whole
    // file.
    QTest::newRow("32-bit integer square near half scale")
        << "-c 1 -b 32 -t wavpcm" << "synth 1.0 square 441 gain -6.02" << 1 << 1;
    QTest::newRow("24-bit integer, extensible")
        << "-c 1 -b 24 -t wav" << "synth 0.5 sine 440 gain -3" << 1 << 1;
    QTest::newRow("32-bit integer, extensible")
        << "-c 2 -b 32 -t wav" << "synth 0.5 sine 440 sine 660 gain -3" << 2 << 1;
    QTest::newRow("32-bit float")
        << "-c 1 -e floating-point -b 32 -t wav" << "synth 0.5 sine 440 gain -3" << 1 << 3;
    QTest::newRow("3 channels of 16 bits, extensible")
        << "-c 3 -b 16 -t wav" << "synth 0.5 sine 440 sine 550 sine 660 gain -3" << 3 << 1;
    QTest::newRow("3 channels of floats")
        << "-c 3 -e floating-point -b 32 -t wav" << "synth 0.5 sine 440 sine 550 sine 660 gain -3" << 3 << 3;
}

// Every sample of the file as sox reads it.
void TestWaveSource::decodesAsSoxReads()
{
    QFETCH(QString, format);
    QFETCH(QString, effects);
    QFETCH(int, channels);
    QFETCH(int, formatTag);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sox.wav"));
    QString error;
    QVERIFY2(soxWrite(path, 44100, format, effects, &error), qPrintable(error));
    const QVector<float> expected = soxSamples(path);
    QVERIFY(!expected.isEmpty());
    QFile file(path);
    TWaveSource source(&file, nullptr);
    TTaskResult result;
    QVERIFY2(source.open(result), qPrintable(result.message()));
    QCOMPARE(source.formatTag, formatTag);
    QCOMPARE(source.channels, channels);
    QCOMPARE(source.samplingRate, 44100U);
    // sox gives the samples interleaved, so its count is frames times channels.
    QCOMPARE(source.frameCount * channels, qint64(expected.size()));
    QVector<float> read;
    while (source.readFrame(result))
        read += source.frame;
    QCOMPARE(result.code(), int(TTaskResult::EndOfSoundData));
    // Must come before the loop, which uses one index for both vectors; a failed QCOMPARE leaves
    // the function.
    QCOMPARE(read.size(), expected.size());
    for (int i = 0; i < read.size(); ++i) {
        if (std::fabs(read.at(i) - expected.at(i)) > soxSameSample)
            QFAIL(qPrintable(
                QStringLiteral("sample %1: %2, sox reads %3").arg(i).arg(read.at(i)).arg(expected.at(i))));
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
    // At 1000 Hz a millisecond is one frame, so the range is frames 100 to 105, the end not
    // included.
    source.setPositions(100, 105);
    TTaskResult result;
    QVERIFY(source.open(result));
    QVERIFY(source.rewind(result));
    // Created after rewind(), so it counts only the signals sent while reading.
    QSignalSpy progress(&source, &TPcmSource::readProgress);
    QVector<qint64> read;
    // Reading a frame moves the position past it, so the frame just read is one less.
    while (source.readFrame(result))
        read.append(source.position - 1);
    QCOMPARE(read, (QVector<qint64>{100, 101, 102, 103, 104}));
    QCOMPARE(result.code(), int(TTaskResult::EndOfSoundData));
    QCOMPARE(result.message(), QStringLiteral("Tried to read data outside range"));
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0).at(0).toInt(), 100);
    // Frame 104 holds about 0.104, so the zero shows that the failed read cleared the frame.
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
    // Frame 100 of 2-byte mono frames begins 200 bytes into the data. The device and the position
    // must move together.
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
    // The search reads ahead to find its start. Were the device left where the search ended, the
    // next read would give a later frame, such as the 0.5.
    QCOMPARE(source.startFrame, qint64(0));
    QCOMPARE(source.position, qint64(0));
    QVERIFY(source.readFrame(result));
    // The sample was stored as 0.0005 * 32767 = 16.38, rounded to 16, and is read as 16 / 32768.
    QCOMPARE(source.frame.at(0), float(std::lround(0.0005F * 32767.0F)) / 32768.0F);
}

void TestWaveSource::fileOnDisk()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("tone.wav")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pcm16Wave(sineFrames(44100, 44100, 2, 440.0, 0.5F), 44100, 2));
    // The source opens the device itself, so the file is handed over closed, with its bytes
    // flushed to disk.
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
    // A 44-byte header and three 2-byte samples make 50 bytes. The RIFF length leaves out the
    // first 8, giving 42, and the data length is 6.
    QCOMPARE(bytes.size(), 50);
    QCOMPARE(bytes.mid(4, 4), le32(42));
    QCOMPARE(bytes.mid(40, 4), le32(6));
    // Samples are scaled by 32767 and cut, not rounded: 0.5 gives 16383.5 and is stored as 16383.
    QCOMPARE(bytes.mid(44), le16(16383) + le16(-32767) + le16(65534));
    // The writer opens and closes the device itself, so the same buffer can go straight to a
    // source below.
    QVERIFY(!buffer.isOpen());
    // Fewer than 8 bytes of samples are too few for the chunk walk.
    TWaveSource source(&buffer, nullptr);
    TTaskResult result;
    QVERIFY(!source.open(result));
    QCOMPARE(result.message(), QStringLiteral("Unable to find the wav 'data' sub header."));
}

KORVEL_TEST_GUILESS_MAIN(TestWaveSource)
#include "tst_wavesource.moc"
