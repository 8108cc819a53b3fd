#include "core/base/taskresult.h"
#include "data/content/contentfilestore.h"
#include "data/content/waveenvelope.h"
#include "sound/media/rawsource.h"
#include "support/testregistry.h"
#include "support/timelimits.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

constexpr qint64 itemBytes = 64LL * 1024 * 1024;
constexpr double leastHashMegabytesPerSecond = 200.0;
constexpr int rate = 44100;
constexpr int channels = 2;
constexpr int frames = 10 * 60 * rate;
constexpr int envelopePoints = 32767;
constexpr qint64 mostEnvelopeMs = 500;

// Milliseconds the program takes with the arguments, or -1 when it fails.
qint64 timedRun(const QString &program, const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    if (output)
        *output = process.readAll();
    return timer.elapsed();
}

// Ten minutes of two different tones as 16-bit values, so that the float
// signal and the WAV file hold the same samples.
QVector<qint16> stereoTones()
{
    QVector<qint16> samples(frames * channels);
    for (int i = 0; i < frames; ++i) {
        samples[2 * i] = qint16(std::lround(20000.0 * std::sin(2.0 * M_PI * 440.0 * i / rate)));
        samples[2 * i + 1] = qint16(std::lround(12000.0 * std::sin(2.0 * M_PI * 330.0 * i / rate)));
    }
    return samples;
}

bool writeWav(const QString &path, const QVector<qint16> &samples)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const quint32 dataBytes = quint32(samples.size()) * 2;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(channels) << quint32(rate)
        << quint32(rate * channels * 2) << quint16(channels * 2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    out.writeRawData(reinterpret_cast<const char *>(samples.constData()), int(dataBytes));
    return out.status() == QDataStream::Ok;
}

} // namespace

// The two costly computations on media items, each with the time of a
// standard tool on the same data reported beside it. The limits hold in a
// build without sanitizers (support/timelimits.h).
class TestContentStoreBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void hashOfLargeItem();
    void envelopeOfTenMinutes();
};

// At least 200 MB a second for a 64 MiB item read from its file.
void TestContentStoreBenchmark::hashOfLargeItem()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("item.bin"));
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (int i = 0; i < block.size(); ++i)
            block[i] = char(i * 31 % 253);
        for (qint64 written = 0; written < itemBytes; written += block.size())
            QCOMPARE(out.write(block), qint64(block.size()));
    }
    QFile file(path);
    QString hash;
    qint64 fastest = std::numeric_limits<qint64>::max();
    QBENCHMARK_ONCE {
        TTaskResult result;
        QElapsedTimer timer;
        timer.start();
        hash = TContentFileStore::computeHash(&file, result);
        fastest = qMin(fastest, timer.elapsed());
        QVERIFY(result.isOk());
    }
    QByteArray sum;
    const qint64 toolMs = timedRun(QStringLiteral("sha256sum"), {path}, &sum);
    QVERIFY(toolMs >= 0);
    QCOMPARE(hash, QString::fromLatin1(sum.left(64)));
    const double megabytesPerSecond = double(itemBytes) / 1e6 / (double(qMax(fastest, qint64(1))) / 1000.0);
    qInfo("computeHash: %lld ms (%.0f MB/s); sha256sum: %lld ms", fastest, megabytesPerSecond,
          toolMs);
    if (timeLimitsHold)
        QVERIFY2(megabytesPerSecond >= leastHashMegabytesPerSecond,
                 qPrintable(QStringLiteral("%1 MB/s").arg(megabytesPerSecond)));
}

// At most half a second for ten minutes of stereo at 44.1 kHz into the
// largest envelope the editor asks for.
void TestContentStoreBenchmark::envelopeOfTenMinutes()
{
    const QVector<qint16> samples = stereoTones();
    QVector<float> signal(samples.size());
    for (int i = 0; i < samples.size(); ++i)
        signal[i] = float(samples.at(i)) / 32768.0F;
    TRawSource source(signal, rate, channels, nullptr);
    TWaveEnvelope envelope(envelopePoints);
    qint64 fastest = std::numeric_limits<qint64>::max();
    QBENCHMARK_ONCE {
        envelope.setEnvelopeLength(envelopePoints);
        QElapsedTimer timer;
        timer.start();
        envelope.compute(&source, true);
        fastest = qMin(fastest, timer.elapsed());
    }
    QVERIFY(!envelope.fullResolution);
    QCOMPARE(envelope.originalSignalLength, frames);
    // Both tones peak together somewhere in every few thousand frames.
    QVERIFY(envelope.maximumValue > 0.9F * 32000.0F / 32768.0F / 2.0F);

    QTemporaryDir folder;
    const QString wav = folder.filePath(QStringLiteral("tones.wav"));
    QVERIFY(writeWav(wav, samples));
    QByteArray report;
    const qint64 toolMs = timedRun(QStringLiteral("sox"), {wav, QStringLiteral("-n"), QStringLiteral("stat")},
                                   &report);
    QVERIFY2(toolMs >= 0, report.constData());
    QVERIFY(report.contains("Samples read"));
    qInfo("TWaveEnvelope::compute: %lld ms; sox stat: %lld ms", fastest, toolMs);
    if (timeLimitsHold)
        QVERIFY2(fastest <= mostEnvelopeMs, qPrintable(QStringLiteral("%1 ms").arg(fastest)));
}

KORVEL_TEST_GUILESS_MAIN(TestContentStoreBenchmark)
#include "tst_contentstorebenchmark.moc"
