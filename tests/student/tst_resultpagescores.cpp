/*
 * Drives a TResultPageMobile through its public calls and checks what its one-score and two-score
 * pages then hold. A test builds and shows its own page, because QWidget::isVisible() is true only
 * when the parents are shown too. Note lists come from music strings through notesOf(), go into
 * the scores, and are read back as pitch numbers with noteNumbers(). No state is shared between
 * the tests, so they may run in whatever order.
 */
#include "data/topics/drill.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultpagemobile.h"
#include "support/testregistry.h"
#include "theory/notes/musicstring.h"
#include "widgets/labelwidget.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>

namespace {

// The parser fills a list passed by reference. Its outcome is not checked here, so the strings
// given must be well formed.
QList<TMidiPlayNote> notesOf(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, true);
    return notes;
}

// The score must hold a part, since part(0) is taken without a test. Further parts do not reach
// the list.
QList<int> noteNumbers(const TNotation *score)
{
    QList<TMidiPlayNote> events;
    score->part(0)->voiceMusicEvents(events, 0);
    QList<int> numbers;
    for (const TMidiPlayNote &event : events)
        numbers << event.noteNum;
    return numbers;
}

} // namespace

// The result page's one- and two-score pages: which page shows, the state
// the one-score page gives its score, and what the topics set on the
// two-score page: captions, icons, the lower score, the drill's message and
// the two scores filled from note lists.
class TestResultPageScores : public QObject
{
    Q_OBJECT

private slots:
    void oneScorePageResetsItsScore();
    void twoScorePageShowsBothScores();
    void twoScoreCaptionsIconsAndLowerScore();
    void drillMessageShowsOnlyWithText();
    void fillTwoScoresChoosesTheClefFromTheNotes_data();
    void fillTwoScoresChoosesTheClefFromTheNotes();
    void twoScoreNotesFillOneBarOfOneScore();
};

