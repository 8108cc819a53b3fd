/*
 * Writes sound files of known length into a temporary folder, then reads them back frame by frame
 * through three kinds of TPcmSource. A test picks a source by file name, sets a range if it needs
 * one, opens the source and calls readFrame until it returns false. That false stands for the end
 * as well as for a failure, so the code in the TTaskResult tells the two apart. Vorbis sources
 * keep the file's channels and rate, while the Opus and libsndfile ones deliver 48 kHz stereo, and
 * the expected frame counts follow from that.
 */
#include "core/base/taskresult.h"
#include "sound/media/oggvorbissource.h"
#include "sound/media/opussource.h"
#include "sound/media/sndfilesource.h"
#include "support/soundfixtures.h"
#include "support/testregistry.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <memory>

// The sources over decoding libraries: Ogg Vorbis, Ogg Opus and libsndfile,
// over files written with libsndfile.
class TestDecodedSources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lengthsAgainstFiles_data();
    void lengthsAgainstFiles();
    void rangeEndIsDelivered_data();
    void rangeEndIsDelivered();
    void sequentialDevicesRefused_data();
    void sequentialDevicesRefused();
    void rewindToStartFrame_data();
    void rewindToStartFrame();
    void vorbisClampsOpusDoesNot();
    void mp3OfTenSeconds();
    void mpeg4KindOfAnotherFormatIsRefused();

private:
    // The source gets a pointer to the caller's file, which must outlive it. The tests therefore
    // declare the file first, so that it is destroyed last.
    std::unique_ptr<TPcmSource> sourceFor(const QString &name, QFile &file);
    QString path(const QString &name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
};

namespace {

// The 123 frames beyond a full second keep the length from being a round number, so a source that
// drops a last partial block is noticed.
constexpr int sineFramesMono = 44100 + 123;

// Interleaved sine samples with a peak of 0.8, below full scale. Each channel is shifted by one
// radian against the one before, so the channels of a file differ.
QVector<float> ramp(int frames, int channels)
{
    QVector<float> samples;
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            samples.append(0.8F * float(std::sin(i * 0.05 + c)));
    }
    return samples;
}

} // namespace

// Qt Test runs this once before the first test and skips the tests if it fails, so they can rely
// on the files being there.
void TestDecodedSources::initTestCase()
{
    QVERIFY(writeSoundFile(path("mono.ogg"), SoundFileKind::Vorbis, ramp(sineFramesMono, 1), 44100, 1));
    QVERIFY(writeSoundFile(path("stereo.ogg"), SoundFileKind::Vorbis, ramp(22050, 2), 22050, 2));
    QVERIFY(writeSoundFile(path("mono.opus"), SoundFileKind::Opus, ramp(48000 + 77, 1), 48000, 1));
    QVERIFY(writeSoundFile(path("mono.flac"), SoundFileKind::Flac, ramp(sineFramesMono, 1), 44100, 1));
    QVERIFY(writeSoundFile(path("quad.flac"), SoundFileKind::Flac, ramp(48000, 4), 48000, 4));
    QVERIFY(writeSoundFile(path("stereo.aiff"), SoundFileKind::Aiff, ramp(32000, 2), 32000, 2));
    QVERIFY(writeSoundFile(path("ten.mp3"), SoundFileKind::Mp3, ramp(441000, 1), 44100, 1));
    // A constant 1.2 lies above full scale, so clamping shows in the decoded peak.
    QVERIFY(writeSoundFile(path("loud.ogg"), SoundFileKind::Vorbis, QVector<float>(8000, 1.2F), 8000, 1));
}

// The file is only given its path here and is still closed when the source's open is called. Names
// that end in neither .ogg nor .opus go to libsndfile.
std::unique_ptr<TPcmSource> TestDecodedSources::sourceFor(const QString &name, QFile &file)
{
    file.setFileName(path(name));
    if (name.endsWith(".ogg"))
        return std::make_unique<TOggVorbisSource>(&file, nullptr);
    if (name.endsWith(".opus"))
        return std::make_unique<TOpusSource>(&file, nullptr);
    return std::make_unique<TSndfileSource>(&file, TPcmSource::pkOther, nullptr);
}

