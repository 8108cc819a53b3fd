/*
 * Builds courses in memory from compact descriptions, hands them to the panel with setCourse(),
 * and checks what the user would then see by looking up child widgets by object name. fillCourse()
 * and addAttempts() turn table columns into entries, attempts and a timeslot, so a row can state a
 * whole situation in a few values. Settings are the state shared between tests: init() puts fresh
 * ones in place, and buttons() alters the start rights in them before it builds its panel. Most
 * tests read the panel without showing it; those that click or take a picture show it and wait for
 * exposure first.
 */
#include "data/courses/course.h"
#include "data/settings/programsettings.h"
#include "student/pages/courseinfohome.h"
#include "support/messageboxrecorder.h"
#include "support/outsiderichtext.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The course panel of the Home page: what it shows of a course or test,
// when start and resume are offered and enabled, and the clicks it passes
// on.
class TestCourseInfoHome : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Qt Test pairs a function with its data function by the _data suffix and runs it once per
    // row, so renaming one of a pair means renaming the other.
    void shows_data();
    void shows();
    void nothingShown();
    void nameAndDescriptionShowAsWritten();
    void buttons_data();
    void buttons();
    void startAsksBeforeLeavingAResumableAttempt_data();
    void startAsksBeforeLeavingAResumableAttempt();
    void pictureOnScreen_data();
    void pictureOnScreen();
};

namespace {

// Selects the timeslot fillCourse() adds: none at all, one starting today, or one starting two
// days ahead. The tables carry it as an int, and shows() casts it back.
enum Window { NoTimeslots, OpenNow, OpensLater };

// The name must be the object name of a QLabel inside the panel, as findChild() gives null when
// nothing matches and the result is used directly.
QString labelText(const TCourseInfoHome &info, const char *name)
{
    return info.findChild<QLabel *>(QLatin1String(name))->text();
}

// Tells whether the panel itself has hidden the child. isVisible() would not do here: it is false
// for children of a window that has not been shown, while isHidden() is true for a child only once
// it has been hidden explicitly.
bool shownIn(const TCourseInfoHome &info, const char *name)
{
    return !info.findChild<QWidget *>(QLatin1String(name))->isHidden();
}

const QProgressBar *progressBar(const TCourseInfoHome &info)
{
    return info.findChild<QProgressBar *>(QStringLiteral("progressBar"));
}

// attempts: one per "|", each "c" (completed) or "o" (open), then after a
// ":" its entry results separated by ",": "5" entry 5 completed, "5-" entry
// 5 not completed, "5=10" entry 5 completed with 10 answered right.
void addAttempts(TCourse &course, const QString &attempts)
{
    // Splitting an empty string by "|" still gives one empty part, which would become an open
    // attempt. Returning here keeps "" meaning that no attempt was made.
    if (attempts.isEmpty())
        return;
    for (const QString &text : attempts.split(QLatin1Char('|'))) {
        TCourseAttempt attempt;
        // The number is taken before the attempt is appended, so it starts at 1 and follows the
        // order in the text: in "c:1|o" the finished attempt is 1 and the open one is 2.
        attempt.attemptNum = course.attempts.size() + 1;
        attempt.completion = text.startsWith(QLatin1Char('c')) ? 1 : 0;
        const QString results = text.section(QLatin1Char(':'), 1);
        // A bare "c" or "o" has no ":" and so leaves results empty. Skipping empty parts then
        // yields an attempt without entry results, not one with a result for entry 0.
        for (const QString &token : results.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            TCourseEntryResult result;
            // "2=5" gives entry 2, completed, 5 right. "6-" gives entry 6, not completed, and
            // since it has no "=" its right answers come from an empty string, which toInt() turns
            // into 0. The minus is recognised only at the very end of the token.
            result.entryNum = token.section(QLatin1Char('='), 0, 0).remove(QLatin1Char('-')).toInt();
            result.completed = !token.endsWith(QLatin1Char('-'));
            result.complexCorrect = token.section(QLatin1Char('='), 1).toInt();
            attempt.entryResults << result;
        }
        course.attempts << attempt;
    }
}

// questions: one entry summary per number, with that many questions; the
// course's entry count follows them unless entries is given.
void fillCourse(TCourse &course, int type, int retake, bool resume, const QList<int> &questions,
                const QString &attempts, Window window, int entries = -1)
{
    course.COURSE_NAME = QStringLiteral("Ear Training");
    course.COURSE_DESC = QStringLiteral("Intervals and chords, step by step.");
    course.COURSE_TYPE = type;
    course.RETAKE = retake;
    course.RESUME = resume;
    for (int count : questions) {
        TCourseEntrySummary entry;
        // Entries are numbered from 1 in list order, which is what the numbers in the attempts
        // text refer to: with questions {10, 15}, "2=5" belongs to the entry of 15 questions.
        entry.entryNum = course.entrySummaries.size() + 1;
        entry.questions = count;
        course.entrySummaries << entry;
    }
    // A course can have a count without summaries: entries 8 with an empty questions list gives 8
    // entries and a question total of 0. With -1 and {10, 15} the count is 2.
    course.initialEntryCount = entries < 0 ? questions.size() : entries;
    if (window != NoTimeslots) {
        TCourseTimeslot slot;
        slot.TIMESLOT_TYPE = TCourseTimeslot::SpecificDate;
        // Two days ahead stays in the future even if midnight passes while the test runs. Only
        // this later slot gets times of day; today's slot has just its date.
        slot.START_DATE = QDate::currentDate().addDays(window == OpenNow ? 0 : 2);
        if (window == OpensLater) {
            slot.START_TIME_FROM = QTime(9, 0);
            slot.START_TIME_TO = QTime(11, 0);
        }
        course.timeslots << slot;
    }
    addAttempts(course, attempts);
}

} // namespace

