#include "data/topics/drill.h"
#include "notation/view/notation.h"
#include "student/resultpagemobile.h"

#include <QStackedWidget>
#include <QtTest>

// The result page's one- and two-score pages: which page shows, and the
// state the one-score page gives its score.
class TestResultPageScores : public QObject
{
    Q_OBJECT

private slots:
    void oneScorePageResetsItsScore();
    void twoScorePageShowsBothScores();
};

void TestResultPageScores::oneScorePageResetsItsScore()
{
    TResultPageMobile page(nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.preferredDialogSize(), QSize(-1, -1));
    TNotation *score = page.scoreOne();
    score->addPart(-1);
    score->measureMinimumAbove = 30;
    score->justified = TNotationJustification::Multi;

    page.showOneScorePage(TTimeSigClass::ts34, 0, QStringLiteral("S"), QStringLiteral("S"));
    QCOMPARE(page.pages()->currentWidget(), score->parentWidget());
    QVERIFY(score->isVisible());
    QVERIFY(!page.scoreTwoTop()->isVisible());
    QCOMPARE(score->partCount(), 0);
    QCOMPARE(int(score->justified), int(TNotationJustification::Single));
    QCOMPARE(int(score->systemsValign), int(TNotationVAlign::Middle));
    QCOMPARE(score->measureMinimumAbove, 0);
    QCOMPARE(score->measureMinimumBelow, 0);
    QCOMPARE(score->defaultTimeSignature, int(TTimeSigClass::ts34));
    QCOMPARE(score->defaultBeatGrouping, QStringLiteral("S"));
    QCOMPARE(score->defaultBeamGrouping, QStringLiteral("S"));
}

void TestResultPageScores::twoScorePageShowsBothScores()
{
    TResultPageMobile page(nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.showTwoScorePage();
    QVERIFY(page.scoreTwoTop()->isVisible());
    QVERIFY(page.scoreTwoBottom()->isVisible());
    QVERIFY(!page.scoreOne()->isVisible());
    // The correct answer stands above the student's.
    QVERIFY(page.scoreTwoTop()->mapTo(&page, QPoint(0, 0)).y()
            < page.scoreTwoBottom()->mapTo(&page, QPoint(0, 0)).y());
    // The pages are built once.
    const int count = page.pages()->count();
    page.showOneScorePage(TTimeSigClass::ts44, 0, QString(), QString());
    QCOMPARE(page.pages()->count(), count);
    QVERIFY(page.scoreOne()->isVisible());
}

QTEST_MAIN(TestResultPageScores)
#include "tst_resultpagescores.moc"