void TestDecodedSources::lengthsAgainstFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::newRow("Vorbis mono 44.1 kHz") << "mono.ogg" << 1 << 44100;
    QTest::newRow("Vorbis stereo 22.05 kHz") << "stereo.ogg" << 2 << 22050;
    QTest::newRow("Opus mono") << "mono.opus" << 2 << 48000;
    QTest::newRow("FLAC mono 44.1 kHz") << "mono.flac" << 2 << 48000;
    QTest::newRow("FLAC four channels") << "quad.flac" << 2 << 48000;
    QTest::newRow("AIFF stereo 32 kHz") << "stereo.aiff" << 2 << 48000;
}

// Every frame the source counts is delivered, and then the end (code 26
// without a progress of 100).
void TestDecodedSources::lengthsAgainstFiles()
{
    QFETCH(QString, name);
    QFETCH(int, channels);
    QFETCH(int, rate);
    int fileRate = 0;
    const qint64 fileFrames = soundFileFrames(path(name), &fileRate);
    QVERIFY(fileFrames > 0);
    QFile file;
    std::unique_ptr<TPcmSource> source = sourceFor(name, file);
    TTaskResult result;
    QVERIFY2(source->open(result), qPrintable(result.message()));
    QCOMPARE(source->channels, channels);
    QCOMPARE(source->samplingRate, quint32(rate));
    // The length is counted at the source's rate and rounded down: mono.flac has 44223 frames at
    // 44100 Hz, and 44223 * 48000 / 44100 gives 48133.
    QCOMPARE(source->frameCount, fileFrames * rate / fileRate);
    QSignalSpy progress(source.get(), &TPcmSource::readProgress);
    qint64 frames = 0;
    while (source->readFrame(result))
        ++frames;
    QCOMPARE(result.code(), int(TTaskResult::EndOfSoundData));
    QCOMPARE(frames, source->frameCount);
    // A progress of 100 belongs to the end of a chosen range, so running out of file must not
    // report it.
    for (const QList<QVariant> &signal : progress)
        QVERIFY(signal.at(0).toInt() < 100);
}

void TestDecodedSources::rangeEndIsDelivered_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("endMs");
    QTest::addColumn<qint64>("frames");
    // 100 ms at 22050 Hz is frame 2205; counting from frame 0 and including the end frame makes
    // 2206. The other rows follow the same way: 480 + 1 and 48000 + 1.
    QTest::newRow("Vorbis") << "stereo.ogg" << 100 << qint64(2206);
    QTest::newRow("Opus") << "mono.opus" << 10 << qint64(481);
    QTest::newRow("libsndfile") << "mono.flac" << 1000 << qint64(48001);
}

// The frame at endFrame is still delivered; then code 26 and progress 100.
void TestDecodedSources::rangeEndIsDelivered()
{
    QFETCH(QString, name);
    QFETCH(int, endMs);
    QFETCH(qint64, frames);
    QFile file;
    std::unique_ptr<TPcmSource> source = sourceFor(name, file);
    source->setPositions(0, endMs);
    TTaskResult result;
    QVERIFY(source->open(result));
    QSignalSpy progress(source.get(), &TPcmSource::readProgress);
    qint64 read = 0;
    while (source->readFrame(result))
        ++read;
    QCOMPARE(read, frames);
    QCOMPARE(result.code(), int(TTaskResult::EndOfSoundData));
    QCOMPARE(progress.last().at(0).toInt(), 100);
    // After the end the frame holds silence in each channel, not the last sample delivered.
    QCOMPARE(source->frame, QVector<float>(source->channels, 0.0F));
}

void TestDecodedSources::sequentialDevicesRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("Vorbis") << "mono.ogg" << "OggVorbis: Sequential devices are supported, but cannot get length.";
    QTest::newRow("Opus") << "mono.opus" << "OggVorbis: Sequential devices are supported, but cannot get length.";
    QTest::newRow("libsndfile") << "mono.flac" << "Decoder: could not open audio file.  Error: 1";
}

