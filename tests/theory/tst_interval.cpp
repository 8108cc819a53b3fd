/*
 * Checks the interval table and what is built on it: sizes, names, inversion, the interval between
 * two pitches, the pitch or note name an interval away, and the lists that intervals are added to
 * or removed from. The early slots pin the enumerator values and the rules between neighbouring
 * entries. Later slots measure their results with the same size functions, so a wrong table entry
 * can make them fail as well. Some of the tested functions choose at random, which is why init()
 * reseeds the generator and why several slots repeat a call many times.
 */
#include "core/base/random.h"
#include "support/testregistry.h"
#include "theory/interval.h"
#include "theory/musicconstants.h"
#include "theory/pitch.h"

#include <QSet>
#include <QTest>

using N = TNoteNameClass;
using I = TIntervalNameClass;
using Interval = TIntervalNameClass::Type;

// Two functions here find the pitch an interval away, under different rules. From a real start,
// pitchAtInterval keeps the sound and moves to another letter when the proper one would need more
// than a double accidental. pitchAtIntervalByTable keeps the letter and returns an empty pitch
// when it cannot be spelled or leaves octaves 1 to 9.
class TestInterval : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void enumeratorValues();
    void tableIsOrderedBySize();
    void sizeRangesByNumber_data();
    void sizeRangesByNumber();
    void compoundSimpleAndInversion();
    void names_data();
    void names();
    void noNameIsMisspelled();
    void fromSemitones_data();
    void fromSemitones();
    void defaultOfSteps();
    void levelTableCodes();
    void outOfRangeValuesAreNeutral();

    void letterSteps_data();
    void letterSteps();
    void betweenNotes();
    void selfTestReportsNothing();
    void checkIntervalText();
    void pitchAtInterval_data();
    void pitchAtInterval();
    void pitchAtIntervalIsExactForEveryNameAndInterval();
    void pitchAtIntervalSpellsStandardIntervals();
    void pitchAtIntervalByTable_data();
    void pitchAtIntervalByTable();
    void pitchAtIntervalByTableOverTheWholeTable();
    void transposeNoteName_data();
    void transposeNoteName();
    void transposeTritone();

    void removeMaybe();
    void addAvoidingPair();
    void addAvoidingPairNeverKeepsBothPartners();
    void addAnswerInterval_data();
    void addAnswerInterval();
};

// Qt Test calls this before each test function and each data row, so a random sequence does not
// depend on which slots ran earlier. The loops of 40 tries below need that to give the same
// outcome on each run.
void TestInterval::init()
{
    seedRandom(2024);
}

void TestInterval::enumeratorValues()
{
    // The values are table indexes, grouped by letter steps and rising by one semitone within a
    // group. The group of seconds starts at 9 with -3 semitones, so intMin2 at 13 has 1 semitone
    // and intMaj2 at 14 has 2. An enumerator inserted in the middle would shift all later values.
    const QList<QPair<Interval, int>> values{
        {I::intNone, -1}, {I::intUnison, 4}, {I::intAug1, 5}, {I::intMin2, 13}, {I::intMaj2, 14},
        {I::intTripDim2, 10}, {I::intDblDim2, 11}, {I::intMin3, 23}, {I::intMaj3, 24},
        {I::intPer4, 33}, {I::intAug4, 34}, {I::intQuinAug4, 38}, {I::intQuinDim5, 39},
        {I::intDblDim5, 42}, {I::intDim5, 43}, {I::intPer5, 44}, {I::intMin6, 53},
        {I::intMaj6, 54}, {I::intMin7, 63}, {I::intMaj7, 64}, {I::intDim8, 72}, {I::intPer8, 73},
        {I::intAug8, 74}, {I::intDim9, 81}, {I::intMin9, 82}, {I::intAug11, 103},
        {I::intDim12, 112}, {I::intMaj13, 123}, {I::intPer15, 142}, {I::intQuadAug15, 146},
        {I::intTritone, 147}, {I::intCompTritone, 148}, {I::NUM_INTERVALS, 149}};
    for (const auto &value : values)
        QCOMPARE(int(value.first), value.second);
}

void TestInterval::tableIsOrderedBySize()
{
    // The loop stops before intTritone because the two tritones stand after the ordered part: they
    // have 3 and 10 steps but follow the fifteenths.
    for (int value = 0; value < I::intTritone; ++value) {
        const auto interval = Interval(value);
        const int steps = intervalSteps(interval);
        // Only neighbours with the same step count are compared. Between groups the size falls
        // back: the last unison has 4 semitones and the first second has -3.
        if (value > 0 && intervalSteps(Interval(value - 1)) == steps) {
            QCOMPARE(intervalSemitones(interval), intervalSemitones(Interval(value - 1)) + 1);
            // The quality may stay equal from one entry to the next, since minor and major both
            // have quality 0.
            QVERIFY(intervalQuality(interval) >= intervalQuality(Interval(value - 1)));
        }
        // Simple intervals and their inversions fill an octave.
        if (value <= I::intQuadAug8) {
            // Up to the last octave entry, an interval and its inversion add up to 12 semitones
            // and 7 steps with opposite qualities: a minor 3rd (3 semitones, 2 steps) inverts to a
            // major 6th (9 semitones, 5 steps). This holds for the extremes too, where -4
            // semitones pair with 16.
            const Interval inversion = intervalInversion(interval);
            QCOMPARE(intervalSemitones(interval) + intervalSemitones(inversion), 12);
            QCOMPARE(intervalSteps(interval) + intervalSteps(inversion), Music::LettersPerOctave);
            QCOMPARE(intervalQuality(interval), -intervalQuality(inversion));
            QCOMPARE(intervalInversion(inversion), interval);
        } else {
            // Above the octave group, taking the simple form removes exactly one octave.
            QCOMPARE(intervalSemitones(simpleInterval(interval)) + Music::SemitonesPerOctave,
                     intervalSemitones(interval));
        }
    }
    QCOMPARE(intervalSemitones(I::intTritone), 6);
    QCOMPARE(intervalSteps(I::intTritone), 3);
    QCOMPARE(intervalSemitones(I::intCompTritone), 18);
    QCOMPARE(intervalSteps(I::intCompTritone), 10);
    QCOMPARE(intervalInversion(I::intCompTritone), I::intTritone);
    QCOMPARE(intervalInversion(I::intTritone), I::intTritone);
}

