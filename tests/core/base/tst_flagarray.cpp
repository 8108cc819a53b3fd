/*
 * Checks the helpers that clear, set, count and draw from plain bool arrays, each of which is
 * passed together with a length. The fixed cases follow one array through several calls, and the
 * random draw is judged by the set of indexes it yields.
 */
#include "core/base/flagarray.h"
#include "support/testregistry.h"

#include <QSet>
#include <QTest>

// Multiple-choice level settings kept as flag arrays.
class TestFlagArray : public QObject
{
    Q_OBJECT

private slots:
    void clearSetAndCount();
    void countsOfNothing();
    void randomSetFlagDrawsOnlySetFlags_data();
    void randomSetFlagDrawsOnlySetFlags();
};

void TestFlagArray::clearSetAndCount()
{
    bool flags[5] = {true, false, true, false, true};
    QCOMPARE(countSetFlags(flags, 5), 3);
    QCOMPARE(countSetFlags(flags, 2), 1);
    // Clears indexes 0 to 3, so the flag at 4 is the one left. Setting the first three then makes
    // four, with index 3 still off.
    clearFlags(flags, 4);
    QCOMPARE(countSetFlags(flags, 5), 1);
    QVERIFY(flags[4]);
    setAllFlags(flags, 3);
    QCOMPARE(countSetFlags(flags, 5), 4);
    QVERIFY(!flags[3]);
}

void TestFlagArray::countsOfNothing()
{
    bool flags[2] = {true, false};
    // A length of zero or less touches nothing, counts 0 and draws -1.
    clearFlags(flags, 0);
    clearFlags(flags, -1);
    setAllFlags(flags, -3);
    QVERIFY(flags[0]);
    QVERIFY(!flags[1]);
    QCOMPARE(countSetFlags(flags, 0), 0);
    QCOMPARE(countSetFlags(flags, -2), 0);
    QCOMPARE(randomSetFlag(flags, 0), -1);
    QCOMPARE(randomSetFlag(flags, -1), -1);
}

void TestFlagArray::randomSetFlagDrawsOnlySetFlags_data()
{
    QTest::addColumn<QList<bool>>("flags");
    QTest::addColumn<QSet<int>>("indexes");
    QTest::newRow("none set") << QList<bool>{false, false, false} << QSet<int>{-1};
    QTest::newRow("one set") << QList<bool>{false, false, true} << QSet<int>{2};
    QTest::newRow("three of six") << QList<bool>{true, false, false, true, true, false}
                                  << QSet<int>{0, 3, 4};
}

// Every set flag comes up over many draws, and nothing else.
void TestFlagArray::randomSetFlagDrawsOnlySetFlags()
{
    QFETCH(QList<bool>, flags);
    QFETCH(QSet<int>, indexes);
    // The helpers take a plain array; a row may hold at most eight flags.
    bool array[8] = {};
    std::copy(flags.cbegin(), flags.cend(), array);
    QSet<int> drawn;
    // With three flags drawn evenly, the chance that 200 draws miss one is negligible.
    for (int i = 0; i < 200; ++i)
        drawn.insert(randomSetFlag(array, flags.size()));
    QCOMPARE(drawn, indexes);
}

KORVEL_TEST_GUILESS_MAIN(TestFlagArray)
#include "tst_flagarray.moc"
