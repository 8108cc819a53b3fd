#include "sound/alsa/waveinputalsa.h"
#include "sound/audio/volumecontrol.h"
#include "sound/audio/waverecorder.h"
#include "support/alsamicrophonefile.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <thread>

// Recording from ALSA's file PCM fed a known raw file: the announced rate,
// one buffer per period holding the first channel, in order, and the
// recorder's replay of the capture; hand-off passes that end although the
// device outruns its reader, a stop from a receiver of the last periods,
// and reads that fail (the copy of the frames going to /dev/full). The
// default device of a home whose microphone is the test's file hears what
// the test says, whole and in order.
class TestWaveInputAlsa : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void capturesTheFirstChannelPeriodByPeriod();
    void anInputGainScalesWhatIsHandedOn_data();
    void anInputGainScalesWhatIsHandedOn();
    void theDefaultDeviceHearsTheMicrophoneFile();
    void handsOnInPassesWhileTheDeviceOutrunsItsReader();
    void aReceiverMayStopItDuringTheLastHandOff();
    void openFailureLeavesItClosed();
    void failingReadsEndTheRecordingWithTheError();
};

namespace {

constexpr int kStereo = 2;
constexpr int kPeriodsInFile = 8;
constexpr int kWaitMs = 10000;
// The periods the input's queue holds: the most one hand-off pass may find.
constexpr int kQueuedPeriods = 64;
// Enough passes to see the input's thread return to its event loop.
constexpr int kPasses = 3;
constexpr std::chrono::milliseconds kSlowReceiver(1);
// Half a second of the microphone's counting.
constexpr int kSaidSamples = AlsaMicrophoneFile::SampleRate / 2;
constexpr int kCountingValues = 3000;

// ALSA's file PCM complains on every read past the end of its infile, and a
// null slave, having no clock, is read past it at once: the log keeps
// everything else.
QtMessageHandler previousHandler = nullptr;

void dropEndOfInfile(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.contains(QLatin1String("snd_pcm_areas_copy: invalid frames 0")))
        previousHandler(type, context, text);
}

QByteArray captureConfiguration(const QString &infile,
                                const QString &file = QStringLiteral("/dev/null"))
{
    return AlsaMicrophoneFile::pcmConfiguration(QStringLiteral("capture"), infile, file);
}

// Distinct 16-bit values, each the truncation of its float sample.
QVector<float> countingSamples(int length)
{
    QVector<float> samples(length);
    for (int i = 0; i < length; ++i)
        samples[i] = (float(i % kCountingValues + 1) + 0.5f) / 32767.0f;
    return samples;
}

} // namespace

void TestWaveInputAlsa::initTestCase()
{
    previousHandler = qInstallMessageHandler(dropEndOfInfile);
}

void TestWaveInputAlsa::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
}

void TestWaveInputAlsa::capturesTheFirstChannelPeriodByPeriod()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("in.raw"));
    TWaveInputAlsa input(QStringLiteral("File"), QStringLiteral("capture"),
                         captureConfiguration(path));
    // The period is known once open; the file is written to fit it.
    QFile(path).open(QIODevice::WriteOnly);
    QCOMPARE(input.open(), QString());
    const int period = input.periodFrames();
    QVERIFY(period > 0);
    QVector<qint16> left(period * kPeriodsInFile);
    {
        QVector<qint16> frames(left.size() * kStereo);
        for (int i = 0; i < left.size(); ++i) {
            left[i] = qint16(i % 30000 + 1);
            frames[i * kStereo] = left[i];
            frames[i * kStereo + 1] = qint16(-left[i]);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(frames.constData()),
                   frames.size() * int(sizeof(qint16)));
    }

    TWaveRecorder recorder;
    recorder.attach(&input);
    QList<uint> rates;
    QList<TWaveMono> buffers;
    connect(&input, &TWaveInput::recordingStarted, this, [&](uint rate) { rates << rate; });
    connect(&input, &TWaveInput::bufferIn, this,
            [&](const TWaveMono &buffer) { buffers << buffer; });
    QCOMPARE(input.start(), QString());
    QCOMPARE(input.start(), QString());
    QCOMPARE(rates, QList<uint>{input.sampleRate()});
    QCOMPARE(input.sampleRate(), 44100U);
    QTRY_VERIFY_WITH_TIMEOUT(buffers.size() >= kPeriodsInFile, kWaitMs);
    input.stop();

    QVector<qint16> captured;
    for (int i = 0; i < kPeriodsInFile; ++i) {
        QCOMPARE(buffers.at(i).samples.size(), period);
        QCOMPARE(buffers.at(i).sampleRate, 44100);
        captured += buffers.at(i).samples;
    }
    QCOMPARE(captured, left);
    QCOMPARE(buffers.at(1).msecSinceStarted, quint32(period * 1000 / 44100));

    TRawSource *replay = recorder.source();
    QVERIFY(replay);
    QCOMPARE(replay->frameCount, qint64(recorder.sampleCount()));
    QVERIFY(replay->frameCount >= left.size());
    for (int i = 0; i < left.size(); ++i)
        QCOMPARE(replay->samples().at(i), float(left.at(i)) / 32768.0F);
}

