/*
 * Feeds made-up frames to CPitchDetector and checks its answer along with the figures behind it.
 * setInputTiming() comes before detection, since the lag and bin limits follow from frame length
 * and rate. detectPitch() then returns a note number, 0 for a quiet frame, or kRejected when no
 * attempt is believed. By default the attempts start at division 1 and double it up to 8. The
 * getters afterwards tell which rule and division decided and what pitch the period gave.
 */
#include "sound/audio/pitchdetector.h"

#include "support/testregistry.h"
#include "support/testtones.h"

#include <QTest>

#include <cmath>

namespace {

constexpr float kRate = 44100.0f;
// The length of the frames made here, which must match what setInputTiming() is told. At 44100 it
// spans about 93 ms, with spectrum bins about 10.8 Hz apart.
constexpr int kFrame = 4096;
// A voice-like tone: the fundamental with its second and third harmonics.
const QVector<float> kHarmonics{0.3f, 0.15f, 0.08f};

QVector<float> harmonicFrame(float hz)
{
    return testtones::harmonicTone(hz, kHarmonics, kRate, kFrame);
}

// A frame of white noise, which every attempt rejects: it never repeats.
QVector<float> noiseFrame(quint32 seed = 2)
{
    return testtones::whiteNoise(0.3f, kFrame, seed);
}

} // namespace

// Each test makes its own detectors, so settings and leftovers of one row cannot reach the next.
class TestPitchDetector : public QObject
{
    Q_OBJECT

private slots:
    void derivedTiming_data();
    void derivedTiming();
    void quietFramesAnswerZero_data();
    void quietFramesAnswerZero();
    void harmonicTonesByBand_data();
    void harmonicTonesByBand();
    void unbelievableFramesAreRejected_data();
    void unbelievableFramesAreRejected();
    void clearlyRepeatingFramesAreBelieved();
    void noiseIsNeverANote();
    void periodGivesTheFractionalPitch_data();
    void periodGivesTheFractionalPitch();
    void noteBegunInTheFrameIsHeard_data();
    void noteBegunInTheFrameIsHeard();
    void spreadChangesTheVotes();
    void oddHarmonicsGiveTheFundamental_data();
    void oddHarmonicsGiveTheFundamental();
    void attemptsFollowTheDivisionOptions_data();
    void attemptsFollowTheDivisionOptions();
    void noteRangeTakesOnlyNarrowerPairs_data();
    void noteRangeTakesOnlyNarrowerPairs();
    void scoresOutsideTheRangeAreWeighted_data();
    void scoresOutsideTheRangeAreWeighted();
    void clearDropsTheRateUntilTheNextTiming();
};

// Lags are periods in samples, so they grow with the rate and not with the frame: 954 at 44100 and
// 1038 at 48000 are both about 46.2 Hz. Bins depend on both, and half the frame length halves 6 to
// 3. In the last row 1038 would exceed half of 2048, so the limit is 1024.
void TestPitchDetector::derivedTiming_data()
{
    QTest::addColumn<uint>("frameLength");
    QTest::addColumn<float>("rate");
    QTest::addColumn<uint>("lowBins");
    QTest::addColumn<uint>("minLag");
    QTest::addColumn<uint>("maxLag");
    QTest::newRow("4096 at 44100") << 4096u << 44100.0f << 6u << 28u << 954u;
    QTest::newRow("4096 at 48000") << 4096u << 48000.0f << 5u << 31u << 1038u;
    QTest::newRow("2048 at 44100") << 2048u << 44100.0f << 3u << 28u << 954u;
    QTest::newRow("2048 at 48000, capped at half the frame") << 2048u << 48000.0f << 2u << 31u << 1024u;
}

void TestPitchDetector::derivedTiming()
{
    QFETCH(uint, frameLength);
    QFETCH(float, rate);
    CPitchDetector detector;
    detector.setInputTiming(frameLength, rate);
    // QTEST compares with the column of that name in the current row, so these three need no
    // QFETCH.
    QTEST(detector.lowBins(), "lowBins");
    QTEST(detector.minLag(), "minLag");
    QTEST(detector.maxLag(), "maxLag");
}