void TestInterval::sizeRangesByNumber_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    // Each pair is the lowest and highest semitone count for its step count. Thirds run from four
    // below minor to four above major, 3 - 4 = -1 to 4 + 4 = 8. Fourths reach one further up (5 -
    // 4 to 5 + 5) and fifths one further down (7 - 5 to 7 + 4), which makes room for the quintuple
    // forms.
    const QList<QPair<int, int>> ranges{{-4, 4}, {-3, 6}, {-1, 8}, {1, 10}, {2, 11},
                                        {4, 13}, {6, 15}, {8, 16}, {9, 18}, {11, 20},
                                        {13, 22}, {14, 23}, {16, 25}, {18, 27}, {20, 28}};
    for (int steps = 0; steps < ranges.size(); ++steps) {
        QTest::addRow("steps %d", steps) << steps << ranges.at(steps).first
                                         << ranges.at(steps).second;
    }
}

void TestInterval::sizeRangesByNumber()
{
    QFETCH(int, steps);
    QFETCH(int, low);
    QFETCH(int, high);
    // One semitone past either end must find nothing; otherwise the lookup would run into the
    // entries of the neighbouring step count.
    QCOMPARE(intervalOfNumberAndSemitones(steps, low - 1), I::intNone);
    QCOMPARE(intervalOfNumberAndSemitones(steps, high + 1), I::intNone);
    for (int size = low; size <= high; ++size) {
        const Interval interval = intervalOfNumberAndSemitones(steps, size);
        QCOMPARE(intervalSteps(interval), steps);
        QCOMPARE(intervalSemitones(interval), size);
    }
}

void TestInterval::compoundSimpleAndInversion()
{
    QCOMPARE(compoundInterval(I::intUnison), I::intPer8);
    // The octave counts as simple, so it still has a compound form an octave higher. A ninth is
    // already compound and comes back unchanged, as does intNone.
    QCOMPARE(compoundInterval(I::intPer8), I::intPer15);
    QCOMPARE(compoundInterval(I::intTritone), I::intCompTritone);
    QCOMPARE(compoundInterval(I::intMaj9), I::intMaj9);
    QCOMPARE(compoundInterval(I::intNone), I::intNone);
    QCOMPARE(simpleInterval(I::intMaj9), I::intMaj2);
    QCOMPARE(simpleInterval(I::intCompTritone), I::intTritone);
    // The octave is not reduced to a unison, in line with isCompoundInterval, which is false for
    // it.
    QCOMPARE(simpleInterval(I::intPer8), I::intPer8);
    QCOMPARE(intervalInversion(I::intMin3), I::intMaj6);
    // A compound interval yields its simple form here and is not turned over: a major 10th gives a
    // major 3rd, while a major 3rd itself gives a minor 6th. The compound tritone likewise gives
    // the tritone.
    QCOMPARE(intervalInversion(I::intMaj10), I::intMaj3);
    QCOMPARE(intervalInversion(I::intAug4), I::intDim5);
    QVERIFY(!isCompoundInterval(I::intPer8));
    QVERIFY(!isCompoundInterval(I::intTritone));
    QVERIFY(isCompoundInterval(I::intCompTritone));
    QVERIFY(isCompoundInterval(I::intMin9));
    QCOMPARE(intervalOfNumberAndSemitones(2, 4), I::intMaj3);
    QCOMPARE(intervalOfNumberAndSemitones(2, 9), I::intNone);
}