void TestWaveInputAlsa::anInputGainScalesWhatIsHandedOn_data()
{
    QTest::addColumn<bool>("withGain");
    QTest::addColumn<float>("level");
    QTest::newRow("no gain") << false << 0.3f;
    QTest::newRow("full") << true << 1.0f;
    QTest::newRow("three tenths") << true << 0.3f;
    QTest::newRow("silent") << true << 0.0f;
}

// The gain of a device without a mixer is its volume control: what the
// control is set to scales each sample; a device with none hands its
// samples on as read.
void TestWaveInputAlsa::anInputGainScalesWhatIsHandedOn()
{
    QFETCH(bool, withGain);
    QFETCH(float, level);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("in.raw"));
    TWaveInputAlsa input(QStringLiteral("File"), QStringLiteral("capture"),
                         captureConfiguration(path));
    if (withGain) {
        input.useInputGain();
        QVERIFY(input.volumeControl);
        QSignalSpy changed(input.volumeControl, &TVolumeControl::volumeLevelChanged);
        input.volumeControl->setVolume(level);
        QCOMPARE(changed.count(), level < 1.0f ? 1 : 0);
    } else {
        QVERIFY(!input.volumeControl);
    }
    QFile(path).open(QIODevice::WriteOnly);
    QCOMPARE(input.open(), QString());
    const int period = input.periodFrames();
    QVector<qint16> left(period * 2);
    QVector<qint16> frames(left.size() * kStereo);
    for (int i = 0; i < left.size(); ++i) {
        left[i] = qint16((i % 2 ? -1 : 1) * (i * 7 % 30000 + 1));
        frames[i * kStereo] = frames[i * kStereo + 1] = left[i];
    }
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(frames.constData()),
                   frames.size() * int(sizeof(qint16)));
    }
    QVector<qint16> handed;
    connect(&input, &TWaveInput::bufferIn, this,
            [&](const TWaveMono &buffer) { handed += buffer.samples; });
    QCOMPARE(input.start(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(handed.size() >= left.size(), kWaitMs);
    input.stop();
    const float gain = withGain ? level : 1.0f;
    for (int i = 0; i < left.size(); ++i)
        QCOMPARE(handed.at(i), qint16(qRound(float(left.at(i)) * gain)));
}

// The file PCM over a null slave has no clock: it delivers as fast as it is
// read, faster than a receiver that takes its time. Each hand-off pass must
// still end with the periods that were waiting when it began.
void TestWaveInputAlsa::theDefaultDeviceHearsTheMicrophoneFile()
{
    TemporaryHome home;
    QVERIFY(home.isValid());
    AlsaMicrophoneFile microphone(QDir::homePath());
    QVERIFY(microphone.start());
    TWaveInputAlsa input(QStringLiteral("Default"), QStringLiteral("default"));
    QCOMPARE(input.open(), QString());
    QVector<qint16> heard;
    connect(&input, &TWaveInput::bufferIn, this,
            [&](const TWaveMono &buffer) { heard += buffer.samples; });
    QCOMPARE(input.start(), QString());
    QCOMPARE(input.sampleRate(), quint32(AlsaMicrophoneFile::SampleRate));
    const QVector<float> said = countingSamples(kSaidSamples);
    microphone.say(said);
    QTRY_VERIFY_WITH_TIMEOUT(microphone.isQuiet(), kWaitMs);
    // Silence before and after what was said.
    const auto spoken = [&heard] {
        const int first = int(std::find_if(heard.cbegin(), heard.cend(),
                                           [](qint16 sample) { return sample != 0; })
                              - heard.cbegin());
        return heard.mid(first, kSaidSamples + 1);
    };
    QTRY_VERIFY_WITH_TIMEOUT(spoken().size() > kSaidSamples, kWaitMs);
    input.stop();
    const QVector<qint16> words = spoken();
    for (int i = 0; i < kSaidSamples; ++i)
        QCOMPARE(words.at(i), qint16(i % kCountingValues + 1));
    QCOMPARE(words.at(kSaidSamples), qint16(0));
}

void TestWaveInputAlsa::handsOnInPassesWhileTheDeviceOutrunsItsReader()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("in.raw"));
    QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    TWaveInputAlsa input(QStringLiteral("File"), QStringLiteral("capture"),
                         captureConfiguration(path));
    QCOMPARE(input.open(), QString());

    // Takes the buffers and the end-of-pass calls, which go with it.
    QObject receiver;
    int run = 0;
    int longestRun = 0;
    int passes = 0;
    bool stopped = false;
    connect(&input, &TWaveInput::bufferIn, &receiver, [&](const TWaveMono &) {
        if (run++ == 0)
            QMetaObject::invokeMethod(
                &receiver,
                [&] {
                    ++passes;
                    run = 0;
                },
                Qt::QueuedConnection);
        longestRun = std::max(longestRun, run);
        // A pass that never ends would hold the test here: end it.
        if (run > kQueuedPeriods && !stopped) {
            stopped = true;
            input.stop();
        }
        std::this_thread::sleep_for(kSlowReceiver);
    });
    QCOMPARE(input.start(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(passes >= kPasses || stopped, kWaitMs);
    input.disconnect(&receiver);
    input.stop();
    QVERIFY2(longestRun <= kQueuedPeriods, qPrintable(QString::number(longestRun)));
}

// Stopping hands on the periods still waiting; a receiver that stops the
// input from one of them must find it stopping, not stop it twice.
void TestWaveInputAlsa::aReceiverMayStopItDuringTheLastHandOff()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("in.raw"));
    QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    TWaveInputAlsa input(QStringLiteral("File"), QStringLiteral("capture"),
                         captureConfiguration(path));
    QCOMPARE(input.open(), QString());
    int buffers = 0;
    connect(&input, &TWaveInput::bufferIn, this, [&] {
        ++buffers;
        input.stop();
    });
    QSignalSpy stopped(&input, &TWaveInput::recordingStopped);
    QCOMPARE(input.start(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!input.isRecording, kWaitMs);
    QVERIFY(buffers > 1);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(input.start(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!input.isRecording, kWaitMs);
    QCOMPARE(stopped.count(), 2);
}

void TestWaveInputAlsa::openFailureLeavesItClosed()
{
    TWaveInputAlsa input(QStringLiteral("Nowhere"), QStringLiteral("no_such_device"),
                         QByteArrayLiteral("pcm.other { type null }\n"));
    const QString error = input.open();
    QVERIFY(error.startsWith(QStringLiteral("Open no_such_device: ")));
    QVERIFY(!input.isOpen());
    QVERIFY(!input.start().isEmpty());
    QVERIFY(!input.isRecording);
}

void TestWaveInputAlsa::failingReadsEndTheRecordingWithTheError()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("in.raw"));
    QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    TWaveInputAlsa input(QStringLiteral("File"), QStringLiteral("capture"),
                         captureConfiguration(path, QStringLiteral("/dev/full")));
    QCOMPARE(input.open(), QString());
    QSignalSpy failures(&input, &TWaveInput::recordingFailed);
    QSignalSpy stopped(&input, &TWaveInput::recordingStopped);
    QCOMPARE(input.start(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!input.isRecording, kWaitMs);
    QCOMPARE(failures.count(), 1);
    const QString message = failures.first().first().toString();
    QVERIFY2(message.startsWith(QStringLiteral("Recording from File: ")), qPrintable(message));
    QCOMPARE(stopped.count(), 1);
}

KORVEL_TEST_GUILESS_MAIN(TestWaveInputAlsa)
#include "tst_waveinputalsa.moc"