void TestPitchDetector::quietFramesAnswerZero_data()
{
    QTest::addColumn<QVector<float>>("frame");
    QTest::newRow("silence") << QVector<float>(kFrame, 0.0f);
    // A constant 0.01 has an RMS of exactly the gate.
    QTest::newRow("level exactly at the gate") << QVector<float>(kFrame, 0.01f);
    // An empty frame counts as quiet even though the timing announced 4096 samples.
    QTest::newRow("empty") << QVector<float>();
}

void TestPitchDetector::quietFramesAnswerZero()
{
    QFETCH(QVector<float>, frame);
    CPitchDetector detector;
    detector.setInputTiming(kFrame, kRate);
    // A real note first gives the getters something to lose; on a new detector the zeros below
    // would prove nothing.
    QVERIFY(detector.detectPitch(harmonicFrame(220.0f)) > 0);
    const float previous = detector.previousSample();
    QVERIFY(detector.peakRatio() > 0.0f);

    QCOMPARE(detector.detectPitch(frame), 0);
    QCOMPARE(detector.peakRatio(), 0.0f);
    QCOMPARE(detector.neighbourRatio(), 0.0f);
    // A quiet frame clears the ratios and the rule but leaves the previous sample alone, and it
    // still counts as a frame.
    QCOMPARE(detector.previousSample(), previous);
    QCOMPARE(detector.acceptRule(), int(CPitchDetector::NoRule));
    QCOMPARE(detector.frameCount(), 2u);
}

// Note numbers count semitones from A4, 440 Hz, as 69: 220 Hz is an octave lower, 57, and 110 Hz
// is 45. Each row lands in a different band, which shows in the rule that accepted it.
void TestPitchDetector::harmonicTonesByBand_data()
{
    QTest::addColumn<float>("hz");
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("rule");
    QTest::newRow("220 Hz, middle band") << 220.0f << 57 << int(CPitchDetector::MiddleBand);
    QTest::newRow("110 Hz, low band") << 110.0f << 45 << int(CPitchDetector::LowBand);
    QTest::newRow("659.26 Hz, high band") << 659.26f << 76 << int(CPitchDetector::HighBand);
}

void TestPitchDetector::harmonicTonesByBand()
{
    QFETCH(float, hz);
    QFETCH(int, note);
    QFETCH(int, rule);
    CPitchDetector detector;
    detector.setInputTiming(kFrame, kRate);
    QCOMPARE(detector.detectPitch(harmonicFrame(hz)), note);
    QCOMPARE(detector.note(), note);
    QCOMPARE(detector.acceptRule(), rule);
    QCOMPARE(detector.divisionUsed(), 1);
    // Above the highest threshold the peak ratio meets alone in the middle
    // and high bands.
    QVERIFY2(detector.peakRatio() > 8.0f, qPrintable(QString::number(detector.peakRatio())));
    QVERIFY(detector.neighbourRatio() > 4.0f);
}

void TestPitchDetector::unbelievableFramesAreRejected_data()
{
    QTest::addColumn<QVector<float>>("frame");
    QTest::newRow("white noise") << noiseFrame();
}

void TestPitchDetector::unbelievableFramesAreRejected()
{
    QFETCH(QVector<float>, frame);
    CPitchDetector detector;
    detector.setInputTiming(kFrame, kRate);
    QCOMPARE(detector.detectPitch(frame), int(CPitchDetector::kRejected));
    // Each rejection doubles the division, so the attempts run at 1, 2, 4 and 8, and the last one
    // is reported. The rule stays at Testing, which tells a rejected frame from a quiet one with
    // NoRule.
    QCOMPARE(detector.divisionUsed(), 8);
    QCOMPARE(detector.acceptRule(), int(CPitchDetector::Testing));
}

void TestPitchDetector::clearlyRepeatingFramesAreBelieved()
{
    // A pure sine has hardly a cepstral peak, but it repeats exactly at
    // its period: the first attempt answers it.
    CPitchDetector detector;
    detector.setInputTiming(kFrame, kRate);
    QCOMPARE(detector.detectPitch(testtones::sine(220.0f, 0.3f, kRate, kFrame)), 57);
    QCOMPARE(detector.divisionUsed(), 1);
    // The harmonic tones reach a ratio above 8. A value below 4 here, with a dip close to 0, shows
    // that the answer rests on the repetition and not on the cepstral peak.
    QVERIFY(detector.peakRatio() < 4.0f);
    QVERIFY(detector.periodicDip() < 0.05f);
}

