#include "core/base/taskresult.h"
#include "sound/audio/volumecontrol.h"
#include "sound/audio/waveinput.h"
#include "sound/audio/waveoutput.h"
#include "sound/audio/waverecorder.h"
#include "sound/audio/wavesystem.h"
#include "sound/media/rawsource.h"

#include <QSignalSpy>
#include <QtTest>

// The audio device bases in their least forms: the recorder keeps the
// buffers of its input while enabled, volumes stay within 0..1, an output
// reports a stop only while playing, and the Linux system lists nothing.
class TestWaveRecorder : public QObject
{
    Q_OBJECT

private slots:
    void recordsOnlyWhileEnabled();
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
    bool play(TPcmSource *, TTaskResult &, bool, float) override { return isPlaying = true; }
    bool playOnSecondary(TPcmSource *, TTaskResult &, float) override { return true; }
    void setFadeIn(bool, int) override {}
};

int recordedMs(TWaveRecorder &recorder)
{
    TMediaSource *source = recorder.source();
    const int ms = source->durationMs();
    delete source;
    return ms;
}

} // namespace

void TestWaveRecorder::recordsOnlyWhileEnabled()
{
    FakeInput input(QStringLiteral("Microphone"));
    TWaveRecorder recorder;
    recorder.attach(&input);
    input.deliver(8000, 8000);
    QCOMPARE(recorder.sampleCount(), 0);

    recorder.setRecordEnabled(true);
    input.deliver(8000, 8000);
    input.deliver(4000, 8000);
    QCOMPARE(recorder.sampleCount(), 12000);
    TMediaSource *source = recorder.source();
    QCOMPARE(source->parent(), &recorder);
    QVERIFY(qobject_cast<TRawSource *>(source));
    QCOMPARE(source->durationMs(), 1500);
    TTaskResult result;
    QVERIFY(source->open(result));
    QVERIFY(source->readFrame(result));
    auto *pcm = qobject_cast<TPcmSource *>(source);
    QCOMPARE(pcm->frame, QVector<float>{7.0F / 32768.0F});
    QCOMPARE(pcm->frameCount, qint64(12000));
    delete source;

    recorder.clear();
    QCOMPARE(recordedMs(recorder), 0);
}

void TestWaveRecorder::detachAndAttachAnotherInput()
{
    FakeInput first(QStringLiteral("First"));
    FakeInput second(QStringLiteral("Second"));
    TWaveRecorder recorder;
    recorder.setRecordEnabled(true);
    recorder.attach(&first);
    recorder.attach(&second);
    first.deliver(100, 1000);
    QCOMPARE(recorder.sampleCount(), 0);
    second.deliver(100, 1000);
    QCOMPARE(recorder.sampleCount(), 100);
    recorder.detach();
    second.deliver(100, 1000);
    QCOMPARE(recorder.sampleCount(), 100);
}

void TestWaveRecorder::volumeControlBoundsAndReports()
{
    TVolumeControl control;
    QSignalSpy changes(&control, &TVolumeControl::volumeLevelChanged);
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
    output.play(nullptr, result, false, 1.0f);
    output.stop(false);
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.first().at(1).toInt(), int(TWaveOutput::Stopped));
    QVERIFY(!output.isPlaying);
}

void TestWaveRecorder::platformSystemListsNothing()
{
    TWaveSystem *system = TWaveSystem::instance();
    QCOMPARE(system, TWaveSystem::instance());
    QVERIFY(system->inputDeviceNames.isEmpty());
    QVERIFY(system->outputDeviceNames.isEmpty());
    QVERIFY(system->inputs.isEmpty());
    QVERIFY(system->outputs.isEmpty());
    QVERIFY(system->defaultOutputIndex < 0);
}

QTEST_GUILESS_MAIN(TestWaveRecorder)
#include "tst_waverecorder.moc"