void TestResultPageScores::oneScorePageResetsItsScore()
{
    TResultPageMobile page(nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // QSize(-1, -1) is what a default QSize() holds, Qt's invalid size: the page states no
    // preference.
    QCOMPARE(page.preferredDialogSize(), QSize(-1, -1));
    TNotation *score = page.scoreOne();
    // The part, the 30 and Multi differ from the values checked below, so those checks pass only
    // if showOneScorePage() resets the score.
    score->addPart(-1);
    score->measureMinimumAbove = 30;
    score->justified = TNotationJustification::Multi;

    page.showOneScorePage(TTimeSigClass::ts34, 0, QStringLiteral("S"), QStringLiteral("S"));
    // The score's direct parent is the page in the stack, so this shows that the one-score page is
    // current.
    QCOMPARE(page.pages()->currentWidget(), score->parentWidget());
    QVERIFY(score->isVisible());
    QVERIFY(!page.scoreTwoTop()->isVisible());
    QCOMPARE(score->partCount(), 0);
    // The casts to int let a failed comparison print both values as numbers.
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
    // A stacked widget hides the pages that are not current, so the single score goes out of sight
    // without being hidden itself.
    QVERIFY(!page.scoreOne()->isVisible());
    // The correct answer stands above the student's.
    QVERIFY(page.scoreTwoTop()->mapTo(&page, QPoint(0, 0)).y()
            < page.scoreTwoBottom()->mapTo(&page, QPoint(0, 0)).y());
    // The pages are built once.
    const int count = page.pages()->count();
    // Switching back must leave the stack's count as it was; a page built at each switch would
    // raise it.
    page.showOneScorePage(TTimeSigClass::ts44, 0, QString(), QString());
    QCOMPARE(page.pages()->count(), count);
    QVERIFY(page.scoreOne()->isVisible());
}

void TestResultPageScores::twoScoreCaptionsIconsAndLowerScore()
{
    TResultPageMobile page(nullptr);
    page.show();
    page.showTwoScorePage();
    QCOMPARE(page.scoreTwoTopCaption()->text(), QStringLiteral("Correct Answer"));
    QCOMPARE(page.scoreTwoBottomCaption()->text(), QStringLiteral("Your Answer"));
    QVERIFY(page.scoreTwoTopIcon()->isVisible());
    QVERIFY(page.scoreTwoBottomIcon()->isVisible());

    // An empty string hides its caption label alone. The score under it stays, and the next text
    // brings the label back.
    page.setScoreTwoCaptions(QStringLiteral("Correct answer - Major 3rd"), QString());
    QCOMPARE(page.scoreTwoTopCaption()->text(), QStringLiteral("Correct answer - Major 3rd"));
    QVERIFY(!page.scoreTwoBottomCaption()->isVisible());
    QVERIFY(page.scoreTwoBottom()->isVisible());
    page.setScoreTwoCaptions(QStringLiteral("Correct answer"), QStringLiteral("Your answer"));
    QVERIFY(page.scoreTwoBottomCaption()->isVisible());

    page.setScoreTwoIconsVisible(false);
    QVERIFY(!page.scoreTwoTopIcon()->isVisible());
    QVERIFY(!page.scoreTwoBottomIcon()->isVisible());
    // Turned on again so that the icon checks below tell what hiding the lower score does, not
    // what this switch left behind.
    page.setScoreTwoIconsVisible(true);

    // Hiding the lower score takes its caption and icon with it, while the upper score and its
    // icon stay.
    page.setScoreTwoBottomVisible(false);
    QVERIFY(!page.scoreTwoBottom()->isVisible());
    QVERIFY(!page.scoreTwoBottomCaption()->isVisible());
    QVERIFY(!page.scoreTwoBottomIcon()->isVisible());
    QVERIFY(page.scoreTwoTop()->isVisible());
    QVERIFY(page.scoreTwoTopIcon()->isVisible());

    // The next question shows all again with the default captions.
    page.reset(nullptr);
    // isVisible() also needs the two-score page to be current, so reset() has to leave the stack
    // on it here.
    QVERIFY(page.scoreTwoBottom()->isVisible());
    QVERIFY(page.scoreTwoBottomIcon()->isVisible());
    QVERIFY(page.scoreTwoBottomCaption()->isVisible());
    // The last text set was "Your answer" with a small a, so this exact comparison shows that the
    // default was put back.
    QCOMPARE(page.scoreTwoBottomCaption()->text(), QStringLiteral("Your Answer"));
}

void TestResultPageScores::drillMessageShowsOnlyWithText()
{
    TResultPageMobile page(nullptr);
    page.show();
    page.showTwoScorePage();
    // The label starts without text and so stays hidden even though its page is showing.
    QVERIFY(!page.drillMessageLabel()->isVisible());
    page.setDrillMessage(QStringLiteral("Answer not fully entered."));
    QVERIFY(page.drillMessageLabel()->isVisible());
    QCOMPARE(page.drillMessageLabel()->text(), QStringLiteral("Answer not fully entered."));
    // It stands above the two scores.
    QVERIFY(page.drillMessageLabel()->mapTo(&page, QPoint(0, 0)).y()
            < page.scoreTwoTop()->mapTo(&page, QPoint(0, 0)).y());
    page.setDrillMessage(QString());
    QVERIFY(!page.drillMessageLabel()->isVisible());
}

// Qt Test runs the test of the same name once per row. With ctNone a score gets its clef from its
// own notes: in "low answer" the upper notes 60 and 67 give treble, while the lower 36 and 38 give
// bass. In "clef given" the notes 41 and 45, which get bass in "low question", stay on treble
// because a clef is passed.
void TestResultPageScores::fillTwoScoresChoosesTheClefFromTheNotes_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("topClef");
    QTest::addColumn<int>("bottomClef");
    QTest::addColumn<QList<int>>("topNotes");
    const int treble = TClefTypeClass::ctTreble;
    const int bass = TClefTypeClass::ctBass;
    QTest::newRow("both high") << "L1CE" << "L1CF" << int(TClefTypeClass::ctNone) << treble
                               << treble << QList<int>{60, 64};
    QTest::newRow("low answer") << "L1CG" << "L1N36N38" << int(TClefTypeClass::ctNone) << treble
                                << bass << QList<int>{60, 67};
    QTest::newRow("low question") << "L1N41N45" << "L1GB" << int(TClefTypeClass::ctNone) << bass
                                  << treble << QList<int>{41, 45};
    QTest::newRow("clef given") << "L1N41N45" << "L1N41N47" << treble << treble << treble
                                << QList<int>{41, 45};
}

