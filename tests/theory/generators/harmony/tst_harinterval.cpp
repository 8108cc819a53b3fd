/*
 * Checks diatonic intervals, given as a number and an alteration, then their directed form and the
 * steps they make between degree positions. Qt Test runs each _data() slot first and then calls
 * the slot of the same name once per row, so the columns added there must match the QFETCH names
 * and types here. Positions and directed intervals are compared through their text() form, which
 * shows octave, degree, direction and alteration in one string.
 */
#include "support/testregistry.h"
#include "theory/generators/harmony/hardegreeposition.h"
#include "theory/generators/harmony/hardirectedinterval.h"
#include "theory/generators/harmony/harinterval.h"

#include <QTest>

// Diatonic intervals, their directed form and interval arithmetic on
// degree positions.
class TestHarInterval : public QObject
{
    Q_OBJECT

private slots:
    void classes_data();
    void classes();
    void reductions_data();
    void reductions();
    void addAndSubtract_data();
    void addAndSubtract();
    void intervalTo_data();
    void intervalTo();
    void texts();
};

void TestHarInterval::classes_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("alteration");
    QTest::addColumn<bool>("perfect");
    QTest::addColumn<bool>("tritone");
    QTest::addColumn<bool>("simple");
    QTest::addColumn<bool>("compound");
    QTest::newRow("unison") << 1 << 0 << true << false << true << false;
    // Perfect needs both the right number and no alteration: 5 with 0 is perfect, while 5 with -1
    // in the next row is a tritone instead.
    QTest::newRow("perfect fifth") << 5 << 0 << true << false << true << false;
    QTest::newRow("diminished fifth") << 5 << -1 << false << true << true << false;
    QTest::newRow("augmented fourth") << 4 << 1 << false << true << true << false;
    QTest::newRow("major third") << 3 << 0 << false << false << true << false;
    // The octave lies between the two size classes, so 8 is neither simple nor compound; compound
    // starts at 9.
    QTest::newRow("octave") << 8 << 0 << true << false << false << false;
    QTest::newRow("eleventh") << 11 << 0 << true << false << false << true;
    QTest::newRow("twelfth") << 12 << 0 << true << false << false << true;
    QTest::newRow("tenth") << 10 << 0 << false << false << false << true;
    // Number 0 stands for no interval and must fall in no class at all.
    QTest::newRow("no number") << 0 << 0 << false << false << false << false;
}

void TestHarInterval::classes()
{
    QFETCH(int, number);
    QFETCH(int, alteration);
    QFETCH(bool, perfect);
    QFETCH(bool, tritone);
    QFETCH(bool, simple);
    QFETCH(bool, compound);
    const THar_Interval interval(number, alteration);
    QCOMPARE(interval.isPerfectClass(), perfect);
    QCOMPARE(interval.isTritone(), tritone);
    QCOMPARE(interval.isSimple(), simple);
    QCOMPARE(interval.isCompound(), compound);
    // Derived from the number instead of a column: 8 still counts as within the octave, 0 does
    // not.
    QCOMPARE(interval.isWithinOctave(), number >= 1 && number <= 8);
}

void TestHarInterval::reductions_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("compoundReduced");
    QTest::addColumn<int>("octaveReduced");
    QTest::newRow("tenth") << 10 << 3 << 3;
    // This row separates the two reductions: reduceCompound() keeps 8, reduceOctave() turns it
    // into 1.
    QTest::newRow("octave") << 8 << 8 << 1;
    QTest::newRow("ninth") << 9 << 2 << 2;
    // Two octaves fall to 1 in both reductions. Taking off 7 just while the number is above 8
    // would stop at 8.
    QTest::newRow("fifteenth") << 15 << 1 << 1;
    QTest::newRow("seventh") << 7 << 7 << 7;
}

void TestHarInterval::reductions()
{
    QFETCH(int, number);
    QFETCH(int, compoundReduced);
    QFETCH(int, octaveReduced);
    // The alteration of -1 is there to show that reducing the number leaves it untouched.
    THar_Interval compound(number, -1);
    compound.reduceCompound();
    QCOMPARE(compound.scaleDegree, compoundReduced);
    QCOMPARE(compound.accidental, -1);
    THar_Interval octave(number, 0);
    octave.reduceOctave();
    QCOMPARE(octave.scaleDegree, octaveReduced);
    // fromDegree() has to reduce as reduceCompound() does, and fromDegreeWithinOctave() as
    // reduceOctave() does.
    QCOMPARE(THar_Interval::fromDegree(TScaDeg(number, 1)).scaleDegree, compoundReduced);
    QCOMPARE(THar_Interval::fromDegree(TScaDeg(number, 1)).accidental, 1);
    QCOMPARE(THar_Interval::fromDegreeWithinOctave(TScaDeg(number, 0)).scaleDegree,
             octaveReduced);
}

