/*
 * Checks the score frame by itself, and the list that holds one overall frame and a frame per
 * level, against known statistics. A slot ending in _data fills a table, and the slot of the same
 * name runs once for each of its rows. Frames are read through the object names of their child
 * widgets and reduced to a short text such as 3/4 75%, which is then compared. The list tests
 * build a seed session, fix the day and set the levels, then set a period or refresh before they
 * read the sums. The last test needs a real X screen and checks layout and colours.
 */
#include "data/session/user.h"
#include "data/topics/drillscore.h"
#include "student/pages/scorebarwidget.h"
#include "student/pages/scoreslistwidget.h"
#include "student/pages/scorewidget.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include <memory>

// Lets a TDrillScore be a column of a data table and be fetched again with QFETCH.
Q_DECLARE_METATYPE(TDrillScore)

// The score frames and the list of them per period: counts, percentages
// and bars from a score, the days of each period, and the student's daily
// statistics added up per level over a period on a seed copy.
class TestScoresListWidget : public QObject
{
    Q_OBJECT

private slots:
    void frameShowsAScore_data();
    void frameShowsAScore();
    void periodDays_data();
    void periodDays();
    void periodItems();
    void scoresPerPeriod_data();
    void scoresPerPeriod();
    void newLevelsReplaceTheFrames();
    void pictureOnScreen();

private:
    // A seed copy whose student practised three levels over several
    // months, with another user's row among them.
    std::unique_ptr<SeededSession> seedWithStatistics();
};

namespace {

// Both users practise the same level in the same month, so a sum that ignored the user would show
// at once: the other user adds 100 attempts, none correct.
constexpr int studentNum = 1000001;
constexpr int otherUserNum = 1000002;
constexpr int intervalsLevel = 10;
constexpr int chordsLevel = 20;
// Has statistics, but scoresPerPeriod leaves it out of its levels, so its 8 of 8 must not reach
// the overall sum there.
constexpr int unlistedLevel = 30;
// Gets a level row but no statistics, so its frame must go on showing that nothing was attempted.
constexpr int untouchedLevel = 40;
// A Wednesday.
const QDate today(2026, 3, 18);

// The expected count is derived, not passed: score(4, 3, 5, 3) expects 5 + 3 = 8 parts, which a
// detailed frame writes as 5/8.
TDrillScore score(int attempted, int correct, int complexCorrect, int complexIncorrect)
{
    TDrillScore result;
    result.attempted = attempted;
    result.correct = correct;
    result.complexCorrect = complexCorrect;
    result.complexIncorrect = complexIncorrect;
    result.complexExpected = complexCorrect + complexIncorrect;
    return result;
}

// The name must belong to a QLabel inside the frame, since the result of findChild is used
// directly.
QString labelText(const QWidget &frame, const char *name)
{
    return frame.findChild<QLabel *>(QLatin1String(name))->text();
}

// Asks for the child's own hidden state. Most tests here never put the frame on screen, where
// isVisible would be false for every child.
bool shownIn(const QWidget &frame, const char *name)
{
    return !frame.findChild<QWidget *>(QLatin1String(name))->isHidden();
}

// The cast drops a fraction, so a bar holding 66.7 would read as 66 and not match a label of 67%.
int barPercent(const QWidget &frame, const char *name)
{
    return int(frame.findChild<TScoreBarWidget *>(QLatin1String(name))->percent());
}

// "-" for a frame that shows NOT ATTEMPTED, else "correct/attempted
// percent%", followed by the detailed row's counts and percentage when it is
// shown; each percentage also checked against its bar.
QString frameText(const QWidget &frame)
{
    // The heading is asked first, and with it both bars must be hidden. Otherwise the text
    // returned matches no expected row, and the failure message shows what was wrong.
    if (shownIn(frame, "noResultHeading")) {
        if (shownIn(frame, "questionScoreBar") || shownIn(frame, "detailedScoreBar"))
            return QStringLiteral("NOT ATTEMPTED beside a score");
        return QStringLiteral("-");
    }
    QString text = labelText(frame, "questionScoreLabel") + QLatin1Char(' ')
                   + labelText(frame, "questionScorePercentLabel");
    // The label must say what the bar draws. A difference adds a remark to the text, so it fails
    // the same comparison as a wrong count.
    if (labelText(frame, "questionScorePercentLabel")
        != QStringLiteral("%1%").arg(barPercent(frame, "questionScoreBar")))
        text += QStringLiteral(" (bar differs)");
    // Read only when shown, so a plain frame gives 3/4 75% and a detailed one 3/4 75% 5/8 63%.
    if (shownIn(frame, "detailedScoreBar")) {
        text += QLatin1Char(' ') + labelText(frame, "detailedScoreLabel") + QLatin1Char(' ')
                + labelText(frame, "detailedScorePercentLabel");
        if (labelText(frame, "detailedScorePercentLabel")
            != QStringLiteral("%1%").arg(barPercent(frame, "detailedScoreBar")))
            text += QStringLiteral(" (bar differs)");
    }
    return text;
}

} // namespace