void TestResultPageScores::fillTwoScoresChoosesTheClefFromTheNotes()
{
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    QFETCH(int, clef);
    QFETCH(int, topClef);
    QFETCH(int, bottomClef);
    QFETCH(QList<int>, topNotes);
    TResultPageMobile page(nullptr);
    page.show();
    page.showTwoScorePage();
    // An earlier question's parts are replaced.
    page.scoreTwoTop()->addPart(-1);
    page.fillTwoScores(notesOf(top), notesOf(bottom), TKeySignature(2, true), clef,
                       TTimeSigClass::ts44);
    // Key, metre and justification go to both scores alike. One part in the upper score shows that
    // the part added before the call is gone.
    for (TNotation *score : {page.scoreTwoTop(), page.scoreTwoBottom()}) {
        QCOMPARE(score->partCount(), 1);
        QCOMPARE(score->part(0)->keySignature().getAccidentals(), 2);
        QCOMPARE(score->defaultTimeSignature, int(TTimeSigClass::ts44));
        QCOMPARE(int(score->justified), int(TNotationJustification::SingleMiddle));
    }
    QCOMPARE(int(page.scoreTwoTop()->part(0)->clefType), topClef);
    QCOMPARE(int(page.scoreTwoBottom()->part(0)->clefType), bottomClef);
    QCOMPARE(noteNumbers(page.scoreTwoTop()), topNotes);
    // The rows give no numbers for the lower notes, so only their count is compared; the lower
    // strings hold two notes in each row.
    QCOMPARE(noteNumbers(page.scoreTwoBottom()).size(), 2);
}

// A scale of fifteen whole notes, an octave low, stands in one bar of the
// lower score under its own key signature on the bass staff, which keeps
// it on the lines, not below the treble staff; the upper score keeps what
// it held, on the treble staff.
void TestResultPageScores::twoScoreNotesFillOneBarOfOneScore()
{
    TResultPageMobile page(nullptr);
    page.show();
    page.showTwoScorePage();
    // The first argument picks the score: true fills the upper one, false the lower. The upper one
    // is filled first to show that the later call leaves it alone.
    page.setTwoScoreNotes(true, notesOf("L1CDE"), TClefTypeClass::ctNone, TKeySignature(0, true));
    page.scoreTwoBottom()->addPart(-1);
    // O4 puts the first D at 50, twelve below the D of "L1CDE", which comes out as 62.
    const QList<TMidiPlayNote> scale = notesOf("L1O4DEF#GABC#>DC#<BAGF#ED");
    page.setTwoScoreNotes(false, scale, TClefTypeClass::ctNone, TKeySignature(2, true));

    const TNotation *bottom = page.scoreTwoBottom();
    QCOMPARE(bottom->partCount(), 1);
    // Fifteen whole notes would fill fifteen bars of 4/4, so one bar here means that no metre
    // divides them; the metre is not drawn either.
    QCOMPARE(bottom->part(0)->measureCount(), 1);
    QCOMPARE(int(bottom->part(0)->clefType), int(TClefTypeClass::ctBass));
    QCOMPARE(int(page.scoreTwoTop()->part(0)->clefType), int(TClefTypeClass::ctTreble));
    QCOMPARE(bottom->part(0)->keySignature().getAccidentals(), 2);
    QVERIFY(!bottom->part(0)->timeSigDraw);
    QCOMPARE(noteNumbers(bottom).size(), scale.size());
    QCOMPARE(noteNumbers(bottom).first(), 50);
    QCOMPARE(noteNumbers(page.scoreTwoTop()), (QList<int>{60, 62, 64}));
    // A clef given is kept.
    page.setTwoScoreNotes(false, scale, TClefTypeClass::ctTreble, TKeySignature(2, true));
    // The same scale got the bass clef above, when the choice was left open.
    QCOMPARE(int(page.scoreTwoBottom()->part(0)->clefType), int(TClefTypeClass::ctTreble));
}

// Q_OBJECT is used in a .cpp file, so the .moc file has to be included after the class.
KORVEL_TEST_MAIN(TestResultPageScores)
#include "tst_resultpagescores.moc"