void TestPitchDetector::noiseIsNeverANote()
{
    // Cepstral peaks of noise can pass the ratio rules at some division;
    // a frame that does not repeat at the note's period is still rejected.
    CPitchDetector detector;
    detector.setInputTiming(kFrame, kRate);
    // One detector takes all 40 frames in turn, so nothing kept from earlier noise may make a
    // later frame pass either. A rejected frame must also leave no fractional pitch behind.
    for (quint32 seed = 1; seed <= 40; ++seed) {
        QCOMPARE(detector.detectPitch(noiseFrame(seed)), int(CPitchDetector::kRejected));
        QCOMPARE(detector.periodPitch(), 0.0f);
    }
}

// The pitches lie off the note centres on purpose: 442 Hz is 69.08, 112.56 Hz is 45.40 and 1040 Hz
// is 83.89, so the note is the nearest whole number. The second row also runs at another rate,
// where the same lag means another pitch.
void TestPitchDetector::periodGivesTheFractionalPitch_data()
{
    QTest::addColumn<float>("hz");
    QTest::addColumn<float>("rate");
    QTest::addColumn<int>("note");
    QTest::newRow("442 Hz") << 442.0f << kRate << 69;
    QTest::newRow("a fifth of a tone sharp of A2 at 48 kHz") << 112.56f << 48000.0f << 45;
    QTest::newRow("C6 just flat") << 1040.0f << kRate << 84;
}

void TestPitchDetector::periodGivesTheFractionalPitch()
{
    QFETCH(float, hz);
    QFETCH(float, rate);
    QFETCH(int, note);
    CPitchDetector detector;
    detector.setInputTiming(kFrame, rate);
    QCOMPARE(detector.detectPitch(testtones::harmonicTone(hz, kHarmonics, rate, kFrame)), note);
    const float expected = 69.0f + 12.0f * std::log2(hz / 440.0f);
    // The limit is a hundredth of a semitone, far finer than the whole note numbers returned by
    // detectPitch().
    QVERIFY2(std::fabs(detector.periodPitch() - expected) < 0.01f,
             qPrintable(QStringLiteral("%1 for %2").arg(detector.periodPitch()).arg(expected)));
}

// A before of 0 stands for silence. The other two rows fill the older part with a tone a fifth
// below or an octave above the new 220 Hz, which could be answered in its place.
void TestPitchDetector::noteBegunInTheFrameIsHeard_data()
{
    // The frame's older part holds silence or another note; the new note
    // fills only the part given.
    QTest::addColumn<float>("before");
    QTest::addColumn<float>("share");
    QTest::newRow("after silence, half the frame") << 0.0f << 0.5f;
    QTest::newRow("after silence, 60 %") << 0.0f << 0.6f;
    QTest::newRow("after a fifth below, 60 %") << 146.83f << 0.6f;
    QTest::newRow("after an octave above, 60 %") << 440.0f << 0.6f;
}

void TestPitchDetector::noteBegunInTheFrameIsHeard()
{
    QFETCH(float, before);
    QFETCH(float, share);
    QVector<float> frame = before > 0.0f ? harmonicFrame(before) : QVector<float>(kFrame, 0.0f);
    const QVector<float> note = harmonicFrame(220.0f);
    // The new note takes the end of the frame, where the newest samples are. A share of 0.6 gives
    // 2457 samples, so it starts at 1639; the copy reads from the note's own beginning, as at a
    // real onset.
    const int start = kFrame - int(share * float(kFrame));
    for (int i = start; i < kFrame; ++i)
        frame[i] = note[i - start];
    CPitchDetector detector;
    detector.setInputTiming(kFrame, kRate);
    QCOMPARE(detector.detectPitch(frame), 57);
    // The limit is wider than for a steady tone, a tenth of a semitone, since part of the frame
    // holds something else.
    QVERIFY2(std::fabs(detector.periodPitch() - 57.0f) < 0.1f, qPrintable(QString::number(detector.periodPitch())));
}