void TestScoresListWidget::frameShowsAScore_data()
{
    QTest::addColumn<bool>("detailed");
    QTest::addColumn<TDrillScore>("shown");
    QTest::addColumn<QString>("text");

    QTest::newRow("3 of 4") << false << score(4, 3, 0, 0) << "3/4 75%";
    QTest::newRow("2 of 3 rounds up") << false << score(3, 2, 0, 0) << "2/3 67%";
    QTest::newRow("1 of 8, a half rounds away from zero")
        << false << score(8, 1, 0, 0) << "1/8 13%";
    // 5 of 5 + 3 parts is 62.5 percent, a second exact half that goes up, to 63.
    QTest::newRow("detailed") << true << score(4, 3, 5, 3) << "3/4 75% 5/8 63%";
    // With no parts to count, the second percentage is 0 and nothing is divided by zero.
    QTest::newRow("detailed without complex parts") << true << score(3, 2, 0, 0)
                                                    << "2/3 67% 0/0 0%";
    // The attempted count alone decides: 2 of 3 complex parts bring up no score when no question
    // was attempted.
    QTest::newRow("nothing attempted") << true << score(0, 0, 2, 1) << "-";
}

void TestScoresListWidget::frameShowsAScore()
{
    QFETCH(bool, detailed);
    QFETCH(TDrillScore, shown);
    QFETCH(QString, text);

    // One frame goes from empty to scored and back to empty, so what a score has shown must also
    // be hidden again. The first argument asks for the detailed row.
    TScoreWidget frame(detailed, true, nullptr);
    // A new frame shows that nothing was attempted.
    QCOMPARE(frameText(frame), QStringLiteral("-"));
    frame.setScore(shown);
    QCOMPARE(frameText(frame), text);
    // Shown again empty, the counts give way to NOT ATTEMPTED.
    frame.setScore(TDrillScore());
    QCOMPARE(frameText(frame), QStringLiteral("-"));
}

