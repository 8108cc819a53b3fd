/*
 * Hands CPitchRefiner a frame of samples and a whole-number note and checks the fractional note it
 * returns. Frames come from the testtones generators with a known frequency, so the wanted value
 * can be computed from that frequency. Where the refiner has nothing it may refine, the test tones
 * are tuned so that an untouched note and a measured one give different numbers. The refiner must
 * be told the rate of the frame before refining when a tone is not made at 44100 Hz.
 */
#include "sound/audio/pitchrefiner.h"

#include "support/testregistry.h"
#include "support/testtones.h"

#include <QTest>

#include <cmath>

namespace {

constexpr int kFrame = 4096;

// Gives a position on the note scale where 440 Hz is 69, not a distance from 440 Hz: 442 Hz gives
// about 69.079.
float semitonesAbove440(float hz)
{
    return 69.0f + 12.0f * std::log2(hz / 440.0f);
}

} // namespace

class TestPitchRefiner : public QObject
{
    Q_OBJECT

private slots:
    void quietAndRejectedNotesPassThrough_data();
    void quietAndRejectedNotesPassThrough();
    void tonesRefineToTheirFractionalPitch_data();
    void tonesRefineToTheirFractionalPitch();
    void framesTooShortForAPeriodKeepTheNote_data();
    void framesTooShortForAPeriodKeepTheNote();
    void periodsOutsideTheNotesSemitoneKeepTheNote_data();
    void periodsOutsideTheNotesSemitoneKeepTheNote();
};

void TestPitchRefiner::quietAndRejectedNotesPassThrough_data()
{
    QTest::addColumn<int>("note");
    QTest::newRow("quiet") << 0;
    QTest::newRow("rejected") << -1;
}

void TestPitchRefiner::quietAndRejectedNotesPassThrough()
{
    QFETCH(int, note);
    CPitchRefiner refiner;
    QCOMPARE(refiner.refine(testtones::sine(440.0f, 0.5f, 44100.0f, kFrame), note), float(note));
    // Nothing was filtered.
    QVERIFY(refiner.filtered().isEmpty());
}

void TestPitchRefiner::tonesRefineToTheirFractionalPitch_data()
{
    QTest::addColumn<float>("hz");
    QTest::addColumn<int>("note");
    QTest::addColumn<float>("rate");
    QTest::addColumn<float>("tolerance");
    QTest::newRow("442 Hz as 69") << 442.0f << 69 << 44100.0f << 0.01f;
    // 254.18 Hz lies at 59.5, midway between two notes, so the refiner must return a value half a
    // semitone from the note it was given.
    QTest::newRow("a quarter tone flat of middle C at 48 kHz") << 254.18f << 60 << 48000.0f << 0.05f;
    QTest::newRow("high C, 30 cents flat") << 1036.9f << 84 << 48000.0f << 0.05f;
    // Fewer than eight periods in the frame: the filter's edges weigh more.
    QTest::newRow("low E, 40 cents sharp") << 83.33f << 40 << 44100.0f << 0.15f;
}

void TestPitchRefiner::tonesRefineToTheirFractionalPitch()
{
    QFETCH(float, hz);
    QFETCH(int, note);
    QFETCH(float, rate);
    QFETCH(float, tolerance);
    CPitchRefiner refiner;
    refiner.setSampleRate(rate);
    const float refined = refiner.refine(testtones::harmonicTone(hz, {0.3f, 0.15f, 0.08f}, rate, kFrame), note);
    QVERIFY2(std::fabs(refined - semitonesAbove440(hz)) < tolerance,
             qPrintable(QStringLiteral("%1 for %2").arg(refined).arg(semitonesAbove440(hz))));
}

void TestPitchRefiner::framesTooShortForAPeriodKeepTheNote_data()
{
    QTest::addColumn<int>("length");
    // 130 samples at 100 samples a period make 1.3 periods.
    QTest::newRow("about 1.3 periods") << 130;
    QTest::newRow("one sample") << 1;
    QTest::newRow("empty") << 0;
}

void TestPitchRefiner::framesTooShortForAPeriodKeepTheNote()
{
    // At 441 Hz and 44100 Hz a period is 100 samples.
    QFETCH(int, length);
    CPitchRefiner refiner;
    // 441 Hz measured would be about 69.04, so exactly 69 shows that the note came back unrefined.
    QCOMPARE(refiner.refine(testtones::sine(441.0f, 0.5f, 44100.0f, length), 69), 69.0f);
}

void TestPitchRefiner::periodsOutsideTheNotesSemitoneKeepTheNote_data()
{
    // Tones the window still measures (up to 7/6 of the note's period below
    // it, 8/7 above) but more than a semitone off the note given.
    QTest::addColumn<float>("semitones");
    QTest::newRow("two semitones above") << 2.0f;
    // Two semitones lengthen the period by a factor of about 1.12, within the 7/6 (1.17) the
    // window reaches.
    QTest::newRow("two semitones below") << -2.0f;
    QTest::newRow("a semitone and a quarter above") << 1.25f;
}

void TestPitchRefiner::periodsOutsideTheNotesSemitoneKeepTheNote()
{
    QFETCH(float, semitones);
    constexpr int note = 62;
    constexpr float rate = 44100.0f;
    // Inverts semitonesAbove440: note 62 with 2 semitones is 64, five below 69, which gives about
    // 329.6 Hz.
    const float hz = 440.0f * std::exp2((float(note) + semitones - 69.0f) / 12.0f);
    CPitchRefiner refiner;
    refiner.setSampleRate(rate);
    QCOMPARE(refiner.refine(testtones::harmonicTone(hz, {0.3f, 0.15f, 0.08f}, rate, kFrame), note),
             float(note));
}

KORVEL_TEST_APPLESS_MAIN(TestPitchRefiner)
#include "tst_pitchrefiner.moc"
