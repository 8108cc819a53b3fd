/*
 * Checks the signal routines against known values, against a slow reference or against each other.
 * The Fourier tests build on one another: transform() is held to a directly computed sum, and
 * transformRealByHalves() is then held to transformReal(). All of them share one convention,
 * direction 1 for forward with a factor of 1/n and -1 for back without it. The filter tests pass
 * state from call to call, so there the order of calls is part of what is tested.
 */
#include "sound/audio/dsputils.h"

#include "support/testregistry.h"
#include "support/testtones.h"

#include <QTest>

#include <cmath>

using dsp::Complex;
using dsp::ComplexVector;
using dsp::RealVector;

class TestDspUtils : public QObject
{
    Q_OBJECT

private slots:
    void noteFrequencies_data();
    void noteFrequencies();
    void roundLog2_data();
    void roundLog2();
    void opposedTransformsRestoreTheInput_data();
    void opposedTransformsRestoreTheInput();
    void sameDirectionTwiceDoesNotRestore();
    void transformFollowsItsDefinition_data();
    void transformFollowsItsDefinition();
    void transformFindsTheSineBin();
    void lengthsBetweenPowersOfTwo_data();
    void lengthsBetweenPowersOfTwo();
    void reverseBits_data();
    void reverseBits();
    void realTransformByHalvesMatchesTheFullOne_data();
    void realTransformByHalvesMatchesTheFullOne();
    void blackmanWindow_data();
    void blackmanWindow();
    void medianTakesTheUpperMiddle();
    void differenceFilterCarriesItsState();
    void firFilterContinuesOverBlocks();
};

void TestDspUtils::noteFrequencies_data()
{
    QTest::addColumn<float>("midi");
    QTest::addColumn<float>("hz");
    QTest::newRow("A4") << 69.0f << 440.0f;
    QTest::newRow("middle C") << 60.0f << 261.63f;
    QTest::newRow("A5") << 81.0f << 880.0f;
    QTest::newRow("note 90, the shortest lag") << 90.0f << 1479.98f;
    QTest::newRow("note 30, the longest lag") << 30.0f << 46.249f;
}

// The frequency may be off by one part in ten thousand, 0.044 Hz at 440 Hz, which leaves room for
// the rounded table values; the way back must come within a thousandth of a semitone.
void TestDspUtils::noteFrequencies()
{
    QFETCH(float, midi);
    QFETCH(float, hz);
    QVERIFY(std::fabs(dsp::midiToHz(midi) - hz) < hz * 1e-4f);
    QVERIFY(std::fabs(dsp::hzToMidi(hz) - midi) < 1e-3f);
}

// The exponent is rounded, not the length: log2 of 3000 is about 11.55 and gives 12, log2 of 2800
// is about 11.45 and gives 11. The border lies near 2896, not halfway at 3072.
void TestDspUtils::roundLog2_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("exponent");
    QTest::newRow("4096") << 4096 << 12;
    QTest::newRow("3000 rounds up") << 3000 << 12;
    QTest::newRow("2800 rounds down") << 2800 << 11;
    QTest::newRow("1") << 1 << 0;
}

void TestDspUtils::roundLog2()
{
    QFETCH(int, n);
    QFETCH(int, exponent);
    QCOMPARE(dsp::roundLog2(n), exponent);
}

void TestDspUtils::opposedTransformsRestoreTheInput_data()
{
    QTest::addColumn<int>("first");
    QTest::newRow("forward then back") << 1;
    QTest::newRow("back then forward") << -1;
}

// The factor 1/n belongs to the forward direction alone, so a pair in either order applies it
// exactly once and returns the input at its own level.
void TestDspUtils::opposedTransformsRestoreTheInput()
{
    QFETCH(int, first);
    const RealVector x = testtones::whiteNoise(0.5f, 256, 7);
    const ComplexVector there = dsp::transformReal(x, first);
    const ComplexVector back = dsp::transformComplex(there, -first);
    QCOMPARE(back.size(), x.size());
    for (int i = 0; i < x.size(); ++i) {
        QVERIFY2(std::fabs(back[i].real() - x[i]) < 1e-5f, qPrintable(QString::number(i)));
        // The input was real, so nothing but rounding may be left in the imaginary part.
        QVERIFY(std::fabs(back[i].imag()) < 1e-5f);
    }
}

// Two forward passes give the input mirrored and divided by n, here 64, which is far from the
// input itself. A transform that ignored its direction could not pass both this test and the one
// above.
void TestDspUtils::sameDirectionTwiceDoesNotRestore()
{
    const RealVector x = testtones::whiteNoise(0.5f, 64, 3);
    const ComplexVector twice = dsp::transformComplex(dsp::transformReal(x, 1), 1);
    float largestDifference = 0.0f;
    for (int i = 0; i < x.size(); ++i)
        largestDifference = std::max(largestDifference, std::fabs(twice[i].real() - x[i]));
    QVERIFY(largestDifference > 0.1f);
}

