/*
 * Drives the test runner from its start dialog to its closing box and compares the messages shown
 * and the rows stored with exact expected values. init() builds a fresh database copy and sets the
 * runner clock; a test then changes settings by SQL, starts the runner through start() and answers
 * through the fixture's form. Time passes through tick(), so limits run out without waiting. The
 * runner's taskFinished signal both counts the finished run and schedules the runner's deletion,
 * so its fields are read during a run or after a start that returned false, not after the finish.
 * cleanup() drops the runner before the fixture whose objects it points to.
 */
#include "data/db/databaseconstants.h"
#include "data/session/class.h"
#include "data/session/ltitask.h"
#include "data/settings/programsettings.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/coursetimer.h"
#include "drill/runners/runnerclock.h"
#include "drill/runners/testrunner.h"
#include "reports/singletestresultsform.h"
#include "student/resultdesktopform.h"
#include "student/resultpagemobile.h"
#include "support/courserunnerfixture.h"
#include "support/loadedreportcatalogue.h"
#include "support/messageboxrecorder.h"
#include "support/screenshot.h"
#include "support/modalwidget.h"
#include "support/sampledrill.h"
#include "support/sampledrillform.h"
#include "support/sampletopic.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>
#include <QTest>

#include <memory>

// Tests run on their own by the test runner, as the main window runs them:
// the tests of tests/drill/runners/testrunner/tests.sql on a seed copy, the
// start dialog and every other box answered by the message-box recorder,
// questions answered through the sample form's Submit, the countdown driven
// through the course timer's tick slot and the results read back from the
// Firebird file.
class TestTestRunner : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every data row, not just once for a function, so
    // one row's SQL changes and stored attempts can't reach the next.
    void init();
    void cleanup();

    // Qt Test pairs a function with its data by the name plus "_data", so the two must be renamed
    // together. The data function runs before init(), when there is no fixture yet, so rows may
    // hold SQL text but must not call fixture() or exec().
    void startDialogTexts_data();
    void startDialogTexts();
    void mediaTexts_data();
    void mediaTexts();
    void cancelStoresNothing();
    void startFailures_data();
    void startFailures();
    void levelsWithoutContentListTenProblems();
    void retakeLimits_data();
    void retakeLimits();
    void ltiLaunchDecidesByTheStoredAttempt_data();
    void ltiLaunchDecidesByTheStoredAttempt();
    void resumeWithoutAStoredAttemptStartsANewOne();
    void timedTestRunByClicks();
    void resumeContinuesAtTheStoredEntry();
    void previewWritesNothing();
    void timeOutDuringTheFeedbackPageCountsTheQuestionOnce_data();
    void timeOutDuringTheFeedbackPageCountsTheQuestionOnce();
    void exitQuestion_data();
    void exitQuestion();
    void warningTexts_data();
    void warningTexts();
    void toolBarTexts();
    void toolBarScoreCountsQuestions();
    void endTexts_data();
    void endTexts();
    void resultsFormAtTheEnd_data();
    void resultsFormAtTheEnd();
    void startDialogOnScreen();

private:
    // Dereferences m_fixture without a check, so it may be used only between init() and cleanup().
    CourseRunnerFixture &fixture() { return *m_fixture; }
    // A new runner as the main window makes one: it counts taskFinished
    // and is deleted later from there.
    TTestRunner *newRunner(bool attemptLimits = true, TLtiTask *ltiTask = nullptr);
    // Returns false both when the runner refuses to start and when the start dialog is cancelled;
    // the runner then lives on, and its taskResult tells the two apart.
    bool start(int testNum, int resume = 0, bool preview = false);
    void exec(const QString &sql);
    // The student's row of the test with its last attempt, where it stopped
    // and the time the attempt has taken.
    void storeRestart(int testNum, int attempt, const QString &lastEntry, int spentMs = 0);
    // A result of entry number entry in the stored attempt.
    void storeResult(int attempt, int entry, int attempted, int action);
    // Ticks the course timer once, as its QTimer would, with the clock.
    void tick(int times = 1);
    // Gives a visible placeholder for a label that isn't found, so a comparison fails with the
    // missing name instead of crashing on a null pointer.
    QString toolBarText(const char *name) const;
    SampleDrill *drill() const;
    QStringList rows(const QString &sql) const { return m_fixture->rows(sql); }

    // Owns the seed database copy, the session, the tool bar and the sample form that the runner
    // works on; it must outlive m_runner.
    std::unique_ptr<CourseRunnerFixture> m_fixture;
    // Becomes null by itself once the runner's deferred deletion has run. That lets start() see
    // that a new runner is needed and makes the delete in cleanup() harmless after a finished run.
    QPointer<TTestRunner> m_runner;
    // Number of taskFinished signals since init(). A start that fails or is cancelled is expected
    // to leave it at 0.
    int m_finished = 0;
};

namespace {
// The sample topic under interval comparison, whose levels the seed ships.
TTestGlobal<SampleTopic> intervalTopic(__FILE__, 201, "V_INTCOM");
// Interval imitation keeps range ends in its level table: a bottom note
// without a top note leaves a level without enough content.
TTestGlobal<SampleTopic> rangeTopic(__FILE__, 208, "V_INTIMI");

// A fixed time in UTC, so that elapsed times don't depend on the machine's clock or time zone.
const QDateTime clockStart(QDate(2027, 4, 5), QTime(9, 0), Qt::UTC);

// The tests of tests.sql.
constexpr int twoParts = 1000000;
// These numbers must match tests.sql. The first two are runnable tests with two entries and one
// entry; the next four exist for startFailures: a course that is not a test, a test without
// entries, one whose entries jump from 1 to 3, and one with an entry that is not a drill.
constexpr int onePart = 1000001;
constexpr int lessonsCourse = 1000002;
constexpr int emptyTest = 1000003;
constexpr int gapTest = 1000004;
constexpr int pageTest = 1000005;
// Shared by storeRestart(), storeResult() and the SQL in startFailures_data(), so that the stored
// user row, attempt times and results belong together.
constexpr int courseUserNum = 600;
// One tick is one second, the unit of the limits set in the tests: tick(2) uses up a limit of 2.
constexpr int msPerTick = 1000;

// The link id has to be the same in the launch settings, in the task and in the stored LTI result
// for the runner to connect the launch with the earlier attempt.
const QString ltiLink = QStringLiteral("link-58");
const QString ltiTitle = QStringLiteral("Quiz from the platform");

// KORVEL_TEST_SOURCE_DIR must be a string literal, as it is joined with its neighbours at compile
// time, and a path relative to the folder of the test program. The current directory plays no
// part.
QString sourcePath(const QString &relative)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" KORVEL_TEST_SOURCE_DIR "/")
        + relative;
}

// Runs every statement of the script on the seed copy; empty on success.
QString runScript(const SeedDatabase &seed, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read ") + path;
    // Block comments go first, because a semicolon inside one would otherwise split it into broken
    // statements. The match is non-greedy, so it ends at the nearest closing mark and keeps the
    // SQL between two comments.
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                   QRegularExpression::DotMatchesEverythingOption));
    // Splits at every semicolon without regard to quotes. The script must therefore keep
    // semicolons out of string values and can't hold procedure bodies.
    const QStringList statements = text.split(QLatin1Char(';'));
    for (const QString &statement : statements) {
        // The text after the last semicolon is usually just a line break; it is skipped rather
        // than sent to the database as an empty statement.
        if (statement.trimmed().isEmpty())
            continue;
        // Stops at the first statement that fails and returns the error with its text; the
        // statements before it have already been run.
        const QString error = seed.exec(statement.trimmed());
        if (!error.isEmpty())
            return error + QStringLiteral(" in ") + statement.trimmed();
    }
    return QString();
}