// Qt Test calls this before each test function and before each data row, so rights changed by one
// row of buttons() do not reach the next row or another test.
void TestCourseInfoHome::init()
{
    TProgramSettings::setInstance(TProgramSettings());
}

void TestCourseInfoHome::shows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("retake");
    QTest::addColumn<bool>("resume");
    // -1 lets the entry count follow the length of the questions list.
    QTest::addColumn<int>("entries");
    QTest::addColumn<QList<int>>("questions");
    QTest::addColumn<QString>("attempts");
    QTest::addColumn<int>("window");
    // Expected as text: RETAKE less the attempts made, the open ones included. The number may go
    // below zero, as RETAKE 3 with four attempts shows "-1".
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("questionsText");
    // -1: the bar and its label are hidden.
    QTest::addColumn<int>("barValue");
    // Compared only when barValue is not -1.
    QTest::addColumn<int>("barMaximum");
    // Empty: hidden.
    QTest::addColumn<QString>("latest");
    // Empty: the timeslot row is hidden.
    QTest::addColumn<QString>("timeslot");
    QTest::addColumn<bool>("startEnabled");
    QTest::addColumn<bool>("resumeEnabled");

    const int course = TCourse::CourseType;
    const int test = TCourse::TestType;
    const int lessons = TCourse::LessonsType;
    const QString always = QStringLiteral("Always available.");
    // Progress comes from the latest attempt, not the best: the first one completed all 4 entries,
    // but the third completed 2, so the bar stands at 2 of 4 and the label says 50%.
    QTest::newRow("RETAKE 3, three attempts")
        << course << 3 << true << 4 << QList<int>{5, 5, 5, 5} << "c:1,2,3,4|c:1|c:1,2" << int(NoTimeslots)
        << "0" << "20" << 2 << 4 << "50%" << always << false << false;
    QTest::newRow("RETAKE 3, four attempts")
        << course << 3 << true << 4 << QList<int>{5, 5, 5, 5} << "c|c|c|c:1,2,3,4" << int(NoTimeslots)
        << "-1" << "20" << 4 << 4 << "100%" << always << false << false;
    // A test is measured in right answers, not entries: 10 + 5 right of 10 + 15 asked is 15 of 25,
    // or 60%.
    QTest::newRow("test of 10 + 15 questions, 10 + 5 right")
        << test << 2 << true << -1 << QList<int>{10, 15} << "c:1=10,2=5" << int(OpenNow) << "1"
        << "25" << 15 << 25 << "60%" << "Available" << true << false;
    // A course's bar stands at the furthest completed entry, not at how many are completed.
    // Entries 1, 2 and 5 are three, yet the value is 5; entry 6 was not completed and does not
    // count. 5 of 8 is 62.5%, shown as 62%.
    QTest::newRow("course of 8 entries completed up to entry 5")
        << course << 2 << true << 8 << QList<int>{} << "o:1,2,5,6-" << int(NoTimeslots) << "1"
        << "0" << 5 << 8 << "62%" << always << true << true;
    QTest::newRow("no attempts yet") << course << 1 << true << 3 << QList<int>{4, 4, 4} << ""
                                     << int(NoTimeslots) << "1" << "12" << -1 << 3 << ""
                                     << always << true << false;
    QTest::newRow("resumable, latest attempt finished")
        << course << 2 << true << 3 << QList<int>{4, 4, 4} << "c:1,2,3" << int(NoTimeslots)
        << "1" << "12" << 3 << 3 << "100%" << always << true << false;
    QTest::newRow("resumable, latest attempt unfinished")
        << course << 2 << true << 3 << QList<int>{4, 4, 4} << "o:1" << int(NoTimeslots) << "1"
        << "12" << 1 << 3 << "33%" << always << true << true;
    // Same attempt as the row above, with RESUME off: only the Resume button changes, and the
    // progress is still shown.
    QTest::newRow("not resumable, latest attempt unfinished")
        << course << 2 << false << 3 << QList<int>{4, 4, 4} << "o:1" << int(NoTimeslots) << "1"
        << "12" << 1 << 3 << "33%" << always << true << false;
    // An attempt is left and the last one could be resumed, but a closed timeslot disables both
    // buttons.
    QTest::newRow("outside its timeslots")
        << course << 2 << true << 3 << QList<int>{4, 4, 4} << "o:1" << int(OpensLater) << "1"
        << "12" << 1 << 3 << "33%" << "Will be available on" << false << false;
    // For lessons the timeslot neither shows nor blocks: the same future slot leaves Start enabled
    // and its row hidden.
    QTest::newRow("lessons course outside its timeslots")
        << lessons << 1 << true << 6 << QList<int>{} << "" << int(OpensLater) << "1" << "0" << -1
        << 6 << "" << "" << true << false;
    // With no questions there is nothing to take a percentage of, so the bar is hidden and the
    // latest attempt is named by its number. The open attempt uses up RETAKE 1, which disables
    // Start but not Resume.
    QTest::newRow("test without questions") << test << 1 << true << 2 << QList<int>{0, 0} << "o"
                                            << int(NoTimeslots) << "0" << "0" << -1 << 0
                                            << "ATTEMPT 1" << always << false << true;
    // More right than asked fills the bar, not keeping the last course's value.
    QTest::newRow("test with more right than asked")
        << test << 2 << true << -1 << QList<int>{10} << "c:1=12" << int(NoTimeslots) << "1"
        << "10" << 10 << 10 << "100%" << always << true << false;
}