void TestScoresListWidget::periodDays_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");

    using P = TScoresListWidget;
    const QDate wednesday(2026, 3, 18);
    const QDate sunday(2026, 3, 22);
    const QDate monday(2026, 3, 23);
    // Both ends belong to the period. All stops at the given day, which is why a later row of the
    // same month can count in This month and still be missing from All.
    QTest::newRow("All") << int(P::All) << wednesday << QDate(2000, 1, 1) << wednesday;
    QTest::newRow("Today") << int(P::Today) << wednesday << wednesday << wednesday;
    QTest::newRow("Yesterday, on the 1st") << int(P::Yesterday) << QDate(2026, 3, 1)
                                           << QDate(2026, 2, 28) << QDate(2026, 2, 28);
    // A week runs from Monday to Sunday and includes days still to come: on the 18th it already
    // reaches to the 22nd.
    QTest::newRow("This week, on a Wednesday")
        << int(P::ThisWeek) << wednesday << QDate(2026, 3, 16) << QDate(2026, 3, 22);
    // Sunday closes its week and does not open the next. The 22nd still belongs to the week of the
    // 16th, while the 23rd starts a new one.
    QTest::newRow("This week, on a Sunday")
        << int(P::ThisWeek) << sunday << QDate(2026, 3, 16) << sunday;
    QTest::newRow("This week, on a Monday") << int(P::ThisWeek) << monday << monday
                                            << QDate(2026, 3, 29);
    QTest::newRow("Last week, on a Monday")
        << int(P::LastWeek) << monday << QDate(2026, 3, 16) << sunday;
    QTest::newRow("Last week, on a Sunday")
        << int(P::LastWeek) << sunday << QDate(2026, 3, 9) << QDate(2026, 3, 15);
    // 2 January 2026 is a Friday in the week that starts on 29 December, so the week before it
    // lies wholly in the old year.
    QTest::newRow("Last week, across the year")
        << int(P::LastWeek) << QDate(2026, 1, 2) << QDate(2025, 12, 22) << QDate(2025, 12, 28);
    // The given day is one of the seven: 12 to 18 March.
    QTest::newRow("Last 7 days") << int(P::Last7Days) << wednesday << QDate(2026, 3, 12)
                                 << wednesday;
    QTest::newRow("This month") << int(P::ThisMonth) << wednesday << QDate(2026, 3, 1)
                                << QDate(2026, 3, 31);
    QTest::newRow("This month, February of a leap year")
        << int(P::ThisMonth) << QDate(2028, 2, 10) << QDate(2028, 2, 1) << QDate(2028, 2, 29);
    // February has no 31st, so the last day has to come from the length of the month, not from the
    // day number of the given date.
    QTest::newRow("Last month") << int(P::LastMonth) << QDate(2026, 3, 31)
                                << QDate(2026, 2, 1) << QDate(2026, 2, 28);
    QTest::newRow("Last month, in January")
        << int(P::LastMonth) << QDate(2026, 1, 15) << QDate(2025, 12, 1) << QDate(2025, 12, 31);
    QTest::newRow("This year") << int(P::ThisYear) << wednesday << QDate(2026, 1, 1)
                               << QDate(2026, 12, 31);
    QTest::newRow("Last year") << int(P::LastYear) << wednesday << QDate(2025, 1, 1)
                               << QDate(2025, 12, 31);
    // The periods are numbered 0 to 9, so neither 10 nor -1 names one. Both ends come back as
    // invalid dates, and scoresPerPeriod expects empty frames for that.
    QTest::newRow("unknown period") << 10 << wednesday << QDate() << QDate();
    QTest::newRow("negative period") << -1 << wednesday << QDate() << QDate();
}

void TestScoresListWidget::periodDays()
{
    QFETCH(int, period);
    QFETCH(QDate, day);
    QFETCH(QDate, first);
    QFETCH(QDate, last);

    // Valid dates that no row expects. An unknown period must overwrite them, since leaving them
    // alone would fail the comparison with an invalid date.
    QDate from(1999, 1, 1);
    QDate to(1999, 1, 1);
    TScoresListWidget::periodDates(period, day, from, to);
    QCOMPARE(from, first);
    QCOMPARE(to, last);
}

