#include "core/base/taskresult.h"
#include "sound/media/pcmsource.h"
#include "sound/media/sndfilesource.h"
#include "support/labelledtrack.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>

// MPEG-4 audio through the system decoder, over files that FFmpeg's command
// wrote from the labelled audio, against what that command reads from them.
class TestMpeg4Decoder : public QObject
{
    Q_OBJECT

private slots:
    void decodesAsTheCommandReads_data();
    void decodesAsTheCommandReads();
    void resampledMono();
    void lastResortReadsOtherBrands();
    void rewindToStartFrame_data();
    void rewindToStartFrame();
    void damagedFilesFail_data();
    void damagedFilesFail();
};

namespace {

constexpr float sameSample = 1e-4F;
constexpr int outputRate = 48000;
constexpr int commandTimeoutMs = 60000;

QString mpeg4Path(const QString &name)
{
    return LabelledTrack::folder() + QStringLiteral("/mpeg4/") + name;
}

QByteArray fileBytes(const QString &name)
{
    QFile file(mpeg4Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The samples FFmpeg's command reads from the file: floats interleaved in
// the file's channels and rate.
QVector<float> commandSamples(const QString &name)
{
    QProcess command;
    command.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                  {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                   mpeg4Path(name), QStringLiteral("-f"), QStringLiteral("f32le"), QStringLiteral("-")});
    if (!command.waitForFinished(commandTimeoutMs) || command.exitCode() != 0)
        return {};
    const QByteArray bytes = command.readAllStandardOutput();
    QVector<float> samples(bytes.size() / int(sizeof(float)));
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * sizeof(float));
    return samples;
}

// The source the factory picks from the file's first bytes, opened.
std::unique_ptr<TPcmSource> openedSource(QBuffer &buffer, TTaskResult &result)
{
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<TPcmSource> source(TPcmSource::create(&buffer, nullptr, false));
    if (source)
        source->open(result);
    return source;
}

// The first sample entry's codec, after the sample descriptions' header.
QByteArray withCodec(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    const int at = bytes.indexOf(from, bytes.indexOf("stsd"));
    return at < 0 ? QByteArray() : bytes.replace(at, from.size(), to);
}

QByteArray garbageMpeg4()
{
    QRandomGenerator random(7);
    QByteArray bytes = QByteArray::fromRawData("\0\0\0\x18" "ftypM4A \0\0\0\0M4A isom", 24);
    for (int i = 0; i < 4096; ++i)
        bytes.append(char(random.bounded(256)));
    return bytes;
}

} // namespace

void TestMpeg4Decoder::decodesAsTheCommandReads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("frames");
    // The stated length leaves out the encoder's padding at the end, which
    // the command still reads.
    const qint64 stated = outputRate * 3 / 2;
    QTest::newRow("AAC") << "aac-stereo.m4a" << int(TPcmSource::pkMpeg4) << stated;
    QTest::newRow("AAC sounding from its first sample") << "aac-tone.m4a" << int(TPcmSource::pkMpeg4)
                                                        << stated;
    QTest::newRow("Apple Lossless") << "alac-stereo.m4a" << int(TPcmSource::pkMpeg4Lossless) << stated;
    // ADTS states no length and nothing of the encoder's delay: every
    // frame of its 72 AAC frames of 1024 is the sound's.
    QTest::newRow("AAC in ADTS") << "aac-tone.aac" << int(TPcmSource::pkOther) << qint64(72 * 1024);
}

// A 48 kHz stereo file is neither resampled nor mixed: every frame the
// source counts is the command's, sample for sample, and then the end;
// after a rewind to the start, all over again.
void TestMpeg4Decoder::decodesAsTheCommandReads()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(qint64, frames);
    const QVector<float> expected = commandSamples(name);
    QVERIFY(!expected.isEmpty());
    QByteArray bytes = fileBytes(name);
    QBuffer buffer(&bytes);
    TTaskResult result;
    std::unique_ptr<TPcmSource> source = openedSource(buffer, result);
    // What the first bytes do not tell, the system decoder's last resort
    // opens.
    if (kind == TPcmSource::pkOther) {
        QVERIFY(!source);
        source.reset(TPcmSource::create(&buffer, nullptr, true));
    }
    QVERIFY(source);
    QVERIFY2(result.code() == 0, qPrintable(result.message()));
    QCOMPARE(source->kind, kind);
    QCOMPARE(source->channels, 2);
    QCOMPARE(source->samplingRate, quint32(outputRate));
    QCOMPARE(static_cast<TSndfileSource *>(source.get())->fileSamplingRate, outputRate);
    QCOMPARE(source->frameCount, frames);
    QVERIFY(expected.size() >= source->frameCount * 2);
    for (const char *pass : {"after opening", "after a rewind to the start"}) {
        qint64 read = 0;
        float difference = 0.0F;
        while (source->readFrame(result)) {
            for (int c = 0; c < 2; ++c)
                difference = std::max(difference, qAbs(source->frame.at(c) - expected.at(int(read) * 2 + c)));
            ++read;
        }
        QCOMPARE(result.message(), QStringLiteral("Decoder: EOF."));
        QCOMPARE(result.code(), int(TTaskResult::EndOfSoundData));
        QCOMPARE(read, source->frameCount);
        QVERIFY2(difference < sameSample, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(pass)).arg(difference)));
        source->startFrame = 0;
        QVERIFY2(source->rewind(result), qPrintable(result.message()));
        QCOMPARE(source->position, qint64(0));
    }
}