void TestPitchDetector::spreadChangesTheVotes()
{
    // The votes' weights are kept per lag: a new spread must reach them.
    const QVector<float> frame = harmonicFrame(220.0f);
    CPitchDetector detector;
    detector.setInputTiming(kFrame, kRate);
    detector.detectPitch(frame);
    const float narrow = detector.score(57);
    // The spread changes after the timing is set and a frame has been measured, when weights for
    // the old spread may already be kept.
    detector.setSpreadHundredths(300);
    detector.detectPitch(frame);
    const float wide = detector.score(57);
    CPitchDetector fresh;
    fresh.setSpreadHundredths(300);
    fresh.setInputTiming(kFrame, kRate);
    fresh.detectPitch(frame);
    // The fresh detector gets its spread before the timing and has seen no other frame. Equal
    // scores mean that neither the order of the setters nor the earlier frame matters; the check
    // after it makes sure that the spread has an effect at all.
    QCOMPARE(wide, fresh.score(57));
    QVERIFY(wide != narrow);
}

void TestPitchDetector::oddHarmonicsGiveTheFundamental_data()
{
    // Square-like tones of odd harmonics put cepstral peaks at half and at
    // one and a half times their period as well: low ones were read an
    // octave high, high ones a fifth low.
    QTest::addColumn<int>("note");
    // The notes run from 82.4 Hz to 1046.5 Hz, so both kinds of misreading have their chance.
    for (int note : {40, 45, 52, 60, 67, 72, 76, 81, 84})
        QTest::newRow(qPrintable(QString::number(note))) << note;
}

void TestPitchDetector::oddHarmonicsGiveTheFundamental()
{
    QFETCH(int, note);
    const float hz = 440.0f * std::pow(2.0f, float(note - 69) / 12.0f);
    QVector<float> amplitudes;
    // Entry k - 1 is the strength of harmonic k, so the even ones must be added as zeros to keep
    // the odd ones in place. The odd ones fall as 1/k: 0.3, 0.1, 0.06. Stopping below 10 kHz stays
    // well under half the sample rate; note 84 gets nine entries.
    for (int k = 1; k * hz < 10000.0f; ++k)
        amplitudes.append(k % 2 == 1 ? 0.3f / float(k) : 0.0f);
    CPitchDetector detector;
    detector.setInputTiming(kFrame, kRate);
    QCOMPARE(detector.detectPitch(testtones::harmonicTone(hz, amplitudes, kRate, kFrame)), note);
}

// A frequency of 0 asks for the noise frame, which uses up all attempts, so the last division
// shows where they started and whether they doubled. From 2 they go 2, 4, 8. Doubling from 3 would
// give 6 and 12, so ending at 8 shows that 3 was not taken as a start.
void TestPitchDetector::attemptsFollowTheDivisionOptions_data()
{
    QTest::addColumn<bool>("doubleDivision");
    QTest::addColumn<int>("initialDivision");
    QTest::addColumn<float>("hz");
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("lastDivision");
    QTest::newRow("one attempt from 1 without doubling") << false << 1 << 0.0f << -1 << 1;
    QTest::newRow("one attempt from 8") << true << 8 << 0.0f << -1 << 8;
    QTest::newRow("three attempts from 2") << true << 2 << 0.0f << -1 << 8;
    QTest::newRow("3 is not a division") << true << 3 << 0.0f << -1 << 8;
    // An eighth of the spectrum is too narrow for the high band.
    QTest::newRow("high band at 8") << true << 8 << 659.26f << -1 << 8;
    // The same narrow part of the spectrum is still enough for 220 Hz, so the rejection above
    // belongs to the band and not to the division alone.
    QTest::newRow("middle band at 8") << true << 8 << 220.0f << 57 << 8;
}

void TestPitchDetector::attemptsFollowTheDivisionOptions()
{
    QFETCH(bool, doubleDivision);
    QFETCH(int, initialDivision);
    QFETCH(float, hz);
    QFETCH(int, note);
    CPitchDetector detector;
    detector.doubleDivision = doubleDivision;
    detector.setInitialDivision(initialDivision);
    detector.setInputTiming(kFrame, kRate);
    const QVector<float> frame = hz > 0.0f ? harmonicFrame(hz) : noiseFrame();
    QCOMPARE(detector.detectPitch(frame), note);
    QTEST(detector.divisionUsed(), "lastDivision");
}