void TestScoresListWidget::periodItems()
{
    const TIntTextList items = TScoresListWidget::periodItems();
    // Names and numbers belong together by position: 0 is All and 9 is Last year. A new period put
    // in the middle would renumber those after it.
    QCOMPARE(items.numbers(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(items.names(),
             (QStringList{"All", "Today", "Yesterday", "This week", "Last week", "Last 7 days",
                          "This month", "Last month", "This year", "Last year"}));
}

// Levels and users go in before the statistics that name them, and the student becomes the current
// user last. A failed step is logged and gives a null pointer, which the caller must check. The
// caller owns the session and must keep it longer than any list built on it, so the tests declare
// it first.
std::unique_ptr<SeededSession> TestScoresListWidget::seedWithStatistics()
{
    auto seed = std::make_unique<SeededSession>();
    if (!seed->isValid())
        return nullptr;
    // level, user, day, attempted, correct, complex correct, complex incorrect
    const QList<QList<QVariant>> rows{
        {intervalsLevel, studentNum, "2026-03-16", 4, 3, 3, 1},
        {intervalsLevel, studentNum, "2026-03-15", 6, 1, 1, 1},
        {intervalsLevel, studentNum, "2026-03-09", 2, 0, 0, 0},
        {intervalsLevel, studentNum, "2026-03-08", 5, 5, 5, 0},
        {chordsLevel, studentNum, "2025-12-31", 3, 1, 0, 3},
        {chordsLevel, studentNum, "2026-02-28", 10, 7, 6, 4},
        // After today: this month, but not yet in All.
        {chordsLevel, studentNum, "2026-03-20", 1, 1, 1, 0},
        {unlistedLevel, studentNum, "2026-03-10", 8, 8, 8, 0},
        {intervalsLevel, otherUserNum, "2026-03-10", 100, 0, 0, 100},
    };
    // The levels the rows name, of no syllabus.
    for (int level : {intervalsLevel, chordsLevel, unlistedLevel, untouchedLevel}) {
        // The result is an error text, empty when the statement succeeded.
        const QString error = seed->main().exec(
            QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, TOPIC_NUM) values (%1, 201)")
                .arg(level));
        if (!error.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return nullptr;
        }
    }
    for (int userNum : {studentNum, otherUserNum}) {
        // One arg call fills every place of its marker, so the number is also part of the login
        // name: pupil1000001.
        const QString error = seed->main().exec(
            QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM) values (%1, "
                           "'pupil%1', 1)")
                .arg(userNum));
        if (!error.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return nullptr;
        }
    }
    for (const QList<QVariant> &row : rows) {
        // The expected complex count is the sum of a row's last two values, 3 + 1 = 4 for the
        // first row. The time spent is the same for every row, as no score here is made from it.
        const QString error = seed->main().exec(
            QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
                           "PRAC_ATTEMPTED, PRAC_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, "
                           "COMPLEX_INCORRECT, TIME_SPENT_MSECS) values (%1, %2, '%3', %4, %5, "
                           "%6, %7, %8, 1000)")
                .arg(row.at(0).toInt())
                .arg(row.at(1).toInt())
                .arg(row.at(2).toString())
                .arg(row.at(3).toInt())
                .arg(row.at(4).toInt())
                .arg(row.at(5).toInt() + row.at(6).toInt())
                .arg(row.at(5).toInt())
                .arg(row.at(6).toInt()));
        if (!error.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return nullptr;
        }
    }
    TUser student;
    student.USER_NUM = studentNum;
    student.USER_ACCESS = TUser::Student;
    // The list is handed only the session, so this decides whose statistics it adds up.
    seed->session().setCurrentUser(student, false, false);
    return seed;
}

