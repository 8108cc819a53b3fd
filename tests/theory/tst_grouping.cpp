#include "theory/duration.h"
#include "theory/grouping.h"
#include "theory/pitch.h"

#include <QtTest>

// The beat-grouping and duration-code helpers that the time signatures and
// beat positions build on.
class TestGrouping : public QObject
{
    Q_OBJECT

private slots:
    void parseGrouping_data();
    void parseGrouping();
    void groupingTextReadsBack();
    void compoundGroupings();
    void groupingSpans_data();
    void groupingSpans();
    void removeDuplicatesKeepsFirstOccurrences();
    void durationCodes();
};

void TestGrouping::parseGrouping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("groups");
    QTest::newRow("blanks around") << "2, 2 ,3" << 7 << true << QList<int>{2, 2, 3};
    QTest::newRow("wrong sum keeps groups") << "2, 2 ,3" << 8 << false << QList<int>{2, 2, 3};
    QTest::newRow("empty part") << "2,,3" << 0 << false << QList<int>{2};
    QTest::newRow("not a number") << "3,x" << 7 << false << QList<int>{3};
    QTest::newRow("group above total") << "4" << 3 << false << QList<int>{};
    QTest::newRow("zero") << "1,0,1" << 0 << false << QList<int>{1};
    QTest::newRow("no total") << "9,1" << 0 << true << QList<int>{9, 1};
    QTest::newRow("empty") << "" << 0 << false << QList<int>{};
    QTest::newRow("groups no bar holds") << "2000000000,2000000000" << 0 << false << QList<int>{};
    QTest::newRow("largest group") << "16384,1" << 0 << true << QList<int>{16384, 1};
    QTest::newRow("beyond the largest group") << "1,16385" << 0 << false << QList<int>{1};
}

void TestGrouping::parseGrouping()
{
    QFETCH(QString, text);
    QFETCH(int, total);
    QFETCH(bool, ok);
    QFETCH(QList<int>, groups);
    QList<int> out{99};
    QCOMPARE(::parseGrouping(out, text, total), ok);
    QCOMPARE(out, groups);
}

void TestGrouping::groupingTextReadsBack()
{
    const QList<int> groups{2, 2, 3};
    QCOMPARE(groupingText(groups), QStringLiteral("2,2,3"));
    QList<int> out;
    QVERIFY(::parseGrouping(out, groupingText(groups), 0));
    QCOMPARE(out, groups);
    QCOMPARE(groupingText({}), QString());
    multiplyAll(out, 128);
    QCOMPARE(out, QList<int>({256, 256, 384}));
}

void TestGrouping::compoundGroupings()
{
    QVERIFY(!isCompoundGrouping({3}));
    QVERIFY(isCompoundGrouping({3, 3}));
    QVERIFY(!isCompoundGrouping({3, 3, 2}));
    QVERIFY(!isCompoundGrouping({}));
}

void TestGrouping::groupingSpans_data()
{
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("spans");
    QTest::newRow("two groups from the start") << QList<int>{2, 2, 3} << 4 << true;
    QTest::newRow("two groups from the middle") << QList<int>{2, 2, 3} << 5 << true;
    QTest::newRow("no run") << QList<int>{2, 2, 3} << 6 << false;
    QTest::newRow("inside a group") << QList<int>{2, 2, 3} << 1 << true;
    QTest::newRow("empty") << QList<int>{} << 1 << false;
}

void TestGrouping::groupingSpans()
{
    QFETCH(QList<int>, groups);
    QFETCH(int, length);
    QFETCH(bool, spans);
    QCOMPARE(::groupingSpans(groups, length), spans);
}

void TestGrouping::removeDuplicatesKeepsFirstOccurrences()
{
    QList<int> values{4, 2, 4, 2, 5};
    removeDuplicates(values);
    QCOMPARE(values, QList<int>({4, 2, 5}));
}

void TestGrouping::durationCodes()
{
    QCOMPARE(longerDuration(1), 5);
    QCOMPARE(longerDuration(5), 0);
    QCOMPARE(longerDuration(8), 4);
    QVERIFY(!durationNotLonger(5, 1));
    QVERIFY(durationNotLonger(1, 5));
    QVERIFY(durationNotLonger(5, 5));
    QVERIFY(durationNotLonger(16, 8));
    QVERIFY(!durationNotLonger(4, 8));
}

QTEST_GUILESS_MAIN(TestGrouping)
#include "tst_grouping.moc"
