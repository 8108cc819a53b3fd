#include "sound/alsa/waveinputalsa.h"
#include "sound/audio/waverecorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Recording from ALSA's file PCM fed a known raw file: the announced rate,
// one buffer per period holding the first channel, in order, and the
// recorder's replay of the capture.
class TestWaveInputAlsa : public QObject
{
    Q_OBJECT

private slots:
    void capturesTheFirstChannelPeriodByPeriod();
    void openFailureLeavesItClosed();
};

namespace {

constexpr int kStereo = 2;
constexpr int kPeriodsInFile = 8;
constexpr int kWaitMs = 10000;

// A capture PCM that reads its frames from infile.
QByteArray captureConfiguration(const QString &infile)
{
    return QStringLiteral("pcm.capture {\n"
                          "  type file\n"
                          "  slave.pcm { type null }\n"
                          "  file \"/dev/null\"\n"
                          "  infile \"%1\"\n"
                          "  format raw\n"
                          "}\n")
        .arg(infile)
        .toUtf8();
}

} // namespace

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

QTEST_GUILESS_MAIN(TestWaveInputAlsa)
#include "tst_waveinputalsa.moc"
