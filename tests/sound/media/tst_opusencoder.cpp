/*
 * Synthesised tones go through TOpusEncoder and the bytes it writes are split into Ogg pages,
 * whose headers, packets, flags and granule positions are compared with values worked out from the
 * source. A source is opened before it is encoded, except where the resampler has to meet a rate
 * that open() would refuse. Cases about the stream's structure use encode() and a memory buffer,
 * while those about failures during a run drive the encoder directly to see its progress signal
 * and finished state. The temporary folder is shared, and the rows of the conversion test
 * overwrite the same output file.
 */
#include "core/base/taskresult.h"
#include "sound/media/opusencoder.h"
#include "sound/media/opussource.h"
#include "sound/media/rawsource.h"
#include "sound/media/sndfilesource.h"
#include "sound/media/oggvorbissource.h"
#include "sound/media/wavesource.h"
#include "support/soundfixtures.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

#include <cmath>
#include <memory>

// The Ogg Opus encoder: its stream read page by page, checked with
// Debian's opusinfo and opusdec and decoded back through the Opus source.
class TestOpusEncoder : public QObject
{
    Q_OBJECT

private slots:
    void convertsSources_data();
    void convertsSources();
    void mappingFamilies_data();
    void mappingFamilies();
    void packetCounts_data();
    void packetCounts();
    void sourceFailingHalfWay();
    void resamplerThatCannotBeSetUp();
    void shortWrites_data();
    void shortWrites();
    void compressedKindsAreKept();

private:
    QTemporaryDir m_folder;
};

namespace {

constexpr double toneHz = 440.0;
constexpr float toneLevel = 0.5F;

struct OggPage {
    // For Opus this counts 48 kHz frames up to the end of the last packet finished on the page,
    // pre-skip included.
    qint64 granule = 0;
    // The header type bits of the page; the tests look at bit 4, which marks the end of the
    // stream.
    int flags = 0;
    QList<QByteArray> packets;
};

// The pages of an Ogg stream with their whole packets (none spans pages in
// what the encoder writes for these sounds, except where noted).
QList<OggPage> oggPages(const QByteArray &bytes)
{
    QList<OggPage> pages;
    int at = 0;
    // Kept outside the page loop, so a packet that runs over a page boundary is joined up and
    // listed under the page where it ends.
    QByteArray pending;
    // A page header has 27 fixed bytes before its segment table; the walk ends at a shorter rest
    // or where the capture pattern is missing.
    while (at + 27 <= bytes.size() && bytes.mid(at, 4) == "OggS") {
        OggPage page;
        page.flags = uchar(bytes.at(at + 5));
        page.granule = qFromLittleEndian<qint64>(bytes.constData() + at + 6);
        const int segments = uchar(bytes.at(at + 26));
        int body = at + 27 + segments;
        for (int s = 0; s < segments; ++s) {
            const int lacing = uchar(bytes.at(at + 27 + s));
            pending += bytes.mid(body, lacing);
            body += lacing;
            // A lacing value below 255 closes a packet: 300 bytes are stored as 255 + 45, and 510
            // bytes as 255 + 255 + 0, where the zero is what ends the packet.
            if (lacing < 255) {
                page.packets.append(pending);
                pending.clear();
            }
        }
        pages.append(page);
        at = body;
    }
    return pages;
}

QList<QByteArray> audioPackets(const QList<OggPage> &pages)
{
    QList<QByteArray> packets;
    // The first two pages carry the identification header and the tags, so sound starts at index
    // 2. This holds as long as the tags fit on one page, which convertsSources() checks.
    for (int i = 2; i < pages.size(); ++i)
        packets += pages.at(i).packets;
    return packets;
}

int preSkipOf(const QList<OggPage> &pages)
{
    // In the identification packet the pre-skip follows the 8-byte magic, the version and the
    // channel count, hence offset 10. The list must hold at least one page with a packet.
    return qFromLittleEndian<quint16>(pages.first().packets.first().constData() + 10);
}

QByteArray encode(TPcmSource &source, bool *ok = nullptr, TTaskResult *failure = nullptr)
{
    // The buffer is passed on unopened, so run() has to open it before it can write.
    QBuffer out;
    TOpusEncoder encoder(&out, &source);
    TTaskResult result;
    const bool done = encoder.run(result);
    if (ok)
        *ok = done;
    if (failure)
        *failure = result;
    // Returned after a failed run too, so that a caller can check what had been written by then.
    return out.data();
}

// Runs a Debian tool on the file; its standard output, or empty on failure.
QString runTool(const QString &program, const QStringList &arguments, bool *ok)
{
    QProcess process;
    // A program that is not installed never starts; waitForFinished() then returns false and ok
    // becomes false, just as it does after the 60 second limit.
    process.start(program, arguments);
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
          && process.exitCode() == 0;
    // Both output channels are joined whatever the exit status, so a failed check can print the
    // tool's own error text.
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// A source that fails with a read error after some frames.
class BreakingSource : public TRawSource
{
public:
    BreakingSource(const QVector<float> &samples, qint64 breakAt)
        : TRawSource(samples, 48000, 1, nullptr), m_breakAt(breakAt)
    {
    }
    bool readFrame(TTaskResult &result) override
    {
        // Tested before the read, so exactly m_breakAt frames are delivered: with 24000, frames 0
        // to 23999 come through and the next call fails.
        if (position >= m_breakAt)
            return result.setError(QStringLiteral("Disk read error"), TTaskResult::GeneralError, QString());
        return TRawSource::readFrame(result);
    }

private:
    qint64 m_breakAt;
};

// An output that takes at most limit bytes in all.
class LimitedBuffer : public QBuffer
{
public:
    explicit LimitedBuffer(qint64 limit) : m_limit(limit) {}

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        // What is left is the limit less the bytes already held. With a limit of 40 and 30 bytes
        // stored, a write of 20 takes 10 and the next one takes 0, which the encoder sees as a
        // short write and not as the -1 of a device error.
        const qint64 taken = std::min(length, m_limit - size());
        return taken > 0 ? QBuffer::writeData(data, taken) : 0;
    }

private:
    qint64 m_limit;
};

} // namespace