void TestCourseInfoHome::shows()
{
    QFETCH(int, type);
    QFETCH(int, retake);
    QFETCH(bool, resume);
    QFETCH(int, entries);
    QFETCH(QList<int>, questions);
    QFETCH(QString, attempts);
    QFETCH(int, window);
    QFETCH(QString, remaining);
    QFETCH(QString, questionsText);
    QFETCH(int, barValue);
    QFETCH(int, barMaximum);
    QFETCH(QString, latest);
    QFETCH(QString, timeslot);
    QFETCH(bool, startEnabled);
    QFETCH(bool, resumeEnabled);

    TCourseInfoHome info;
    // The page is refilled: another course's progress is shown first.
    TCourse before;
    // Chosen to differ from the rows, so that a field left unrefreshed shows up: RETAKE 9, no
    // resuming, a future timeslot, progress at entry 3 of 8. QProgressBar ignores a value outside
    // its range, so passing on 12 for a maximum of 10 would leave the bar at this 3.
    fillCourse(before, TCourse::CourseType, 9, false, {}, QStringLiteral("o:1,2,3"),
               OpensLater, 8);
    info.setCourse(&before, true);

    TCourse course;
    fillCourse(course, type, retake, resume, questions, attempts, Window(window), entries);
    info.setCourse(&course, true);

    QCOMPARE(labelText(info, "taskHeading"), QStringLiteral("Ear Training"));
    QCOMPARE(labelText(info, "description"), course.COURSE_DESC);
    QCOMPARE(labelText(info, "entryCount"), QString::number(course.entryCount()));
    QCOMPARE(labelText(info, "totalQuestions"), questionsText);
    // fillCourse() sets no TIME_LIMIT, so each row expects the wording for a course without one.
    QCOMPARE(labelText(info, "timeLimitInfo"), QStringLiteral("Unlimited"));
    QCOMPARE(labelText(info, "canResume"), resume ? QStringLiteral("Yes") : QStringLiteral("No"));
    QCOMPARE(labelText(info, "maxAttempts"), QString::number(retake));
    QCOMPARE(labelText(info, "remainingAttempts"), remaining);

    QCOMPARE(shownIn(info, "progressBar"), barValue >= 0);
    QCOMPARE(shownIn(info, "labelProgress"), barValue >= 0);
    if (barValue >= 0) {
        QCOMPARE(progressBar(info)->maximum(), barMaximum);
        QCOMPARE(progressBar(info)->value(), barValue);
        // A finished test's bar is its score.
        const bool scored = type == TCourse::TestType && attempts.startsWith(QLatin1Char('c'));
        // The label counts the attempts made, so three attempts at a course give "Progress -
        // Attempt 3", and one finished test gives "Score - Attempt 1". An open test attempt would
        // still read "Progress".
        QCOMPARE(labelText(info, "labelProgress"),
                 QStringLiteral("%1 - Attempt %2")
                     .arg(scored ? QStringLiteral("Score") : QStringLiteral("Progress"))
                     .arg(course.attempts.size()));
    }
    QCOMPARE(shownIn(info, "latestAttempt"), !latest.isEmpty());
    if (!latest.isEmpty())
        QCOMPARE(labelText(info, "latestAttempt"), latest);

    QCOMPARE(shownIn(info, "timeslotInfo"), !timeslot.isEmpty());
    QCOMPARE(shownIn(info, "labelTimeslot"), !timeslot.isEmpty());
    // Only the beginning is compared, because the text for a future slot goes on with a date that
    // depends on the day of the run.
    if (!timeslot.isEmpty())
        QVERIFY2(labelText(info, "timeslotInfo").startsWith(timeslot),
                 qPrintable(labelText(info, "timeslotInfo")));

    QCOMPARE(info.startButton()->isEnabled(), startEnabled);
    QCOMPARE(info.resumeButton()->isEnabled(), resumeEnabled);
}