// Shared start of the exit question and of the closing box after an exit. timedTestRunByClicks()
// also uses it to recognise the exit question among the boxes.
const QString exitedText = QStringLiteral("You have exited before completing all of the entries.");
} // namespace

// Sets the clock before anything that could read the time is built. A fixture or script error ends
// init() with a failure, and Qt Test then leaves out the test function for that row.
void TestTestRunner::init()
{
    TRunnerClock::setTime(clockStart);
    m_fixture = std::make_unique<CourseRunnerFixture>(intervalTopic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    const QString error = runScript(fixture().seed, sourcePath(QStringLiteral("testrunner/tests.sql")));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_finished = 0;
}

// The runner holds pointers to the fixture's session, anchor and tool bar, so it goes first;
// deleting it also cancels a pending deleteLater(). The program settings and the clock are global
// to the process, so they are set back here or the next row would inherit the launch data, rights
// or fixed time.
void TestTestRunner::cleanup()
{
    delete m_runner.data();
    m_fixture.reset();
    TProgramSettings *settings = TProgramSettings::instance();
    settings->cloudLtiLaunch = TLtiLaunchInfo();
    settings->currentCloudProgram = TCloudProgramEntry();
    TRunnerClock::useSystemClock();
}

// Replaces any runner still alive, so a test holds one at a time. Tests that need other limits or
// an LTI task call this before start(), which makes a default runner only if there is none.
TTestRunner *TestTestRunner::newRunner(bool attemptLimits, TLtiTask *ltiTask)
{
    delete m_runner.data();
    m_runner = new TTestRunner(&fixture().drillFixture.session, nullptr,
                               &fixture().drillFixture.anchor, &fixture().toolBar, ltiTask,
                               attemptLimits);
    TTestRunner *runner = m_runner;
    // The lambda keeps its own pointer to this runner, so the signal deletes its sender whatever
    // m_runner points to by then. deleteLater() is needed because the signal comes from the
    // runner's own code, which still has to return.
    connect(runner, &TAsyncTask::taskFinished, this, [this, runner]() {
        ++m_finished;
        runner->deleteLater();
    });
    return runner;
}

bool TestTestRunner::start(int testNum, int resume, bool preview)
{
    if (!m_runner)
        newRunner();
    return m_runner->start(testNum, resume, fixture().topics, fixture().syllabi, preview);
}

// QCOMPARE returns only from this helper. A failing statement marks the test as failed, but the
// caller carries on with its next line.
void TestTestRunner::exec(const QString &sql)
{
    QCOMPARE(fixture().seed.exec(sql), QString());
}

// lastEntry is text so that a caller can pass an SQL expression as well as a number. The attempt
// number also becomes the day of the month, so attempt 2 starts on 2027-04-02; the pattern has one
// digit for it, which limits attempt to 9.
void TestTestRunner::storeRestart(int testNum, int attempt, const QString &lastEntry, int spentMs)
{
    exec(QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM, "
                        "LAST_ATTEMPT_NUM, LAST_ENTRY_NUM, LAST_ENTRY_ATTEMPT_NUM) values (%1, "
                        "%2, %3, %4, %5, 1)")
             .arg(courseUserNum)
             .arg(fixture().userNum())
             .arg(testNum)
             .arg(attempt)
             .arg(lastEntry));
    // Writes a time row for each attempt up to the last one. Only the last gets spentMs; the
    // earlier ones are stored with 0.
    for (int number = 1; number <= attempt; ++number)
        exec(QStringLiteral("insert into G_COURSE_ATTEMPT_TIME (COURSE_USER_NUM, "
                            "COURSE_ATTEMPT_NUM, ATTEMPT_STARTED, ATTEMPT_LATEST, "
                            "TIME_SPENT_MSECS) values (%1, %2, '2027-04-0%2 09:00:00', "
                            "'2027-04-0%2 09:30:00', %3)")
                 .arg(courseUserNum)
                 .arg(number)
                 .arg(number == attempt ? spentMs : 0));
}

// The attempted count is written as the correct count too, and the row is always the first try at
// the entry. The actions the tests meet are 0 for a completed entry with another to follow, 3 for
// an entry left by exit, 4 for the completed last entry, 5 when the whole time ran out and 6 when
// the entry's own time did.
void TestTestRunner::storeResult(int attempt, int entry, int attempted, int action)
{
    exec(QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                        "ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_CORRECT, DRILL_ATTEMPTED, "
                        "ENTRY_ACTION) values (%1, %2, %3, 1, %4, %4, %5)")
             .arg(courseUserNum)
             .arg(attempt)
             .arg(entry)
             .arg(attempted)
             .arg(action));
}

// Needs a running runner, as the timer belongs to it. A failed check leaves only this helper, not
// the test that called it.
void TestTestRunner::tick(int times)
{
    QVERIFY(m_runner && m_runner->courseTimer);
    for (int i = 0; i < times; ++i) {
        // The clock moves before the slot is called, so that the slot sees the new second. The
        // other way round, the countdown would lag one tick behind and the limits in the tests
        // would be reached one tick late.
        TRunnerClock::advance(msPerTick);
        // Calls the slot by name through the meta-object, so a renamed slot still compiles and
        // shows up as a failure here.
        QVERIFY(QMetaObject::invokeMethod(m_runner->courseTimer, "timerTick"));
    }
}

