/*
 * Plays short and long sources held in memory through TWaveOutputAlsa and compares the reported
 * play states, and in some tests the written samples, with values worked out in advance. Where
 * states matter, a queued lambda appends them to m_states, which grows only while the test runs
 * its event loop, so the tests wait with the QTRY macros before they look. Samples are read back
 * from the raw file in m_folder, and only after close(), since the PCM may hold data until then.
 * init() empties both between tests.
 */
#include "core/base/taskresult.h"
#include "sound/alsa/waveoutputalsa.h"
#include "sound/media/rawsource.h"
#include "support/testregistry.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cmath>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

// Playing on ALSA's file PCM, which writes exactly what the device thread
// produced: the gain, the fade-in, the play states and a source deleted
// while it plays. The same PCM on /dev/full is a device whose writes fail,
// and on a pipe that no one empties a device that stops taking frames.
class TestWaveOutputAlsa : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function. The folder is shared by all of them, so a file
    // or a state left by one test would otherwise be taken for the result of the next.
    void init();
    void gainScalesEverySampleAndTheEndTakesTwoPeriods();
    void fadeInRisesFromItsFirstFrame();
    void playDuringPlayStopsTheFirst();
    void sourceDeletedWhilePlayingEndsThePlay();
    void failingWritesReportTheErrorNotTheEnd();
    void idleOutputLetsItsDeviceGo();
    void stalledDeviceDoesNotHoldTheCaller();

private:
    QString pcmName() const;
    QVector<float> written() const;

    QTemporaryDir m_folder;
    // States in the order they were emitted. They are never cleared within a test, so a test that
    // plays twice has to count them.
    QList<int> m_states;
};

namespace {

constexpr int kRate = 48000;
constexpr int kStereo = 2;
// Long enough that a play is still under way when the test acts.
constexpr int kLongSeconds = 60;
// An upper bound only: the waits return as soon as their condition holds.
constexpr int kEndWaitMs = 20000;
constexpr int kDrainWaitMs = 50;

// The left channel rises from 0 and repeats after 1000 frames, the right one falls from 0 and
// repeats after 777. Frame 1500 holds 0.5 on the left and -723/777 on the right, so swapped
// channels or shifted frames do not compare equal.
QVector<float> stereoRamp(int frames)
{
    QVector<float> samples(frames * kStereo);
    for (int i = 0; i < frames; ++i) {
        samples[i * kStereo] = float(i % 1000) / 1000.0F;
        samples[i * kStereo + 1] = -float(i % 777) / 777.0F;
    }
    return samples;
}

} // namespace

void TestWaveOutputAlsa::init()
{
    m_states.clear();
    QFile::remove(m_folder.filePath(QStringLiteral("out.raw")));
}

QString TestWaveOutputAlsa::pcmName() const
{
    // Raw format adds no header, which is why written() can take the file from its first byte as
    // samples.
    return QStringLiteral("file:FILE=%1,FORMAT=raw").arg(m_folder.filePath(QStringLiteral("out.raw")));
}