void TestInterval::names_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortName");
    QTest::newRow("unison") << int(I::intUnison) << "Perfect Unison" << "Perfect Unison";
    // The short form abbreviates the quality only when a multiplier such as Double stands before
    // it, so a plain Diminished stays in full.
    QTest::newRow("dim unison") << int(I::intDim1) << "Diminished Unison" << "Diminished Unison";
    QTest::newRow("perfect 4th") << int(I::intPer4) << "Perfect 4th" << "Perfect 4th";
    QTest::newRow("quin aug 4th") << int(I::intQuinAug4) << "Quintuple Augmented 4th" << "Quin. Aug. 4th";
    QTest::newRow("quin dim 5th") << int(I::intQuinDim5) << "Quintuple Diminished 5th" << "Quin. Dim. 5th";
    QTest::newRow("minor 2nd") << int(I::intMin2) << "Minor 2nd" << "Minor 2nd";
    QTest::newRow("double aug 6th") << int(I::intDblAug6) << "Double Augmented 6th" << "Double Aug. 6th";
    QTest::newRow("octave") << int(I::intPer8) << "Perfect Octave" << "Perfect Octave";
    QTest::newRow("diminished 9th") << 81 << "Diminished 9th" << "Diminished 9th";
    QTest::newRow("double dim 9th") << int(I::intDblDim9) << "Double Diminished 9th" << "Double Dim. 9th";
    QTest::newRow("quad dim 9th") << int(I::intQuadDim9) << "Quadruple Diminished 9th" << "Quad. Dim. 9th";
    QTest::newRow("major 13th") << int(I::intMaj13) << "Major 13th" << "Major 13th";
    QTest::newRow("triple aug 15th") << int(I::intTripAug15) << "Triple Augmented 15th" << "Triple Aug. 15th";
    QTest::newRow("tritone") << int(I::intTritone) << "Tritone" << "Tritone";
    QTest::newRow("compound tritone") << int(I::intCompTritone) << "Compound Tritone" << "Comp. Tritone";
    // 149 is NUM_INTERVALS, the first value past the table. It is named None, just like -1.
    QTest::newRow("149") << 149 << "None" << "None";
    QTest::newRow("none") << int(I::intNone) << "None" << "None";
}

void TestInterval::names()
{
    QFETCH(int, interval);
    QFETCH(QString, name);
    QFETCH(QString, shortName);
    QCOMPARE(intervalName(Interval(interval)), name);
    QCOMPARE(intervalShortName(Interval(interval)), shortName);
}

void TestInterval::noNameIsMisspelled()
{
    for (int value = 0; value < I::NUM_INTERVALS; ++value) {
        QVERIFY(!intervalName(Interval(value)).contains(QLatin1String("Diminshed")));
        QVERIFY(!intervalShortName(Interval(value)).contains(QLatin1String("Diminshed")));
    }
}

void TestInterval::fromSemitones_data()
{
    QTest::addColumn<int>("semitones");
    QTest::addColumn<int>("interval");
    QTest::newRow("0") << 0 << int(I::intUnison);
    QTest::newRow("1") << 1 << int(I::intMin2);
    QTest::newRow("6") << 6 << int(I::intTritone);
    QTest::newRow("12") << 12 << int(I::intPer8);
    QTest::newRow("18") << 18 << int(I::intCompTritone);
    // The sign is dropped, so 7 semitones down is a perfect 5th as well.
    QTest::newRow("-7") << -7 << int(I::intPer5);
    QTest::newRow("24") << 24 << int(I::intPer15);
    // Up to 24 semitones the compound interval is returned. Beyond that the octaves are taken off:
    // 25 leaves 1, a minor 2nd, and 36 leaves 0, a unison rather than an octave.
    QTest::newRow("25") << 25 << int(I::intMin2);
    QTest::newRow("36") << 36 << int(I::intUnison);
    // The magnitude of INT_MIN, 2147483648, does not fit an int, so a plain negation would
    // overflow. Divided by 12 it leaves 8, a minor 6th.
    QTest::newRow("lowest int") << INT_MIN << int(I::intMin6);
}

void TestInterval::fromSemitones()
{
    QFETCH(int, semitones);
    QFETCH(int, interval);
    QCOMPARE(int(intervalFromSemitones(semitones)), interval);
}

void TestInterval::defaultOfSteps()
{
    QCOMPARE(defaultIntervalOfSteps(-1), I::intNone);
    QCOMPARE(defaultIntervalOfSteps(0), I::intUnison);
    QCOMPARE(defaultIntervalOfSteps(3), I::intPer4);
    QCOMPARE(defaultIntervalOfSteps(12), I::intMaj13);
    QCOMPARE(defaultIntervalOfSteps(14), I::intPer15);
    // Step counts past the fifteenth wrap by letters: 15 leaves 1 after two octaves of 7, which
    // gives a major 2nd. A negative count gives intNone instead of wrapping.
    QCOMPARE(defaultIntervalOfSteps(15), I::intMaj2);
}

void TestInterval::levelTableCodes()
{
    QCOMPARE(intervalCode(I::intMin2), 0);
    QCOMPARE(intervalCode(I::intTritone), 5);
    QCOMPARE(intervalCode(I::intCompTritone), 17);
    QCOMPARE(intervalCode(I::intPer15), 23);
    // The unison takes code 24, after the others, because 0 semitones less one would give -1, the
    // answer for intervals that have no code. An augmented 4th has none although it sounds like
    // the tritone, which has code 5.
    QCOMPARE(intervalCode(I::intUnison), 24);
    QCOMPARE(intervalCode(I::intAug4), -1);
    QCOMPARE(intervalCode(I::intNone), -1);
    // Codes 0..23 are the semitone count less one.
    for (int semitones = 1; semitones <= 24; ++semitones)
        QCOMPARE(intervalCode(intervalFromSemitones(semitones)), semitones - 1);
}

void TestInterval::outOfRangeValuesAreNeutral()
{
    // Values on both sides of the table are tried, near and far, since the functions take whatever
    // was cast to the enumeration. An unchecked table index would read outside the array.
    for (int value : {-1, 149, 500, -100}) {
        const auto interval = Interval(value);
        QCOMPARE(intervalSemitones(interval), 0);
        QCOMPARE(intervalSteps(interval), 0);
        QCOMPARE(intervalQuality(interval), 0);
        QCOMPARE(intervalInversion(interval), I::intNone);
        QVERIFY(!isCompoundInterval(interval));
        // An interval outside the table leaves the start pitch as it is. pitchAtIntervalByTable
        // differs: it returns an empty pitch for intNone.
        QCOMPARE(::pitchAtInterval(TPitch(N::nnC, 5), interval, TDirectionClass::dirUp), TPitch(N::nnC, 5));
    }
    QCOMPARE(intervalOfNumberAndSemitones(15, 20), I::intNone);
    QCOMPARE(intervalOfNumberAndSemitones(-1, 0), I::intNone);
}