QString TestTestRunner::toolBarText(const char *name) const
{
    const auto *label = m_fixture->toolBar.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Returns null when there is no runner, no current drill or a drill of another class. Pointers
// from here shouldn't be kept over a change of entry.
SampleDrill *TestTestRunner::drill() const
{
    return m_runner ? qobject_cast<SampleDrill *>(m_runner->drill) : nullptr;
}

// Where a row has an update without a where clause, it changes every course or entry in the copy,
// which does no harm as the copy lasts for one row.
void TestTestRunner::startDialogTexts_data()
{
    QTest::addColumn<int>("test");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("text");

    // The expected ending for a test that is not resumable and allows one attempt, as the script
    // sets them up. Rows that change RETAKE or RESUME expect another ending.
    const QString cannotRepeat =
        QStringLiteral("You CANNOT resume or start again if you exit before completion.");
    QTest::newRow("one question") << onePart << QStringList() << false
                                  << QStringLiteral("This test contains 1 entry with only 1 "
                                                    "question.\n\n")
            + cannotRepeat;
    // One attempt of two would be used by this run, so the dialog offers a fresh start but no
    // resuming.
    QTest::newRow("four questions, a second attempt left")
        << onePart
        << QStringList{"update G_COURSE_ENTRY_DRILL set QUESTIONS = 4",
                       "update G_COURSE set RETAKE = 2"}
        << false
        << QStringLiteral("This test contains 1 entry with 4 questions.\n\nYou may start again "
                          "from the beginning if you exit before completion.");
    QTest::newRow("two entries without feedback")
        << twoParts << QStringList{"update G_COURSE set TEST_TELLANSWER = 0"} << false
        << QStringLiteral("This test contains 2 entries and a total of 2 questions. No feedback "
                          "will be given.\n\n")
            + cannotRepeat;
    // The start dialog rounds half minutes up: 150 s is 2.5 minutes and shows as 3, and 90 s is
    // 1.5 and shows as 2. The warning boxes in warningTexts() cut off instead, so the same 150 s
    // reads as 2 there.
    QTest::newRow("150 s with a warning")
        << onePart
        << QStringList{"update G_COURSE set TIME_LIMIT = 150, WARNING_TIME_SECS = 90, "
                       "TIMER_ALERT_TYPE = 2"}
        << false
        << QStringLiteral("This test contains 1 entry with only 1 question.\n\nThere is a time "
                          "limit of 3 minutes, and you will receive a 2 minute warning.\n\n")
            + cannotRepeat;
    // Alert type 0 turns the warning off, so the stored 60 s are not mentioned.
    QTest::newRow("150 s, alert type 0")
        << onePart
        << QStringList{"update G_COURSE set TIME_LIMIT = 150, WARNING_TIME_SECS = 60, "
                       "TIMER_ALERT_TYPE = 0"}
        << false
        << QStringLiteral("This test contains 1 entry with only 1 question.\n\nThere is a time "
                          "limit of 3 minutes.  You will not receive a warning.\n\n")
            + cannotRepeat;
    // The course is resumable here, to show that preview mode outranks that setting and replaces
    // the resume sentence.
    QTest::newRow("preview") << onePart << QStringList{"update G_COURSE set RESUME = 1"} << true
                             << QStringLiteral("This test contains 1 entry with only 1 "
                                               "question.\n\nYou are running in preview mode.  "
                                               "No results will be stored and you cannot resume "
                                               "later.");
    QTest::newRow("resumable") << onePart << QStringList{"update G_COURSE set RESUME = 1"}
                               << false
                               << QStringLiteral("This test contains 1 entry with only 1 "
                                                 "question.\n\nYou may resume later if you exit "
                                                 "before completion.");
}

void TestTestRunner::startDialogTexts()
{
    QFETCH(int, test);
    QFETCH(QStringList, changes);
    QFETCH(bool, preview);
    QFETCH(QString, text);
    for (const QString &change : changes)
        exec(change);
    TMessageBoxRecorder boxes;
    // Answering No makes start() return right after the dialog, so only the text is tested and no
    // question is opened. The runner's Cancel button is the box's No.
    boxes.setAnswers({QMessageBox::No});
    QVERIFY(!start(test, 0, preview));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, text);
    QCOMPARE(boxes.last().buttonTexts, QStringList({"Continue", "Cancel"}));
    QCOMPARE(boxes.last().defaultButton, QMessageBox::Yes);
}

// 1024 KB is the largest size still given in Kb. One more is given in Mb and rounded up: 1025 /
// 1024 is just over 1 and shows as 2.
void TestTestRunner::mediaTexts_data()
{
    QTest::addColumn<int>("kb");
    QTest::addColumn<QString>("first");

    QTest::newRow("1024 KB") << 1024
                             << QStringLiteral("This test requires 1,024Kb of media content to be "
                                               "downloaded.");
    QTest::newRow("1025 KB") << 1025
                             << QStringLiteral("This test requires 2Mb of media content to be "
                                               "downloaded.");
}

void TestTestRunner::mediaTexts()
{
    QFETCH(int, kb);
    QFETCH(QString, first);
    // A default-made QLocale takes the default of the moment, which is kept here to be put back.
    // The US locale is what yields the comma in "1,024".
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString text = TTestRunner::mediaText(kb);
    // Put back before the comparison, since a failing QCOMPARE returns at once and would leave the
    // US locale set for later tests.
    QLocale::setDefault(before);
    QCOMPARE(text, first
                 + QStringLiteral("  Depending on the speed of your internet connection, this may "
                                  "take some time.  You will not be able to begin the task until "
                                  "all the media has downloaded."));
}

// A cancelled start reports through taskResult alone: taskFinished is not sent, and neither the
// user row nor the attempt time is written before the dialog has been accepted.
void TestTestRunner::cancelStoresNothing()
{
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::No});
    QVERIFY(!start(twoParts));
    QCOMPARE(m_runner->taskResult.code(), int(TTaskResult::Cancelled));
    QCOMPARE(m_runner->taskResult.message(), QStringLiteral("Cancelled."));
    QCOMPARE(m_finished, 0);
    QCOMPARE(rows(QStringLiteral("select count(*) from G_COURSE_USER")), QStringList{"0"});
    QCOMPARE(rows(QStringLiteral("select count(*) from G_COURSE_ATTEMPT_TIME")),
             QStringList{"0"});
}

// Each row sets up one reason for refusal and gives the code and message expected for it. Rows
// with resume 1 ask to continue the stored attempt, those with 0 to start normally.
void TestTestRunner::startFailures_data()
{
    QTest::addColumn<int>("test");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<int>("resume");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    // Does the work of storeRestart() as text, as the fixture doesn't exist yet; the student's
    // number therefore comes from the class constant. It writes no attempt time, which keeps that
    // table empty for the count at the end of startFailures().
    const auto restart = [](const QString &lastEntry) {
        return QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM, "
                              "LAST_ATTEMPT_NUM, LAST_ENTRY_NUM, LAST_ENTRY_ATTEMPT_NUM) values "
                              "(%1, %2, %3, 1, %4, 1)")
            .arg(courseUserNum)
            .arg(CourseRunnerFixture::studentNum)
            .arg(twoParts)
            .arg(lastEntry);
    };
    // The counterpart of storeResult(), fixed to attempt 1.
    const auto result = [](int entry, int attempted, int action) {
        return QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                              "ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_CORRECT, DRILL_ATTEMPTED, "
                              "ENTRY_ACTION) values (%1, 1, %2, 1, %3, %3, %4)")
            .arg(courseUserNum)
            .arg(entry)
            .arg(attempted)
            .arg(action);
    };
    const QString changed = QStringLiteral("Test Two Parts has changed since your last attempt, "
                                           "and the current entry number %1 is invalid.");

    QTest::newRow("not on file") << 999999 << QStringList() << 0 << int(TTaskResult::GeneralError)
                                 << QStringLiteral("Unable to read test 999999.");
    QTest::newRow("not a test") << lessonsCourse << QStringList() << 0
                                << int(TTaskResult::GeneralError)
                                << QStringLiteral("Course Lessons is not type Test.");
    QTest::newRow("no entries") << emptyTest << QStringList() << 0 << int(TTaskResult::CannotRun)
                                << QStringLiteral("Test Empty does not have any entries or "
                                                  "questions yet.");
    QTest::newRow("gap") << gapTest << QStringList() << 0 << int(TTaskResult::GeneralError)
                         << QStringLiteral("Test 'Gap' has gaps in the sequence of entries at 2, "
                                           "found 3.");
    QTest::newRow("not a drill") << pageTest << QStringList() << 0
                                 << int(TTaskResult::GeneralError)
                                 << QStringLiteral("The 'Page' test has entries that are not "
                                                   "drills, or that are invalid.");
    // The test has two entries, so a stored entry must be 1 or 2. The two rows with resume 0 show
    // that this is checked for a normal start as well.
    QTest::newRow("entry beyond the test") << twoParts << QStringList{restart("3")} << 0
                                           << int(TTaskResult::GeneralError) << changed.arg(3);
    QTest::newRow("entry 0") << twoParts << QStringList{restart("0")} << 0
                             << int(TTaskResult::GeneralError) << changed.arg(0);
    // A null entry number is reported as 0, and so is refused with the same message.
    QTest::newRow("entry null") << twoParts << QStringList{restart("null")} << 1
                                << int(TTaskResult::GeneralError) << changed.arg(0);
    // Action 5 on any entry ends the attempt for good, even though the second entry was never
    // reached.
    QTest::newRow("resume after the whole time ran out")
        << twoParts << QStringList{restart("1"), result(1, 1, 5)} << 1
        << int(TTaskResult::CannotRun)
        << QStringLiteral("Your previous attempt of 'Two Parts' exceeded the time limit.  You "
                          "cannot resume this attempt.");
    // Action 6 closes only its own entry, but here that is the last one, so nothing remains that
    // could be resumed.
    QTest::newRow("resume after the last entry's time ran out")
        << twoParts << QStringList{restart("2"), result(1, 1, 0), result(2, 1, 6)} << 1
        << int(TTaskResult::CannotRun)
        << QStringLiteral("Your previous attempt of 'Two Parts' exceeded the time limit.  You "
                          "cannot resume this attempt.");
    // The last entry is stored as completed by action 4, so the one permitted attempt counts as
    // used.
    QTest::newRow("attempts used up")
        << twoParts << QStringList{restart("2"), result(1, 1, 0), result(2, 1, 4)} << 0
        << int(TTaskResult::CannotRun)
        << QStringLiteral("You have already attempted 'Two Parts' the maximum number of "
                          "times!\n\nYou may not repeat it again unless the number of times you "
                          "may take the test is increased, or the results are reset.");
    // The stored position is the last entry, whose single question is already answered: 1 - 1 = 0
    // questions remain.
    QTest::newRow("nothing left to resume")
        << twoParts << QStringList{restart("2"), result(1, 1, 0), result(2, 1, 0)} << 1
        << int(TTaskResult::CannotRun)
        << QStringLiteral("Internal error on resume - questions remaining 0");
    // Two questions with one answered leave one to go, so the start gets past the check for
    // remaining questions and reaches the time check: 100500 ms spent is more than the limit of
    // 100 s.
    QTest::newRow("whole time used up")
        << twoParts
        << QStringList{"update G_COURSE set TIME_LIMIT = 100",
                       "update G_COURSE_ENTRY_DRILL set QUESTIONS = 2", restart("1"),
                       result(1, 1, 3),
                       QStringLiteral("insert into G_COURSE_ATTEMPT_TIME (COURSE_USER_NUM, "
                                      "COURSE_ATTEMPT_NUM, ATTEMPT_STARTED, TIME_SPENT_MSECS) "
                                      "values (%1, 1, '2027-04-01 09:00:00', 100500)")
                           .arg(courseUserNum)}
        << 1 << int(TTaskResult::CannotRun)
        << QStringLiteral("Test 'Two Parts' has run out of time.");
}