// Reads the bytes as interleaved floats in the byte order of the machine. A file that cannot be
// opened gives an empty vector, and bytes short of a whole float at the end are dropped.
QVector<float> TestWaveOutputAlsa::written() const
{
    QFile file(m_folder.filePath(QStringLiteral("out.raw")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QVector<float> samples(bytes.size() / int(sizeof(float)));
    memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * sizeof(float));
    return samples;
}

void TestWaveOutputAlsa::gainScalesEverySampleAndTheEndTakesTwoPeriods()
{
    constexpr int frames = 5000;
    TRawSource source(stereoRamp(frames), kRate, kStereo, nullptr);
    TWaveOutputAlsa output(QStringLiteral("File"), pcmName());
    // Queued to the thread of this object, so m_states is touched by the test thread alone,
    // whichever thread emits the signal.
    connect(&output, &TWaveOutput::playProgress, this,
            [this](quint32, int state) { m_states << state; }, Qt::QueuedConnection);
    TTaskResult result;
    QVERIFY(source.open(result));
    QVERIFY2(output.play(&source, result, false, 0.5F), qPrintable(result.fullText()));
    QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(TWaveOutput::Finished), kEndWaitMs);
    QVERIFY(!output.isPlaying);

    // Asked for while the device is still open. The expected states and the file size both follow
    // from it.
    const int period = output.periodFrames();
    QVERIFY(period > 0);
    // The file PCM writes out what it holds when it closes.
    output.close();
    // Rounded up, because the last period is written whole. With a period of 1024, 5000 frames
    // take 5 periods: 5120 frames in the file, the last 120 of them silent, and five Progress
    // states between Started and Finished.
    const int periods = (frames + period - 1) / period;
    QList<int> expected{TWaveOutput::Started};
    for (int i = 0; i < periods; ++i)
        expected << TWaveOutput::Progress;
    expected << TWaveOutput::Finished;
    // Comparing the whole list also rules out a Stopped or a Progress too many.
    QCOMPARE(m_states, expected);

    const QVector<float> samples = written();
    QCOMPARE(samples.size(), periods * period * kStereo);
    const QVector<float> &played = source.samples();
    // Halving a float of this size loses no bits, so the gain brings no rounding of its own into
    // the comparison.
    for (int i = 0; i < played.size(); ++i)
        QCOMPARE(samples.at(i), played.at(i) * 0.5F);
    // The tolerance of QCOMPARE is relative, so against zero only zero passes.
    for (int i = played.size(); i < samples.size(); ++i)
        QCOMPARE(samples.at(i), 0.0F);
    // The position counts frames of the source, not the silence that fills the last period: 5000 *
    // 1000 / 48000 gives 104 ms.
    QCOMPARE(output.positionMs(), quint32(frames * 1000 / kRate));
}

void TestWaveOutputAlsa::fadeInRisesFromItsFirstFrame()
{
    constexpr int fadeMs = 100;
    constexpr int rampFrames = kRate * fadeMs / 1000;
    // A constant 1.0 makes each written sample the gain itself. The ramp takes 4800 frames and the
    // source has 9600, so the second half shows the full gain.
    TRawSource source(QVector<float>(2 * rampFrames * kStereo, 1.0F), kRate, kStereo, nullptr);
    TWaveOutputAlsa output(QStringLiteral("File"), pcmName());
    connect(&output, &TWaveOutput::playProgress, this,
            [this](quint32, int state) { m_states << state; }, Qt::QueuedConnection);
    output.setFadeIn(true, fadeMs);
    TTaskResult result;
    QVERIFY(source.open(result));
    QVERIFY(output.play(&source, result, false, 0.5F));
    QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(TWaveOutput::Finished), kEndWaitMs);
    output.close();

    const QVector<float> samples = written();
    // The fade multiplies by the same factor for each frame, from 0.001 up to 1 in 4800 steps. The
    // factor is about 1.00144, and the first frame already has one step behind it, hence 0.001 *
    // factor below.
    const float factor = float(std::pow(1000.0, 1.0 / rampFrames));
    QCOMPARE(samples.at(0), 0.5F * (0.001F * factor));
    QCOMPARE(samples.at(1), samples.at(0));
    // Rising all the way, and full from the end of the ramp on.
    for (int i = 1; i < rampFrames; ++i)
        QVERIFY(samples.at(i * kStereo) > samples.at((i - 1) * kStereo));
    // A factor rounded to float and applied 4800 times need not land exactly on 1, so the last
    // frame of the ramp gets a tolerance.
    QVERIFY(qAbs(samples.at((rampFrames - 1) * kStereo) - 0.5F) < 1e-3F);
    for (int i = rampFrames; i < 2 * rampFrames; ++i)
        QCOMPARE(samples.at(i * kStereo), 0.5F);
}

