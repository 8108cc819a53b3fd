/*
 * Times two jobs on one minute of sound: turning WAV files into Ogg Opus, and reading a source
 * frame by frame to its end. Setup writes the input files once into a temporary folder, and the
 * data rows find them there by name or by sampling rate, so rows and file names must agree. Both
 * tests print the time taken and the multiple of real time. The encoding test also runs opusenc,
 * and fails if that tool cannot be run; its speed limit applies only where timeLimitsHold is set.
 */
#include "core/base/taskresult.h"
#include "sound/media/oggvorbissource.h"
#include "sound/media/opussource.h"
#include "sound/media/rawsource.h"
#include "sound/media/sndfilesource.h"
#include "sound/media/wavesource.h"
#include "support/soundfixtures.h"
#include "support/testregistry.h"
#include "support/timelimits.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

// How fast sounds convert to Ogg Opus, beside Debian's opusenc at the same
// bitrate and complexity, and how fast each kind of source decodes.
class TestSourcesBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encodeMinute_data();
    void encodeMinute();
    void decodeMinute_data();
    void decodeMinute();

private:
    QString path(const QString &name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
};

namespace {

constexpr int seconds = 60;
// The conversion must run at least this many times faster than real time.
constexpr double leastEncodingSpeed = 20.0;

// Returns the wall time in milliseconds, or -1 if the program does not start or ends with an exit
// code other than 0. The time includes launching the process, and the wait has no time limit.
qint64 timedRun(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    return timer.elapsed();
}

QVector<float> music(int rate, int channels)
{
    QVector<float> samples = sineFrames(rate * seconds, rate, channels, 440.0, 0.3F);
    const QVector<float> fifth = sineFrames(rate * seconds, rate, channels, 660.0, 0.2F);
    // Both vectors come from the same rate, length and channel count, so one index serves both. A
    // stereo minute at 44100 Hz holds 44100 * 60 * 2 = 5292000 samples.
    for (int i = 0; i < samples.size(); ++i)
        samples[i] += fifth.at(i);
    return samples;
}

} // namespace

void TestSourcesBenchmark::initTestCase()
{
    for (int rate : {44100, 48000}) {
        // The rates 44100 and 48000 become mono and stereo, matching the row names of
        // encodeMinute_data(). A row with another rate needs its own file written here, since
        // encodeMinute() builds the name from the rate.
        const int channels = rate == 44100 ? 1 : 2;
        QFile wav(path(QStringLiteral("minute%1.wav").arg(rate)));
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.write(pcm16Wave(music(rate, channels), rate, channels));
    }
    const QVector<float> stereo = music(44100, 2);
    QVERIFY(writeSoundFile(path("minute.ogg"), SoundFileKind::Vorbis, stereo, 44100, 2));
    // Opus works at 48 kHz, so this file gets music made at that rate instead of the 44.1 kHz
    // samples the other formats share.
    QVERIFY(writeSoundFile(path("minute.opus"), SoundFileKind::Opus, music(48000, 2), 48000, 2));
    QVERIFY(writeSoundFile(path("minute.flac"), SoundFileKind::Flac, stereo, 44100, 2));
    QVERIFY(writeSoundFile(path("minute.mp3"), SoundFileKind::Mp3, stereo, 44100, 2));
    QVERIFY(writeSoundFile(path("minute44.wav"), SoundFileKind::Wav, stereo, 44100, 2));
}

void TestSourcesBenchmark::encodeMinute_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bitrateKbps");
    QTest::newRow("mono 44.1 kHz") << 44100 << 64;
    QTest::newRow("stereo 48 kHz") << 48000 << 96;
}

void TestSourcesBenchmark::encodeMinute()
{
    QFETCH(int, rate);
    QFETCH(int, bitrateKbps);
    const QString wavPath = path(QStringLiteral("minute%1.wav").arg(rate));
    QFile input(wavPath);
    qint64 fastest = std::numeric_limits<qint64>::max();
    QBENCHMARK_ONCE {
        TWaveSource source(&input, nullptr);
        TTaskResult result;
        QVERIFY(source.open(result));
        QBuffer out;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(source.encode(&out, result));
        fastest = qMin(fastest, timer.elapsed());
        QVERIFY(out.size() > 0);
        input.close();
    }
    // The tool reads the same WAV file, but its time also covers process start and file access,
    // while the timer above starts after open() and encodes into memory.
    const qint64 toolMs = timedRun("opusenc", {"--quiet", "--bitrate", QString::number(bitrateKbps),
                                               "--comp", "10", "--vbr", wavPath, path("tool.opus")});
    QVERIFY(toolMs >= 0);
    // A minute encoded in 1500 ms gives 60000 / 1500 = 40 times real time; the limit of 20 allows
    // 3000 ms. A time of 0 ms counts as 1 to avoid dividing by zero.
    const double speed = seconds * 1000.0 / double(qMax(fastest, qint64(1)));
    qInfo("encode %s: %lld ms (%.0f x real time); opusenc: %lld ms (%.0f x real time)",
          QTest::currentDataTag(), fastest, speed, toolMs, seconds * 1000.0 / double(qMax(toolMs, qint64(1))));
    if (timeLimitsHold)
        QVERIFY2(speed >= leastEncodingSpeed, qPrintable(QStringLiteral("%1 x real time").arg(speed)));
}

void TestSourcesBenchmark::decodeMinute_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("WAV") << "minute44.wav";
    QTest::newRow("Ogg Vorbis") << "minute.ogg";
    QTest::newRow("Ogg Opus") << "minute.opus";
    QTest::newRow("FLAC, system decoder") << "minute.flac";
    QTest::newRow("MP3, system decoder") << "minute.mp3";
    QTest::newRow("samples in memory") << QString();
}

void TestSourcesBenchmark::decodeMinute()
{
    QFETCH(QString, name);
    QFile file(path(name));
    // Declared after the file so that it is destroyed first: the sources are given a pointer to
    // the file. The row for samples in memory leaves the file unused.
    std::unique_ptr<TPcmSource> source;
    if (name.isEmpty())
        source = std::make_unique<TRawSource>(music(44100, 2), 44100, 2, nullptr);
    else if (name.endsWith(".wav"))
        source = std::make_unique<TWaveSource>(&file, nullptr);
    else if (name.endsWith(".ogg"))
        source = std::make_unique<TOggVorbisSource>(&file, nullptr);
    else if (name.endsWith(".opus"))
        source = std::make_unique<TOpusSource>(&file, nullptr);
    else
        source = std::make_unique<TSndfileSource>(&file, TPcmSource::pkOther, nullptr);
    TTaskResult result;
    QVERIFY(source->open(result));
    qint64 frames = 0;
    qint64 elapsed = 0;
    QBENCHMARK_ONCE {
        QElapsedTimer timer;
        timer.start();
        while (source->readFrame(result))
            ++frames;
        elapsed = timer.elapsed();
    }
    // A decoder that stopped early would look fast, so the time counts only if every announced
    // frame was read.
    QCOMPARE(frames, source->frameCount);
    qInfo("decode %s: %lld ms (%.0f x real time)", QTest::currentDataTag(), elapsed,
          seconds * 1000.0 / double(qMax(elapsed, qint64(1))));
}

KORVEL_TEST_GUILESS_MAIN(TestSourcesBenchmark)
#include "tst_sourcesbenchmark.moc"