void TestTestRunner::startFailures()
{
    QFETCH(int, test);
    QFETCH(QStringList, changes);
    QFETCH(int, resume);
    QFETCH(int, code);
    QFETCH(QString, message);
    for (const QString &change : changes)
        exec(change);
    TMessageBoxRecorder boxes;
    QVERIFY(!start(test, resume));
    QCOMPARE(m_runner->taskResult.code(), code);
    QCOMPARE(m_runner->taskResult.message(), message);
    // No box, not even the start dialog, may appear for these refusals; the message is left in
    // taskResult for the caller. The count below is 1 only for the row that inserts an attempt
    // time itself.
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(m_finished, 0);
    // Nothing is stored by a start that fails.
    QCOMPARE(rows(QStringLiteral("select count(*) from G_COURSE_ATTEMPT_TIME")),
             QStringList{test == twoParts && resume > 0 && code == int(TTaskResult::CannotRun)
                                 && message.contains(QLatin1String("run out of time"))
                             ? "1"
                             : "0"});
}

// Eleven faulty entries are one more than the runner lists. The detail is expected to hold ten
// entry lines and one closing line, while the message stays general.
void TestTestRunner::levelsWithoutContentListTenProblems()
{
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME) values "
                        "(1000010, 1, 'Thin')"));
    for (int i = 1; i <= 11; ++i) {
        // Level numbers 2080001 to 2080011 and sequence numbers 101 to 111 give the eleven levels
        // distinct keys within topic 208.
        const int level = 2080000 + i;
        exec(QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                            "LEVEL_SEQ_NUM, LEVEL_NAME) values (%1, 15, 208, %2, 'Empty %2')")
                 .arg(level)
                 .arg(100 + i));
        // Stores where the range starts but no end, so the level exists and has a row in its topic
        // table, yet yields nothing to ask.
        exec(QStringLiteral("insert into V_INTIMI (LEVEL_DEF_NUM, RANGE, RANGE_START) values "
                            "(%1, 'C', 'N60')")
                 .arg(level));
        exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) "
                            "values (1000010, %1, 0)")
                 .arg(i));
        exec(QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, "
                            "LEVEL_DEF_NUM) values (1000010, %1, %2)")
                 .arg(i)
                 .arg(level));
    }
    QVERIFY(!start(1000010));
    const TTaskResult &result = m_runner->taskResult;
    QCOMPARE(result.code(), int(TTaskResult::CannotRun));
    QCOMPARE(result.message(),
             QStringLiteral("The 'Thin' test has one or more drills with levels that do not have "
                            "enough content.\n\nIt is most likely that the levels have not yet "
                            "had content added.  It is also possible that customisable content "
                            "(such as chords and scales) that has been added to these levels, "
                            "might have been deleted using one of the editors.\n\nThe test "
                            "CANNOT be used until all the levels have enough content.\n\n"));
    const QStringList lines = result.detail().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 11);
    for (int i = 0; i < 10; ++i)
        QVERIFY2(lines.at(i).startsWith(QStringLiteral("Entry %1: ").arg(i + 1)),
                 qPrintable(lines.at(i)));
    QCOMPARE(lines.last(),
             QStringLiteral("Too many problems in the entries, not checking the remainder."));
}

// The same stored history is tried with and without limits: two attempts of two permitted, the
// last one finished.
void TestTestRunner::retakeLimits_data()
{
    QTest::addColumn<bool>("attemptLimits");
    QTest::newRow("limits on") << true;
    QTest::newRow("limits off") << false;
}

void TestTestRunner::retakeLimits()
{
    QFETCH(bool, attemptLimits);
    exec(QStringLiteral("update G_COURSE set RETAKE = 2"));
    storeRestart(twoParts, 2, QStringLiteral("2"));
    storeResult(2, 1, 1, 0);
    storeResult(2, 2, 1, 4);
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::No});
    // The runner must be made here, since start() would otherwise create one that applies the
    // limits.
    newRunner(attemptLimits);
    QVERIFY(!start(twoParts));
    if (attemptLimits) {
        QCOMPARE(m_runner->taskResult.code(), int(TTaskResult::CannotRun));
        QVERIFY(m_runner->taskResult.message().startsWith(
            QStringLiteral("You have already attempted 'Two Parts' the maximum number of times!")));
        QCOMPARE(boxes.count(), 0);
        return;
    }
    // A third attempt is offered.
    QCOMPARE(m_runner->taskResult.code(), int(TTaskResult::Cancelled));
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.startsWith(
        QStringLiteral("This test contains 2 entries and a total of 2 questions.")));
    // Both are set before the dialog opens, so they can be read after the cancelled start. With
    // two attempts on file the new one is the third.
    QCOMPARE(m_runner->attemptNum, 3);
    QCOMPARE(m_runner->attemptsUsed, 3);
}

// An LTI launch passes no resume flag: the runner decides by itself. A finished attempt leads to a
// new one with 2 + 1 = 3 questions, while an unfinished one is resumed with 2 - 1 = 1 question
// left in its entry.
void TestTestRunner::ltiLaunchDecidesByTheStoredAttempt_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QString>("first");
    QTest::newRow("after a finished attempt")
        << true << QStringLiteral("This test contains 2 entries and a total of 3 questions.");
    QTest::newRow("after an unfinished attempt")
        << false
        << QStringLiteral("You are resuming at %1 (entry 1 of 2) and have 1 question to attempt.");
}