void TestInterval::letterSteps_data()
{
    QTest::addColumn<TPitch>("a");
    QTest::addColumn<TPitch>("b");
    QTest::addColumn<int>("steps");
    QTest::newRow("C5-D5") << TPitch(N::nnC, 5) << TPitch(N::nnD, 5) << 1;
    QTest::newRow("C5-C5") << TPitch(N::nnC, 5) << TPitch(N::nnC, 5) << 0;
    // Only letters and octaves count, not accidentals. That is why the double flat and double
    // sharp rows below still give 5 and 6.
    QTest::newRow("C5-Cb5") << TPitch(N::nnC, 5) << TPitch(N::nnCfl, 5) << 0;
    QTest::newRow("C5-B5") << TPitch(N::nnC, 5) << TPitch(N::nnB, 5) << 6;
    QTest::newRow("F5-B5") << TPitch(N::nnF, 5) << TPitch(N::nnB, 5) << 3;
    QTest::newRow("Cbb5-A##5") << TPitch(N::nnCflfl, 5) << TPitch(N::nnAshsh, 5) << 5;
    QTest::newRow("Cbb5-B##5") << TPitch(N::nnCflfl, 5) << TPitch(N::nnBshsh, 5) << 6;
    QTest::newRow("A5-C6") << TPitch(N::nnA, 5) << TPitch(N::nnC, 6) << 2;
    // The count has no direction: C6 to A5 gives the same 2 as A5 to C6. The last row shows 7
    // letters to the octave, 3 * 7 = 21.
    QTest::newRow("C6-A5, downwards") << TPitch(N::nnC, 6) << TPitch(N::nnA, 5) << 2;
    QTest::newRow("C3-C6") << TPitch(N::nnC, 3) << TPitch(N::nnC, 6) << 21;
}

void TestInterval::letterSteps()
{
    QFETCH(TPitch, a);
    QFETCH(TPitch, b);
    QFETCH(int, steps);
    QCOMPARE(letterStepsBetween(a.noteName, b.noteName, a.octave, b.octave), steps);
}

void TestInterval::betweenNotes()
{
    // The names come first, then the octaves in the same order, so this goes from C5 down to B4.
    // The step count carries no sign but the semitone count does: 1 step with -1 semitone is a
    // doubly diminished 2nd.
    QCOMPARE(intervalBetweenNotes(N::nnC, N::nnB, 5, 4), I::intDblDim2);
    QCOMPARE(intervalBetweenNotes(N::nnCshsh, N::nnDflfl, 5, 5), I::intTripDim2);
    // C5 to G4 is 3 steps with -5 semitones. Fourths start at 1 semitone, so no entry matches and
    // the answer is intNone.
    QCOMPARE(intervalBetweenNotes(N::nnC, N::nnG, 5, 4), I::intNone);
    QCOMPARE(intervalBetweenNotes(N::nnC, N::nnE, 5, 6), I::intMaj10);
    QCOMPARE(intervalBetweenNotes(N::nnC, N::nnNone, 5, 5), I::intNone);
    QCOMPARE(TPitch::intervalBetween(TPitch(N::nnF, 4), TPitch(N::nnC, 5)), I::intPer5);
}

void TestInterval::selfTestReportsNothing()
{
    QCOMPARE(intervalSelfTest(), QString());
}

void TestInterval::checkIntervalText()
{
    QCOMPARE(checkInterval(TPitch(N::nnC, 5), TPitch(N::nnE, 5), I::intMaj3), QString());
    // A mismatch is told in words, naming both pitches, the interval expected and the one found.
    // Agreement gives an empty string.
    QCOMPARE(checkInterval(TPitch(N::nnC, 5), TPitch(N::nnE, 5), I::intMin3),
             QStringLiteral("C5 to E5 expected Minor 3rd got Major 3rd"));
}

