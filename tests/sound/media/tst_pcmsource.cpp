/*
 * Sound files of six formats, hand-built headers and raw samples are run through the interface
 * that PCM sources share. Detection from leading bytes decides which class the factory creates,
 * and the factory's last argument decides whether data of no known kind goes on to the system
 * decoder. The files are written once, before the first test, and then just read. Range and
 * zero-crossing settings are made before open(), which turns them into frames and leaves the
 * source at its start frame.
 */
#include "core/base/taskresult.h"
#include "sound/media/oggvorbissource.h"
#include "sound/media/opussource.h"
#include "sound/media/rawsource.h"
#include "sound/media/sndfilesource.h"
#include "sound/media/wavesource.h"
#include "support/soundfixtures.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

// What all PCM sources share: kinds from the first bytes, the factory, the
// range in frames, the zero-crossing start and the progress signal.
class TestPcmSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void detectKindFromBytes_data();
    void detectKindFromBytes();
    void createOverFiles_data();
    void createOverFiles();
    void systemDecoderOpensWhatTheKindMisses();
    void fileExtensionsAndEncoding();
    void ranges_data();
    void ranges();
    void startMovesToZeroCrossing_data();
    void startMovesToZeroCrossing();
    void progressEvery16384Frames();
    void channelSamples();

private:
    QTemporaryDir m_folder;
    // Paths filled by initTestCase() and indexed by FileIndex.
    QString m_files[6];
};

namespace {

// The order must match the names array in initTestCase(); a new entry also needs a larger m_files
// and a higher loop limit there.
enum FileIndex { WavFile, VorbisFile, OpusFile, Mp3File, FlacFile, AiffFile };

// 40 bytes beginning with the prefix and holding the marker at the offset.
QByteArray head40(const QByteArray &prefix, int offset = 0, const QByteArray &marker = QByteArray())
{
    QByteArray bytes = prefix;
    bytes.resize(40);
    // resize() leaves the added bytes undefined, so they are cleared to keep detection from
    // meeting stray values.
    std::fill(bytes.begin() + prefix.size(), bytes.end(), '\0');
    if (!marker.isEmpty())
        bytes.replace(offset, marker.size(), marker);
    return bytes;
}

QByteArray box(const char *type, const QByteArray &body)
{
    QByteArray size(4, '\0');
    // The size field is big-endian and counts its own 4 bytes and the 4 of the type: a body of 28
    // bytes gives 36.
    qToBigEndian(quint32(body.size() + 8), size.data());
    return size + QByteArray(type, 4) + body;
}

// An MPEG-4 file whose one track's first sample entry has the codec.
QByteArray mpeg4File(const char *brand, const char *codec)
{
    const QByteArray entry = box(codec, QByteArray(28, '\0'));
    // Eight bytes precede the first entry: a zero version and flags word, then an entry count of
    // 1. The explicit length of 5 is needed because the literal contains zero bytes.
    const QByteArray stsd = box("stsd", QByteArray(3, '\0') + QByteArray("\0\0\0\0\x01", 5) + entry);
    const QByteArray track = box("trak", box("mdia", box("minf", box("stbl", stsd))));
    // The mvhd box stands before the track, so a reader has to step over a sibling by its size to
    // find the codec.
    return box("ftyp", QByteArray(brand, 4) + QByteArray(4, '\0')) + box("moov", box("mvhd", QByteArray(100, '\0')) + track);
}

// Gives the detected kind, or -1 if detection has moved the device: create() and the sources read
// the same device afterwards and need it at the start. The bytes are taken by value because
// QBuffer works on an array that must outlive it.
int kindOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const int kind = TPcmSource::detectKind(&buffer);
    return buffer.pos() == 0 ? kind : -1;
}

} // namespace

