#include "sound/audio/reattackdetector.h"

#include "support/testregistry.h"
#include "support/testtones.h"

#include <QTest>

namespace {

constexpr float kRate = 44100.0f;

// A tone of 300 ms at the level, then the fall for its length at its share
// of the level, then the tone again for 300 ms.
QVector<float> toneWithFall(float amplitude, int fallMs, float share)
{
    const int held = int(kRate * 0.3f);
    const int fall = int(kRate * float(fallMs) / 1000.0f);
    QVector<float> tone = testtones::harmonicTone(261.6f, {amplitude, amplitude / 2.0f}, kRate,
                                                  2 * held + fall);
    for (int i = held; i < held + fall; ++i)
        tone[i] *= share;
    return tone;
}

// The blocks of the track in which a re-attack ended, each block of the
// given size handed in once.
int reattacksIn(const QVector<float> &track, int block)
{
    CReattackDetector detector;
    detector.setSampleRate(kRate);
    int found = 0;
    for (int i = 0; i < track.size(); i += block)
        found += detector.process(track.constData() + i, std::min(block, track.size() - i)) ? 1 : 0;
    return found;
}

} // namespace

class TestReattackDetector : public QObject
{
    Q_OBJECT

private slots:
    void shortFallsOfANote_data();
    void shortFallsOfANote();
};

void TestReattackDetector::shortFallsOfANote_data()
{
    QTest::addColumn<float>("amplitude");
    QTest::addColumn<int>("fallMs");
    QTest::addColumn<float>("share");
    QTest::addColumn<int>("found");
    QTest::newRow("30 ms to a tenth") << 0.3f << 30 << 0.1f << 1;
    QTest::newRow("12 ms to a twentieth") << 0.3f << 12 << 0.05f << 1;
    QTest::newRow("70 ms to a fifth") << 0.3f << 70 << 0.2f << 1;
    QTest::newRow("30 ms by 10 dB") << 0.3f << 30 << 0.3f << 1;
    // Too shallow: a voice wavering by 6 dB.
    QTest::newRow("30 ms to a half") << 0.3f << 30 << 0.5f << 0;
    // Too long: a rest, which the frames show.
    QTest::newRow("150 ms to a tenth") << 0.3f << 150 << 0.1f << 0;
    // Nothing sung: the tone lies under the least level of a voice.
    QTest::newRow("a whisper") << 0.002f << 30 << 0.01f << 0;
    QTest::newRow("held on") << 0.3f << 0 << 1.0f << 0;
}

// One fall, one re-attack, however the samples are portioned.
void TestReattackDetector::shortFallsOfANote()
{
    QFETCH(float, amplitude);
    QFETCH(int, fallMs);
    QFETCH(float, share);
    QFETCH(int, found);
    const QVector<float> track = toneWithFall(amplitude, fallMs, share);
    for (const int block : {2048, 333, 1})
        QCOMPARE(reattacksIn(track, block), found);
}

KORVEL_TEST_APPLESS_MAIN(TestReattackDetector)
#include "tst_reattackdetector.moc"