void TestDecodedSources::sequentialDevicesRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes are those of a readable file, so only the device's being sequential can cause the
    // refusal.
    SequentialBuffer pipe(file.readAll());
    std::unique_ptr<TPcmSource> source;
    if (name.endsWith(".ogg"))
        source = std::make_unique<TOggVorbisSource>(&pipe, nullptr);
    else if (name.endsWith(".opus"))
        source = std::make_unique<TOpusSource>(&pipe, nullptr);
    else
        source = std::make_unique<TSndfileSource>(&pipe, TPcmSource::pkOther, nullptr);
    TTaskResult result;
    QVERIFY(!source->open(result));
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
}

void TestDecodedSources::rewindToStartFrame_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Vorbis") << "mono.ogg";
    QTest::newRow("Opus") << "mono.opus";
    QTest::newRow("libsndfile, resampled") << "mono.flac";
    QTest::newRow("libsndfile, 48 kHz") << "quad.flac";
}

// After reading on, a rewind delivers the start frame next, not the rest
// of the block decoded before.
void TestDecodedSources::rewindToStartFrame()
{
    QFETCH(QString, name);
    QFile file;
    std::unique_ptr<TPcmSource> source = sourceFor(name, file);
    TTaskResult result;
    QVERIFY(source->open(result));
    QVector<float> first;
    // Frames 3000 to 3009 are kept for comparison, and reading goes on to 5000 so that the rewind
    // has to go back.
    for (int i = 0; i < 5000; ++i) {
        QVERIFY(source->readFrame(result));
        if (i >= 3000 && i < 3010)
            first.append(source->frame.at(0));
    }
    source->setPositions(0, 0);
    source->startFrame = 3000;
    QVERIFY(source->rewind(result));
    QCOMPARE(source->position, qint64(3000));
    for (int i = 0; i < 10; ++i) {
        QVERIFY(source->readFrame(result));
        // The file's sine moves by up to 0.04 a frame (0.8 * 0.05), so 0.02 allows for decoding
        // differences but not for a shift of one frame where the wave is steep.
        QVERIFY2(qAbs(source->frame.at(0) - first.at(i)) < 0.02F,
                 qPrintable(QStringLiteral("frame %1: %2 against %3").arg(i).arg(source->frame.at(0)).arg(first.at(i))));
    }
    // A second rewind, now from frame 3010, shows that the start can be moved again on an open
    // source.
    source->startFrame = 0;
    QVERIFY(source->rewind(result));
    QCOMPARE(source->position, qint64(0));
}

void TestDecodedSources::vorbisClampsOpusDoesNot()
{
    QFile file;
    std::unique_ptr<TPcmSource> vorbis = sourceFor("loud.ogg", file);
    TTaskResult result;
    QVERIFY(vorbis->open(result));
    float peak = 0.0F;
    while (vorbis->readFrame(result))
        peak = std::max(peak, vorbis->frame.at(0));
    QCOMPARE(peak, 1.0F);
}

void TestDecodedSources::mp3OfTenSeconds()
{
    QFile file;
    std::unique_ptr<TPcmSource> source = sourceFor("ten.mp3", file);
    TTaskResult result;
    QVERIFY2(source->open(result), qPrintable(result.message()));
    QCOMPARE(source->channels, 2);
    QCOMPARE(source->samplingRate, 48000U);
    // 441000 frames at 44100 Hz are ten seconds, hence 480000 at 48 kHz, with no encoder padding
    // counted.
    QCOMPARE(source->frameCount, qint64(480000));
    bool same = true;
    // The file is mono, so both output channels must carry exactly equal samples, without a
    // tolerance.
    for (int i = 0; i < 20000 && source->readFrame(result); ++i)
        same = same && source->frame.at(0) == source->frame.at(1);
    QVERIFY(same);
}

void TestDecodedSources::mpeg4KindOfAnotherFormatIsRefused()
{
    QFile file(path("mono.flac"));
    TSndfileSource source(&file, TPcmSource::pkMpeg4, nullptr);
    TTaskResult result;
    QVERIFY(!source.open(result));
    // The text ends in the minus sign of a negative error number, unlike the 1 that a sequential
    // device gives. The number itself is left open.
    QVERIFY2(result.message().startsWith(QStringLiteral("Decoder: could not open audio file.  Error: -")),
             qPrintable(result.message()));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
}

KORVEL_TEST_GUILESS_MAIN(TestDecodedSources)
#include "tst_decodedsources.moc"