void TestPcmSource::initTestCase()
{
    const QVector<float> mono = sineFrames(44100, 44100, 1, 440.0, 0.5F);
    const char *names[] = {"a.wav", "a.ogg", "a.opus", "a.mp3", "a.flac", "a.aiff"};
    for (int i = 0; i < 6; ++i)
        m_files[i] = m_folder.filePath(QString::fromLatin1(names[i]));
    QFile wav(m_files[WavFile]);
    QVERIFY(wav.open(QIODevice::WriteOnly));
    wav.write(pcm16Wave(mono, 44100, 1));
    wav.close();
    QVERIFY(writeSoundFile(m_files[VorbisFile], SoundFileKind::Vorbis, mono, 44100, 1));
    QVERIFY(writeSoundFile(m_files[OpusFile], SoundFileKind::Opus, sineFrames(48000, 48000, 1, 440.0, 0.5F), 48000, 1));
    QVERIFY(writeSoundFile(m_files[Mp3File], SoundFileKind::Mp3, mono, 44100, 1));
    QVERIFY(writeSoundFile(m_files[FlacFile], SoundFileKind::Flac, mono, 44100, 1));
    QVERIFY(writeSoundFile(m_files[AiffFile], SoundFileKind::Aiff, mono, 44100, 1));
}

void TestPcmSource::detectKindFromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    // A page with one segment has a header of 27 + 1 = 28 bytes, so its packet starts at 28. Two
    // segments move the packet to 29, and such a page is expected to count as kind 7, the one for
    // everything else.
    QTest::newRow("Ogg Vorbis") << head40("OggS", 28, QByteArray("\x01vorbis", 7)) << 1;
    QTest::newRow("Ogg Opus") << head40("OggS", 28, "OpusHead") << 2;
    QTest::newRow("Ogg of two segments") << head40("OggS", 29, QByteArray("\x01vorbis", 7)) << 7;
    QTest::newRow("RIFF WAVE") << head40("RIFF", 8, "WAVE") << 0;
    QTest::newRow("RIFF AVI") << head40("RIFF", 8, "AVI ") << 7;
    // Two bytes are enough to settle this kind, so detection must not insist on a full 40-byte
    // head.
    QTest::newRow("MPEG sync FF FB, two bytes") << QByteArray("\xFF\xFB", 2) << 3;
    QTest::newRow("MPEG sync FF FA") << head40("\xFF\xFA") << 3;
    QTest::newRow("ID3 tag") << head40("ID3\x03") << 7;
    QTest::newRow("M4A with AAC") << mpeg4File("M4A ", "mp4a") << 4;
    QTest::newRow("M4A with Apple Lossless") << mpeg4File("M4A ", "alac") << 5;
    // The brand decides before the codec does: the same Apple Lossless entry that gives 5 under
    // the M4A brand gives 7 here.
    QTest::newRow("M4B brand") << mpeg4File("M4B ", "alac") << 7;
    QTest::newRow("isom brand") << mpeg4File("isom", "mp4a") << 7;
    QTest::newRow("FLAC") << head40("fLaC") << 7;
    QTest::newRow("nothing") << QByteArray() << 7;
}

void TestPcmSource::detectKindFromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QCOMPARE(kindOf(bytes), kind);
}

void TestPcmSource::createOverFiles_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("className");
    QTest::newRow("WAV") << int(WavFile) << 0 << QByteArray("TWaveSource");
    QTest::newRow("Vorbis") << int(VorbisFile) << 1 << QByteArray("TOggVorbisSource");
    QTest::newRow("Opus") << int(OpusFile) << 2 << QByteArray("TOpusSource");
    // An empty class name stands for a null pointer from create().
    QTest::newRow("FLAC") << int(FlacFile) << 7 << QByteArray();
    QTest::newRow("AIFF") << int(AiffFile) << 7 << QByteArray();
}

void TestPcmSource::createOverFiles()
{
    QFETCH(int, file);
    QFETCH(int, kind);
    QFETCH(QByteArray, className);
    QFile device(m_files[file]);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(TPcmSource::detectKind(&device), kind);
    // Declared after the device, so it is destroyed first and takes the source with it while the
    // device still exists.
    QObject owner;
    // With false the system decoder is left out, so kind 7 yields no source.
    TPcmSource *source = TPcmSource::create(&device, &owner, false);
    QCOMPARE(source ? QByteArray(source->metaObject()->className()) : QByteArray(), className);
    if (source) {
        QCOMPARE(source->parent(), &owner);
        QCOMPARE(source->kind, kind);
        TTaskResult result;
        QVERIFY2(source->open(result), qPrintable(result.message()));
    }
}