void TestInterval::pitchAtInterval_data()
{
    QTest::addColumn<TPitch>("start");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("direction");
    QTest::addColumn<TPitch>("result");
    const int up = TDirectionClass::dirUp;
    const int down = TDirectionClass::dirDown;
    const TPitch c5(N::nnC, 5);
    QTest::newRow("C5 down major 3rd") << c5 << int(I::intMaj3) << down << TPitch(N::nnAfl, 4);
    // The octave number belongs to the letter, so C flat stays in octave 5 although it sounds like
    // B4.
    QTest::newRow("C5 down augmented unison") << c5 << int(I::intAug1) << down << TPitch(N::nnCfl, 5);
    QTest::newRow("C5 down major 10th") << c5 << int(I::intMaj10) << down << TPitch(N::nnAfl, 3);
    // The tritone is laid over 3 letter steps both ways, so from C it is F sharp going up and G
    // flat going down. The compound form adds 7 letters.
    QTest::newRow("C5 down tritone") << c5 << int(I::intTritone) << down << TPitch(N::nnGfl, 4);
    QTest::newRow("C5 up compound tritone") << c5 << int(I::intCompTritone) << up << TPitch(N::nnFsh, 6);
    QTest::newRow("C5 down compound tritone") << c5 << int(I::intCompTritone) << down << TPitch(N::nnGfl, 3);
    QTest::newRow("C5 up perfect 5th") << c5 << int(I::intPer5) << up << TPitch(N::nnG, 5);
    QTest::newRow("C5 up perfect 15th") << c5 << int(I::intPer15) << up << TPitch(N::nnC, 7);
    QTest::newRow("C5 down octave") << c5 << int(I::intPer8) << down << TPitch(N::nnC, 4);
    QTest::newRow("C5 up unison") << c5 << int(I::intUnison) << up << c5;
    QTest::newRow("B4 up minor 2nd") << TPitch(N::nnB, 4) << int(I::intMin2) << up << c5;
    // Strict spelling would need a triple sharp on C. The sound is kept and the next letter taken:
    // B double sharp sounds like C sharp, and two semitones up is D sharp in octave 6. The next
    // two rows do the same going down.
    QTest::newRow("B##5 up major 2nd") << TPitch(N::nnBshsh, 5) << int(I::intMaj2) << up << TPitch(N::nnDsh, 6);
    QTest::newRow("E##5 down minor 2nd") << TPitch(N::nnEshsh, 5) << int(I::intMin2) << down << TPitch(N::nnEsh, 5);
    QTest::newRow("B##5 down perfect 4th") << TPitch(N::nnBshsh, 5) << int(I::intPer4) << down << TPitch(N::nnGsh, 5);
    QTest::newRow("stationary") << c5 << int(I::intMaj3) << int(TDirectionClass::dirStationary) << c5;
    QTest::newRow("no start") << TPitch() << int(I::intMaj3) << up << TPitch();
}

void TestInterval::pitchAtInterval()
{
    QFETCH(TPitch, start);
    QFETCH(int, interval);
    QFETCH(int, direction);
    QFETCH(TPitch, result);
    QCOMPARE(::pitchAtInterval(start, Interval(interval), TDirectionClass::Type(direction)), result);
}

void TestInterval::pitchAtIntervalIsExactForEveryNameAndInterval()
{
    for (int value = 0; value < N::nnNone; ++value) {
        const TPitch start(TNoteName(value), 5);
        for (int interval = 0; interval < I::NUM_INTERVALS; ++interval) {
            const int size = intervalSemitones(Interval(interval));
            const TPitch upwards = ::pitchAtInterval(start, Interval(interval), TDirectionClass::dirUp);
            const TPitch downwards = ::pitchAtInterval(start, Interval(interval), TDirectionClass::dirDown);
            // Names and intervals are combined without exception, including starts with double
            // accidentals, and each one must give a pitch. The letter is not checked here, as
            // respelling is allowed.
            QVERIFY(!upwards.isNone() && !downwards.isNone());
            // The size is signed. A triply diminished 2nd has -2 semitones, so the pitch "up" by
            // it sounds two semitones lower than the start.
            QCOMPARE(upwards.midiNumber() - start.midiNumber(), size);
            QCOMPARE(start.midiNumber() - downwards.midiNumber(), size);
        }
    }
}

void TestInterval::pitchAtIntervalSpellsStandardIntervals()
{
    // Perfect, major and minor intervals from names with at most one
    // accidental are always spelled as asked.
    QList<Interval> standard;
    for (int value = 0; value < I::intTritone; ++value) {
        // Quality 0 picks out perfect, major and minor. The loop ends before the tritones, which
        // intervalBetween would report as an augmented 4th or 11th for the same steps and size.
        if (intervalQuality(Interval(value)) == 0)
            standard.append(Interval(value));
    }
    for (int value = 0; value < N::nnNone; ++value) {
        // From a double accidental the target letter may need a triple one and be respelled. A
        // single accidental leaves room: B sharp up a major 3rd is D double sharp, just within
        // reach.
        if (isDoubleAccidental(TNoteName(value)))
            continue;
        const TPitch start(TNoteName(value), 5);
        for (Interval interval : standard) {
            const TPitch upwards = ::pitchAtInterval(start, interval, TDirectionClass::dirUp);
            const TPitch downwards = ::pitchAtInterval(start, interval, TDirectionClass::dirDown);
            QCOMPARE(TPitch::intervalBetween(start, upwards), interval);
            // The lower pitch goes first, because intervalBetween counts semitones with a sign and
            // swapped arguments would give another interval or none.
            QCOMPARE(TPitch::intervalBetween(downwards, start), interval);
        }
    }
}

