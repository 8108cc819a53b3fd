/*
 * Checks the two-way mapping between interval codes 0 to 24 and interval values, together with the
 * counts and column names built on those codes. One table of expected values drives the main test
 * row by row. The other tests probe inputs outside that table and compare the plain-integer
 * conversions with the typed ones.
 */
#include "support/testregistry.h"
#include "theory/intervalcodes.h"

#include <QTest>

using I = TIntervalNameClass;

class TestIntervalCodes : public QObject
{
    Q_OBJECT

private slots:
    void codes_data();
    void codes();
    void outsideTheTable();
    void countsAndColumns();
};

void TestIntervalCodes::codes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("interval");
    // The position in this list is the expected code, so the order matters: code 5 is 147, the
    // tritone, and code 24 is 4, which falls outside the ordering by size.
    const QList<int> values{13, 14, 23, 24, 33, 147, 44, 53, 54, 63, 64, 73, 82,
                            83, 92, 93, 102, 148, 113, 122, 123, 132, 133, 142, 4};
    for (int code = 0; code < values.size(); ++code)
        QTest::addRow("code %d", code) << code << values.at(code);
}

void TestIntervalCodes::codes()
{
    QFETCH(int, code);
    QFETCH(int, interval);
    QCOMPARE(int(intervalFromDbCode(code)), interval);
    QCOMPARE(dbCodeOfInterval(I::Type(interval)), code);
    // Codes 0..23 are the size in semitones minus one.
    if (code < 24)
        QCOMPARE(intervalSemitones(I::Type(interval)), code + 1);
}

void TestIntervalCodes::outsideTheTable()
{
    QCOMPARE(intervalFromDbCode(-1), I::intNone);
    QCOMPARE(intervalFromDbCode(25), I::intNone);
    // The augmented fourth sounds like the tritone but has no code, so it must give -1 and not 5.
    QCOMPARE(dbCodeOfInterval(I::intAug4), -1);
    QCOMPARE(dbCodeOfInterval(I::intNone), -1);
    QCOMPARE(dbCodeOfInterval(I::intTritone), 5);
    QCOMPARE(dbCodeOfInterval(I::intPer15), 23);
    QCOMPARE(intervalFromCode(25), -1);
    QCOMPARE(intervalFromCode(-1), -1);
    QCOMPARE(intervalToCode(I::intTritone), 5);
    QCOMPARE(intervalToCode(I::intPer15), 23);
    QCOMPARE(intervalToCode(I::intAug4), -1);
    QCOMPARE(intervalCodeColumn(25, QString()), QString());
}

void TestIntervalCodes::countsAndColumns()
{
    // The second flag adds its one code only when the first is set: 24 becomes 25, but 12 stays
    // 12.
    QCOMPARE(intervalCodeCount(false, false), 12);
    QCOMPARE(intervalCodeCount(false, true), 12);
    QCOMPARE(intervalCodeCount(true, false), 24);
    QCOMPARE(intervalCodeCount(true, true), 25);

    QCOMPARE(intervalCodeColumn(0, QString()), QStringLiteral("MIN2"));
    QCOMPARE(intervalCodeColumn(5, QString()), QStringLiteral("TRI"));
    QCOMPARE(intervalCodeColumn(17, QString()), QStringLiteral("TRI2"));
    QCOMPARE(intervalCodeColumn(23, QString()), QStringLiteral("OCT2"));
    QCOMPARE(intervalCodeColumn(24, QString()), QStringLiteral("UNISON"));
    // With this prefix the column is the prefix followed by the code number, not an interval name.
    QCOMPARE(intervalCodeColumn(7, QStringLiteral("INT_RND_ASC_")), QStringLiteral("INT_RND_ASC_7"));
    // Every name is the code's interval in the old column style.
    for (int code = 0; code < 25; ++code) {
        QCOMPARE(intervalFromCode(code), int(intervalFromDbCode(code)));
        QCOMPARE(intervalToCode(intervalFromCode(code)), code);
    }
}

KORVEL_TEST_GUILESS_MAIN(TestIntervalCodes)
#include "tst_intervalcodes.moc"