// A teacher's or an imported course's name and description are shown as
// written: no markup, and no picture they name is loaded.
void TestCourseInfoHome::nameAndDescriptionShowAsWritten()
{
    const TOutsideRichText outside;
    TCourse course;
    fillCourse(course, TCourse::CourseType, 1, false, {}, QString(), NoTimeslots, 1);
    // Both texts would pass for rich text if the label were left to guess the format. The name
    // points to a device that has no end of data, the description to a picture whose red would be
    // found in the grabbed label.
    course.COURSE_NAME = QStringLiteral("<b>Ear</b> <img src=\"/dev/zero\">");
    course.COURSE_DESC = QStringLiteral("<img src=\"%1\" width=40 height=40>")
                             .arg(outside.outsidePicture());
    TCourseInfoHome info;
    // The panel is not shown here. grab() paints a label without that, and the size leaves room
    // for a picture of 40 by 40 to appear if one were loaded.
    info.resize(600, 400);
    info.setCourse(&course, true);
    for (const char *name : {"taskHeading", "description"}) {
        auto *label = info.findChild<QLabel *>(QLatin1String(name));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(!TOutsideRichText::showsRed(label->grab().toImage()));
    }
}

void TestCourseInfoHome::nothingShown()
{
    TCourseInfoHome info;
    TCourse course;
    fillCourse(course, TCourse::CourseType, 2, true, {3, 3}, QStringLiteral("o:1"), OpenNow);
    info.setCourse(&course, true);
    // Makes sure the buttons' state really changes below: without this, a Start button that was
    // disabled all along would pass the check after the course is taken away.
    QVERIFY(info.startButton()->isEnabled());

    info.setCourse(nullptr, true);
    QCOMPARE(labelText(info, "description"), QString());
    for (const char *name : {"entryCount", "totalQuestions", "timeLimitInfo", "canResume",
                             "maxAttempts", "remainingAttempts"})
        QCOMPARE(labelText(info, name), QStringLiteral("-"));
    for (const char *name :
         {"labelTimeslot", "timeslotInfo", "labelProgress", "progressBar", "latestAttempt"})
        QVERIFY2(!shownIn(info, name), name);
    QVERIFY(!info.startButton()->isEnabled());
    QVERIFY(!info.resumeButton()->isEnabled());
    // The heading keeps the last name.
    QCOMPARE(labelText(info, "taskHeading"), QStringLiteral("Ear Training"));
}