// Mono at 44.1 kHz comes out as 48 kHz stereo, both channels alike, its
// length converted.
void TestMpeg4Decoder::resampledMono()
{
    const QVector<float> expected = commandSamples(QStringLiteral("alac-mono-44100.m4a"));
    QCOMPARE(expected.size(), 44100 * 3 / 2);
    QByteArray bytes = fileBytes(QStringLiteral("alac-mono-44100.m4a"));
    QBuffer buffer(&bytes);
    TTaskResult result;
    std::unique_ptr<TPcmSource> source = openedSource(buffer, result);
    QVERIFY(source);
    QVERIFY2(result.code() == 0, qPrintable(result.message()));
    QCOMPARE(source->kind, int(TPcmSource::pkMpeg4Lossless));
    QCOMPARE(static_cast<TSndfileSource *>(source.get())->fileSamplingRate, 44100);
    QCOMPARE(source->channels, 2);
    QCOMPARE(source->samplingRate, quint32(outputRate));
    QCOMPARE(source->frameCount, qint64(outputRate * 3 / 2));
    qint64 frames = 0;
    bool alike = true;
    while (source->readFrame(result)) {
        alike = alike && source->frame.at(0) == source->frame.at(1);
        ++frames;
    }
    QCOMPARE(result.code(), int(TTaskResult::EndOfSoundData));
    QCOMPARE(frames, source->frameCount);
    QVERIFY(alike);
}

// Files of another brand than M4A, as some phones write, are not recognised
// from their first bytes, but the system decoder's last resort reads them.
void TestMpeg4Decoder::lastResortReadsOtherBrands()
{
    QByteArray bytes = fileBytes(QStringLiteral("aac-stereo.m4a"));
    QVERIFY(bytes.mid(8, 4) == "M4A ");
    bytes.replace(8, 4, "isom");
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(TPcmSource::detectKind(&buffer), int(TPcmSource::pkOther));
    std::unique_ptr<TPcmSource> source(TPcmSource::create(&buffer, nullptr, true));
    QVERIFY(source);
    QCOMPARE(source->frameCount, qint64(outputRate * 3 / 2));
    TTaskResult result;
    QVERIFY(source->readFrame(result));
}

void TestMpeg4Decoder::rewindToStartFrame_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<float>("tolerance");
    QTest::newRow("Apple Lossless") << "alac-stereo.m4a" << sameSample;
    // The decoder's noise substitution draws other noise after a seek.
    QTest::newRow("AAC") << "aac-stereo.m4a" << 0.02F;
}

// After reading on, a rewind to a start well inside the file delivers the
// command's frames from that start on.
void TestMpeg4Decoder::rewindToStartFrame()
{
    QFETCH(QString, name);
    QFETCH(float, tolerance);
    constexpr int start = 40000;
    constexpr int compared = 2000;
    const QVector<float> expected = commandSamples(name);
    QVERIFY(expected.size() >= (start + compared) * 2);
    QByteArray bytes = fileBytes(name);
    QBuffer buffer(&bytes);
    TTaskResult result;
    std::unique_ptr<TPcmSource> source = openedSource(buffer, result);
    QVERIFY(source);
    for (int i = 0; i < 5000; ++i)
        QVERIFY(source->readFrame(result));
    source->startFrame = start;
    QVERIFY2(source->rewind(result), qPrintable(result.message()));
    QCOMPARE(source->position, qint64(start));
    float difference = 0.0F;
    for (int i = 0; i < compared; ++i) {
        QVERIFY(source->readFrame(result));
        for (int c = 0; c < 2; ++c)
            difference = std::max(difference, qAbs(source->frame.at(c) - expected.at((start + i) * 2 + c)));
    }
    QVERIFY2(difference < tolerance, qPrintable(QString::number(difference)));
}

void TestMpeg4Decoder::damagedFilesFail_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray aac = fileBytes(QStringLiteral("aac-stereo.m4a"));
    const QByteArray alac = fileBytes(QStringLiteral("alac-stereo.m4a"));
    QVERIFY(!aac.isEmpty() && !alac.isEmpty());
    const QString unreadable = QStringLiteral("Decoder: could not open audio file.  Error: -");
    QTest::newRow("cut before its index") << alac.left(alac.size() / 2) << unreadable;
    QTest::newRow("cut in its data") << aac.left(aac.size() * 3 / 5)
                                     << QStringLiteral("Decoder: error reading data.  Error: -");
    QTest::newRow("garbage after the file type") << garbageMpeg4() << unreadable;
    QTest::newRow("a codec this system lacks")
        << withCodec(alac, "alac", "zzzz")
        << QStringLiteral("Decoder: MPEG-4 audio (AAC or Apple Lossless) cannot be decoded on this system.");
}

// A damaged file fails with its message, at opening or before the end it
// states, never as a sound that simply ends.
void TestMpeg4Decoder::damagedFilesFail()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QBuffer buffer(&bytes);
    TSndfileSource source(&buffer, TPcmSource::pkMpeg4, nullptr);
    TTaskResult result;
    qint64 frames = 0;
    if (source.open(result)) {
        while (source.readFrame(result))
            ++frames;
        QCOMPARE(result.code(), int(TTaskResult::EndOfSoundData));
        QVERIFY(frames < source.frameCount);
    } else {
        QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    }
    QVERIFY2(result.message().startsWith(message), qPrintable(result.message()));
}

KORVEL_TEST_GUILESS_MAIN(TestMpeg4Decoder)
#include "tst_mpeg4decoder.moc"