void TestOpusEncoder::convertsSources_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");
    QTest::newRow("WAV mono 44.1 kHz") << "wav" << 44100 << 1 << 44100 * 2 + 17;
    QTest::newRow("recording stereo 48 kHz") << "raw" << 48000 << 2 << 48000 + 5;
    QTest::newRow("recording mono 22.05 kHz") << "raw" << 22050 << 1 << 22050;
    QTest::newRow("FLAC through the system decoder") << "flac" << 44100 << 1 << 44100 + 300;
}

void TestOpusEncoder::convertsSources()
{
    QFETCH(QString, kind);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, frames);
    const QVector<float> samples = sineFrames(frames, rate, channels, toneHz, toneLevel);
    // Declared before the source, which reads from it, so that the source is destroyed first.
    QFile input(m_folder.filePath("input." + kind));
    std::unique_ptr<TPcmSource> source;
    if (kind == "wav") {
        QVERIFY(input.open(QIODevice::WriteOnly));
        input.write(pcm16Wave(samples, rate, channels));
        input.close();
        // The file is closed again at this point, so the source's open() has to open it for
        // reading.
        source = std::make_unique<TWaveSource>(&input, nullptr);
    } else if (kind == "flac") {
        QVERIFY(writeSoundFile(input.fileName(), SoundFileKind::Flac, samples, rate, channels));
        QVERIFY(input.open(QIODevice::ReadOnly));
        source.reset(TPcmSource::create(&input, nullptr, true));
        QVERIFY(source);
        QCOMPARE(source->kind, int(TPcmSource::pkOther));
    } else {
        source = std::make_unique<TRawSource>(samples, rate, channels, nullptr);
    }
    TTaskResult result;
    QVERIFY(source->open(result));
    // Taken from the opened source and not from the row, because the system decoder delivers its
    // own format: TestPcmSource shows one second of mono 44.1 kHz FLAC opening as 48000 stereo
    // frames.
    const quint32 sourceRate = source->samplingRate;
    const qint64 sourceFrames = source->frameCount;
    QFile output(m_folder.filePath("output.opus"));
    QSignalSpy progress(source.get(), &TMediaSource::encodingProgress);
    QVERIFY2(source->encode(&output, result), qPrintable(result.message()));
    QVERIFY(progress.count() >= 1);
    QCOMPARE(progress.last().at(0).toInt(), 100);
    output.close();
    QVERIFY(output.open(QIODevice::ReadOnly));
    const QByteArray bytes = output.readAll();
    output.close();

    const QList<OggPage> pages = oggPages(bytes);
    QVERIFY(pages.size() >= 3);
    QCOMPARE(pages.at(0).packets.size(), 1);
    // 19 bytes is the header without a channel mapping table, as used for one or two channels.
    QCOMPARE(pages.at(0).packets.first().size(), 19);
    QCOMPARE(pages.at(1).packets.size(), 1);
    QVERIFY(pages.at(1).packets.first().startsWith("OpusTags"));
    // The tags are padded so that their last lacing value is 254: a packet of 509 bytes, for
    // example, is stored as 255 + 254.
    QCOMPARE(pages.at(1).packets.first().size() % 255, 254);
    const int preSkip = preSkipOf(pages);
    // A source already at 48 kHz has a fixed pre-skip, while one at another rate must have a
    // larger one.
    if (sourceRate == 48000)
        QCOMPARE(preSkip, 312);
    else
        QVERIFY(preSkip > 312);
    // The length at 48 kHz is rounded up so that no part of the last source frame is lost. The WAV
    // row has 88217 frames at 44100 Hz, which is 96018.5 frames at 48 kHz and so counts as 96019,
    // plus the pre-skip.
    const qint64 finalGranule = (sourceFrames * 48000 + sourceRate - 1) / sourceRate + preSkip;
    QCOMPARE(pages.last().granule, finalGranule);
    QVERIFY(pages.last().flags & 4);

    bool ok = false;
    const QString info = runTool("opusinfo", {output.fileName()}, &ok);
    QVERIFY2(ok, qPrintable(info));
    QVERIFY2(info.contains("ENCODER=Korvel Software Opus Encoder"), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Pre-skip: %1").arg(preSkip)), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Channels: %1").arg(source->channels)), qPrintable(info));
    const QString decodedWav = m_folder.filePath("decoded.wav");
    const QString decoding = runTool("opusdec", {"--quiet", "--rate", "48000", output.fileName(), decodedWav}, &ok);
    QVERIFY2(ok, qPrintable(decoding));
    // A decoder drops the pre-skip and cuts the padding of the last packet at the final granule,
    // so this count fails if either value is wrong.
    QCOMPARE(soundFileFrames(decodedWav), finalGranule - preSkip);

    // Decoded back: the length of the source at 48 kHz and the same tone.
    QVERIFY(output.open(QIODevice::ReadOnly));
    TOpusSource decoded(&output, nullptr);
    QVERIFY2(decoded.open(result), qPrintable(result.message()));
    QCOMPARE(decoded.frameCount, finalGranule - preSkip);
    double product = 0.0;
    double decodedEnergy = 0.0;
    double expectedEnergy = 0.0;
    for (qint64 k = 0; decoded.readFrame(result); ++k) {
        const double expected = toneLevel * std::sin(2.0 * M_PI * toneHz * double(k) / 48000.0);
        product += expected * decoded.frame.at(0);
        decodedEnergy += double(decoded.frame.at(0)) * decoded.frame.at(0);
        expectedEnergy += expected * expected;
    }
    // Normalised by both energies, this ignores the level and reacts to shape and timing. One
    // frame of shift turns the 440 Hz tone by about 0.058 radians, so a shift of three frames
    // gives about 0.985 and fails.
    const double correlation = product / std::sqrt(decodedEnergy * expectedEnergy);
    QVERIFY2(correlation >= 0.99, qPrintable(QString::number(correlation)));
}