void TestWaveOutputAlsa::playDuringPlayStopsTheFirst()
{
    TRawSource first(QVector<float>(kLongSeconds * kRate * kStereo, 0.25F), kRate, kStereo,
                     nullptr);
    TRawSource second(stereoRamp(kRate / 10), kRate, kStereo, nullptr);
    TWaveOutputAlsa output(QStringLiteral("File"), pcmName());
    connect(&output, &TWaveOutput::playProgress, this,
            [this](quint32, int state) { m_states << state; }, Qt::QueuedConnection);
    TTaskResult result;
    QVERIFY(first.open(result));
    QVERIFY(second.open(result));
    QVERIFY(output.play(&first, result, false, 1.0F));
    // No stop() in between: the second play has to end the first by itself.
    QVERIFY(output.play(&second, result, false, 1.0F));
    QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(TWaveOutput::Finished), kEndWaitMs);

    const int stopped = m_states.indexOf(TWaveOutput::Stopped);
    // indexOf gives -1 when there is no Stopped, and 0 would mean a stop reported before any
    // start. The state right after it must be the start of the second play.
    QVERIFY(stopped > 0);
    QCOMPARE(m_states.at(stopped + 1), int(TWaveOutput::Started));
    QCOMPARE(m_states.count(TWaveOutput::Started), 2);
    QCOMPARE(m_states.count(TWaveOutput::Finished), 1);
    QVERIFY(first.position < first.frameCount);
    QCOMPARE(first.reader(), nullptr);
}

void TestWaveOutputAlsa::sourceDeletedWhilePlayingEndsThePlay()
{
    auto *source = new TRawSource(QVector<float>(kLongSeconds * kRate * kStereo, 0.25F), kRate,
                                  kStereo, nullptr);
    // Kept aside because source is gone by the time the length is needed.
    const qint64 frames = source->frameCount;
    TWaveOutputAlsa output(QStringLiteral("File"), pcmName());
    connect(&output, &TWaveOutput::playProgress, this,
            [this](quint32, int state) { m_states << state; }, Qt::QueuedConnection);
    TTaskResult result;
    QVERIFY(source->open(result));
    QVERIFY(output.play(source, result, false, 1.0F));
    delete source;
    QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(TWaveOutput::Finished), kEndWaitMs);
    QCOMPARE(m_states.first(), int(TWaveOutput::Started));
    // Losing the source counts as the end of the sound, not as a stop.
    QCOMPARE(m_states.last(), int(TWaveOutput::Finished));
    QVERIFY(!m_states.contains(TWaveOutput::Stopped));
    output.close();
    QVERIFY(written().size() < frames * kStereo);
    QVERIFY(!output.isPlaying);
}

void TestWaveOutputAlsa::failingWritesReportTheErrorNotTheEnd()
{
    TRawSource source(stereoRamp(kRate), kRate, kStereo, nullptr);
    // /dev/full can be opened but fails every write for lack of space. So play() still succeeds,
    // and the error can only arrive later through playFailed.
    TWaveOutputAlsa output(QStringLiteral("Full"), QStringLiteral("file:FILE=/dev/full,FORMAT=raw"));
    connect(&output, &TWaveOutput::playProgress, this,
            [this](quint32, int state) { m_states << state; }, Qt::QueuedConnection);
    QSignalSpy failures(&output, &TWaveOutput::playFailed);
    TTaskResult result;
    QVERIFY(source.open(result));
    QVERIFY2(output.play(&source, result, false, 1.0F), qPrintable(result.fullText()));
    QTRY_VERIFY_WITH_TIMEOUT(m_states.contains(TWaveOutput::Stopped), kEndWaitMs);
    // Checked once Stopped has arrived, so the failure has to be reported no later than that
    // state, and only once.
    QCOMPARE(failures.count(), 1);
    const QString message = failures.first().first().toString();
    QVERIFY2(message.startsWith(QStringLiteral("Playing on Full: ")), qPrintable(message));
    QVERIFY(!m_states.contains(TWaveOutput::Finished));
    QVERIFY(!output.isPlaying);
    // The sound is not played on: the source stays short of its end.
    QVERIFY(source.position < source.frameCount);
}