void TestTestRunner::ltiLaunchDecidesByTheStoredAttempt()
{
    QFETCH(bool, finished);
    QFETCH(QString, first);
    // The launch settings carry the link id and the title, and the title becomes the caption of
    // the start dialog in place of the test's name.
    TProgramSettings::instance()->cloudLtiLaunch.readXml(
        QStringLiteral("<lti resource_link_id=\"%1\" resource_link_title=\"%2\"/>")
            .arg(ltiLink, ltiTitle));
    TLtiTask task;
    task.LTI_RESOURCE_LINK_ID = ltiLink;
    task.setTarget(TLtiTask::TestKind, twoParts);
    exec(QStringLiteral("update G_COURSE set RETAKE = 5"));
    exec(QStringLiteral("update G_COURSE_ENTRY_DRILL set QUESTIONS = 2 where ENTRY_NUM = 1"));
    // Ties attempt 1 to this link. The stored restart and results below describe how far that
    // attempt got.
    exec(QStringLiteral("insert into G_LTI_RESULT (USER_NUM, LTI_RESOURCE_LINK_ID, ATTEMPT_NUM) "
                        "values (%1, '%2', 1)")
             .arg(fixture().userNum())
             .arg(ltiLink));
    storeRestart(twoParts, 1, finished ? QStringLiteral("2") : QStringLiteral("1"));
    storeResult(1, 1, finished ? 2 : 1, finished ? 0 : 3);
    if (finished)
        storeResult(1, 2, 1, 4);

    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::No});
    // The task is a local object handed over by pointer, so it has to live as long as the runner
    // uses it. The start is cancelled before the function returns, and no run continues beyond it.
    newRunner(true, &task);
    QVERIFY(!start(twoParts));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, ltiTitle);
    const QString topicName = m_runner->entries.at(0)->topic->topicName.trimmed();
    // The resume sentence is expected although the test doesn't set RESUME, which a plain start of
    // this course would need.
    QCOMPARE(boxes.last().text,
             first.arg(topicName)
                 + QStringLiteral("\n\nYou may resume later if you exit before completion."));
    // A new attempt gets the next number, while a resumed one keeps its own.
    QCOMPARE(m_runner->attemptNum, finished ? 2 : 1);
}

// Asking to resume with nothing on file is not an error: the runner falls back to attempt 1 at
// entry 1 and shows the ordinary start text.
void TestTestRunner::resumeWithoutAStoredAttemptStartsANewOne()
{
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::No});
    QVERIFY(!start(twoParts, 1));
    QCOMPARE(m_runner->taskResult.code(), int(TTaskResult::Cancelled));
    QCOMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.startsWith(
        QStringLiteral("This test contains 2 entries and a total of 2 questions.")));
    QCOMPARE(m_runner->attemptNum, 1);
    QCOMPARE(m_runner->entryNum, 1);
}

// Follows one attempt through both kinds of time-out. Of the 5 s for the whole test, 2 go to the
// first entry and 3 to the second, and the stored times must add up in the same way: 2000 + 3000 =
// 5000 ms.
void TestTestRunner::timedTestRunByClicks()
{
    // Five seconds for the whole test, two for the first entry's two
    // questions.
    exec(QStringLiteral("update G_COURSE set TIME_LIMIT = 5, RETAKE = 3, TEST_TELLANSWER = 0"));
    exec(QStringLiteral("update G_COURSE_ENTRY set TIME_LIMIT_SECS = 2 where ENTRY_NUM = 1"));
    exec(QStringLiteral("update G_COURSE_ENTRY_DRILL set QUESTIONS = 2"));
    TMessageBoxRecorder boxes;
    QVERIFY2(start(twoParts), qPrintable(m_runner->taskResult.fullText()));
    QCOMPARE(boxes.count(), 1);
    // One of the two questions is answered, so the entry stays open and its time-out has an
    // unanswered question to deal with.
    QVERIFY(fixture().submitAnswer());
    QCOMPARE(m_runner->entryNum, 1);

    // The entry's time runs out with its second question open.
    QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
    // Reaches the entry's limit of 2 s but not the test's 5 s, so the run moves on to the second
    // entry instead of ending.
    tick(2);
    QTRY_COMPARE(m_runner->entryNum, 2);
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.boxes().at(1).text, QStringLiteral("You have run out of time for this entry!"));
    QCOMPARE(boxes.boxes().at(1).caption, QStringLiteral("Two Parts"));

    // The student closes the form; the whole time runs out while the exit
    // question is open, and the answer is Continue.
    QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
    fixture().form()->answerEdit()->setText(QStringLiteral("x"));
    // The callback runs for the boxes shown from now on, the later time-out box included. The text
    // check keeps the three ticks to the exit question, while it is still open.
    boxes.onShow([this](QMessageBox *box) {
        if (box->text().startsWith(exitedText))
            tick(3);
    });
    fixture().form()->close();
    // The time-out waits until the exit question is answered. Continue then leads straight to the
    // time-out box and the end, not back to the question. That makes four boxes: start, entry
    // time-out, exit question, final time-out.
    QTRY_COMPARE(m_finished, 1);
    QCOMPARE(boxes.count(), 4);
    QCOMPARE(boxes.boxes().at(2).text,
             exitedText
                 + QStringLiteral(" You may start again from the beginning.\n\nAre you sure that "
                                  "you wish to exit?"));
    QCOMPARE(boxes.boxes().at(2).buttonTexts, QStringList({"E&xit", "&Continue"}));
    QCOMPARE(boxes.boxes().at(2).defaultButton, QMessageBox::No);
    QCOMPARE(boxes.last().text, QStringLiteral("You have run out of time!"));

    // A null column comes back as empty text between the bars: the two course columns are empty
    // because this is a test, and only TEST_NUM is filled.
    const QString user = QString::number(fixture().userNum());
    QCOMPARE(rows(QStringLiteral("select USER_NUM, COURSE_NUM, COURSE_ENTRY_NUM, TEST_NUM, "
                                 "LAST_ATTEMPT_NUM, LAST_ENTRY_NUM from G_COURSE_USER")),
             QStringList{user + QStringLiteral("|||1000000|1|2")});
    QCOMPARE(rows(QStringLiteral("select COURSE_ATTEMPT_NUM, TIME_SPENT_MSECS from "
                                 "G_COURSE_ATTEMPT_TIME")),
             QStringList{"1|5000"});
    // The first entry: its answered question and the one its time-out
    // scored; the second: the question the exit left, scored at the end.
    QCOMPARE(rows(QStringLiteral("select ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED, "
                                 "ENTRY_ACTION, TIME_SPENT_MSECS from G_COURSE_RESULT order by "
                                 "ENTRY_NUM")),
             QStringList({"1|1|2|6|2000", "2|1|1|5|3000"}));
    // Level drills without library content plan no question numbers.
    QCOMPARE(rows(QStringLiteral("select count(*) from G_COURSE_RESULT_QUESTION")),
             QStringList{"0"});
}

