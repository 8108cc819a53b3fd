/*
 * Checks how tap results are counted, added up and put into words. The tests build a tally from
 * pairs of result and count, then read it through the error count, the display lines and the sum
 * of two tallies. The shortNames flag is part of the tally and chooses between two sets of names,
 * so the tests also follow it through add and clear.
 */
#include "support/testregistry.h"
#include "theory/tapitem.h"
#include "theory/taptally.h"

#include <QTest>

class TestTapTally : public QObject
{
    Q_OBJECT

private slots:
    void countTexts_data();
    void countTexts();
    void errorCountLeavesOutUnknownAndOnTime();
    void addKeepsShortNames();
    void clearResetsShortNames();
    void resultNames_data();
    void resultNames();
};

namespace {

using CountList = QList<QPair<int, int>>;

TTapTally tallyOf(const CountList &counts, bool shortNames)
{
    TTapTally tally;
    tally.shortNames = shortNames;
    // counts is indexed by the result value, and a result that is not listed keeps the count it
    // starts with.
    for (const auto &entry : counts)
        tally.counts[entry.first] = entry.second;
    return tally;
}

} // namespace

void TestTapTally::countTexts_data()
{
    QTest::addColumn<CountList>("counts");
    QTest::addColumn<bool>("shortNames");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("nothing counted") << CountList{} << false << QList<int>{} << QStringList{};
    QTest::newRow("only missed taps, no leading blanks")
        << CountList{{TTapEnums::Tap_Missed, 2}} << false << QList<int>{TTapEnums::Tap_Missed}
        << QStringList{"Missed: 2 "};
    // The first line has no leading blanks and the later ones have three, so the texts can be
    // joined as they are. The order of the input pairs does not matter.
    QTest::newRow("on time, late and extra")
        << CountList{{TTapEnums::Tap_Extra, 1}, {TTapEnums::Tap_OnTime, 5}, {TTapEnums::Tap_Late, 2}}
        << false << QList<int>{TTapEnums::Tap_OnTime, TTapEnums::Tap_Late, TTapEnums::Tap_Extra}
        << QStringList{"In time: 5 ", "   Late: 2 ", "   Extra: 1 "};
    // Extra comes before missed although its index in counts is the higher one, so the lines do
    // not simply follow the result values.
    QTest::newRow("extra before missed")
        << CountList{{TTapEnums::Tap_Missed, 1}, {TTapEnums::Tap_Extra, 3}} << false
        << QList<int>{TTapEnums::Tap_Extra, TTapEnums::Tap_Missed}
        << QStringList{"Extra: 3 ", "   Missed: 1 "};
    // Short names change only the text: the early tap reads as Missed, but its line still carries
    // the result Tap_Early.
    QTest::newRow("short names of a comparison")
        << CountList{{TTapEnums::Tap_OnTime, 3}, {TTapEnums::Tap_Early, 1}} << true
        << QList<int>{TTapEnums::Tap_OnTime, TTapEnums::Tap_Early}
        << QStringList{"Correct: 3 ", "   Missed: 1 "};
    // Skipped results do not count as lines, so Early is the first one here and gets no leading
    // blanks.
    QTest::newRow("negative and unknown counts give no line")
        << CountList{{TTapEnums::Tap_Unknown, 4}, {TTapEnums::Tap_WrongSide, -1},
                     {TTapEnums::Tap_Early, 1}}
        << false << QList<int>{TTapEnums::Tap_Early} << QStringList{"Early: 1 "};
}

void TestTapTally::countTexts()
{
    QFETCH(CountList, counts);
    QFETCH(bool, shortNames);
    QFETCH(QList<int>, results);
    QFETCH(QStringList, texts);

    QList<int> gotResults;
    QStringList gotTexts;
    for (const TTapCount &line : tallyOf(counts, shortNames).countTexts()) {
        gotResults.append(line.result);
        gotTexts.append(line.text);
    }
    QCOMPARE(gotResults, results);
    QCOMPARE(gotTexts, texts);
}