void TestInterval::pitchAtIntervalByTable_data()
{
    QTest::addColumn<TPitch>("start");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("direction");
    QTest::addColumn<TPitch>("result");
    const int up = TDirectionClass::dirUp;
    const int down = TDirectionClass::dirDown;
    QTest::newRow("C5 up major 3rd") << TPitch(N::nnC, 5) << int(I::intMaj3) << up << TPitch(N::nnE, 5);
    QTest::newRow("C5 down major 3rd") << TPitch(N::nnC, 5) << int(I::intMaj3) << down << TPitch(N::nnAfl, 4);
    QTest::newRow("B5 up minor 2nd") << TPitch(N::nnB, 5) << int(I::intMin2) << up << TPitch(N::nnC, 6);
    QTest::newRow("F#4 up major 10th") << TPitch(N::nnFsh, 4) << int(I::intMaj10) << up << TPitch(N::nnAsh, 5);
    // From here on an empty pitch means refused: the target lies outside octaves 1 to 9 or needs a
    // third accidental. C9 up an octave would be C10, and B double sharp up an augmented unison
    // would need a triple sharp.
    QTest::newRow("beyond octave 9") << TPitch(N::nnC, 9) << int(I::intPer8) << up << TPitch();
    QTest::newRow("below octave 1") << TPitch(N::nnC, 1) << int(I::intMin2) << down << TPitch();
    QTest::newRow("beyond double sharp") << TPitch(N::nnBshsh, 5) << int(I::intAug1) << up << TPitch();
    QTest::newRow("beyond double flat") << TPitch(N::nnDflfl, 5) << int(I::intMaj3) << down << TPitch();
    // The octave follows the letter, not the sound. B sharp 4 sounds like C5, and one semitone up
    // on the letter C is C sharp 5.
    QTest::newRow("B#4 up minor 2nd") << TPitch(N::nnBsh, 4) << int(I::intMin2) << up << TPitch(N::nnCsh, 5);
    QTest::newRow("Cb5 down minor 2nd") << TPitch(N::nnCfl, 5) << int(I::intMin2) << down << TPitch(N::nnBfl, 4);
    QTest::newRow("C4 up tritone") << TPitch(N::nnC, 4) << int(I::intTritone) << up << TPitch(N::nnFsh, 4);
    QTest::newRow("C4 down tritone") << TPitch(N::nnC, 4) << int(I::intTritone) << down << TPitch(N::nnGfl, 3);
    QTest::newRow("F4 up compound tritone") << TPitch(N::nnF, 4) << int(I::intCompTritone) << up << TPitch(N::nnB, 5);
    QTest::newRow("Eb4 down fifteenth") << TPitch(N::nnEfl, 4) << int(I::intPer15) << down << TPitch(N::nnEfl, 2);
    QTest::newRow("B8 up minor 2nd into octave 9") << TPitch(N::nnB, 8) << int(I::intMin2) << up << TPitch(N::nnC, 9);
    QTest::newRow("D1 down major 2nd stays in octave 1") << TPitch(N::nnD, 1) << int(I::intMaj2) << down << TPitch(N::nnC, 1);
    QTest::newRow("start in octave 0") << TPitch(N::nnC, 0) << int(I::intMaj2) << up << TPitch();
    QTest::newRow("start in octave 10") << TPitch(N::nnD, 10) << int(I::intMaj2) << down << TPitch();
    QTest::newRow("no start") << TPitch() << int(I::intMaj2) << up << TPitch();
    // A name just past nnNone must be refused like nnNone itself.
    QTest::newRow("note name out of range")
        << TPitch(N::Type(N::nnNone + 1), 5) << int(I::intMaj2) << up << TPitch();
    QTest::newRow("no interval") << TPitch(N::nnC, 5) << int(I::intNone) << up << TPitch();
}

void TestInterval::pitchAtIntervalByTable()
{
    QFETCH(TPitch, start);
    QFETCH(int, interval);
    QFETCH(int, direction);
    QFETCH(TPitch, result);
    QCOMPARE(::pitchAtIntervalByTable(start, Interval(interval), TDirectionClass::Type(direction)), result);
}

// Every interval of the table from every note name, in the middle and at
// both ends of the octaves, both ways: a spelled note lies the interval's
// steps and semitones away; nnNone only where the letter that far away
// would need more than a double accidental or lies outside octaves 1 to 9.
void TestInterval::pitchAtIntervalByTableOverTheWholeTable()
{
    // Octaves 1 and 9 are the limits, and 2 and 8 are near enough for the larger intervals to
    // cross them. A start in the middle stays inside throughout.
    const int octaves[] = {1, 2, 5, 8, 9};
    int spelled = 0;
    int refused = 0;
    for (int value = 0; value < I::NUM_INTERVALS; ++value) {
        const auto interval = Interval(value);
        for (int name = 0; name < N::nnNone; ++name) {
            for (int octave : octaves) {
                const TPitch start(TNoteName(name), octave);
                for (int sign : {1, -1}) {
                    const auto direction =
                        sign > 0 ? TDirectionClass::dirUp : TDirectionClass::dirDown;
                    const TPitch result = ::pitchAtIntervalByTable(start, interval, direction);
                    // Letters counted from C of octave 0.
                    const int letters =
                        start.octave * 7 + start.noteName / 5 + sign * intervalSteps(interval);
                    // Integer division truncates toward zero, so negative counts need the shift to
                    // round down. C1 down a fifteenth is 7 - 14 = -7, and (-7 - 6) / 7 gives
                    // octave -1; without the shift, -1 would land in octave 0.
                    const int targetOctave = letters >= 0 ? letters / 7 : (letters - 6) / 7;
                    // The natural stands third among the five names of a letter, hence the + 2.
                    // For the count of 33 the octave is 4 and the letter 33 - 28 = 5, which is A.
                    const auto natural = TNoteName((letters - targetOctave * 7) * 5 + 2);
                    const int size = sign * intervalSemitones(interval);
                    // The accidental is how far the wanted sound lies from the natural. Four
                    // semitones below C5 is one below A4, so the value is -1 and the spelling A
                    // flat.
                    const int accidental =
                        start.midiNumber() + size - noteMidiNumber(natural, targetOctave);
                    const bool spellable =
                        qAbs(accidental) <= 2 && targetOctave >= 1 && targetOctave <= 9;
                    // The text names the failing combination, which a bare failure inside these
                    // nested loops would not tell. It is held in a local so that the pointer stays
                    // valid for the checks below.
                    const QByteArray where = QStringLiteral("%1 %2 %3")
                                                 .arg(start.displayText(), intervalName(interval),
                                                      sign > 0 ? "up" : "down")
                                                 .toUtf8();
                    // Unequal means that exactly one holds: a pitch came back or it could not be
                    // spelled. This catches both a wrong refusal and a spelling that should have
                    // been refused.
                    QVERIFY2(result.isNone() != spellable, where.constData());
                    if (result.isNone()) {
                        ++refused;
                        continue;
                    }
                    ++spelled;
                    // Letter and sound together fix the accidental, so these two checks settle the
                    // whole spelling.
                    QVERIFY2(result.octave * 7 + result.noteName / 5 == letters, where.constData());
                    QVERIFY2(result.midiNumber() - start.midiNumber() == size, where.constData());
                }
            }
        }
    }
    // Both outcomes occur: the table is neither all spelled nor all refused.
    QVERIFY(spelled > 0);
    QVERIFY(refused > 0);
}

