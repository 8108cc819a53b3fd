/*
 * Checks number lists, record number ranges, tolerant comparison and clamping to int, with inputs
 * placed on or next to the limits. The slots are independent and keep no state.
 */
#include "core/base/numberhelpers.h"
#include "support/testregistry.h"

#include <QTest>

#include <limits>

class TestNumberHelpers : public QObject
{
    Q_OBJECT

private slots:
    void numberLists();
    void recordNumbers();
    void numbers();
};

void TestNumberHelpers::numberLists()
{
    // Unreadable pieces are left out, so five pieces give three numbers.
    QCOMPARE(intVectorFromString(QStringLiteral("1, 2,,x,3")), QVector<int>({1, 2, 3}));
    QCOMPARE(intVectorFromBytes(QByteArrayLiteral("1, 2,,x,3")), QVector<int>({1, 2, 3}));
    QCOMPARE(intVectorFromString(QStringLiteral("-4,0x10,12")), QVector<int>({-4, 12}));
    QVERIFY(intVectorToString({}).isEmpty());
    QCOMPARE(intVectorToString({3, -1, 20}), QStringLiteral("3,-1,20"));
    QCOMPARE(intVectorToBytes({3, -1, 20}), QByteArrayLiteral("3,-1,20"));
}

void TestNumberHelpers::recordNumbers()
{
    QVERIFY(isBuiltInNumber(999999));
    // 1000000 is the first number past the built-in range.
    QVERIFY(!isBuiltInNumber(1000000));
    QVERIFY(isUpperBuiltInNumber(900000));
    QVERIFY(!isUpperBuiltInNumber(899999));
    QVERIFY(!isUpperBuiltInNumber(1000000));
}

void TestNumberHelpers::numbers()
{
    QCOMPARE(compareWithTolerance(1.0, 1.05, 0.1), 0);
    QCOMPARE(compareWithTolerance(1.0, 1.5, 0.1), -1);
    QCOMPARE(compareWithTolerance(2.0, 1.5, 0.1), 1);
    QVERIFY(isOdd(3));
    QVERIFY(!isOdd(4));
    QVERIFY(!isOdd(0));
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // The value is widened before the 1 is added; in int the sum would overflow before
    // clampToInt() saw it.
    QCOMPARE(clampToInt(qint64(most) + 1), most);
    QCOMPARE(clampToInt(qint64(least) - 1), least);
    // The product is about 2.06e13, which fits 64 bits but would wrap in 32.
    QCOMPARE(clampToInt(qint64(most) * 9600), most);
    QCOMPARE(clampToInt(-12), -12);
}

KORVEL_TEST_GUILESS_MAIN(TestNumberHelpers)
#include "tst_numberhelpers.moc"