void TestTapTally::errorCountLeavesOutUnknownAndOnTime()
{
    QCOMPARE(tallyOf({{TTapEnums::Tap_OnTime, 4}, {TTapEnums::Tap_Unknown, 3}}, false).errorCount(),
             0);
    // 1 + 2 + 3 + 4 + 5 = 15; the four taps on time are left out.
    QCOMPARE(tallyOf({{TTapEnums::Tap_OnTime, 4},
                      {TTapEnums::Tap_WrongSide, 1},
                      {TTapEnums::Tap_Early, 2},
                      {TTapEnums::Tap_Late, 3},
                      {TTapEnums::Tap_Missed, 4},
                      {TTapEnums::Tap_Extra, 5}},
                     false)
                 .errorCount(),
             15);
}

void TestTapTally::addKeepsShortNames()
{
    TTapTally tally = tallyOf({{TTapEnums::Tap_OnTime, 1}, {TTapEnums::Tap_Extra, 2}}, true);
    tally.add(tallyOf({{TTapEnums::Tap_OnTime, 3}, {TTapEnums::Tap_Missed, 1}}, false));
    // On time, at index 1, becomes 1 + 3 = 4. Missed, at 5, and extra, at 6, each come from one
    // side only. The flag of the added tally, false, must not replace the true one.
    QCOMPARE(tally.counts, (QVector<int>{0, 4, 0, 0, 0, 1, 2}));
    QVERIFY(tally.shortNames);
}

void TestTapTally::clearResetsShortNames()
{
    TTapTally tally = tallyOf({{TTapEnums::Tap_Late, 2}}, true);
    tally.clear();
    // The vector has to keep one zero for each result, because counting indexes it directly by
    // result.
    QCOMPARE(tally.counts, QVector<int>(TTapEnums::NUM_TAP_RESULT, 0));
    QVERIFY(!tally.shortNames);
    QVERIFY(tally.countTexts().isEmpty());
}

void TestTapTally::resultNames_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QString>("shortName");

    QTest::newRow("unknown") << int(TTapEnums::Tap_Unknown) << "" << "";
    QTest::newRow("on time") << int(TTapEnums::Tap_OnTime) << "In time" << "Correct";
    // Wrong side, late and missed have no short name and give an empty text, not their full name.
    QTest::newRow("wrong side") << int(TTapEnums::Tap_WrongSide) << "Wrong side" << "";
    QTest::newRow("early") << int(TTapEnums::Tap_Early) << "Early" << "Missed";
    QTest::newRow("late") << int(TTapEnums::Tap_Late) << "Late" << "";
    QTest::newRow("missed") << int(TTapEnums::Tap_Missed) << "Missed" << "";
    QTest::newRow("extra") << int(TTapEnums::Tap_Extra) << "Extra" << "Extra";
    // This value and -1 lie just outside the valid range on either side; both must give an empty
    // name.
    QTest::newRow("outside the results") << int(TTapEnums::NUM_TAP_RESULT) << "" << "";
    QTest::newRow("negative") << -1 << "" << "";
}

void TestTapTally::resultNames()
{
    QFETCH(int, result);
    QFETCH(QString, fullName);
    QFETCH(QString, shortName);
    QCOMPARE(tapResultName(result, false), fullName);
    QCOMPARE(tapResultName(result, true), shortName);
    // The rows outside the range end here, since an item's result has to be a real enum value. The
    // item gives the full name.
    if (result >= 0 && result < TTapEnums::NUM_TAP_RESULT) {
        TTapItem item;
        item.result = TTapEnums::TTapResult(result);
        QCOMPARE(item.resultName(), fullName);
    }
}

KORVEL_TEST_GUILESS_MAIN(TestTapTally)
#include "tst_taptally.moc"