void TestScoresListWidget::scoresPerPeriod_data()
{
    QTest::addColumn<int>("period");
    // The overall frame, then the frames of the intervals, chords and
    // untouched levels.
    QTest::addColumn<QStringList>("frames");

    // For 1 to 31 March intervals has 3 + 1 + 0 + 5 correct of 4 + 6 + 2 + 5 attempted, 9/17.
    // Chords has only the row of the 20th, 1/1. Together they make 10/18.
    QTest::newRow("This month") << int(TScoresListWidget::ThisMonth)
                                << QStringList{"10/18 56% 10/12 83%", "9/17 53% 9/11 82%",
                                               "1/1 100% 1/1 100%", "-"};
    // 9 to 15 March takes the intervals rows of both end days, 0 of 2 and 1 of 6, and leaves out
    // the 8th and the 16th just beside them.
    QTest::newRow("Last week") << int(TScoresListWidget::LastWeek)
                               << QStringList{"1/8 13% 1/2 50%", "1/8 13% 1/2 50%", "-", "-"};
    // Chords adds December and February, 1 + 7 of 3 + 10, without the 20th. With the 9/17 of
    // intervals the overall frame comes to 17/30.
    QTest::newRow("All") << int(TScoresListWidget::All)
                         << QStringList{"17/30 57% 15/24 63%", "9/17 53% 9/11 82%",
                                        "8/13 62% 6/13 46%", "-"};
    QTest::newRow("Today") << int(TScoresListWidget::Today) << QStringList{"-", "-", "-", "-"};
    QTest::newRow("unknown period") << 10 << QStringList{"-", "-", "-", "-"};
}

void TestScoresListWidget::scoresPerPeriod()
{
    QFETCH(int, period);
    QFETCH(QStringList, frames);

    const std::unique_ptr<SeededSession> seed = seedWithStatistics();
    QVERIFY(seed);
    TScoresListWidget list(true, &seed->session(), nullptr);
    // Fixed before the period is set, so the sums do not depend on the day the test runs.
    list.setToday(today);
    list.setLevels({{intervalsLevel, QStringLiteral("Intervals 1")},
                    {chordsLevel, QStringLiteral("Chords 2")},
                    {untouchedLevel, QStringLiteral("Scales 1")}});
    const auto *overall = list.findChild<TScoreWidget *>(QStringLiteral("overallScore"));
    QVERIFY(overall);
    // Until the first refresh the overall frame shows a sample score.
    QCOMPARE(frameText(*overall).left(7), QStringLiteral("25/100 "));
    QCOMPARE(labelText(*overall, "scoreHeading"), QStringLiteral("Overall score"));

    // Setting the period also brings the frames up to date; no refreshScores call follows.
    list.setPeriod(TScoresListWidget::Period(period));
    QStringList shown{frameText(*overall)};
    // Level frames are named by their position in setLevels, counted from 0, not by the level's
    // number.
    for (int i = 0; i < 3; ++i) {
        const auto *frame =
            list.findChild<TScoreWidget *>(QStringLiteral("level%1Score").arg(i));
        QVERIFY(frame);
        QVERIFY(frame->property("smallscore").toBool());
        shown << frameText(*frame);
    }
    QCOMPARE(shown, frames);
    QCOMPARE(labelText(*list.findChild<TScoreWidget *>(QStringLiteral("level1Score")),
                       "scoreHeading"),
             QStringLiteral("Chords 2"));
    QVERIFY(!overall->property("smallscore").toBool());
}

void TestScoresListWidget::newLevelsReplaceTheFrames()
{
    const std::unique_ptr<SeededSession> seed = seedWithStatistics();
    QVERIFY(seed);
    TScoresListWidget list(false, &seed->session(), nullptr);
    list.setToday(today);
    // A repeated number is scored in its last frame only.
    list.setLevels({{chordsLevel, QStringLiteral("Chords 2")},
                    {intervalsLevel, QStringLiteral("Intervals 1")},
                    {intervalsLevel, QStringLiteral("Intervals 1 again")}});
    // No period is set in this test, and the sums that follow are those of All.
    list.refreshScores();
    auto *container = list.findChild<QScrollArea *>()->widget();
    auto frames = [container]() {
        QStringList shown;
        for (const TScoreWidget *frame :
             container->findChildren<TScoreWidget *>(QString(), Qt::FindDirectChildrenOnly))
            shown << labelText(*frame, "scoreHeading") + QLatin1Char(' ') + frameText(*frame);
        return shown;
    };
    QCOMPARE(frames(), (QStringList{"Chords 2 8/13 62%", "Intervals 1 -",
                                    "Intervals 1 again 9/17 53%"}));
    // The level listed twice enters the overall sum once: 8 + 9 of 13 + 17.
    QCOMPARE(frameText(*list.findChild<TScoreWidget *>(QStringLiteral("overallScore"))),
             QStringLiteral("17/30 57%"));

    list.setLevels({{unlistedLevel, QStringLiteral("Rhythm 3")}});
    // An object given to deleteLater stays a child until its deferred deletion is delivered. No
    // event loop runs here, so without this call old frames could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // New levels alone bring no scores; the frame stays empty until the refresh below.
    QCOMPARE(frames(), QStringList{"Rhythm 3 -"});
    list.refreshScores();
    QCOMPARE(frames(), QStringList{"Rhythm 3 8/8 100%"});
    QCOMPARE(frameText(*list.findChild<TScoreWidget *>(QStringLiteral("overallScore"))),
             QStringLiteral("8/8 100%"));
}