void TestInterval::transposeNoteName_data()
{
    QTest::addColumn<TNoteName>("name");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("direction");
    QTest::addColumn<TNoteName>("result");
    const int up = TDirectionClass::dirUp;
    const int down = TDirectionClass::dirDown;
    QTest::newRow("C# up major 3rd") << N::nnCsh << int(I::intMaj3) << up << N::nnEsh;
    QTest::newRow("C up perfect 4th") << N::nnC << int(I::intPer4) << up << N::nnF;
    QTest::newRow("B up minor 2nd") << N::nnB << int(I::intMin2) << up << N::nnC;
    QTest::newRow("E down minor 2nd") << N::nnE << int(I::intMin2) << down << N::nnDsh;
    QTest::newRow("C down major 3rd") << N::nnC << int(I::intMaj3) << down << N::nnAfl;
    QTest::newRow("F up augmented 4th") << N::nnF << int(I::intAug4) << up << N::nnB;
    QTest::newRow("B up augmented 4th") << N::nnB << int(I::intAug4) << up << N::nnEsh;
    // Octave-sized intervals still move the accidental: 11 semitones up from B flat is B double
    // flat. Only the perfect octave returns the name itself.
    QTest::newRow("Bb up diminished 8th") << N::nnBfl << int(I::intDim8) << up << N::nnBflfl;
    QTest::newRow("Eb down augmented 8th") << N::nnEfl << int(I::intAug8) << down << N::nnEflfl;
    QTest::newRow("unison") << N::nnE << int(I::intUnison) << up << N::nnE;
    QTest::newRow("octave") << N::nnE << int(I::intPer8) << up << N::nnE;
    // The major 9th leaves the name as it is; it is not reduced to a major 2nd, which would give F
    // sharp.
    QTest::newRow("compound") << N::nnE << int(I::intMaj9) << up << N::nnE;
    QTest::newRow("none interval") << N::nnE << int(I::intNone) << up << N::nnE;
    QTest::newRow("stationary") << N::nnE << int(I::intMaj3) << int(TDirectionClass::dirStationary) << N::nnE;
    QTest::newRow("no name") << N::nnNone << int(I::intMaj3) << up << N::nnNone;
    // Beyond double accidentals the sound is kept on another letter.
    QTest::newRow("B## up augmented unison") << N::nnBshsh << int(I::intAug1) << up << N::nnD;
}

void TestInterval::transposeNoteName()
{
    QFETCH(TNoteName, name);
    QFETCH(int, interval);
    QFETCH(int, direction);
    QFETCH(TNoteName, result);
    QCOMPARE(::transposeNoteName(name, Interval(interval), TDirectionClass::Type(direction)), result);
}

void TestInterval::transposeTritone()
{
    // The name alone gets the tritone in either spelling by chance, unlike the fixed one of
    // pitchAtInterval. Forty draws into a set must bring up both and nothing else.
    QSet<TNoteName> seen;
    for (int i = 0; i < 40; ++i)
        seen.insert(::transposeNoteName(N::nnC, I::intTritone, TDirectionClass::dirUp));
    QCOMPARE(seen, QSet<TNoteName>({N::nnFsh, N::nnGfl}));
}

void TestInterval::removeMaybe()
{
    QList<Interval> intervals{I::intMaj3};
    // The result tells whether the interval is still in the list. It is false when the interval
    // was never there, and the list is then left alone.
    QVERIFY(!removeIntervalMaybe(intervals, I::intMin3));
    QCOMPARE(intervals.size(), 1);
    bool kept = false;
    bool removed = false;
    for (int i = 0; i < 40; ++i) {
        // The list is filled again on each pass, since an earlier pass may have removed the
        // interval.
        intervals = {I::intMaj3, I::intMin3};
        if (removeIntervalMaybe(intervals, I::intMaj3)) {
            kept = true;
            QCOMPARE(intervals.size(), 2);
        } else {
            removed = true;
            QCOMPARE(intervals, QList<Interval>({I::intMin3}));
        }
    }
    QVERIFY(kept && removed);
}

