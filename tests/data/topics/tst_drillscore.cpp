/*
 * Fills scores by hand and checks the percentages, the texts and the arithmetic that come out of
 * them. debugText lists all seven counts, so the reset and arithmetic tests compare that one
 * string and notice a change in any count. The expected texts with a decimal point rely on the
 * default locale, which is why the one test that switches it must put it back.
 */
#include "data/topics/drillscore.h"
#include "support/testregistry.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTest>

// The drill score's counts, percentages and texts, and the percentage text
// the score lists share.
class TestDrillScore : public QObject
{
    Q_OBJECT

private slots:
    void percentText_data();
    void percentText();
    void textsInTheDefaultLocale();
    void percentCorrect_data();
    void percentCorrect();
    void freshScoreReadsZero();
    void resetKeepsTheQuestionsAsked();
    void scoresAddAndSubtractCountByCount();
    void complexScoreCountsParts();
};

void TestDrillScore::percentText_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("whole");
    QTest::addColumn<QString>("rounded");
    QTest::addColumn<QString>("decimals");
    QTest::newRow("two thirds") << 2 << 3 << "67" << "66.67";
    QTest::newRow("one third") << 1 << 3 << "33" << "33.33";
    // 1 of 8 is 12.5 percent: the whole number goes up to 13, while two decimals show it exactly
    // as 12.50.
    QTest::newRow("half rounds up") << 1 << 8 << "13" << "12.50";
    // 1 of 800 is 0.125 percent. Two decimals round the half up to 0.13, and the whole number
    // drops to 0.
    QTest::newRow("hundredth half rounds up") << 1 << 800 << "0" << "0.13";
    QTest::newRow("all") << 4 << 4 << "100" << "100.00";
    // A whole of zero or less gives zero in the asked format instead of a division.
    QTest::newRow("nothing tried") << 1 << 0 << "0" << "0.00";
    QTest::newRow("negative whole") << 1 << -2 << "0" << "0.00";
}

void TestDrillScore::percentText()
{
    QFETCH(int, part);
    QFETCH(int, whole);
    QFETCH(QString, rounded);
    QFETCH(QString, decimals);
    // The leading colons are needed: inside the class the bare name finds the test slot, which
    // hides the free function.
    QCOMPARE(::percentText(part, whole, false), rounded);
    QCOMPARE(::percentText(part, whole, true), decimals);
}

// The language switch sets the default locale, whose decimal sign and
// spacing of the percent sign the texts take.
void TestDrillScore::textsInTheDefaultLocale()
{
    const QLocale before;
    // A failing QCOMPARE returns from the function at once, so a restore written at the end would
    // be skipped and later tests would read a decimal comma. The guard runs on that path too.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    TDrillScore score;
    score.correct = 2;
    score.attempted = 3;
    QCOMPARE(score.percentCorrectText(true), QStringLiteral("66,67"));
    // German puts a no-break space before the percent sign, and French below a narrow no-break
    // space. An ordinary space would not compare equal.
    QCOMPARE(score.scoreText(true), QStringLiteral("2 / 3 = 66,67\u00a0%"));
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    QCOMPARE(score.scoreText(false), QStringLiteral("2 / 3 = 67\u202f%"));
}

void TestDrillScore::percentCorrect_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("attempted");
    QTest::addColumn<int>("percent");
    QTest::newRow("half rounds away from zero") << 1 << 8 << 13;
    // 62.5 goes to 63. Rounding halves to the even neighbour would give 62, and 12 in the row
    // above.
    QTest::newRow("another half") << 5 << 8 << 63;
    QTest::newRow("below a half") << 1 << 3 << 33;
    QTest::newRow("above a half") << 2 << 3 << 67;
    QTest::newRow("all") << 7 << 7 << 100;
    QTest::newRow("nothing attempted") << 0 << 0 << 0;
    QTest::newRow("negative attempted") << 2 << -4 << 0;
}