void TestScoresListWidget::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The picture is taken on a real X screen (the Xvfb run).");
    // Declared before the list, so it is there while the widgets are built and outlives them.
    const StyleSheetInForce sheet;
    const std::unique_ptr<SeededSession> seed = seedWithStatistics();
    QVERIFY(seed);
    TScoresListWidget list(true, &seed->session(), nullptr);
    list.setToday(today);
    list.setLevels({{intervalsLevel, QStringLiteral("Intervals 1")},
                    {chordsLevel, QStringLiteral("Chords 2")},
                    {untouchedLevel, QStringLiteral("Scales 1")}});
    list.setPeriod(TScoresListWidget::All);
    list.resize(800, 760);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const WidgetPicture picture(&list, QStringLiteral("scoreslist"));

    QList<const QWidget *> frames{list.findChild<TScoreWidget *>(QStringLiteral("overallScore"))};
    for (int i = 0; i < 3; ++i)
        frames << list.findChild<TScoreWidget *>(QStringLiteral("level%1Score").arg(i));
    QList<const QWidget *> whole;
    for (const QWidget *frame : qAsConst(frames)) {
        QVERIFY(frame->isVisible());
        // Hidden children are passed over, such as the NOT ATTEMPTED heading of a frame with a
        // score, since they have no place on screen to check.
        for (const QWidget *child : frame->findChildren<QWidget *>()) {
            if (child->isVisible())
                whole << child;
        }
    }
    const QString cut = widgetNotShownWhole(whole);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // Every frame in view, the last one too, without scrolling.
    const QWidget *last = frames.last();
    QVERIFY(list.rect().contains(last->mapTo(&list, last->rect().bottomRight())));
    // The small frames' bars are lower than the overall ones.
    const auto *overallBar = frames.first()->findChild<TScoreBarWidget *>(
        QStringLiteral("questionScoreBar"));
    // The first level frame, intervals, whose bar stands at 53% for All. That leaves its left
    // third filled and its right end empty for the colour checks below.
    const auto *levelBar = frames.at(1)->findChild<TScoreBarWidget *>(
        QStringLiteral("questionScoreBar"));
    QCOMPARE(overallBar->height(), 36);
    QCOMPARE(levelBar->height(), 24);
    QCOMPARE(levelBar->borderRadius(), 12);
    // The bar green on its left, the dark background at its right end.
    const QImage bar = picture.part(levelBar);
    QVERIFY(WidgetPicture::shows(bar.copy(0, 0, bar.width() / 3, bar.height()),
                                 QColor(89, 196, 24), 60));
    // The strip runs from 20 to 12 pixels before the right edge, so it ends where the rounded
    // corner of radius 12 begins.
    QVERIFY(WidgetPicture::darkest(bar.copy(bar.width() - 20, 0, 8, bar.height())) < 120);
}

KORVEL_TEST_MAIN(TestScoresListWidget)
#include "tst_scoreslistwidget.moc"
