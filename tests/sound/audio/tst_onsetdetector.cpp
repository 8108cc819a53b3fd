#include "sound/audio/onsetdetector.h"

#include "support/testregistry.h"
#include "support/testtones.h"

#include <QTest>

#include <cmath>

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
    void hopsPerSamples_data();
    void hopsPerSamples();
    void noSampleIsLeftOut();
    void spacing_data();
    void spacing();
    void burstsAreFoundOnceAtTheirStart_data();
    void burstsAreFoundOnceAtTheirStart();
    void softHitAfterLoudOneIsFound_data();
    void softHitAfterLoudOneIsFound();
    void soundsOnAClapsTailAreNoClaps_data();
    void soundsOnAClapsTailAreNoClaps();
    void steadySoundsHaveNoOnsets_data();
    void steadySoundsHaveNoOnsets();
    void nextOnsetHandsOutEachOnce();
    void fluxFloorFollowsAndSurvivesReset();
};

void TestOnsetDetector::hopsPerSamples_data()
{
    QTest::addColumn<QVector<int>>("calls");
    QTest::addColumn<int>("streamPos");
    // Each whole hop of 128 samples counts; samples short of a hop wait
    // for the next call.
    QTest::newRow("127 samples") << QVector<int>{127} << 0;
    QTest::newRow("128 samples") << QVector<int>{128} << 128;
    QTest::newRow("300 samples") << QVector<int>{300} << 256;
    QTest::newRow("a call's unused samples count in the next") << QVector<int>{100, 28} << 128;
    QTest::newRow("short calls add up") << QVector<int>{20, 20, 20, 200} << 256;
}

void TestOnsetDetector::hopsPerSamples()
{
    QFETCH(QVector<int>, calls);
    COnsetDetector detector;
    for (int count : calls)
        detector.process(QVector<float>(count, 0.1f));
    QTEST(detector.streamPos(), "streamPos");
}

void TestOnsetDetector::noSampleIsLeftOut()
{
    // Ten seconds in blocks of 2048: the position keeps up with the stream.
    COnsetDetector detector;
    const int calls = int(10 * kRate) / kBlock;
    const QVector<float> block = testtones::whiteNoise(kBackground, kBlock, 3);
    for (int i = 0; i < calls; ++i)
        detector.process(block);
    QCOMPARE(detector.streamPos(), calls * kBlock);
}

void TestOnsetDetector::spacing_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("onsets");
    QTest::newRow("2000 apart at 44.1 kHz") << 44100.0f << 2000 << 1;
    QTest::newRow("3000 apart at 44.1 kHz") << 44100.0f << 3000 << 2;
    QTest::newRow("2500 apart at 48 kHz, under 60 ms") << 48000.0f << 2500 << 1;
    QTest::newRow("3300 apart at 48 kHz") << 48000.0f << 3300 << 2;
}