// The count of questions asked plays no part: the share is of the attempts.
void TestDrillScore::percentCorrect()
{
    QFETCH(int, correct);
    QFETCH(int, attempted);
    QFETCH(int, percent);
    TDrillScore score;
    // A count far from the attempts makes a wrong divisor visible: 1 correct of 8 attempts is 13
    // percent, of 50 questions it would be 2.
    score.questions = 50;
    score.correct = correct;
    score.attempted = attempted;
    QCOMPARE(score.percentCorrect(), percent);
}

void TestDrillScore::freshScoreReadsZero()
{
    const TDrillScore score;
    QCOMPARE(score.scoreText(false), QStringLiteral("0 / 0 = 0%"));
    QCOMPARE(score.complexScoreText(true), QStringLiteral("0 / 0 = 0.00%"));
    QCOMPARE(score.percentCorrect(), 0);
    QCOMPARE(score.complexPercentExact(), 0.0f);
    QCOMPARE(score.debugText(), QStringLiteral("drillQuestions=0 questions=0 attempted=0 correct=0 "
                                               "cxexpected=0 cxcorrect=0 cxincorrect=0"));
}

void TestDrillScore::resetKeepsTheQuestionsAsked()
{
    TDrillScore score;
    score.drillQuestions = 20;
    score.questions = 4;
    score.attempted = 5;
    score.correct = 3;
    score.complexExpected = 12;
    score.complexCorrect = 9;
    score.complexIncorrect = 2;
    // The rest is counted from the attempts, 20 - 5 = 15. Counting from the questions would give
    // 16.
    QCOMPARE(score.remaining(), 15);
    QCOMPARE(score.scoreText(false), QStringLiteral("3 / 5 = 60%"));
    QCOMPARE(score.attemptedText(), QStringLiteral("5"));

    // Clears six of the counts and leaves drillQuestions, here 20, as it was.
    score.resetCounts();
    QCOMPARE(score.debugText(), QStringLiteral("drillQuestions=20 questions=0 attempted=0 correct=0 "
                                               "cxexpected=0 cxcorrect=0 cxincorrect=0"));
}

void TestDrillScore::scoresAddAndSubtractCountByCount()
{
    // Between them the two scores set all seven counts, some in one score only, so a count left
    // out of the sum would show.
    TDrillScore first;
    first.drillQuestions = 10;
    first.attempted = 4;
    first.correct = 3;
    first.complexCorrect = 7;
    TDrillScore second;
    second.drillQuestions = 5;
    second.questions = 2;
    second.attempted = 2;
    second.correct = 1;
    second.complexExpected = 6;
    second.complexIncorrect = 1;

    TDrillScore total = first;
    total += second;
    QCOMPARE(total.debugText(), QStringLiteral("drillQuestions=15 questions=2 attempted=6 correct=4 "
                                               "cxexpected=6 cxcorrect=7 cxincorrect=1"));
    QCOMPARE((first + second).debugText(), total.debugText());
    // Taking the second score away again must give back the first in all counts, which ties the
    // two operators to each other.
    QCOMPARE((total - second).debugText(), first.debugText());
    total -= first;
    QCOMPARE(total.debugText(), second.debugText());
}

void TestDrillScore::complexScoreCountsParts()
{
    TDrillScore score;
    score.attempted = 3;
    score.correct = 2;
    score.complexCorrect = 2;
    score.complexIncorrect = 1;
    // The attempted parts are the right and the wrong ones together, 2 + 1 = 3. complexExpected
    // stays at 0 here and plays no part in the percentages.
    QCOMPARE(score.complexAttempted(), 3);
    QCOMPARE(score.complexPercent(), 67);
    // The exact value is itself rounded to two decimals. The float comparison allows a relative
    // difference of about one in 100000, so an unrounded 66.6667 would not pass.
    QCOMPARE(score.complexPercentExact(), 66.67f);
    QCOMPARE(score.percentCorrectExact(), 66.67f);
    QCOMPARE(score.complexScoreText(true), QStringLiteral("2 / 3 = 66.67%"));
    QCOMPARE(score.percentCorrectText(false), QStringLiteral("67"));
    QCOMPARE(score.complexPercentText(true), QStringLiteral("66.67"));
}

KORVEL_TEST_GUILESS_MAIN(TestDrillScore)
#include "tst_drillscore.moc"