void TestDspUtils::transformFollowsItsDefinition_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("direction");
    // Every size whose stages are taken a different way: one point, one
    // butterfly, the first two stages alone, then later stages in groups.
    for (const int direction : {1, -1}) {
        for (const int length : {1, 2, 4, 8, 16, 32, 512}) {
            const QByteArray name = QByteArray::number(length) + (direction == 1 ? " forward" : " back");
            QTest::newRow(name.constData()) << length << direction;
        }
    }
}

void TestDspUtils::transformFollowsItsDefinition()
{
    QFETCH(int, length);
    QFETCH(int, direction);
    // Separate noise in the real and imaginary parts leaves no symmetry that could hide a mixed-up
    // sign or part.
    const RealVector re = testtones::whiteNoise(0.5f, length, 23);
    const RealVector im = testtones::whiteNoise(0.5f, length, 29);
    const ComplexVector got = dsp::transform(re, im, direction);
    QCOMPARE(got.size(), length);
    const double pi = std::acos(-1.0);
    // Forward alone is divided by the length.
    const double scale = direction == 1 ? 1.0 / length : 1.0;
    for (int k = 0; k < length; ++k) {
        std::complex<double> sum;
        // The exponent has the sign of the direction, so forward uses the positive one, the
        // opposite of many libraries. Swapping in another transform without turning its sign would
        // mirror the bins.
        for (int j = 0; j < length; ++j)
            sum += std::complex<double>(re[j], im[j]) * std::polar(1.0, direction * 2.0 * pi * j * k / length);
        const std::complex<double> expected = sum * scale;
        // The reference is summed in double, and the allowance grows with the root of the length:
        // 1e-5 for one point, about 2.3e-4 for 512.
        QVERIFY2(std::abs(std::complex<double>(got[k]) - expected) < 1e-5 * std::sqrt(double(length)),
                 qPrintable(QString::number(k)));
    }
}

void TestDspUtils::transformFindsTheSineBin()
{
    // Bin 10 of 1024 points, scaled by 1/n: half the amplitude in each of
    // the two mirrored bins.
    const int n = 1024;
    // With the sample rate equal to n, 10 Hz makes exactly ten cycles in the block and no power
    // leaks into neighbouring bins.
    const RealVector x = testtones::sine(10.0f, 1.0f, float(n), n);
    const RealVector power = dsp::powerOf(dsp::transformReal(x, 1));
    // The mirrored bin 1014 is as strong as bin 10, so the search is limited to the lower half.
    QCOMPARE(dsp::argMax(power.mid(0, n / 2)), 10);
    // Half of amplitude 1 squared is 0.25.
    QVERIFY(std::fabs(power[10] - 0.25f) < 1e-4f);
    QVERIFY(std::fabs(power[n - 10] - 0.25f) < 1e-4f);
}

void TestDspUtils::lengthsBetweenPowersOfTwo_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("points");
    QTest::newRow("3000 is padded to 4096") << 3000 << 4096;
    QTest::newRow("2800 is cut to 2048") << 2800 << 2048;
    QTest::newRow("5 is cut to 4") << 5 << 4;
}

void TestDspUtils::lengthsBetweenPowersOfTwo()
{
    // A length between powers of two takes the nearer one: the input is
    // padded with zeros or cut, and nothing past its end is read (the
    // address sanitizer watches).
    QFETCH(int, length);
    QFETCH(int, points);
    const RealVector x = testtones::whiteNoise(0.5f, length, 11);
    RealVector fitted = x;
    fitted.resize(points);
    // For 3000 this clears elements 3000 to 4095. When the input is cut, the smaller of the two is
    // the number of points and the range is empty.
    std::fill(fitted.begin() + std::min(length, points), fitted.end(), 0.0f);
    const ComplexVector got = dsp::transformReal(x, 1);
    const ComplexVector expected = dsp::transformReal(fitted, 1);
    QCOMPARE(got.size(), points);
    for (int i = 0; i < points; ++i)
        QVERIFY(std::abs(got[i] - expected[i]) < 1e-6f);
}

// The lowest bits are read in reverse: 1 is 001 and becomes 100, or 4; 5 is 0101 and becomes 1010,
// or 10. Of 9, binary 1001, three bits keep 001, which again gives 4.
void TestDspUtils::reverseBits_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("reversed");
    QTest::newRow("1 of 3 bits") << 1 << 3 << 4;
    QTest::newRow("6 of 3 bits") << 6 << 3 << 3;
    QTest::newRow("5 of 4 bits") << 5 << 4 << 10;
    QTest::newRow("higher bits are dropped") << 9 << 3 << 4;
    QTest::newRow("no bits") << 7 << 0 << 0;
}