void TestHarInterval::addAndSubtract_data()
{
    QTest::addColumn<int>("degree");
    QTest::addColumn<int>("octave");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("alteration");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("expected");
    // An interval number counts both ends, so a third moves 2 steps: 7 + 2 = 9, which is degree 2
    // one octave higher. Expected texts read octave, dot, degree.
    QTest::newRow("7 plus a major third") << 7 << 4 << 3 << 0 << true << "5.2";
    QTest::newRow("1 minus a major second") << 1 << 5 << 2 << 0 << false << "4.7";
    // Adding an octave leaves the octave number at 4 as well as the degree.
    QTest::newRow("an octave changes nothing") << 3 << 4 << 8 << 0 << true << "4.3";
    QTest::newRow("plus a minor third") << 1 << 4 << 3 << -1 << true << "4.3(-1)";
    // Going down reverses the alteration: taking away a third of -1 leaves degree 1 raised by 1.
    QTest::newRow("minus a minor third") << 3 << 4 << 3 << -1 << false << "4.1(1)";
    QTest::newRow("a unison changes nothing") << 5 << 4 << 1 << 0 << true << "4.5";
    QTest::newRow("no degree changes nothing") << 0 << 4 << 3 << 0 << true << "4.0";
}

void TestHarInterval::addAndSubtract()
{
    QFETCH(int, degree);
    QFETCH(int, octave);
    QFETCH(int, number);
    QFETCH(int, alteration);
    QFETCH(bool, up);
    QFETCH(QString, expected);
    THar_DegreePosition position(TScaDeg(degree, 0), octave);
    if (up)
        position.addInterval(THar_Interval(number, alteration));
    else
        position.subtractInterval(THar_Interval(number, alteration));
    QCOMPARE(position.text(), expected);
}

void TestHarInterval::intervalTo_data()
{
    QTest::addColumn<int>("fromDegree");
    QTest::addColumn<int>("fromOctave");
    QTest::addColumn<int>("toDegree");
    QTest::addColumn<int>("toAccidental");
    QTest::addColumn<int>("toOctave");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1 to 5 up") << 1 << 4 << 5 << 0 << 4 << "+5";
    QTest::newRow("5 to 1 down") << 5 << 4 << 1 << 0 << 4 << "-5";
    QTest::newRow("same position") << 3 << 4 << 3 << 0 << 4 << " 1";
    // From 6 in octave 4 to 2 in octave 5 is 7 + 2 - 6 = 3 steps, hence a fourth.
    QTest::newRow("over the octave line") << 6 << 4 << 2 << 0 << 5 << "+4";
    QTest::newRow("an octave") << 2 << 4 << 2 << 0 << 5 << "+8";
    QTest::newRow("a tenth") << 1 << 4 << 3 << 0 << 5 << "+10";
    QTest::newRow("raised target") << 1 << 4 << 4 << 1 << 4 << "+4(1)";
    // With equal degrees and octaves the accidental alone decides the direction, so this is an
    // upward unison and not the undirected " 1".
    QTest::newRow("same degree raised") << 4 << 4 << 4 << 1 << 4 << "+1(1)";
    // A missing degree gives the undirected unison even though the octaves differ.
    QTest::newRow("no degree") << 0 << 4 << 3 << 0 << 5 << " 1";
}

void TestHarInterval::intervalTo()
{
    QFETCH(int, fromDegree);
    QFETCH(int, fromOctave);
    QFETCH(int, toDegree);
    QFETCH(int, toAccidental);
    QFETCH(int, toOctave);
    QFETCH(QString, expected);
    // The start has no accidental, so an alteration in the expected text comes from the target
    // alone.
    const THar_DegreePosition from(TScaDeg(fromDegree, 0), fromOctave);
    const THar_DegreePosition to(TScaDeg(toDegree, toAccidental), toOctave);
    QCOMPARE(from.intervalTo(to).text(), expected);
}

void TestHarInterval::texts()
{
    THar_DirectedInterval directed;
    QCOMPARE(directed.text(), QStringLiteral(" 1"));
    // Widening an undirected unison also has to choose a direction, and it chooses up.
    directed.widen();
    QCOMPARE(directed.direction, TDirectionClass::dirUp);
    QCOMPARE(directed.text(), QStringLiteral("+2"));
    directed.direction = TDirectionClass::dirDown;
    directed.interval = harIntDim5;
    // The leading minus is the direction; the one in brackets is the alteration of the diminished
    // fifth.
    QCOMPARE(directed.text(), QStringLiteral("-5(-1)"));
    // Two spaces go before each position, the first included.
    QCOMPARE(degreePositionsText({THar_DegreePosition(TScaDeg(1, 0), 3),
                                  THar_DegreePosition(TScaDeg(5, -1), 4)}),
             QStringLiteral("  3.1  4.5(-1)"));
    QVERIFY(harIntPer5.isPerfectClass());
    QVERIFY(!harIntDim5.isPerfectClass());
    QVERIFY(harIntDim5.isTritone());
    QVERIFY(harIntAug4.isTritone());
    QVERIFY(!harIntPer4.isTritone());
}

// The moc include must follow because the Q_OBJECT class is declared in a source file; its
// meta-object code needs the full class.
KORVEL_TEST_GUILESS_MAIN(TestHarInterval)
#include "tst_harinterval.moc"