// One of the second entry's three questions was answered before the exit, so the dialog and the
// tool bar must both speak of two.
void TestTestRunner::resumeContinuesAtTheStoredEntry()
{
    exec(QStringLiteral("update G_COURSE set RESUME = 1"));
    exec(QStringLiteral("update G_COURSE_ENTRY_DRILL set QUESTIONS = 3 where ENTRY_NUM = 2"));
    storeRestart(twoParts, 1, QStringLiteral("2"), 30000);
    storeResult(1, 1, 1, 0);
    storeResult(1, 2, 1, 3);
    TMessageBoxRecorder boxes;
    QVERIFY2(start(twoParts, 1), qPrintable(m_runner->taskResult.fullText()));
    const QString topicName = m_runner->entries.at(1)->topic->topicName.trimmed();
    QCOMPARE(boxes.last().text,
             QStringLiteral("You are resuming at %1 (entry 2 of 2) and have 2 questions to "
                            "attempt.\n\nYou may resume later if you exit before completion.")
                 .arg(topicName));
    QCOMPARE(m_runner->entryNum, 2);
    QCOMPARE(toolBarText("textBox1Line1"), QStringLiteral("Part 2 - 2 more questions"));
    QVERIFY(fixture().submitAnswer());
    QVERIFY(fixture().submitAnswer());
    QTRY_COMPARE(m_finished, 1);
    QCOMPARE(boxes.last().text, QStringLiteral("You have finished!"));
    // The resumed entry gets a second row instead of changing the first. Its count carries on from
    // the stored one, 1 + 2 = 3, and its action is 4 as it is the last entry. The attempt number
    // stays 1.
    QCOMPARE(rows(QStringLiteral("select ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED, "
                                 "ENTRY_ACTION from G_COURSE_RESULT order by ENTRY_NUM, "
                                 "ENTRY_ATTEMPT_NUM")),
             QStringList({"1|1|1|0", "2|1|1|3", "2|2|3|4"}));
    QCOMPARE(rows(QStringLiteral("select LAST_ATTEMPT_NUM, LAST_ENTRY_NUM from G_COURSE_USER")),
             QStringList{"1|2"});
}

// Goes through both entries to the normal closing box, so the writes at the start, between entries
// and at the end would all show up in the four tables.
void TestTestRunner::previewWritesNothing()
{
    TMessageBoxRecorder boxes;
    QVERIFY2(start(twoParts, 0, true), qPrintable(m_runner->taskResult.fullText()));
    QVERIFY(fixture().submitAnswer());
    QTRY_COMPARE(m_runner->entryNum, 2);
    QVERIFY(fixture().submitAnswer());
    QTRY_COMPARE(m_finished, 1);
    QCOMPARE(boxes.last().text, QStringLiteral("You have finished!"));
    for (const char *table : {"G_COURSE_USER", "G_COURSE_ATTEMPT_TIME", "G_COURSE_RESULT",
                              "G_COURSE_RESULT_QUESTION"})
        QCOMPARE(rows(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))),
                 QStringList{"0"});
}

// The time runs out while an answered question's feedback is on screen. Only one question may be
// counted, with action 5 or 6 according to the limit that was reached.
void TestTestRunner::timeOutDuringTheFeedbackPageCountsTheQuestionOnce_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("whole test") << int(TCourseTimer::OverallLevel)
                                << QStringLiteral("You have run out of time!")
                                << QStringList{"1|1|5"};
    QTest::newRow("entry") << int(TCourseTimer::EntryLevel)
                           << QStringLiteral("You have run out of time for this entry!")
                           << QStringList{"1|1|6"};
}

void TestTestRunner::timeOutDuringTheFeedbackPageCountsTheQuestionOnce()
{
    QFETCH(int, level);
    QFETCH(QString, box);
    QFETCH(QStringList, results);
    // Only the limit under test is set to 2 s. The other is out of reach: 100 s for the whole
    // test, or 0, which sets no limit for the entry.
    exec(QStringLiteral("update G_COURSE set TIME_LIMIT = %1")
             .arg(level == TCourseTimer::OverallLevel ? 2 : 100));
    exec(QStringLiteral("update G_COURSE_ENTRY set TIME_LIMIT_SECS = %1 where ENTRY_NUM = 1")
             .arg(level == TCourseTimer::EntryLevel ? 2 : 0));
    // With three questions, the entry can't be over by the first answer; its end has to come from
    // the time-out.
    exec(QStringLiteral("update G_COURSE_ENTRY_DRILL set QUESTIONS = 3 where ENTRY_NUM = 1"));
    TMessageBoxRecorder boxes;
    QVERIFY2(start(twoParts), qPrintable(m_runner->taskResult.fullText()));
    QVERIFY(drill());
    // Makes the sample drill show its result page after an answer. It must be set before the
    // answer is submitted.
    drill()->resultPage = true;
    // Registered before submitAnswer(), because the page is modal and the submit doesn't return
    // until it closes. The callback lets the time run out first and then presses Continue, which
    // is what closes the page.
    onNextModal<TResultDesktopForm>([this](TResultDesktopForm *dialog) {
        tick(2);
        auto *page = dialog->findChild<TResultPageMobile *>();
        QVERIFY(page);
        QTest::mouseClick(page->continueButton(), Qt::LeftButton);
    });
    QVERIFY(fixture().submitAnswer());
    // The first box is the start dialog, so the time-out box is at index 1.
    QTRY_VERIFY(boxes.count() >= 2);
    QCOMPARE(boxes.boxes().at(1).text, box);
    // An entry time-out goes on to the second entry with the run still open, while a time-out of
    // the whole test ends it. Entry 2 has no result row yet at this point.
    if (level == TCourseTimer::EntryLevel) {
        QTRY_COMPARE(m_runner->entryNum, 2);
        QCOMPARE(m_finished, 0);
    } else {
        QTRY_COMPARE(m_finished, 1);
    }
    QCOMPARE(rows(QStringLiteral("select ENTRY_NUM, DRILL_ATTEMPTED, ENTRY_ACTION from "
                                 "G_COURSE_RESULT order by ENTRY_NUM")),
             results);
}

void TestTestRunner::exitQuestion_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("texts");

    const QString question =
        exitedText
        + QStringLiteral(" You CANNOT resume or start again.\n\nAre you sure that you wish to exit?");
    QTest::newRow("exit") << QString() << int(QMessageBox::Yes)
                          << QStringList({question, exitedText});
    // With Continue there is no closing box, as the run is still going when the texts are
    // compared.
    QTest::newRow("continue") << QString() << int(QMessageBox::No) << QStringList{question};
    // A resumable test closes without asking, since nothing is lost. The answer given in this row
    // is therefore not used.
    QTest::newRow("resumable: no question")
        << QStringLiteral("update G_COURSE set RESUME = 1") << int(QMessageBox::NoButton)
        << QStringList{exitedText + QStringLiteral("\n\nYou may resume at a later date.")};
}

void TestTestRunner::exitQuestion()
{
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(QStringList, texts);
    exec(QStringLiteral("update G_COURSE_ENTRY_DRILL set QUESTIONS = 2"));
    if (!change.isEmpty())
        exec(change);
    TMessageBoxRecorder boxes;
    QVERIFY2(start(twoParts), qPrintable(m_runner->taskResult.fullText()));
    QVERIFY(fixture().submitAnswer());
    QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
    // Remembered to prove later that Continue returns to the same question and doesn't generate a
    // new one.
    const int generated = drill()->generated;
    // Set only after the start, so that the start dialog doesn't take the answer meant for the
    // exit question.
    boxes.setAnswers({QMessageBox::StandardButton(answer)});
    fixture().form()->close();
    if (answer == QMessageBox::No) {
        // The question goes on without being played again.
        QTRY_VERIFY(fixture().form()->isVisible());
        QCOMPARE(m_finished, 0);
        QCOMPARE(drill()->generated, generated);
        // Answers the question that was open when the form was closed. It is the entry's second,
        // so the entry completes with 2 attempted and action 0.
        QVERIFY(fixture().submitAnswer());
        QTRY_COMPARE(m_runner->entryNum, 2);
        QCOMPARE(rows(QStringLiteral("select ENTRY_NUM, DRILL_ATTEMPTED, ENTRY_ACTION from "
                                     "G_COURSE_RESULT")),
                 QStringList{"1|2|0"});
    } else {
        QTRY_COMPARE(m_finished, 1);
        // Only the submitted question is stored; the one that was open at the exit is not counted.
        QCOMPARE(rows(QStringLiteral("select ENTRY_NUM, DRILL_ATTEMPTED, ENTRY_ACTION from "
                                     "G_COURSE_RESULT")),
                 QStringList{"1|1|3"});
    }
    QStringList shown;
    // Begins at 1 to leave out the start dialog.
    for (int i = 1; i < boxes.count(); ++i)
        shown << boxes.boxes().at(i).text;
    QCOMPARE(shown, texts);
}