void TestOnsetDetector::spacing()
{
    QFETCH(float, rate);
    QFETCH(int, distance);
    COnsetDetector detector;
    detector.setSampleRate(rate);
    QCOMPARE(detector.minSpacing(), int(rate * 0.06f));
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

void TestOnsetDetector::softHitAfterLoudOneIsFound_data()
{
    // The loud hit's decay to 1/e in samples, how much softer the second
    // hit is and how long after the loud one it comes.
    QTest::addColumn<int>("loudDecay");
    QTest::addColumn<float>("softerDb");
    QTest::addColumn<int>("afterMs");
    QTest::newRow("18 dB softer, 200 ms on") << 2000 << 18.0f << 200;
    // Each of these lies about level with the loud hit's tail or under it.
    QTest::newRow("21 dB softer, 100 ms on a short tail") << 1500 << 21.0f << 100;
    QTest::newRow("15 dB softer, 120 ms on") << 2500 << 15.0f << 120;
    QTest::newRow("18 dB softer, 150 ms on") << 2500 << 18.0f << 150;
    QTest::newRow("18 dB softer, 200 ms on a long tail") << 3500 << 18.0f << 200;
    QTest::newRow("24 dB softer, 250 ms on a long tail") << 3500 << 24.0f << 250;
}

void TestOnsetDetector::softHitAfterLoudOneIsFound()
{
    QFETCH(int, loudDecay);
    QFETCH(float, softerDb);
    QFETCH(int, afterMs);
    const int loudMs = 500;
    const int loud = int(kRate) * loudMs / 1000;
    const int soft = loud + int(kRate) * afterMs / 1000;
    QVector<float> track = testtones::whiteNoise(kBackground, int(1.2f * kRate), 6);
    testtones::addBurst(track, loud, 0.8f, 100, loudDecay, 7);
    testtones::addBurst(track, soft, 0.8f * std::pow(10.0f, -softerDb / 20.0f), 100, 2000, 8);
    COnsetDetector detector;
    const QVector<int> times = onsetTimes(detector, track, kBlock);
    QCOMPARE(times.size(), 2);
    QVERIFY2(std::abs(times[0] - loudMs) <= 10, qPrintable(QStringLiteral("%1 ms").arg(times[0])));
    QVERIFY2(std::abs(times[1] - loudMs - afterMs) <= 10, qPrintable(QStringLiteral("%1 ms").arg(times[1])));
}

void TestOnsetDetector::soundsOnAClapsTailAreNoClaps_data()
{
    // What sounds beside a loud clap at 500 ms; the last two begin 150 ms
    // after it, on its tail.
    const int length = int(1.5f * kRate);
    const int start = int(0.65f * kRate);
    QTest::addColumn<QVector<float>>("sound");
    QTest::newRow("steady noise throughout") << testtones::whiteNoise(0.05f, length, 11);
    // Noise that swells in over 30 ms and stays.
    QVector<float> swell = testtones::whiteNoise(0.1f, length, 12);
    const int swellLength = int(0.03f * kRate);
    for (int i = 0; i < length; ++i)
        swell[i] *= i < start ? 0.0f : std::min(1.0f, float(i - start) / float(swellLength));
    QTest::newRow("noise swelling in") << swell;
    // A sung note begun by a 50 ms fricative that rises over 15 ms.
    QVector<float> sung(length, 0.0f);
    const QVector<float> noise = testtones::whiteNoise(0.15f, length, 13);
    const int fricative = int(0.05f * kRate);
    const int rise = int(0.015f * kRate);
    for (int i = 1; i < fricative; ++i)
        sung[start + i] = std::min(1.0f, float(i) / float(rise)) * (noise[i] - noise[i - 1]);
    const QVector<float> vowel = testtones::harmonicTone(330.0f, {0.3f, 0.15f, 0.08f}, kRate, length - start - fricative);
    for (int i = 0; i < vowel.size(); ++i)
        sung[start + fricative + i] += vowel[i];
    QTest::newRow("a sung note with a consonant") << sung;
}

void TestOnsetDetector::soundsOnAClapsTailAreNoClaps()
{
    // The clap's tail lowers the thresholds; neither a steady sound nor the
    // onset of one that keeps sounding is a clap there.
    QFETCH(QVector<float>, sound);
    QVector<float> track = testtones::whiteNoise(kBackground, sound.size(), 14);
    for (int i = 0; i < track.size(); ++i)
        track[i] += sound[i];
    const int clapMs = 500;
    testtones::addBurst(track, int(kRate) * clapMs / 1000, 0.8f, 100, 2500, 15);
    COnsetDetector detector;
    const QVector<int> times = onsetTimes(detector, track, kBlock);
    QCOMPARE(times.size(), 1);
    QVERIFY2(std::abs(times[0] - clapMs) <= 10, qPrintable(QStringLiteral("%1 ms").arg(times[0])));
}

void TestOnsetDetector::steadySoundsHaveNoOnsets_data()
{
    QTest::addColumn<QVector<float>>("sound");
    QTest::newRow("a tone") << testtones::sine(440.0f, 0.5f, kRate, 3 * int(kRate));
    QTest::newRow("loud noise") << testtones::whiteNoise(0.3f, 3 * int(kRate), 9);
}

void TestOnsetDetector::steadySoundsHaveNoOnsets()
{
    // Once the sound is under way its spectra vary, well under the
    // threshold that follows the flux.
    QFETCH(QVector<float>, sound);
    COnsetDetector detector;
    const int start = int(kRate) / 2;
    onsetTimes(detector, sound.mid(0, start), kBlock);
    QVERIFY(onsetTimes(detector, sound.mid(start), kBlock).isEmpty());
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
    QVERIFY(strength > 0.0f);
    QVERIFY(!detector.nextOnset(ms, strength));
    QCOMPARE(ms, 0);
    QCOMPARE(strength, 0.0f);
    detector.process(track.constData() + 2 * burst, 3 * burst);
    QVERIFY(detector.nextOnset(ms, strength));
    QVERIFY(std::abs(ms - int(3 * burst * 1000 / kRate)) <= 10);
    QVERIFY(!detector.nextOnset(ms, strength));
}

void TestOnsetDetector::fluxFloorFollowsAndSurvivesReset()
{
    // The floor rises with steady noise and is kept across a reset.
    COnsetDetector detector;
    QCOMPARE(detector.fluxFloor(), 0.0f);
    const QVector<float> block = testtones::whiteNoise(0.2f, kBlock, 8);
    for (int i = 0; i < 25; ++i)
        detector.process(block);
    const float floor = detector.fluxFloor();
    QVERIFY(floor > 0.0f);
    QVERIFY(detector.fluxDeviation() > 0.0f);
    detector.reset();
    QCOMPARE(detector.fluxFloor(), floor);
    QCOMPARE(detector.streamPos(), 0);
    QVERIFY(detector.onsets().isEmpty());
}

KORVEL_TEST_APPLESS_MAIN(TestOnsetDetector)
#include "tst_onsetdetector.moc"
