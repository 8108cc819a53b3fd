/*
 * Checks the functions that read and write beat groupings as text, query them, and convert
 * duration codes and tick counts. Slots ending in _data build tables of rows, and Qt Test then
 * calls the partner slot once for each row. Several slots bear the name of the function they test,
 * so those calls need the leading :: to get past the class scope. The slots share no state.
 */
#include "support/testregistry.h"
#include "theory/duration.h"
#include "theory/grouping.h"
#include "theory/pitch.h"

#include <QTest>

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
    void parseGroupingRuns_data();
    void parseGroupingRuns();
    void groupingRunsText_data();
    void groupingRunsText();
    void durationCodes();
    void tickResolutions();
};

void TestGrouping::parseGrouping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("groups");
    QTest::newRow("blanks around") << "2, 2 ,3" << 7 << true << QList<int>{2, 2, 3};
    // The sum is judged after the parts are read, so 7 against a total of 8 fails yet leaves all
    // three groups in the list. A bad part stops the reading at once, and the list keeps what came
    // before it, as in the next rows.
    QTest::newRow("wrong sum keeps groups") << "2, 2 ,3" << 8 << false << QList<int>{2, 2, 3};
    QTest::newRow("empty part") << "2,,3" << 0 << false << QList<int>{2};
    QTest::newRow("not a number") << "3,x" << 7 << false << QList<int>{3};
    QTest::newRow("group above total") << "4" << 3 << false << QList<int>{};
    QTest::newRow("zero") << "1,0,1" << 0 << false << QList<int>{1};
    // A total of 0 turns the sum check off, so 9 and 1 stand although they add up to 10.
    QTest::newRow("no total") << "9,1" << 0 << true << QList<int>{9, 1};
    QTest::newRow("empty") << "" << 0 << false << QList<int>{};
    // Each value fits an int but their sum, 4000000000, does not. The limit of 16384 for one group
    // refuses the first value, so the list stays empty.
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
    // The stray 99 shows that the parser clears the list, on failure too; appending to the old
    // content would not match the expected groups.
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
    // A length spans when neighbouring groups add up to it: 2 + 2 = 4 and 2 + 3 = 5. The runs of
    // {2, 2, 3} give 2, 3, 4, 5 and 7, so 6 is refused.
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

void TestGrouping::parseGroupingRuns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("groups");
    QTest::newRow("two runs") << "SS SSS" << true << QList<int>{2, 3};
    QTest::newRow("blanks around and between") << "  QQ   Q " << true << QList<int>{2, 1};
    QTest::newRow("any characters") << "x-+ ab" << true << QList<int>{3, 2};
    QTest::newRow("only blanks") << "   " << false << QList<int>{};
    QTest::newRow("empty") << "" << false << QList<int>{};
}

void TestGrouping::parseGroupingRuns()
{
    QFETCH(QString, pattern);
    QFETCH(bool, ok);
    QFETCH(QList<int>, groups);
    QList<int> out{99};
    QCOMPARE(::parseGroupingRuns(out, pattern), ok);
    QCOMPARE(out, groups);
}

void TestGrouping::groupingRunsText_data()
{
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");
    // Whole groups are written, starting over from the first, until their sum reaches the total: 2
    // + 3 + 2 = 7.
    QTest::newRow("groups cycle to the total") << QList<int>{2, 3} << 7 << "SS SSS SS";
    QTest::newRow("exactly the groups") << QList<int>{3, 3} << 6 << "SSS SSS";
    // Groups are not cut to fit: one run of 3 falls short of 4, so a second full run follows and
    // the text covers 6.
    QTest::newRow("last group passes the total") << QList<int>{3} << 4 << "SSS SSS";
    QTest::newRow("no total") << QList<int>{2, 2} << 0 << "";
    QTest::newRow("no groups") << QList<int>{} << 4 << "";
    QTest::newRow("zero group ends the text") << QList<int>{2, 0} << 6 << "SS";
    QTest::newRow("negative group ends the text") << QList<int>{-1, 2} << 6 << "";
}

// What a grouping shows as a pattern reads back as the same groups.
void TestGrouping::groupingRunsText()
{
    QFETCH(QList<int>, groups);
    QFETCH(int, total);
    QFETCH(QString, text);
    QCOMPARE(::groupingRunsText(groups, QLatin1Char('S'), total), text);
    // Only the row with a total of 7 is read back. The result is the written cycle 2, 3, 2, not
    // the two groups that went in.
    if (total == 7) {
        QList<int> back;
        QVERIFY(::parseGroupingRuns(back, text));
        QCOMPARE(back, QList<int>({2, 3, 2}));
    }
}

void TestGrouping::durationCodes()
{
    // Code 5 breaks the numeric order: it holds 8 quarters, twice the whole note of code 1, and is
    // the longest. Among the other codes a larger number is a shorter note. A result of 0 means
    // nothing lies beyond that end.
    QCOMPARE(longerDuration(1), 5);
    QCOMPARE(longerDuration(5), 0);
    QCOMPARE(longerDuration(8), 4);
    QVERIFY(!durationNotLonger(5, 1));
    QVERIFY(durationNotLonger(1, 5));
    QVERIFY(durationNotLonger(5, 5));
    QVERIFY(durationNotLonger(16, 8));
    QVERIFY(!durationNotLonger(4, 8));

    QCOMPARE(shorterDuration(32), 0);
    QCOMPARE(shorterDuration(5), 1);
    QCOMPARE(shorterDuration(8), 16);
    QVERIFY(durationNotShorter(5, 32));
    QVERIFY(durationNotShorter(5, 5));
    QVERIFY(!durationNotShorter(1, 5));
    QVERIFY(durationNotShorter(4, 8));
    QVERIFY(!durationNotShorter(16, 8));
    QCOMPARE(durationCount(5, 4), 8);
    QCOMPARE(durationCount(2, 8), 4);
    QCOMPARE(durationCount(4, 4), 1);
    QCOMPARE(durationCount(5, 5), 1);
}

void TestGrouping::tickResolutions()
{
    // A whole note is 9600 notation ticks or 1024 play ticks. Results truncate toward zero: -1 *
    // 1024 / 9600 is about -0.1 and gives 0, while -1 * 9600 / 1024 is -9.375 and gives -9.
    QCOMPARE(notationToPlayTicks(9600), 1024);
    QCOMPARE(playToNotationTicks(1024), 9600);
    QCOMPARE(notationToPlayTicks(-1), 0);
    QCOMPARE(playToNotationTicks(-1), -9);
    // A triplet eighth, 1/12 of a whole note, truncates at play resolution.
    QCOMPARE(notationToPlayTicks(800), 85);
    // The product would not fit in 32 bits.
    QCOMPARE(notationToPlayTicks(2000000000), 213333333);
    QCOMPARE(playToNotationTicks(200000000), 1875000000);
}

KORVEL_TEST_GUILESS_MAIN(TestGrouping)
#include "tst_grouping.moc"
