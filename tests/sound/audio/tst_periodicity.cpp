#include "sound/audio/periodicity.h"

#include "support/testregistry.h"
#include "support/testtones.h"

#include <QTest>

#include <cmath>

namespace {

constexpr float kRate = 44100.0f;
constexpr int kFrame = 4096;
constexpr double kTwoPi = 6.283185307179586;
const QVector<float> kHarmonics{0.3f, 0.15f, 0.08f};

// A voice-like tone gliding evenly in frequency from one end of the frame
// to the other.
QVector<float> glide(float fromHz, float toHz, int length)
{
    QVector<float> frame(length);
    double phase = 0.0;
    for (int i = 0; i < length; ++i) {
        const double hz = fromHz + (toHz - fromHz) * double(i) / double(length);
        float value = 0.0f;
        for (int k = 0; k < kHarmonics.size(); ++k)
            value += kHarmonics[k] * float(std::sin(double(k + 1) * phase));
        frame[i] = value;
        phase += kTwoPi * hz / double(kRate);
    }
    return frame;
}

} // namespace

class TestPeriodicity : public QObject
{
    Q_OBJECT

private slots:
    void steadyToneRepeatsAtItsPeriod_data();
    void steadyToneRepeatsAtItsPeriod();
    void noiseDoesNotRepeat();
    void dipsFollowTheNewerHalfAndTheCentredLagTheMiddle();
};

void TestPeriodicity::steadyToneRepeatsAtItsPeriod_data()
{
    QTest::addColumn<float>("hz");
    QTest::addColumn<int>("length");
    QTest::newRow("A4, whole frame") << 440.0f << kFrame;
    QTest::newRow("A2, whole frame") << 110.0f << kFrame;
    // Not a power of two: the correlation must not wrap round.
    QTest::newRow("A2, 3000 samples") << 110.0f << 3000;
    QTest::newRow("C6, 1000 samples") << 1046.5f << 1000;
}

void TestPeriodicity::steadyToneRepeatsAtItsPeriod()
{
    QFETCH(float, hz);
    QFETCH(int, length);
    const float period = kRate / hz;
    CPeriodicity periodicity;
    periodicity.measure(testtones::harmonicTone(hz, kHarmonics, kRate, length));
    float lag = 0.0f;
    const float depth = periodicity.dip(period * 0.95f, period * 1.05f, &lag);
    QVERIFY2(depth < 0.02f, qPrintable(QString::number(depth)));
    QVERIFY2(std::fabs(lag - period) < 0.05f, qPrintable(QStringLiteral("%1 for %2").arg(lag).arg(period)));
    QVERIFY2(std::fabs(periodicity.centredLag(lag) - period) < 0.05f,
             qPrintable(QString::number(periodicity.centredLag(lag))));
    // The shortest lag that repeats as well as the best is the period, not
    // one of its multiples.
    float first = 0.0f;
    periodicity.firstDip(20, 0.01f, &first);
    QVERIFY2(std::fabs(first - period) < 0.05f, qPrintable(QString::number(first)));
}

void TestPeriodicity::noiseDoesNotRepeat()
{
    CPeriodicity periodicity;
    periodicity.measure(testtones::whiteNoise(0.3f, kFrame, 7));
    QVERIFY(periodicity.dip(20.0f, 2000.0f) > 0.5f);
}

void TestPeriodicity::dipsFollowTheNewerHalfAndTheCentredLagTheMiddle()
{
    // Rising from 200 to 240 Hz across the frame: the newer half repeats at
    // the shorter periods of its own time, the frame as a whole at that of
    // its middle, 220 Hz.
    CPeriodicity periodicity;
    periodicity.measure(glide(200.0f, 240.0f, kFrame));
    float lag = 0.0f;
    periodicity.dip(kRate / 260.0f, kRate / 180.0f, &lag);
    const float newerHz = kRate / lag;
    QVERIFY2(newerHz > 225.0f && newerHz < 240.0f, qPrintable(QString::number(newerHz)));
    const float middleHz = kRate / periodicity.centredLag(lag);
    QVERIFY2(std::fabs(middleHz - 220.0f) < 2.0f, qPrintable(QStringLiteral("%1, newer half %2").arg(middleHz).arg(newerHz)));
}

KORVEL_TEST_APPLESS_MAIN(TestPeriodicity)
#include "tst_periodicity.moc"
