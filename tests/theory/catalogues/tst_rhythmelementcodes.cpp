/*
 * Parses the music-string code of each rhythm element and checks its length in ticks, its accent
 * and its simple or compound kind. The expected values are worked out from the element number
 * alone, so the code table, the kind table and the parser have to agree with one another. Two
 * further tests cover codes with lower-case lengths and numbers outside the table.
 */
#include "support/testregistry.h"
#include "theory/catalogues/rhythmelementcodes.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"

#include <QTest>

class TestRhythmElementCodes : public QObject
{
    Q_OBJECT

private slots:
    void everyElementFillsOneBeat_data();
    void everyElementFillsOneBeat();
    void lowerCaseLengthsReadAsUpperCase_data();
    void lowerCaseLengthsReadAsUpperCase();
    void numbersOutsideTheTableHaveNoCode_data();
    void numbersOutsideTheTableHaveNoCode();
};

namespace {

// The velocity of a note written without "^".
const int PlainVelocity = TMidiPlayNote().velocity;

} // namespace

void TestRhythmElementCodes::everyElementFillsOneBeat_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<double>("beatTicks");
    QTest::addColumn<bool>("accented");

    for (int element = 0; element < RhythmElementCount; ++element) {
        // Elements 0 to 9 and 26 to 33 fill a beat of one crotchet, the rest one of a crotchet and
        // a half. Those up to 25 start with an accented note, the later ones with a rest.
        const bool simple = element <= 9 || (element >= 26 && element <= 33);
        QTest::addRow("element %d", element)
            << element << (simple ? 1.0 : 1.5) * Music::PlayTicksPerQuarter << (element <= 25);
    }
}

void TestRhythmElementCodes::everyElementFillsOneBeat()
{
    QFETCH(int, element);
    QFETCH(double, beatTicks);
    QFETCH(bool, accented);

    QList<TMidiPlayNote> notes;
    parseMusicString(notes, rhythmElementCode(element), false);
    QVERIFY(!notes.isEmpty());
    double ticks = 0.0;
    for (const TMidiPlayNote &note : notes) {
        QVERIFY(!note.callBack);
        ticks += note.exactTicks();
    }
    // The lengths are summed as doubles, so a tiny rounding error is allowed. The kind check below
    // splits at 1.25 crotchets, halfway between the two possible lengths.
    QVERIFY2(qAbs(ticks - beatTicks) < 1e-6, qPrintable(QString::number(ticks)));
    // The kind table agrees with the length of the code.
    QCOMPARE(rhythmElementIsSimple(element), ticks < 1.25 * Music::PlayTicksPerQuarter);

    const TMidiPlayNote &first = notes.first();
    QCOMPARE(first.isPitched(), accented);
    if (accented)
        QVERIFY(first.velocity > PlainVelocity);
    // Only the first note may be accented; the others must keep the default velocity.
    for (int i = 1; i < notes.size(); ++i)
        QCOMPARE(notes.at(i).velocity, PlainVelocity);
}

void TestRhythmElementCodes::lowerCaseLengthsReadAsUpperCase_data()
{
    QTest::addColumn<int>("element");
    QTest::newRow("22") << 22;
    QTest::newRow("25") << 25;
}

void TestRhythmElementCodes::lowerCaseLengthsReadAsUpperCase()
{
    QFETCH(int, element);
    const QString code = rhythmElementCode(element);
    // Without a lower-case length in the code, the comparison with its upper-case form would prove
    // nothing.
    QVERIFY(code.contains(QLatin1String("l8")));
    QList<TMidiPlayNote> asWritten;
    QList<TMidiPlayNote> upper;
    parseMusicString(asWritten, code, false);
    parseMusicString(upper, code.toUpper(), false);
    QCOMPARE(asWritten, upper);
}

void TestRhythmElementCodes::numbersOutsideTheTableHaveNoCode_data()
{
    QTest::addColumn<int>("element");
    // These two numbers lie directly on either side of the valid range, 0 to RhythmElementCount -
    // 1. Both must give an empty code and count as not simple.
    QTest::newRow("rest beat") << -1;
    QTest::newRow("one past the end") << RhythmElementCount;
}

void TestRhythmElementCodes::numbersOutsideTheTableHaveNoCode()
{
    QFETCH(int, element);
    QVERIFY(rhythmElementCode(element).isEmpty());
    QVERIFY(!rhythmElementIsSimple(element));
}

KORVEL_TEST_GUILESS_MAIN(TestRhythmElementCodes)
#include "tst_rhythmelementcodes.moc"