void TestCourseInfoHome::buttons_data()
{
    QTest::addColumn<bool>("test");
    QTest::addColumn<bool>("startRight");
    QTest::addColumn<bool>("mayStart");
    QTest::addColumn<int>("retake");
    QTest::addColumn<QString>("attempts");
    // Visibility follows the start right alone and applies to both buttons. Their enabled state is
    // worked out regardless, so the rows without the right still expect one button enabled while
    // hidden.
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("startEnabled");
    QTest::addColumn<bool>("resumeEnabled");

    QTest::newRow("course, attempts used up, last open")
        << false << true << true << 1 << "o" << true << false << true;
    // Two of three attempts are left and the last is open, so it is mayStart being false that
    // disables both buttons; they stay visible.
    QTest::newRow("course listed for its results only")
        << false << true << false << 3 << "o" << true << false << false;
    QTest::newRow("course, no start right") << false << false << true << 1 << "" << false
                                            << true << false;
    QTest::newRow("test, first attempt") << true << true << true << 1 << "" << true << true
                                         << false;
    QTest::newRow("test, no start right") << true << false << true << 1 << "o" << false
                                          << false << true;
}

void TestCourseInfoHome::buttons()
{
    QFETCH(bool, test);
    QFETCH(bool, startRight);
    QFETCH(bool, mayStart);
    QFETCH(int, retake);
    QFETCH(QString, attempts);
    QFETCH(bool, visible);
    QFETCH(bool, startEnabled);
    QFETCH(bool, resumeEnabled);

    TCloudProgramEntry &rights = TProgramSettings::instance()->currentCloudProgram;
    // Only the right of the panel's own kind decides.
    rights.user_start_course = test || startRight;
    // The other kind's right is always granted. In "course, no start right" the course right is
    // false and the test right true, so a panel that looked at the wrong one would show its
    // buttons and fail.
    rights.user_start_test = !test || startRight;

    TCourse course;
    fillCourse(course, test ? TCourse::TestType : TCourse::CourseType, retake, true, {2},
               attempts, NoTimeslots);
    TCourseInfoHome info;
    info.setCourse(&course, mayStart);
    QCOMPARE(!info.startButton()->isHidden(), visible);
    QCOMPARE(!info.resumeButton()->isHidden(), visible);
    QCOMPARE(info.startButton()->isEnabled(), startEnabled);
    QCOMPARE(info.resumeButton()->isEnabled(), resumeEnabled);
}

void TestCourseInfoHome::startAsksBeforeLeavingAResumableAttempt_data()
{
    QTest::addColumn<QString>("attempts");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("started");

    QTest::newRow("resumable, Yes") << "o:1" << int(QMessageBox::Yes) << true << true;
    QTest::newRow("resumable, No") << "o:1" << int(QMessageBox::No) << true << false;
    // NoButton stands for giving no answer of one's own: the test then queues none, and the
    // outcome has to be that of the default button, No.
    QTest::newRow("resumable, Return on the default")
        << "o:1" << int(QMessageBox::NoButton) << true << false;
    // The answer is No on purpose in the rows where nothing is asked: if a box did appear, the
    // start would be refused and the row would fail on that count too.
    QTest::newRow("latest attempt finished") << "c:1,2" << int(QMessageBox::No) << false << true;
    QTest::newRow("no attempt yet") << "" << int(QMessageBox::No) << false << true;
}