// The files the kinds leave out reach the system decoder, opened at once;
// data it cannot read gives nothing.
void TestPcmSource::systemDecoderOpensWhatTheKindMisses()
{
    for (int file : {int(FlacFile), int(AiffFile), int(Mp3File)}) {
        QFile device(m_files[file]);
        QVERIFY(device.open(QIODevice::ReadOnly));
        std::unique_ptr<TPcmSource> source(TPcmSource::create(&device, nullptr, true));
        QVERIFY(qobject_cast<TSndfileSource *>(source.get()));
        QCOMPARE(source->kind, int(TPcmSource::pkOther));
        // No open() call comes before this: create() has already opened the source. The 44100 mono
        // frames written by initTestCase() appear as 48000 stereo frames, the decoder's output
        // format.
        QCOMPARE(source->frameCount, qint64(48000));
        QCOMPARE(source->channels, 2);
    }
    QByteArray text("plain text that is no sound at all");
    QBuffer buffer(&text);
    QCOMPARE(TPcmSource::create(&buffer, nullptr, true), nullptr);
}

void TestPcmSource::fileExtensionsAndEncoding()
{
    QCOMPARE(TPcmSource::fileExtensions(false),
             QStringList({"wav", "ogg", "opus", "mp3", "mp4", "m4a", "aac", "aif", "aiff", "caf"}));
    QCOMPARE(TPcmSource::fileExtensions(true).first(), QStringLiteral("*.wav"));
    QCOMPARE(TPcmSource::fileExtensions(true).size(), 10);
    QList<int> encoded;
    // Starts below the lowest kind to check that an unknown number does not ask for encoding.
    for (int kind = -1; kind <= 9; ++kind) {
        if (TPcmSource::needsEncoding(kind))
            encoded.append(kind);
    }
    QCOMPARE(encoded, QList<int>({0, 5, 7}));
}

void TestPcmSource::ranges_data()
{
    QTest::addColumn<int>("startMs");
    QTest::addColumn<int>("endMs");
    QTest::addColumn<qint64>("startFrame");
    QTest::addColumn<qint64>("endFrame");
    QTest::addColumn<QString>("message");
    // 1000 frames at 1000 Hz: one second.
    QTest::newRow("whole sound") << 0 << 0 << qint64(0) << qint64(0) << QString();
    QTest::newRow("inside") << 100 << 250 << qint64(100) << qint64(250) << QString();
    // A start equal to the frame count is still accepted; an end of 0 means that no end is set,
    // and it stays 0.
    QTest::newRow("start at the end") << 1000 << 0 << qint64(1000) << qint64(0) << QString();
    QTest::newRow("start beyond the end")
        << 1001 << 0 << qint64(1001) << qint64(0)
        << "Start position 1001 is beyond the end of the sound file at 1000.";
    // An end equal to the start would leave an empty range and is refused with the same message as
    // an end before it.
    QTest::newRow("end equal to start") << 300 << 300 << qint64(300) << qint64(300)
                                        << "End position 300 precedes Start position 300.";
    QTest::newRow("end beyond the end is cut") << 10 << 5000 << qint64(10) << qint64(1000) << QString();
}

void TestPcmSource::ranges()
{
    QFETCH(int, startMs);
    QFETCH(int, endMs);
    QFETCH(qint64, startFrame);
    QFETCH(qint64, endFrame);
    QFETCH(QString, message);
    TRawSource source(QVector<float>(1000, 0.1F), 1000, 1, nullptr);
    // Must come before open(), which converts and checks the range: at 1000 Hz, 100 ms become
    // frame 100.
    source.setPositions(startMs, endMs);
    TTaskResult result;
    QCOMPARE(source.open(result), message.isEmpty());
    QCOMPARE(result.message(), message);
    QCOMPARE(source.startFrame, startFrame);
    if (message.isEmpty())
        QCOMPARE(source.endFrame, endFrame);
}

