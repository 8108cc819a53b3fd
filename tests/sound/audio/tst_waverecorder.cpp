/*
 * Plays the part of the sound device through two fakes whose device calls do nothing, so the base
 * classes' own logic is what gets tested. A test emits recordingStarted, bufferIn and
 * recordingStopped on a fake input, and the recorder gathers the samples and offers them as a
 * TRawSource after the stop. The output tests work the same way, with play only setting the
 * playing flag. The last test alone asks the real platform system, so its result depends on the
 * machine.
 */
#include "core/base/taskresult.h"
#include "sound/audio/volumecontrol.h"
#include "sound/audio/waveinput.h"
#include "sound/audio/waveoutput.h"
#include "sound/audio/waverecorder.h"
#include "sound/audio/wavesystem.h"
#include "sound/media/rawsource.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

// The audio device bases: the recorder keeps the buffers of its input
// between start and stop while enabled, at most the last five minutes;
// volumes stay within 0..1, an output reports a stop only while playing,
// and the Linux system lists nothing without a sound card.
class TestWaveRecorder : public QObject
{
    Q_OBJECT

private slots:
    void recordsOnlyWhileEnabled();
    void keepsTheLastFiveMinutes();
    void detachAndAttachAnotherInput();
    void volumeControlBoundsAndReports();
    void outputStopsOnlyWhenPlaying();
    void platformSystemListsNothing();
};

namespace {

class FakeInput : public TWaveInput
{
public:
    using TWaveInput::TWaveInput;
    QString open() override { return QString(); }
    void close() override {}
    QString start() override { return QString(); }
    void stop() override {}

    // Sends one buffer of count samples, all 7, as a device would. It does not announce a
    // recording first; a test that needs recordingStarted emits it itself.
    void deliver(int count, int rate)
    {
        TWaveMono buffer;
        buffer.samples.fill(7, count);
        buffer.sampleRate = rate;
        emit bufferIn(buffer);
    }
};

class FakeOutput : public TWaveOutput
{
public:
    using TWaveOutput::TWaveOutput;
    QString open() override { return QString(); }
    void close() override {}
    bool isOpen() const override { return true; }
    // Sets the flag that the base's stop looks at, and ignores its arguments, which is why a test
    // may pass a null source.
    bool play(TPcmSource *, TTaskResult &, bool, float) override { return isPlaying = true; }
    bool playOnSecondary(TPcmSource *, TTaskResult &, float) override { return true; }
    void setFadeIn(bool, int) override {}
};

} // namespace

void TestWaveRecorder::recordsOnlyWhileEnabled()
{
    FakeInput input(QStringLiteral("Microphone"));
    TWaveRecorder recorder;
    recorder.attach(&input);
    recorder.setRecordEnabled(false);
    emit input.recordingStarted(8000);
    input.deliver(8000, 8000);
    emit input.recordingStopped();
    // A stop makes a source even when nothing was kept: it has no frames but carries the rate of
    // the recording.
    QVERIFY(recorder.source());
    QCOMPARE(recorder.source()->frameCount, qint64(0));
    QCOMPARE(recorder.source()->samplingRate, 8000U);

    recorder.setRecordEnabled(true);
    emit input.recordingStarted(8000);
    // A new start drops the source of the recording before, so a pointer to it must not be held
    // across recordings.
    QVERIFY(!recorder.source());
    input.deliver(8000, 8000);
    input.deliver(4000, 8000);
    emit input.recordingStopped();
    TRawSource *source = recorder.source();
    // The recorder is the parent and so owns the source; the test must not delete it, and reads it
    // before clear takes it away.
    QCOMPARE(source->parent(), &recorder);
    // Both buffers are joined: 12000 samples at 8000 Hz are 1500 ms.
    QCOMPARE(source->durationMs(), 1500);
    QCOMPARE(source->channels, 1);
    TTaskResult result;
    QVERIFY(source->open(result));
    QVERIFY(source->readFrame(result));
    // A mono frame is a single value, the 16-bit sample divided by 32768.
    QCOMPARE(source->frame, QVector<float>{7.0F / 32768.0F});

    recorder.clear();
    QVERIFY(!recorder.source());
    QCOMPARE(recorder.sampleCount(), 0);
}