void TestCourseInfoHome::startAsksBeforeLeavingAResumableAttempt()
{
    QFETCH(QString, attempts);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, started);

    TCourse course;
    fillCourse(course, TCourse::CourseType, 3, true, {2, 2}, attempts, NoTimeslots);
    TCourseInfoHome info;
    info.setCourse(&course, true);
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    QSignalSpy starts(&info, &TCourseInfoHome::startClicked);
    QSignalSpy resumes(&info, &TCourseInfoHome::resumeClicked);
    // Must be in place before the click, because the question comes up while the click is being
    // handled.
    TMessageBoxRecorder boxes;
    if (answer != QMessageBox::NoButton)
        boxes.setAnswers({QMessageBox::StandardButton(answer)});

    QTest::mouseClick(info.startButton(), Qt::LeftButton);
    // mouseClick() returns after the button has handled the click, so the counts can be read at
    // once without waiting for signals.
    QCOMPARE(boxes.count(), asked ? 1 : 0);
    QCOMPARE(starts.count(), started ? 1 : 0);
    QCOMPARE(resumes.count(), 0);
    if (asked) {
        const TMessageBoxRecorder::Box &box = boxes.last();
        QCOMPARE(box.caption, QStringLiteral("Start"));
        QVERIFY(box.text.startsWith(QStringLiteral("You can still resume your last attempt.")));
        QCOMPARE(box.icon, QMessageBox::Warning);
        // No as default means that a hasty Return does not give up the attempt that can still be
        // resumed.
        QCOMPARE(box.defaultButton, QMessageBox::No);
        // Resume asks nothing.
        QTest::mouseClick(info.resumeButton(), Qt::LeftButton);
        // This holds after a Yes as well: starting only emits startClicked, and the panel goes on
        // offering Resume for the course it was given.
        QCOMPARE(resumes.count(), 1);
        QCOMPARE(boxes.count(), 1);
    }
}

void TestCourseInfoHome::pictureOnScreen_data()
{
    QTest::addColumn<bool>("test");
    QTest::newRow("course") << false;
    QTest::newRow("test") << true;
}

void TestCourseInfoHome::pictureOnScreen()
{
    QFETCH(bool, test);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The picture is taken on a real X screen (the Xvfb run).");
    const StyleSheetInForce sheet;
    TCourse course;
    if (test) {
        fillCourse(course, TCourse::TestType, 3, true, {10, 15}, QStringLiteral("c:1=10,2=5"),
                   OpenNow);
        // Set after fillCourse(), which would overwrite the name with its own.
        course.COURSE_NAME = QStringLiteral("Aural Test: Intervals and Triads");
        course.TIME_LIMIT = 1800;
    } else {
        fillCourse(course, TCourse::CourseType, 2, true, {}, QStringLiteral("o:1,2,5,6-"),
                   OpensLater, 8);
        course.COURSE_NAME = QStringLiteral("Ear Training, Grade 3");
    }
    TCourseInfoHome info;
    info.setCourse(&course, true);
    info.resize(810, 400);
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    const WidgetPicture picture(&info, test ? QStringLiteral("courseinfohome-test")
                                            : QStringLiteral("courseinfohome-course"));

    QList<const QWidget *> whole{info.startButton(), info.resumeButton()};
    for (const char *name :
         {"taskHeading", "description", "labelEntries", "entryCount", "labelQuestions",
          "totalQuestions", "labelTimeLimitInfo", "timeLimitInfo", "labelResume", "canResume",
          "labelTimeslot", "timeslotInfo", "labelMaxAttempts", "maxAttempts",
          "labelRemainingAttempts", "remainingAttempts", "labelProgress", "progressBar",
          "latestAttempt"})
        whole << info.findChild<QWidget *>(QLatin1String(name));
    // Empty when nothing is cut off; otherwise the text serves as the failure message.
    const QString cut = widgetNotShownWhole(whole);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // These are the attempts of the matching rows in shows_data(): 15 of 25 right, and entry 5 of
    // 8.
    QCOMPARE(labelText(info, "latestAttempt"), test ? QStringLiteral("60%") : QStringLiteral("62%"));
    // The bar is filled in part: its chunk's colour on the left differs from
    // the groove's on the right.
    const QProgressBar *bar = progressBar(info);
    // The samples lie at a tenth and nine tenths of the width, at mid-height. A fill of 60% or 62%
    // covers the first and not the second: on a bar 200 wide, x = 20 is in the chunk and x = 180
    // in the groove.
    const QPoint middle(0, bar->height() / 2);
    QVERIFY(picture.colourAt(bar, middle + QPoint(bar->width() / 10, 0))
            != picture.colourAt(bar, middle + QPoint(bar->width() * 9 / 10, 0)));
    // The heading is drawn.
    QVERIFY(!WidgetPicture::inkBounds(picture.part(info.findChild<QLabel *>(
                                          QStringLiteral("taskHeading"))),
                                      picture.colourAt(&info, QPoint(1, 1)))
                 .isNull());
}

// The moc file has to be included after this, since a class with Q_OBJECT is defined in the source
// file itself and has no header for moc to process.
KORVEL_TEST_MAIN(TestCourseInfoHome)
#include "tst_courseinfohome.moc"