void TestWaveOutputAlsa::idleOutputLetsItsDeviceGo()
{
    TRawSource source(stereoRamp(kRate / 10), kRate, kStereo, nullptr);
    TWaveOutputAlsa output(QStringLiteral("File"), pcmName());
    connect(&output, &TWaveOutput::playProgress, this,
            [this](quint32, int state) { m_states << state; }, Qt::QueuedConnection);
    TTaskResult result;
    QVERIFY(source.open(result));
    for (int play = 1; play <= 2; ++play) {
        // The first round leaves the source at its end, so the second would have nothing to play
        // without this.
        QVERIFY(source.rewind(result));
        QVERIFY2(output.play(&source, result, false, 1.0F), qPrintable(result.fullText()));
        QVERIFY(output.isOpen());
        QTRY_COMPARE_WITH_TIMEOUT(m_states.count(TWaveOutput::Finished), play, kEndWaitMs);
        // The test never calls close(): the output has to release the device by itself after the
        // end, and the second round shows that it can open it again.
        QTRY_VERIFY_WITH_TIMEOUT(!output.isOpen(), kEndWaitMs);
    }
}

void TestWaveOutputAlsa::stalledDeviceDoesNotHoldTheCaller()
{
    const QByteArray pipePath = QFile::encodeName(m_folder.filePath(QStringLiteral("stall.pipe")));
    QCOMPARE(mkfifo(pipePath.constData(), 0600), 0);
    // Held open for reading, and never read until the end.
    const int reader = ::open(pipePath.constData(), O_RDWR | O_NONBLOCK);
    QVERIFY(reader >= 0);
    const int capacity = fcntl(reader, F_GETPIPE_SZ);
    QVERIFY(capacity > 0);

    TRawSource source(QVector<float>(kLongSeconds * kRate * kStereo, 0.25F), kRate, kStereo,
                      nullptr);
    TWaveOutputAlsa output(QStringLiteral("Pipe"),
                           QStringLiteral("file:FILE=%1,FORMAT=raw").arg(QFile::decodeName(pipePath)));
    QSignalSpy failures(&output, &TWaveOutput::playFailed);
    TTaskResult result;
    QVERIFY(source.open(result));
    QVERIFY2(output.play(&source, result, false, 1.0F), qPrintable(result.fullText()));
    // Gives -1 when the ioctl fails, which never equals the capacity, so the wait below runs out
    // instead of passing.
    const auto unread = [reader] {
        int bytes = 0;
        return ioctl(reader, FIONREAD, &bytes) == 0 ? bytes : -1;
    };
    // The pipe full: the device thread hangs in its write.
    QTRY_COMPARE_WITH_TIMEOUT(unread(), capacity, kEndWaitMs);

    // The device thread cannot answer now, so stop() has to give up waiting and return. The
    // failure is counted without running the event loop, so it must be emitted before stop()
    // returns.
    output.stop(false);
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.first().first().toString(),
             QStringLiteral("The sound device is not responding."));
    QVERIFY(!output.isPlaying);

    // The device lets go again once the pipe is read.
    std::atomic<bool> draining{true};
    // close() occupies the test thread, so another one has to empty the pipe. The timeout of poll
    // makes the loop look at the flag again even when no data comes.
    std::thread drain([reader, &draining] {
        char bytes[4096];
        pollfd waiting{reader, POLLIN, 0};
        while (draining.load())
            if (poll(&waiting, 1, kDrainWaitMs) > 0 && ::read(reader, bytes, sizeof bytes) < 0)
                break;
    });
    // The order matters: the pipe is read until close() has returned, then the loop is told to
    // end, and the descriptor is closed only after the join, as the thread still uses it.
    output.close();
    draining.store(false);
    drain.join();
    ::close(reader);
    QVERIFY(!output.isOpen());
}

KORVEL_TEST_GUILESS_MAIN(TestWaveOutputAlsa)
#include "tst_waveoutputalsa.moc"