void TestOpusEncoder::mappingFamilies_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("headerSize");
    QTest::newRow("mono") << 1 << 0 << 19;
    QTest::newRow("stereo") << 2 << 0 << 19;
    // Families other than 0 add a stream count, a coupled count and one mapping byte per channel
    // to the 19 bytes: 21 + 6 = 27 here and 21 + 10 = 31 for ten channels.
    QTest::newRow("six channels") << 6 << 1 << 27;
    QTest::newRow("ten channels") << 10 << 255 << 31;
}

void TestOpusEncoder::mappingFamilies()
{
    QFETCH(int, channels);
    QFETCH(int, family);
    QFETCH(int, headerSize);
    TRawSource source(sineFrames(4800, 48000, channels, toneHz, toneLevel), 48000, channels, nullptr);
    TTaskResult result;
    QVERIFY(source.open(result));
    bool ok = false;
    const QList<OggPage> pages = oggPages(encode(source, &ok));
    QVERIFY(ok);
    const QByteArray head = pages.first().packets.first();
    QCOMPARE(head.size(), headerSize);
    // Byte 9 holds the channel count, byte 18 the mapping family and bytes 12 to 15 the input
    // sampling rate.
    QCOMPARE(int(uchar(head.at(9))), channels);
    QCOMPARE(int(uchar(head.at(18))), family);
    QCOMPARE(qFromLittleEndian<quint32>(head.constData() + 12), 48000U);
}

void TestOpusEncoder::packetCounts_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("packets");
    // A packet holds 960 frames, and the pre-skip of 312 has to be pushed through as well. No
    // frames still need one packet, and 4800 + 312 = 5112 frames need six, not five.
    QTest::newRow("no frames") << 0 << 1;
    QTest::newRow("five packets exactly") << 5 * 960 << 6;
    QTest::newRow("five packets and a bit") << 5 * 960 + 10 << 6;
}

void TestOpusEncoder::packetCounts()
{
    QFETCH(int, frames);
    QFETCH(int, packets);
    TRawSource source(sineFrames(frames, 48000, 1, toneHz, toneLevel), 48000, 1, nullptr);
    TTaskResult result;
    QVERIFY(source.open(result));
    bool ok = false;
    const QList<OggPage> pages = oggPages(encode(source, &ok));
    QVERIFY(ok);
    QCOMPARE(audioPackets(pages).size(), packets);
    QCOMPARE(pages.last().granule, qint64(frames) + preSkipOf(pages));
}