// The remaining time is given in whole minutes, cut off: 30 s reads as 0, 90 s as 1 and 150 s as
// 2. Only 1 takes the singular.
void TestTestRunner::warningTexts_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("warning");
    QTest::addColumn<QString>("text");

    QTest::newRow("test, 30 s") << int(TCourseTimer::OverallLevel) << 30
                                << QStringLiteral("You have 0 minutes remaining to complete all "
                                                  "entries!");
    QTest::newRow("test, 90 s") << int(TCourseTimer::OverallLevel) << 90
                                << QStringLiteral("You have 1 minute remaining to complete all "
                                                  "entries!");
    QTest::newRow("test, 150 s") << int(TCourseTimer::OverallLevel) << 150
                                 << QStringLiteral("You have 2 minutes remaining to complete all "
                                                   "entries!");
    QTest::newRow("entry, 30 s") << int(TCourseTimer::EntryLevel) << 30
                                 << QStringLiteral("You have 0 minutes remaining to complete the "
                                                   "questions of this entry!");
    QTest::newRow("entry, 90 s") << int(TCourseTimer::EntryLevel) << 90
                                 << QStringLiteral("You have 1 minute remaining to complete the "
                                                   "questions of this entry!");
    QTest::newRow("entry, 150 s") << int(TCourseTimer::EntryLevel) << 150
                                  << QStringLiteral("You have 2 minutes remaining to complete "
                                                    "the questions of this entry!");
}

// The limit is the warning time plus 2 s. For 90 s it is 92: the first tick leaves 91 and must
// show nothing, the second leaves exactly 90 and must bring up the box. Alert types 2 and 3 both
// show one.
void TestTestRunner::warningTexts()
{
    QFETCH(int, level);
    QFETCH(int, warning);
    QFETCH(QString, text);
    // Popup alerts, two seconds before the warning time.
    if (level == TCourseTimer::OverallLevel)
        exec(QStringLiteral("update G_COURSE set TIME_LIMIT = %1, WARNING_TIME_SECS = %2, "
                            "TIMER_ALERT_TYPE = 2")
                 .arg(warning + 2)
                 .arg(warning));
    else
        exec(QStringLiteral("update G_COURSE_ENTRY set TIME_LIMIT_SECS = %1, WARNING_TIME_SECS = "
                            "%2, TIMER_ALERT_TYPE = 3 where ENTRY_NUM = 1")
                 .arg(warning + 2)
                 .arg(warning));
    TMessageBoxRecorder boxes;
    QVERIFY2(start(twoParts), qPrintable(m_runner->taskResult.fullText()));
    QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
    tick(1);
    // Gives a box that might be waiting in the event queue the chance to appear, so that the count
    // of 1 really means no early warning.
    QCoreApplication::processEvents();
    QCOMPARE(boxes.count(), 1);
    tick(1);
    QTRY_COMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text, text);
    // The question goes on.
    QVERIFY(fixture().form()->isVisible());
    QCOMPARE(m_finished, 0);
}

void TestTestRunner::toolBarScoreCountsQuestions()
{
    // A rhythm question marked in beats: "Score" still counts questions.
    exec(QStringLiteral("update G_COURSE set SCORE_DISPLAY = 2"));
    exec(QStringLiteral("update G_COURSE_ENTRY_DRILL set QUESTIONS = 2 where ENTRY_NUM = 1"));
    TMessageBoxRecorder boxes;
    QVERIFY2(start(twoParts), qPrintable(m_runner->taskResult.fullText()));
    // The mark and its parts have to be in place before the answer is submitted. The wrong answer
    // must add one question to the score, 0 / 1, whatever the numbers of the parts.
    drill()->markText = QStringLiteral("Wrong rhythm.");
    drill()->parts = {3, 1, 2};
    QVERIFY(fixture().submitAnswer());
    QTRY_COMPARE(toolBarText("textBox1Line1"), QStringLiteral("Part 1 - 1 more question"));
    QCOMPARE(toolBarText("textBox2Line1"), QStringLiteral("Questions: 1"));
    QCOMPARE(toolBarText("textBox2Line2"), QStringLiteral("Score: 0 / 1 = 0%"));
    // For people to look at: the strip as the test shows it.
    m_fixture->toolBar.resize(1194, 93);
    m_fixture->toolBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_fixture->toolBar));
    QVERIFY(saveScreenshot(&m_fixture->toolBar, QStringLiteral("testrunner-toolbar-score")));
    m_fixture->toolBar.hide();
}

// Follows the tool bar from the start through one answer and into the warning time. Alert type 1
// is the one that only colours the countdown.
void TestTestRunner::toolBarTexts()
{
    exec(QStringLiteral("update G_COURSE set TIME_LIMIT = 100, WARNING_TIME_SECS = 60, "
                        "TIMER_ALERT_TYPE = 1, SCORE_DISPLAY = 0"));
    exec(QStringLiteral("update G_COURSE_ENTRY_DRILL set QUESTIONS = 2 where ENTRY_NUM = 1"));
    TMessageBoxRecorder boxes;
    QVERIFY2(start(twoParts), qPrintable(m_runner->taskResult.fullText()));
    QCOMPARE(toolBarText("activityLine1"), QStringLiteral("Two Parts"));
    QCOMPARE(toolBarText("textBox1Line1"), QStringLiteral("Part 1 - 2 more questions"));
    QCOMPARE(toolBarText("activityLine2"), QStringLiteral("00:01:40"));
    QVERIFY(fixture().submitAnswer());
    QTRY_COMPARE(toolBarText("textBox1Line1"), QStringLiteral("Part 1 - 1 more question"));
    QCOMPARE(toolBarText("textBox2Line1"), QStringLiteral("Questions: 1 / 1 = 100%"));
    // 100 - 40 leaves exactly 60 s, the warning time, and the text is still plain. The highlight
    // begins below that, at 59 s, whereas the popup of warningTexts() comes at the exact value.
    tick(40);
    QCOMPARE(toolBarText("activityLine2"), QStringLiteral("00:01:00"));
    // Inside the warning time the countdown turns red and bold.
    tick(1);
    QCOMPARE(toolBarText("activityLine2"),
             QStringLiteral("<font color=\"red\"><b>00:00:59</b></font>"));
    // The highlight alone shows no box.
    QCoreApplication::processEvents();
    // The one box is the start dialog.
    QCOMPARE(boxes.count(), 1);
}

// The hint about the Home page needs both the course setting that lets students view results and
// the user's right to check them; if either is off, the closing text is the short one.
void TestTestRunner::endTexts_data()
{
    QTest::addColumn<bool>("userView");
    QTest::addColumn<bool>("checkRight");
    QTest::addColumn<QString>("text");

    QTest::newRow("review on the Home page")
        << true << true
        << QStringLiteral("You have finished!\n\nUse the Home page on the main screen to review "
                          "your scores.");
    QTest::newRow("without the right to check") << true << false
                                                << QStringLiteral("You have finished!");
    QTest::newRow("no review") << false << true << QStringLiteral("You have finished!");
}