void TestPcmSource::startMovesToZeroCrossing_data()
{
    QTest::addColumn<QVector<float>>("samples");
    QTest::addColumn<qint64>("startFrame");
    // The sign changes between frames 1 and 2, and the start becomes the frame after the one
    // closer to zero. Here that is frame 2 with -0.1, giving 3; in the next row it is frame 1 with
    // 0.05, giving 2.
    QTest::newRow("crossing nearer the later frame") << QVector<float>{0.5F, 0.2F, -0.1F} << qint64(3);
    QTest::newRow("crossing nearer the earlier frame") << QVector<float>{0.5F, 0.05F, -0.3F} << qint64(2);
    // A first frame this close to zero would not click, so the start stays at 0 and no crossing is
    // looked for.
    QTest::newRow("quiet first frame") << QVector<float>{0.0005F, 0.5F, -0.5F} << qint64(0);
}

void TestPcmSource::startMovesToZeroCrossing()
{
    QFETCH(QVector<float>, samples);
    QFETCH(qint64, startFrame);
    QVector<float> sound = samples;
    sound.resize(100);
    // The rest stays negative, so the sound has no second crossing that could be picked.
    std::fill(sound.begin() + samples.size(), sound.end(), -0.5F);
    // Written as a WAV file too: its rewind seeks, the raw source's sets.
    QByteArray file = pcm16Wave(sound, 1000, 1);
    QBuffer buffer(&file);
    TWaveSource wave(&buffer, nullptr);
    TRawSource raw(sound, 1000, 1, nullptr);
    for (TPcmSource *source : {static_cast<TPcmSource *>(&wave), static_cast<TPcmSource *>(&raw)}) {
        source->adjustStartToZero = true;
        source->setPositions(0, 50);
        TTaskResult result;
        QVERIFY(source->open(result));
        QCOMPARE(source->startFrame, startFrame);
        // Looking for the crossing reads frames ahead, so open() has to go back to the start it
        // found.
        QCOMPARE(source->position, startFrame);
        QVERIFY(source->readFrame(result));
        // The tolerance covers the WAV file's 16-bit samples, whose step is about 0.00003.
        QVERIFY(qAbs(source->frame.at(0) - sound.at(int(startFrame))) < 1e-4F);
    }
}

void TestPcmSource::progressEvery16384Frames()
{
    TRawSource source(QVector<float>(40000, 0.0F), 8000, 1, nullptr);
    TTaskResult result;
    QVERIFY(source.open(result));
    QSignalSpy progress(&source, &TPcmSource::readProgress);
    QList<qint64> positions;
    // The position is noted while the signal is being sent, since the signal itself carries just a
    // percentage.
    connect(&source, &TPcmSource::readProgress, this, [&] { positions.append(source.position); });
    while (source.readFrame(result)) {
    }
    // Two full steps of 16384, then the end of the sound, which is reported although 40000 is no
    // multiple of the step.
    QCOMPARE(positions, QList<qint64>({16384, 32768, 40000}));
    // Integer division: 1638400 / 40000 = 40.96 is reported as 40.
    QCOMPARE(progress.at(0).at(0).toInt(), 16384 * 100 / 40000);
    QCOMPARE(progress.at(2).at(0).toInt(), 100);
}

void TestPcmSource::channelSamples()
{
    TRawSource source({0.1F, 0.2F, 0.3F, 0.4F}, 8000, 2, nullptr);
    TTaskResult result;
    QCOMPARE(source.channelSamples(0, result), QVector<float>({0.1F, 0.3F}));
    QVERIFY(result.isOk());
    // A channel number outside the range, too high or negative, falls back to the last channel.
    // Each call also starts from the first frame again, whatever the one before it has read.
    QCOMPARE(source.channelSamples(5, result), QVector<float>({0.2F, 0.4F}));
    QCOMPARE(source.channelSamples(-1, result), QVector<float>({0.2F, 0.4F}));
    TRawSource empty({}, 8000, 1, nullptr);
    QVERIFY(empty.channelSamples(0, result).isEmpty());
    QCOMPARE(result.message(), QStringLiteral("Source has no data"));
}

KORVEL_TEST_GUILESS_MAIN(TestPcmSource)
#include "tst_pcmsource.moc"