void TestDspUtils::reverseBits()
{
    QFETCH(int, value);
    QFETCH(int, bits);
    QFETCH(int, reversed);
    QCOMPARE(dsp::reverseBits(value, bits), reversed);
}

void TestDspUtils::realTransformByHalvesMatchesTheFullOne_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("direction");
    for (const int direction : {1, -1}) {
        const QByteArray way = direction == 1 ? " forward" : " back";
        QTest::newRow(QByteArray("2" + way).constData()) << 2 << direction;
        QTest::newRow(QByteArray("4" + way).constData()) << 4 << direction;
        QTest::newRow(QByteArray("64" + way).constData()) << 64 << direction;
        QTest::newRow(QByteArray("4096" + way).constData()) << 4096 << direction;
        QTest::newRow(QByteArray("3000 padded" + way).constData()) << 3000 << direction;
    }
}

// Every bin is compared, so the shortcut must also deliver the mirrored upper half and pad 3000
// values to the same 4096 points.
void TestDspUtils::realTransformByHalvesMatchesTheFullOne()
{
    QFETCH(int, length);
    QFETCH(int, direction);
    const RealVector x = testtones::whiteNoise(0.5f, length, 19);
    const ComplexVector expected = dsp::transformReal(x, direction);
    const ComplexVector got = dsp::transformRealByHalves(x, direction);
    QCOMPARE(got.size(), expected.size());
    float largest = 0.0f;
    for (const Complex &value : expected)
        largest = std::max(largest, std::abs(value));
    // The back direction is not divided by the length, so its values and their rounding errors
    // grow with it. The allowance follows the largest value, and the added 1 keeps it from
    // vanishing when all values are small.
    const float tolerance = 1e-5f * (1.0f + largest);
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(std::abs(got[i] - expected[i]) <= tolerance, qPrintable(QString::number(i)));
}

void TestDspUtils::blackmanWindow_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<RealVector>("expected");
    QTest::newRow("none") << 0 << RealVector();
    QTest::newRow("negative") << -3 << RealVector();
    QTest::newRow("one point") << 1 << RealVector{1.0f};
    // The ends are 0.42 - 0.5 + 0.08 = 0 and the middle is 0.42 + 0.5 + 0.08 = 1.
    QTest::newRow("three points") << 3 << RealVector{0.0f, 1.0f, 0.0f};
}

void TestDspUtils::blackmanWindow()
{
    QFETCH(int, n);
    QFETCH(RealVector, expected);
    const RealVector w = dsp::blackmanWindow(n);
    QCOMPARE(w.size(), expected.size());
    for (int i = 0; i < w.size(); ++i)
        QVERIFY2(std::fabs(w[i] - expected[i]) < 1e-6f, qPrintable(QString::number(w[i])));
}

// With an even count the result is the upper of the two middle values, not their mean: 1, 2, 3, 4
// gives 3. The result is therefore always an element of the input.
void TestDspUtils::medianTakesTheUpperMiddle()
{
    QCOMPARE(dsp::median(RealVector{4.0f, 1.0f, 3.0f, 2.0f}), 3.0f);
    QCOMPARE(dsp::median(QVector<int>{9, 1, 5}), 5);
    QCOMPARE(dsp::median(QVector<int>{10, 40, 20, 30}), 30);
}

// The first call gives 3 - 1 and 4 - 3 and leaves 4 in previous, so the next block starts with 2 -
// 4 = -2. A caller has to keep the same variable for the whole stream.
void TestDspUtils::differenceFilterCarriesItsState()
{
    float previous = 1.0f;
    QCOMPARE(dsp::differenceFilter({3.0f, 4.0f}, previous), (RealVector{2.0f, 1.0f}));
    QCOMPARE(dsp::differenceFilter({2.0f}, previous), (RealVector{-2.0f}));
    QCOMPARE(previous, 2.0f);
}

void TestDspUtils::firFilterContinuesOverBlocks()
{
    // A kernel filters two blocks as it filters them joined.
    const RealVector kernel = dsp::sincKernel(8, 3.0f);
    const RealVector x = testtones::whiteNoise(1.0f, 40, 5);
    RealVector history;
    const RealVector whole = dsp::firFilter(x, kernel, history);
    // The run over the whole input left its own samples in the history, and the head would start
    // from those instead of from silence.
    history.clear();
    // The head is filtered in a statement of its own because both calls change the history. As two
    // arguments of append() they could run in either order.
    const RealVector head = dsp::firFilter(x.mid(0, 17), kernel, history);
    const RealVector joined = dsp::append(head, dsp::firFilter(x.mid(17), kernel, history));
    QCOMPARE(joined.size(), whole.size());
    for (int i = 0; i < whole.size(); ++i)
        QVERIFY(std::fabs(joined[i] - whole[i]) < 1e-5f);
}

KORVEL_TEST_APPLESS_MAIN(TestDspUtils)
#include "tst_dsputils.moc"