// A pair is taken or left as a whole: 40 to 40 and 60 to 50 change neither limit, and 36 to 84
// stay in force.
void TestPitchDetector::noteRangeTakesOnlyNarrowerPairs_data()
{
    QTest::addColumn<uint>("low");
    QTest::addColumn<uint>("high");
    QTest::addColumn<uint>("lowest");
    QTest::addColumn<uint>("highest");
    QTest::newRow("the default cannot be set") << 36u << 84u << 36u << 84u;
    QTest::newRow("an empty range") << 40u << 40u << 36u << 84u;
    QTest::newRow("reversed") << 60u << 50u << 36u << 84u;
    QTest::newRow("narrower") << 48u << 72u << 48u << 72u;
    QTest::newRow("at the limits") << 37u << 83u << 37u << 83u;
}

void TestPitchDetector::noteRangeTakesOnlyNarrowerPairs()
{
    QFETCH(uint, low);
    QFETCH(uint, high);
    CPitchDetector detector;
    detector.setNoteRange(low, high);
    QTEST(detector.lowestNote(), "lowest");
    QTEST(detector.highestNote(), "highest");
}

// Outside the range the weight is 6 / (24 + distance) in semitones: 45 is three below 48, which
// gives 6 / 27, or about 0.22. It does not fade in from 1 but drops to 0.24 at the first note
// outside.
void TestPitchDetector::scoresOutsideTheRangeAreWeighted_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<float>("weight");
    QTest::newRow("one below") << 47 << 6.0f / 25.0f;
    QTest::newRow("one above") << 73 << 6.0f / 25.0f;
    QTest::newRow("three below") << 45 << 6.0f / 27.0f;
    QTest::newRow("inside") << 60 << 1.0f;
}

void TestPitchDetector::scoresOutsideTheRangeAreWeighted()
{
    // The same frame through a detector with the default range and one
    // with 48..72: the votes are equal, the scores differ by the weight.
    QFETCH(int, note);
    QFETCH(float, weight);
    CPitchDetector wide;
    CPitchDetector narrow;
    narrow.setNoteRange(48, 72);
    wide.setInputTiming(kFrame, kRate);
    narrow.setInputTiming(kFrame, kRate);
    // Noise is rejected at every division, so both detectors go through the same attempts in spite
    // of their different ranges. A tone could be accepted earlier by one of them, and the scores
    // would then come from different divisions.
    const QVector<float> frame = noiseFrame();
    wide.detectPitch(frame);
    narrow.detectPitch(frame);
    QCOMPARE(narrow.divisionUsed(), wide.divisionUsed());
    // With a score of 0 the comparison below would hold for any weight.
    QVERIFY(wide.score(note) != 0.0f);
    QVERIFY(std::fabs(narrow.score(note) - weight * wide.score(note)) <= 1e-4f * std::fabs(wide.score(note)));
}

void TestPitchDetector::clearDropsTheRateUntilTheNextTiming()
{
    CPitchDetector detector;
    detector.setInputTiming(kFrame, kRate);
    QCOMPARE(detector.detectPitch(harmonicFrame(110.0f)), 45);
    detector.clear();
    // The rate goes back to 0 and the note to 0, so the detector needs a new timing before the
    // next frame.
    QCOMPARE(detector.sampleRate(), 0.0f);
    QCOMPARE(detector.note(), 0);
    // The second tone is made at the new rate, where 110 Hz has a period of 436.4 samples. Read
    // with the old 44100 that would be 101 Hz, about note 43.5, so the answer 45 shows that
    // nothing of the first timing is left.
    detector.setInputTiming(kFrame, 48000.0f);
    QCOMPARE(detector.detectPitch(testtones::harmonicTone(110.0f, kHarmonics, 48000.0f, kFrame)), 45);
}

KORVEL_TEST_APPLESS_MAIN(TestPitchDetector)
#include "tst_pitchdetector.moc"
