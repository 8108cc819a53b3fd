#include "sound/audio/onsetdetector.h"

#include "support/testregistry.h"
#include "support/testtones.h"

#include <QTest>

namespace {

constexpr float kRate = 44100.0f;
constexpr int kBlock = 2048;
constexpr float kBackground = 0.001f;

// Quiet noise with decaying bursts starting at the given samples.
QVector<float> burstTrack(const QVector<int> &starts, int length)
{
    QVector<float> track = testtones::whiteNoise(kBackground, length, 1);
    quint32 seed = 2;
    for (int start : starts)
        testtones::addBurst(track, start, 0.5f, 100, 1500, seed++);
    return track;
}

// Every sample once, in blocks of the given size.
QVector<int> onsetTimes(COnsetDetector &detector, const QVector<float> &track, int block)
{
    QVector<int> times;
    for (int i = 0; i < track.size(); i += block) {
        detector.process(track.constData() + i, std::min(block, track.size() - i));
        int ms = 0;
        float strength = 0.0f;
        while (detector.nextOnset(ms, strength))
            times.append(ms);
    }
    return times;
}

} // namespace

class TestOnsetDetector : public QObject
{
    Q_OBJECT

private slots:
    void energiesPerSamples_data();
    void energiesPerSamples();
    void noSampleIsLeftOut();
    void spacing_data();
    void spacing();
    void burstsAreFoundOnceAtTheirStart_data();
    void burstsAreFoundOnceAtTheirStart();
    void steadyToneHasNoOnsets();
    void nextOnsetHandsOutEachOnce();
    void meanRiseAveragesThenFollows();
};

void TestOnsetDetector::energiesPerSamples_data()
{
    QTest::addColumn<QVector<int>>("calls");
    QTest::addColumn<int>("streamPos");
    // The first value takes 32 samples, each later one 16 more; samples
    // short of a value wait for the next call.
    QTest::newRow("32 samples give one value") << QVector<int>{32} << 16;
    QTest::newRow("47 samples give one value") << QVector<int>{47} << 16;
    QTest::newRow("48 samples give two") << QVector<int>{48} << 32;
    QTest::newRow("later calls take 16 new samples a value") << QVector<int>{32, 64} << 80;
    QTest::newRow("a call's unused samples count in the next") << QVector<int>{47, 1} << 32;
    QTest::newRow("short calls add up") << QVector<int>{20, 20, 20, 4} << 48;
}

void TestOnsetDetector::energiesPerSamples()
{
    QFETCH(QVector<int>, calls);
    COnsetDetector detector;
    for (int count : calls)
        detector.process(QVector<float>(count, 0.1f));
    QTEST(detector.streamPos(), "streamPos");
}

void TestOnsetDetector::noSampleIsLeftOut()
{
    // Ten seconds in blocks of 2048: every sample but the first 16 moves
    // the position, so it keeps up with the stream.
    COnsetDetector detector;
    const int calls = int(10 * kRate) / kBlock;
    const QVector<float> block = testtones::whiteNoise(kBackground, kBlock, 3);
    for (int i = 0; i < calls; ++i)
        detector.process(block);
    QCOMPARE(detector.streamPos(), calls * kBlock - COnsetDetector::kHop);
}

void TestOnsetDetector::spacing_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("onsets");
    QTest::newRow("3000 apart at 44.1 kHz") << 44100.0f << 3000 << 1;
    QTest::newRow("5000 apart at 44.1 kHz") << 44100.0f << 5000 << 2;
    QTest::newRow("4500 apart at 48 kHz, under 100 ms") << 48000.0f << 4500 << 1;
    QTest::newRow("5200 apart at 48 kHz") << 48000.0f << 5200 << 2;
}

void TestOnsetDetector::spacing()
{
    QFETCH(float, rate);
    QFETCH(int, distance);
    COnsetDetector detector;
    detector.setSampleRate(rate);
    QCOMPARE(detector.minSpacing(), int(rate / 10.0f));
    const int first = 10000;
    QVector<float> track = testtones::whiteNoise(kBackground, 30000, 1);
    testtones::addBurst(track, first, 0.5f, 20, 300, 4);
    testtones::addBurst(track, first + distance, 0.5f, 20, 300, 5);
    onsetTimes(detector, track, kBlock);
    QTEST(detector.onsets().size(), "onsets");
}

void TestOnsetDetector::burstsAreFoundOnceAtTheirStart_data()
{
    QTest::addColumn<int>("block");
    QTest::newRow("blocks of 2048") << 2048;
    QTest::newRow("blocks of 4096") << 4096;
    QTest::newRow("blocks of 333") << 333;
}

void TestOnsetDetector::burstsAreFoundOnceAtTheirStart()
{
    // Bursts at 0.3, 0.8 and 1.4 s; one more 50 ms after the second is too
    // close to it.
    QFETCH(int, block);
    const QVector<int> startsMs{300, 800, 1400};
    QVector<int> starts;
    for (int ms : startsMs)
        starts.append(int(kRate) * ms / 1000);
    starts.append(int(kRate) * 850 / 1000);
    COnsetDetector detector;
    const QVector<int> times = onsetTimes(detector, burstTrack(starts, int(2 * kRate)), block);
    QCOMPARE(times.size(), startsMs.size());
    for (int i = 0; i < times.size(); ++i)
        QVERIFY2(std::abs(times[i] - startsMs[i]) <= 10, qPrintable(QStringLiteral("%1 ms").arg(times[i])));
}

void TestOnsetDetector::steadyToneHasNoOnsets()
{
    // Once the tone is under way its energies rise and fall with its
    // phase, well under the threshold that follows the mean rise.
    COnsetDetector detector;
    const QVector<float> tone = testtones::sine(440.0f, 0.5f, kRate, 3 * int(kRate));
    const int start = int(kRate) / 2;
    onsetTimes(detector, tone.mid(0, start), kBlock);
    QVERIFY(onsetTimes(detector, tone.mid(start), kBlock).isEmpty());
}

void TestOnsetDetector::nextOnsetHandsOutEachOnce()
{
    COnsetDetector detector;
    const int burst = 8000;
    const QVector<float> track = burstTrack({burst, 3 * burst}, 5 * burst);
    int ms = -1;
    float strength = -1.0f;
    detector.process(track.constData(), 2 * burst);
    QVERIFY(detector.nextOnset(ms, strength));
    QVERIFY(strength > 0.01f);
    QVERIFY(!detector.nextOnset(ms, strength));
    QCOMPARE(ms, 0);
    QCOMPARE(strength, 0.0f);
    detector.process(track.constData() + 2 * burst, 3 * burst);
    QVERIFY(detector.nextOnset(ms, strength));
    QVERIFY(std::abs(ms - int(3 * burst * 1000 / kRate)) <= 10);
    QVERIFY(!detector.nextOnset(ms, strength));
}

void TestOnsetDetector::meanRiseAveragesThenFollows()
{
    // The first 20 searches average, later ones follow with weight 0.05;
    // the mean survives a reset.
    COnsetDetector detector;
    const QVector<float> block = testtones::whiteNoise(0.2f, kBlock, 8);
    for (int i = 0; i < 25; ++i)
        detector.process(block);
    QCOMPARE(detector.meanCount(), 20u);
    const float mean = detector.meanRise();
    QVERIFY(mean > 0.0f);
    detector.reset();
    QCOMPARE(detector.meanRise(), mean);
    QCOMPARE(detector.streamPos(), 0);
    QVERIFY(detector.onsets().isEmpty());
}

KORVEL_TEST_APPLESS_MAIN(TestOnsetDetector)
#include "tst_onsetdetector.moc"