void TestInterval::addAvoidingPair()
{
    QList<Interval> intervals{I::intMaj3};
    // An interval that is already listed is not added a second time.
    addIntervalAvoidingPair(intervals, I::intMaj3, I::intNone);
    QCOMPARE(intervals, QList<Interval>({I::intMaj3}));
    addIntervalAvoidingPair(intervals, I::intMin3, I::intNone);
    QCOMPARE(intervals, QList<Interval>({I::intMaj3, I::intMin3}));

    intervals = {I::intDim1};
    // When the third argument equals the interval itself, the interval goes in even beside its
    // partner. Without that, one of the two would be dropped by chance.
    addIntervalAvoidingPair(intervals, I::intAug1, I::intAug1);
    QCOMPARE(intervals, QList<Interval>({I::intDim1, I::intAug1}));

    intervals = {};
    // The third argument bars its own partner, even from an empty list. No chance is involved, so
    // a single call is enough.
    addIntervalAvoidingPair(intervals, I::intAug1, I::intDim1);
    QVERIFY(intervals.isEmpty());
    addIntervalAvoidingPair(intervals, I::intDim2, I::intNone);
    QCOMPARE(intervals, QList<Interval>({I::intDim2}));

    intervals = {};
    // The tritones pair with both of their spellings, and the bar works whichever of the two is
    // the third argument. All five calls leave the list empty.
    addIntervalAvoidingPair(intervals, I::intTritone, I::intAug4);
    addIntervalAvoidingPair(intervals, I::intTritone, I::intDim5);
    addIntervalAvoidingPair(intervals, I::intCompTritone, I::intDim12);
    addIntervalAvoidingPair(intervals, I::intAug4, I::intTritone);
    addIntervalAvoidingPair(intervals, I::intDim12, I::intCompTritone);
    QVERIFY(intervals.isEmpty());
}

void TestInterval::addAvoidingPairNeverKeepsBothPartners()
{
    const QList<QPair<Interval, Interval>> pairs{
        {I::intDim1, I::intAug1}, {I::intDim2, I::intAug2}, {I::intDim3, I::intAug3},
        {I::intDim4, I::intAug4}, {I::intAug4, I::intTritone}, {I::intDim5, I::intTritone},
        {I::intAug11, I::intCompTritone}, {I::intDim12, I::intCompTritone}};
    for (const auto &pair : pairs) {
        bool added = false;
        bool refused = false;
        for (int i = 0; i < 40; ++i) {
            // The list starts with the partner alone, and intNone as third argument bars nothing,
            // so only the random choice between the two is tested.
            QList<Interval> intervals{pair.second};
            addIntervalAvoidingPair(intervals, pair.first, I::intNone);
            // Exactly one of the pair may remain: either the newcomer replaced the listed one or
            // it was turned away. Both outcomes must turn up within the 40 tries.
            QCOMPARE(intervals.contains(pair.first), !intervals.contains(pair.second));
            added = added || intervals.contains(pair.first);
            refused = refused || !intervals.contains(pair.first);
        }
        QVERIFY(added && refused);
    }
}

void TestInterval::addAnswerInterval_data()
{
    QTest::addColumn<QList<Interval>>("listed");
    QTest::addColumn<Interval>("interval");
    QTest::addColumn<Interval>("question");
    QTest::addColumn<QList<Interval>>("expected");

    QTest::newRow("new interval") << QList<Interval>({I::intMaj3}) << I::intMin3 << I::intMaj3
                                  << QList<Interval>({I::intMaj3, I::intMin3});
    QTest::newRow("already listed") << QList<Interval>({I::intMin3}) << I::intMin3 << I::intMaj3
                                    << QList<Interval>({I::intMin3});
    // The list is empty here, so it is the question that keeps the augmented 4th out.
    QTest::newRow("pairs with the question")
        << QList<Interval>() << I::intAug4 << I::intTritone << QList<Interval>();
    QTest::newRow("pairs with one listed")
        << QList<Interval>({I::intTritone}) << I::intDim5 << I::intMaj3
        << QList<Interval>({I::intTritone});
    // The question goes in although its partner is listed, and the partner stays, so both end up
    // in the list.
    QTest::newRow("the question always goes in")
        << QList<Interval>({I::intAug1}) << I::intDim1 << I::intDim1
        << QList<Interval>({I::intAug1, I::intDim1});
    // The augmented 4th and diminished 5th sound alike, yet each pairs with the tritone and not
    // with the other.
    QTest::newRow("fourth and fifth do not pair")
        << QList<Interval>({I::intAug4}) << I::intDim5 << I::intMaj3
        << QList<Interval>({I::intAug4, I::intDim5});
    QTest::newRow("diminished fourth pairs with augmented")
        << QList<Interval>({I::intAug4}) << I::intDim4 << I::intMaj3
        << QList<Interval>({I::intAug4});
    QTest::newRow("compound tritone")
        << QList<Interval>({I::intDim12}) << I::intCompTritone << I::intMaj3
        << QList<Interval>({I::intDim12});
}

// Unlike the pair-avoiding add, no chance is involved: the same lists come
// out whatever the random state.
void TestInterval::addAnswerInterval()
{
    QFETCH(QList<Interval>, listed);
    QFETCH(Interval, interval);
    QFETCH(Interval, question);
    QFETCH(QList<Interval>, expected);
    // The seed set by init() is replaced on each pass. A hidden random choice would be likely to
    // give a different list for at least one of the eight seeds.
    for (uint seed = 1; seed <= 8; ++seed) {
        seedRandom(seed);
        QList<Interval> intervals = listed;
        ::addAnswerInterval(intervals, interval, question);
        QCOMPARE(intervals, expected);
    }
}

KORVEL_TEST_GUILESS_MAIN(TestInterval)
#include "tst_interval.moc"