// A read error is no end of the sound: the run fails with the source's
// message instead of writing a cut-off copy.
void TestOpusEncoder::sourceFailingHalfWay()
{
    BreakingSource source(sineFrames(48000, 48000, 1, toneHz, toneLevel), 24000);
    TTaskResult result;
    QVERIFY(source.open(result));
    QBuffer out;
    TOpusEncoder encoder(&out, &source);
    QSignalSpy progress(&encoder, &TOpusEncoder::progress);
    QVERIFY(!encoder.run(result));
    QCOMPARE(result.message(), QStringLiteral("Disk read error"));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QVERIFY(encoder.isFinished());
    QCOMPARE(progress.last().at(0).toInt(), 100);
    // Without the end-of-stream bit a reader can tell that the stream was broken off. The headers
    // were written before the failure, so there is a last page to look at.
    QVERIFY(!(oggPages(out.data()).last().flags & 4));
}

// A rate the resampler cannot convert is an encoder error, not a stream
// encoded at the wrong rate.
void TestOpusEncoder::resamplerThatCannotBeSetUp()
{
    // Left unopened on purpose: TRawSource::open() refuses a rate of 0, and the encoder would
    // never be reached.
    TRawSource source(QVector<float>(1000, 0.1F), 0, 1, nullptr);
    bool ok = true;
    TTaskResult result;
    const QByteArray bytes = encode(source, &ok, &result);
    QVERIFY(!ok);
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), QStringLiteral("Encoder: cannot set up resampler"));
    QVERIFY(!result.detail().isEmpty());
    // Nothing at all was written, so the resampler has to be set up before the headers go out.
    QVERIFY(bytes.isEmpty());
}

void TestOpusEncoder::shortWrites_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("message");
    // The first page of a mono stream takes 27 + 1 + 19 = 47 bytes, so 40 bytes end inside it;
    // 2000 bytes leave room for both headers and run out in the sound.
    QTest::newRow("during the headers") << qint64(40) << "Encoder: failed writing header to output stream";
    QTest::newRow("during the audio") << qint64(2000) << "Encoder: failed writing data to output stream";
}

void TestOpusEncoder::shortWrites()
{
    QFETCH(qint64, limit);
    QFETCH(QString, message);
    TRawSource source(sineFrames(96000, 48000, 1, toneHz, toneLevel), 48000, 1, nullptr);
    TTaskResult result;
    QVERIFY(source.open(result));
    LimitedBuffer out(limit);
    TOpusEncoder encoder(&out, &source);
    QSignalSpy progress(&encoder, &TOpusEncoder::progress);
    QVERIFY(!encoder.isFinished());
    QVERIFY(!encoder.run(result));
    QCOMPARE(result.message(), message);
    QVERIFY(encoder.isFinished());
    // Progress reaches 100 on failure too, so whoever waits for that value is not left hanging.
    QCOMPARE(progress.last().at(0).toInt(), 100);
}

void TestOpusEncoder::compressedKindsAreKept()
{
    const QString vorbisPath = m_folder.filePath("kept.ogg");
    const QString mp3Path = m_folder.filePath("kept.mp3");
    const QVector<float> samples = sineFrames(8000, 8000, 1, toneHz, toneLevel);
    QVERIFY(writeSoundFile(vorbisPath, SoundFileKind::Vorbis, samples, 8000, 1));
    QVERIFY(writeSoundFile(mp3Path, SoundFileKind::Mp3, samples, 8000, 1));
    QFile vorbisFile(vorbisPath);
    QFile mp3File(mp3Path);
    TOggVorbisSource vorbis(&vorbisFile, nullptr);
    TSndfileSource mp3(&mp3File, TPcmSource::pkMp3, nullptr);
    for (TPcmSource *source : {static_cast<TPcmSource *>(&vorbis), static_cast<TPcmSource *>(&mp3)}) {
        TTaskResult result;
        QVERIFY(source->open(result));
        // An old error is planted so that isOk() below proves that encode() resets the result even
        // when it has nothing to convert.
        result.setError(QStringLiteral("earlier"), TTaskResult::GeneralError, QString());
        QBuffer out;
        QVERIFY(source->encode(&out, result));
        QVERIFY(result.isOk());
        // Success with an empty output means that the source's own data is to be kept; it matches
        // needsEncoding(), which is false for these kinds.
        QVERIFY(out.data().isEmpty());
    }
}

KORVEL_TEST_GUILESS_MAIN(TestOpusEncoder)
#include "tst_opusencoder.moc"