void TestWaveRecorder::keepsTheLastFiveMinutes()
{
    // A low rate keeps five minutes down to 300000 samples.
    constexpr int rate = 1000;
    constexpr int kept = rate * TWaveRecorder::kKeptSeconds;
    FakeInput input(QStringLiteral("Microphone"));
    TWaveRecorder recorder;
    recorder.attach(&input);
    emit input.recordingStarted(rate);
    // Five minutes and a quarter second, the samples counting up.
    TWaveMono buffer;
    buffer.sampleRate = rate;
    int next = 0;
    // Buffers of 100 samples overshoot the bound of 300250, so 300300 are sent and the oldest 300
    // must go.
    while (next < kept + rate / 4) {
        buffer.samples.resize(rate / 10);
        // Wrapping at 32000 stays within qint16, whose largest value is 32767, and still shows a
        // shifted start as a wrong value.
        for (qint16 &sample : buffer.samples)
            sample = qint16(next++ % 32000);
        emit input.bufferIn(buffer);
    }
    QCOMPARE(recorder.sampleCount(), kept);
    emit input.recordingStopped();
    const QVector<float> &samples = recorder.source()->samples();
    QCOMPARE(samples.size(), kept);
    // The index of the oldest sample kept, 300300 - 300000 = 300, so the first value expected is
    // 300 / 32768.
    const int first = next - kept;
    // A stride of 997 checks 301 places across the whole length instead of all 300000; the last
    // sample is checked apart because the stride misses it.
    for (int i = 0; i < kept; i += 997)
        QCOMPARE(samples.at(i), float((first + i) % 32000) / 32768.0F);
    QCOMPARE(samples.last(), float((next - 1) % 32000) / 32768.0F);
}

void TestWaveRecorder::detachAndAttachAnotherInput()
{
    FakeInput first(QStringLiteral("First"));
    FakeInput second(QStringLiteral("Second"));
    TWaveRecorder recorder;
    recorder.attach(&first);
    recorder.attach(&second);
    first.deliver(100, 1000);
    QCOMPARE(recorder.sampleCount(), 0);
    // Buffers count as soon as an input is attached, even with no recordingStarted before them.
    second.deliver(100, 1000);
    QCOMPARE(recorder.sampleCount(), 100);
    recorder.detach();
    second.deliver(100, 1000);
    // After detach neither a buffer nor a new start may reach the recorder; the samples it already
    // holds stay.
    emit second.recordingStarted(1000);
    QCOMPARE(recorder.sampleCount(), 100);
}

void TestWaveRecorder::volumeControlBoundsAndReports()
{
    TVolumeControl control;
    QSignalSpy changes(&control, &TVolumeControl::volumeLevelChanged);
    // Brought down to 1, which is the volume already set, so no change is reported. The two later
    // calls do change it, to 0 and 0.25, and give the count of 2.
    control.setVolume(1.5f);
    QCOMPARE(control.volume(), 1.0f);
    QCOMPARE(changes.count(), 0);
    control.setVolume(-0.5f);
    QCOMPARE(control.volume(), 0.0f);
    control.setVolume(0.25f);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.last().first().toFloat(), 0.25f);

    FakeOutput output(QStringLiteral("Speakers"));
    QCOMPARE(output.volume(), 1.0f);
    // Without a control the output has nowhere to keep a volume: the call has no effect and volume
    // stays at 1. Once volumeControl is set, the same call goes through it.
    output.setVolume(0.5f);
    QCOMPARE(output.volume(), 1.0f);
    output.volumeControl = &control;
    output.setVolume(0.5f);
    QCOMPARE(output.volume(), 0.5f);
}

void TestWaveRecorder::outputStopsOnlyWhenPlaying()
{
    FakeOutput output(QStringLiteral("Speakers"));
    QSignalSpy progress(&output, &TWaveOutput::playProgress);
    output.stop(true);
    QCOMPARE(progress.count(), 0);
    TTaskResult result;
    // From here the output counts as playing, so the next stop must report once, with Stopped as
    // the second argument, and clear the flag.
    output.play(nullptr, result, false, 1.0f);
    output.stop(false);
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.first().at(1).toInt(), int(TWaveOutput::Stopped));
    QVERIFY(!output.isPlaying);
}

void TestWaveRecorder::platformSystemListsNothing()
{
    TWaveSystem *system = TWaveSystem::instance();
    // One shared system: a second call must return the same object.
    QCOMPARE(system, TWaveSystem::instance());
    QVERIFY(system->inputDeviceNames.isEmpty());
    QVERIFY(system->outputDeviceNames.isEmpty());
    QVERIFY(system->inputs.isEmpty());
    QVERIFY(system->outputs.isEmpty());
    // A negative index stands for no default device.
    QVERIFY(system->defaultOutputIndex < 0);
    QVERIFY(system->defaultInputIndex < 0);
}

KORVEL_TEST_GUILESS_MAIN(TestWaveRecorder)
#include "tst_waverecorder.moc"