// The right is held in the global program settings, which cleanup() sets back. The course has one
// entry with one question, so a single answer completes it with action 4.
void TestTestRunner::endTexts()
{
    QFETCH(bool, userView);
    QFETCH(bool, checkRight);
    QFETCH(QString, text);
    exec(QStringLiteral("update G_COURSE set RESULTS_USER_VIEW = %1").arg(userView ? 1 : 0));
    TProgramSettings::instance()->currentCloudProgram.checkres_test = checkRight;
    TMessageBoxRecorder boxes;
    QVERIFY2(start(onePart), qPrintable(m_runner->taskResult.fullText()));
    QVERIFY(fixture().submitAnswer());
    QTRY_COMPARE(m_finished, 1);
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text, text);
    QCOMPARE(boxes.last().caption, QStringLiteral("One Part"));
    QCOMPARE(rows(QStringLiteral("select ENTRY_NUM, DRILL_ATTEMPTED, ENTRY_ACTION from "
                                 "G_COURSE_RESULT")),
             QStringList{"1|1|4"});
}

// The form appears only with the right and outside preview mode, as a preview has no stored
// attempt to report on.
void TestTestRunner::resultsFormAtTheEnd_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("form");
    QTest::newRow("with the right") << true << false << true;
    QTest::newRow("without the right") << false << false << false;
    QTest::newRow("preview") << true << true << false;
}

void TestTestRunner::resultsFormAtTheEnd()
{
    QFETCH(bool, right);
    QFETCH(bool, preview);
    QFETCH(bool, form);
    exec(QStringLiteral("update G_COURSE set RESULTS_SHOW_END = 1, SCORE_DISPLAY = 1"));
    // The report reads the results of the student's class.
    exec(QStringLiteral("update G_USER set CLASS_NUM = NULLIF(%1, 0) where USER_NUM = %2")
             .arg(fixture().drillFixture.session.currentClass()->CLASS_NUM)
             .arg(fixture().userNum()));
    TProgramSettings::instance()->currentCloudProgram.show_testres_completion = right;
    // The form reads the stored results through the main connection.
    {
        // The inner block ends the life of this handle, while the open connection stays registered
        // under its name. Qt requires that no handle is left when the connection is removed.
        QSqlDatabase main = QSqlDatabase::cloneDatabase(fixture().database(), mainConnectionName);
        QVERIFY2(main.open(), qPrintable(main.lastError().text()));
    }
    // Runs on every later way out of the function, failed checks included. The catalogue is
    // declared after it and so is destroyed before the connection is removed.
    const auto closeMain = qScopeGuard([] { QSqlDatabase::removeDatabase(mainConnectionName); });
    // The form takes its report from the catalogue, which the program reads
    // at start.
    const LoadedReportCatalogue catalogue(fixture().database());
    QVERIFY2(catalogue.isValid(), qPrintable(catalogue.errorText()));
    TMessageBoxRecorder boxes;
    QStringList shown;
    // Must be registered before the run, since the form opens modally at its end and would
    // otherwise block the test. Rows without a form register nothing.
    if (form)
        onNextModal<TSingleTestResultsForm>([&](TSingleTestResultsForm *results) {
            for (const char *name : {"windowCaption", "lblQuestionTitle"})
                shown << results->findChild<QLabel *>(QLatin1String(name))->text();
            // Closes the form; the run can't finish while it is open.
            results->reject();
        });
    QVERIFY2(start(onePart, 0, preview), qPrintable(m_runner->taskResult.fullText()));
    QVERIFY(fixture().submitAnswer());
    QTRY_COMPARE(m_finished, 1);
    if (form) {
        // Only the start dialog: the results form takes the place of the
        // closing box, with the attempt just written.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(shown, QStringList({"Test Results - One Part", "Question Score"}));
    } else {
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.last().text, QStringLiteral("You have finished!"));
    }
}

// Takes a picture of the real dialog and checks that neither the icon nor the text is cut off. The
// numbers are measured while the box is open, because it is gone when start() returns.
void TestTestRunner::startDialogOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The dialog's picture is taken on a real X screen (the Xvfb run).");
    exec(QStringLiteral("update G_COURSE set TIME_LIMIT = 600, WARNING_TIME_SECS = 120, "
                        "TIMER_ALERT_TYPE = 3, RESUME = 1"));
    TMessageBoxRecorder boxes;
    QImage picture;
    QRect iconArea;
    QRect textArea;
    QSize textNeeds;
    // A failed check in this callback leaves only the callback, so the test checks again
    // afterwards that a picture was taken.
    boxes.onShow([&](QMessageBox *box) {
        QVERIFY(QTest::qWaitForWindowExposed(box));
        picture = box->grab().toImage();
        // These are object names that QMessageBox gives its own icon and text labels; they are
        // internal to Qt, and a Qt version that renames them would fail the check below.
        const auto *icon = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(icon && label);
        iconArea = QRect(icon->mapTo(box, QPoint(0, 0)), icon->size());
        textArea = QRect(label->mapTo(box, QPoint(0, 0)), label->size());
        // The text wraps, so the height it needs depends on the width; it is asked for at the
        // width the label really has.
        textNeeds = QSize(label->minimumSizeHint().width(),
                          label->heightForWidth(label->width()));
    });
    boxes.setAnswers({QMessageBox::No});
    QVERIFY(!start(twoParts));
    QCOMPARE(boxes.count(), 1);
    QVERIFY(!picture.isNull());
    // The folder can be chosen through the environment, with the temporary folder as the default.
    // It must exist, as saving a picture doesn't create it.
    const QString folder = qEnvironmentVariable("KORVEL_TEST_PICTURES", QDir::tempPath());
    QVERIFY(picture.save(folder + QStringLiteral("/teststartdialog.png")));

    // The picture: whole, and drawn with its stopwatch's red rim.
    const QPixmap expected(QString::fromLatin1(TTestRunner::startPicture));
    QVERIFY(!expected.isNull());
    QVERIFY(picture.rect().contains(iconArea));
    // The pixmap's size is in device pixels and the label's in logical ones, so it is divided by
    // the pixel ratio: 128 pixels at a ratio of 2 need 64.
    QVERIFY(iconArea.width() >= expected.width() / expected.devicePixelRatio());
    QVERIFY(iconArea.height() >= expected.height() / expected.devicePixelRatio());
    int red = 0;
    for (int y = iconArea.top(); y <= iconArea.bottom(); ++y) {
        for (int x = iconArea.left(); x <= iconArea.right(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            // Counts strongly red pixels, with some room for smoothed edges. More than 100 are
            // asked for, so a few stray ones don't pass for the drawn rim.
            red += colour.red() > 150 && colour.green() < 90 && colour.blue() < 100 ? 1 : 0;
        }
    }
    QVERIFY2(red > 100, qPrintable(QString::number(red)));
    // The text: every line inside the box, none cut.
    QVERIFY(picture.rect().contains(textArea));
    QVERIFY2(textArea.height() >= textNeeds.height(),
             qPrintable(QStringLiteral("%1 < %2").arg(textArea.height()).arg(textNeeds.height())));
    // 600 s is exactly 10 minutes, so no rounding is involved.
    QVERIFY(boxes.last().text.contains(QLatin1String("time limit of 10 minutes")));
}

KORVEL_TEST_MAIN(TestTestRunner)
#include "tst_testrunner.moc"
