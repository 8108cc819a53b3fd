/*
 * Plays whole practices through the program's own windows and compares the database rows and the
 * journal that result. init() makes a fresh seed copy with a fixed clock; startLevel() builds a
 * runner and clicks a level in the chooser, answer() submits through the sample form, and a
 * DialogAnswerer deals with modal dialogs from a timer, since they block the test function.
 * Answers go to the practice journal first and reach the database when the level ends, on the
 * writer's thread. Later tests hold that thread back, or kill the process, to look at the state in
 * between.
 */
#include "core/base/applicationidentity.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/session/class.h"
#include "data/session/practicejournal.h"
#include "data/session/practicejournalstore.h"
#include "data/session/practiceresultswriter.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topiclevel.h"
#include "drill/runners/practicerunner.h"
#include "drill/runners/runnerclock.h"
#include "student/frmlevelsyllabuschoose.h"
#include "student/frmprofessoradvice.h"
#include "student/resultform.h"
#include "student/retryform.h"
#include "support/childprocess.h"
#include "support/courserunnerfixture.h"
#include "support/databasescripts.h"
#include "support/messageboxrecorder.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/sampledrill.h"
#include "support/sampledrillform.h"
#include "support/sampletopic.h"
#include "support/testglobal.h"
#include "support/tablerows.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "widgets/listwidget.h"

#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSemaphore>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <memory>

// Practices of the interval-comparison levels of a seed copy: the level
// chosen and started by clicks in the chooser, answers given through the
// sample form's Submit, the dialogs answered by clicks and the boxes by the
// recorder, the runners' clock set and advanced, and the rows read back
// from the Firebird file, or for a level's store through the cloud service
// as the student.
class TestPracticeRunner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resultsOfAPractice_data();
    void resultsOfAPractice();
    void closingTheChooserEndsAtOnce();
    void retryFeedbackAndAdvice_data();
    void retryFeedbackAndAdvice();
    void declinedAdviceIsNotRepeatedAtThatLevel();
    void topicRuleAsksForAdvice();
    void levelButtonsMoveBetweenLevels();
    void fixedLevelGivesNoAdviceAndWritesNothing();
    void levelEndsBeforeItsStoreIsWritten_data();
    void levelEndsBeforeItsStoreIsWritten();
    void answerKeptWhenKilled_data();
    void answerKeptWhenKilled();

private:
    // The practice that answerKeptWhenKilled runs in a process of its own:
    // one wrong answer, and the process kills itself once the answer's
    // feedback shows, or with atStore once the level's end has handed its
    // store to the writer's thread.
    void practiseUntilKilled(bool atStore);

    CourseRunnerFixture &fixture() { return *m_fixture; }
    // Replaces the runner of an earlier practice and sets m_finished back to 0, so the count
    // belongs to the new runner.
    TPractiseRunner *newRunner();
    // Starts a practice and starts the level of that row with clicks.
    bool startLevel(int row);
    // Null before a runner exists or while it has no sample drill.
    SampleDrill *drill() const;
    // Marks the next answer, records the library question it asks (as the
    // library engine does) and submits it.
    bool answer(bool right, int libraryQuestion = 0);
    QStringList rows(const QString &sql) const { return m_fixture->rows(sql); }
    // The attempts the student's practice journal keeps, with those handed
    // to a store; -1 without either file.
    int keptAttempts() const;

    // The practice journals go to the home's data folder.
    TemporaryHome m_home;
    // Declared before the runner that points into it, so that the runner is also destroyed first.
    std::unique_ptr<CourseRunnerFixture> m_fixture;
    std::unique_ptr<TPractiseRunner> m_runner;
    // How often the current runner has sent taskFinished; one practice must end exactly once.
    int m_finished = 0;
};

namespace {
// The sample drill with the program's result page after every answer.
class FeedbackDrill : public SampleDrill
{
public:
    using SampleDrill::SampleDrill;

    QWidget *createResultWidget(QWidget *parent) override
    {
        return TResultForm::instance(this, parent);
    }
};

// Makes drills with the result page. The sample topic's own drill would not show the feedback
// dialogs that the tests count.
class FeedbackTopic : public SampleTopic
{
public:
    using SampleTopic::SampleTopic;

    TDrill *createDrill(QObject *parent) override { return new FeedbackDrill(this, parent); }
};

TTestGlobal<FeedbackTopic> intervalTopic(__FILE__, 201, "V_INTCOM");
// The level at row 1 of the chooser's list; the levels are numbered without gaps from firstLevel,
// which is row 0.
constexpr int secondLevel = CourseRunnerFixture::firstLevel + 1;
// Set for the process whose practice is killed: its temporary files go to
// the folder the test reads them from.
const char killedPracticeVariable[] = "KORVEL_KILLED_PRACTICE";
// The variable's value tells the child process at which of the two moments it has to kill itself.
const char killedAtFeedback[] = "feedback";
const char killedAtStore[] = "store";
// The killed practice's start, with its seed copy, under the sanitizers.
constexpr int killedPracticeTimeoutMs = 120000;
// The store's thread reaching the test's hook, under the sanitizers.
constexpr int storeStartTimeoutMs = 60000;

// Answers every modal dialog of a practice while it lives: it notes each
// by kind ("retry", "advice", "feedback") and answers it with the answer
// given for that kind, clicking the dialog's own buttons.
class DialogAnswerer
{
public:
    // With the defaults a practice goes on: a retry is taken, advice is followed and feedback is
    // continued.
    explicit DialogAnswerer(bool retry = true, bool takeAdvice = true,
                            bool continueAfterFeedback = true)
        : m_retry(retry),
          m_takeAdvice(takeAdvice),
          m_continue(continueAfterFeedback)
    {
        // A modal dialog runs an event loop of its own while the test function waits. The timer
        // keeps firing in that loop, which is what lets a dialog be answered at all.
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answerOpenDialog(); });
        m_timer.start();
    }

    // The kinds in the order they appeared. Feedback that did not play its sound is noted as
    // "feedback, silent".
    QStringList shown;
    QStringList continueTexts;

private:
    // Runs at each tick and handles at most one dialog, the modal one on top. Without a dialog the
    // casts give null and nothing happens.
    void answerOpenDialog()
    {
        QWidget *open = QApplication::activeModalWidget();
        if (auto *retry = qobject_cast<TRetryForm *>(open)) {
            shown << QStringLiteral("retry");
            QTest::mouseClick(retry->buttons()->button(m_retry ? QDialogButtonBox::Yes
                                                               : QDialogButtonBox::No),
                              Qt::LeftButton);
        } else if (auto *advice = qobject_cast<TfrmProfessorAdvice *>(open)) {
            shown << QStringLiteral("advice");
            // Taking the advice means the button it offers: next when that one is visible,
            // otherwise previous.
            QPushButton *button = !m_takeAdvice                  ? advice->declineButton()
                : advice->nextButton()->isVisible() ? advice->nextButton()
                                                    : advice->previousButton();
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (open && open->inherits("TResultDesktopForm")) {
            // The page says whether it played the answer's sound and what
            // its continue buttons read.
            auto *page = open->findChild<TResultPageMobile *>();
            shown << QStringLiteral("feedback");
            if (page && !page->playFeedbackSound())
                shown.last() += QStringLiteral(", silent");
            if (page) {
                for (const QPushButton *button : page->findChildren<QPushButton *>())
                    continueTexts << button->text();
            }
            // Queued, so that the dialog closes after this timer callback has returned and not in
            // the middle of it.
            QMetaObject::invokeMethod(open, m_continue ? "accept" : "reject",
                                      Qt::QueuedConnection);
        }
    }

    // Stops when the answerer is destroyed, so the scope of the object bounds the time in which
    // dialogs are answered.
    QTimer m_timer;
    bool m_retry;
    bool m_takeAdvice;
    bool m_continue;
};

// A moment in February 2027, so day 1 at nine is 2027-02-01 09:00. Local time is used because the
// rows are compared by calendar day.
QDateTime localTime(int day, const QTime &time)
{
    return QDateTime(QDate(2027, 2, day), time, Qt::LocalTime);
}

// Captions in the order the boxes appeared, one for each box, so a box too many also fails a
// comparison.
QStringList boxCaptions(const TMessageBoxRecorder &boxes)
{
    QStringList captions;
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        captions << box.caption;
    return captions;
}
} // namespace

// The clock is set before the fixture exists, so nothing in the test sees the real time. The
// syllabi are read again at the end because the application number set just before decides which
// levels they hold.
void TestPracticeRunner::init()
{
    TRunnerClock::setTime(localTime(1, QTime(9, 0)));
    m_fixture = std::make_unique<CourseRunnerFixture>(intervalTopic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_finished = 0;
    // The syllabi hold the levels of the topics of the running application.
    TProgramSettings::instance()->setApplication(TApplicationIdentity::velmoraApplication);
    TAppSession &session = m_fixture->drillFixture.session;
    TTaskResult result;
    QVERIFY2(m_fixture->syllabi->reload(result, session.database(), session.topicManager(), false),
             qPrintable(result.fullText()));
}

// Takes things down in the reverse of their use: runner, then the objects it left for deferred
// deletion, then the fixture they may still refer to.
void TestPracticeRunner::cleanup()
{
    m_runner.reset();
    // Objects given to deleteLater() would otherwise wait for an event loop and be deleted when
    // the fixture is already gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_fixture.reset();
    TRunnerClock::useSystemClock();
}

// Adds up the attempts of the open journal and of the one handed to a store. With three single
// answers in one file the result is 3, while an existing journal without entries gives 0 and not
// -1.
int TestPracticeRunner::keptAttempts() const
{
    const TPracticeJournal journal(m_fixture->database(), CourseRunnerFixture::studentNum);
    int attempts = -1;
    for (const TPracticeJournal &file : {journal, journal.storing()}) {
        TPracticeJournal::Contents contents;
        TTaskResult result;
        // A file that cannot be read is passed over like a missing one.
        if (!file.exists() || !file.read(result, contents))
            continue;
        // Lifts the -1 to 0 at the first readable file; for a second file it changes nothing.
        attempts = qMax(attempts, 0);
        for (const TPracticeJournal::Entry &entry : qAsConst(contents.entries))
            attempts += entry.score.attempted;
    }
    return attempts;
}

// The old runner and its leftovers are gone before the new one is made, since both would use the
// same session, anchor and tool bar.
TPractiseRunner *TestPracticeRunner::newRunner()
{
    m_runner.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_finished = 0;
    m_runner = std::make_unique<TPractiseRunner>(&fixture().drillFixture.session, nullptr,
                                                 &fixture().drillFixture.anchor, nullptr,
                                                 &fixture().toolBar);
    connect(m_runner.get(), &TAsyncTask::taskFinished, [this] { ++m_finished; });
    return m_runner.get();
}

// Goes the way a student does: chooser, click on a line, click on start. It returns false as soon
// as a step does not come about, and true once the exercise form is visible.
bool TestPracticeRunner::startLevel(int row)
{
    TPractiseRunner *runner = newRunner();
    if (!runner->start(0, intervalTopic->topicNum))
        return false;
    TfrmLevelSyllabusChoose *chooser = runner->levelChooser();
    if (!chooser || !QTest::qWaitForWindowExposed(chooser))
        return false;
    // The lines of the list are no widgets, so the click goes to the viewport, at the centre of
    // the line's rectangle in viewport coordinates.
    TListWidget *list = chooser->levelList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    QTest::mouseClick(chooser->startButton(), Qt::LeftButton);
    // The form appears through events after the click, so it is waited for.
    return QTest::qWaitFor([this] { return fixture().form() && fixture().form()->isVisible(); });
}

SampleDrill *TestPracticeRunner::drill() const
{
    return m_runner ? qobject_cast<SampleDrill *>(m_runner->drill()) : nullptr;
}

// The drill's mark decides the answer: an empty text counts as right, any text as wrong. This must
// be set before the submit.
bool TestPracticeRunner::answer(bool right, int libraryQuestion)
{
    if (!drill())
        return false;
    drill()->markText = right ? QString() : QStringLiteral("Wrong");
    TTopicLevel *level = drill()->currentTopicLevel();
    // A question number is noted once per level, so answering 501 twice leaves one entry. 0 stands
    // for no library question.
    if (libraryQuestion > 0 && level && !level->usedQuestionNums.contains(libraryQuestion))
        level->usedQuestionNums << libraryQuestion;
    return fixture().submitAnswer();
}

// Each row gives the clock's start, the time spent and what the tables should hold afterwards. An
// empty statsRow stands for a practice that must leave no rows at all.
void TestPracticeRunner::resultsOfAPractice_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<qint64>("advanceMs");
    QTest::addColumn<int>("practices");
    QTest::addColumn<bool>("anonymous");
    QTest::addColumn<bool>("dropQuestionTable");
    QTest::addColumn<QString>("statsDate");
    QTest::addColumn<QString>("statsRow");
    QTest::addColumn<QStringList>("captions");

    const QDateTime morning = localTime(1, QTime(9, 0));
    // One box caption for each practice; the score is shown whether or not the results can be
    // stored.
    const QStringList score{QStringLiteral("Practice Score")};
    // Attempted, right, complex expected, right and wrong, time spent.
    QTest::newRow("one practice") << morning << qint64(4500) << 1 << false << false
                                  << "2027-02-01" << "3|2|3|2|1|4500" << score;
    // Two equal practices on one day share one row with doubled sums: 3 answers become 6 and 4500
    // ms become 9000.
    QTest::newRow("second practice adds to the day")
        << morning << qint64(4500) << 2 << false << false << "2027-02-01"
        << "6|4|6|4|2|9000" << (score + score);
    // The answers are stored on the day they were given, and the level's
    // time joins them there.
    QTest::newRow("level across midnight")
        << localTime(1, QTime(23, 59, 58)) << qint64(4500) << 1 << false << false
        << "2027-02-01" << "3|2|3|2|1|4500" << score;
    // A clock running backwards would give -60000 ms; the time spent is stored as 0 instead.
    QTest::newRow("clock set back") << morning << qint64(-60000) << 1 << false << false
                                    << "2027-02-01" << "3|2|3|2|1|0" << score;
    // The store fails after the level's end, on the writer's thread.
    QTest::newRow("asked-question table dropped")
        << morning << qint64(4500) << 1 << false << true << QString() << QString() << score;
    // For an anonymous user neither the journal nor the tables receive anything.
    QTest::newRow("anonymous user") << morning << qint64(4500) << 1 << true << false
                                    << QString() << QString() << score;
}

// Plays the same three answers in each practice, right, wrong and right, then checks journal,
// statistics, progress and first result time against the data row.
void TestPracticeRunner::resultsOfAPractice()
{
    QFETCH(QDateTime, start);
    QFETCH(qint64, advanceMs);
    QFETCH(int, practices);
    QFETCH(bool, anonymous);
    QFETCH(bool, dropQuestionTable);
    QFETCH(QString, statsDate);
    QFETCH(QString, statsRow);
    QFETCH(QStringList, captions);

    if (dropQuestionTable) {
        // Without this view the store fails, and the checks below make sure that nothing of it
        // remains in the statistics or progress tables.
        QCOMPARE(fixture().seed.exec(QStringLiteral("drop view V_STATS_QUESTION")), QString());
    }
    const QSharedPointer<TUser> user = fixture().drillFixture.session.currentUser();
    // The user object is the session's own, so the change applies to the runner created
    // afterwards.
    if (anonymous)
        user->USER_NUM = 0;

    TMessageBoxRecorder boxes;
    DialogAnswerer answerer;
    int failures = 0;
    connect(fixture().drillFixture.session.practiceResults(),
            &TPracticeResultsWriter::storeFailed, [&failures] { ++failures; });
    for (int practice = 0; practice < practices; ++practice) {
        // Each practice begins at the same time again, so a second one falls on the same day as
        // the first.
        TRunnerClock::setTime(start);
        QVERIFY(startLevel(1));
        QVERIFY(answer(true, 501));
        // Each answer is kept until the level's end writes them all.
        QCOMPARE(keptAttempts(), anonymous ? -1 : 1);
        QVERIFY(answer(false, 502));
        QVERIFY(answer(true, 501));
        // While practising, the table holds nothing of the current level: no row in the first
        // practice, and in the second just the row the first one left.
        QCOMPARE(rows(QStringLiteral("select count(*) from G_STATS")),
                 QStringList{practice == 0 ? "0" : "1"});
        // The clock moves once, after the last answer, so the whole time spent belongs to the
        // level and not to the moment of an answer.
        TRunnerClock::advance(advanceMs);
        // Read before the form closes, because closing ends the level whose score it describes.
        const QString summary = m_runner->drill()->scoreText();
        fixture().form()->close();
        QTRY_COMPARE(m_finished, 1);
        QVERIFY(!fixture().form()->isVisible());
        QCOMPARE(boxes.last().text, summary);
    }
    QCOMPARE(boxCaptions(boxes), captions);
    // The level's end only hands its results to the writer, so finish() comes before anything is
    // counted. The failure signal may still need the event loop, hence the repeated check.
    fixture().drillFixture.session.practiceResults()->finish();
    QTRY_COMPARE(failures, dropQuestionTable ? 1 : 0);
    // What the database does not hold stays kept for the next store.
    QCOMPARE(keptAttempts(), dropQuestionTable ? 3 : -1);

    const QString statsSql = QStringLiteral(
        "select PRAC_ATTEMPTED, PRAC_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, "
        "COMPLEX_INCORRECT, TIME_SPENT_MSECS from G_STATS where LEVEL_DEF_NUM = %1 and "
        "USER_NUM = %2 and STATS_DATE = '%3'");
    const QString firstResultSql =
        QStringLiteral("select FIRST_RESULT_TIME from G_USER where USER_NUM = %1")
            .arg(CourseRunnerFixture::studentNum);
    if (statsRow.isEmpty()) {
        QCOMPARE(rows(QStringLiteral("select count(*) from G_STATS")), QStringList{"0"});
        QCOMPARE(rows(QStringLiteral("select count(*) from G_PROGRESS")), QStringList{"0"});
        // A null time comes back as an empty string.
        QCOMPARE(rows(firstResultSql), QStringList{QString()});
        // The user in memory stays as the database has it.
        QVERIFY(user->FIRST_RESULT_TIME.isNull());
        // Syllabus 15 is the one that the G_PROGRESS row further down names as well; level 0 means
        // no progress is noted.
        QCOMPARE(user->progressLevel(15, intervalTopic->topicNum), 0);
        // The topic stays noted when only a later step failed.
        QCOMPARE(m_runner->lastResultTopicNum(), anonymous ? 0 : intervalTopic->topicNum);
        return;
    }
    QCOMPARE(rows(QStringLiteral("select count(*) from G_STATS")), QStringList{"1"});
    QCOMPARE(rows(statsSql.arg(secondLevel).arg(CourseRunnerFixture::studentNum).arg(statsDate)),
             QStringList{statsRow});
    // Three answers but two rows, since question 501 was asked twice. Both carry the day of the
    // answers.
    QCOMPARE(rows(QStringLiteral("select QUESTION_NUM, STATS_DATE from G_STATS_QUESTION "
                                 "order by 1")),
             QStringList({"501|" + statsDate, "502|" + statsDate}));
    QCOMPARE(rows(QStringLiteral("select USER_NUM, TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM from "
                                 "G_PROGRESS")),
             QStringList{QStringLiteral("%1|201|15|%2")
                             .arg(CourseRunnerFixture::studentNum)
                             .arg(secondLevel)});
    // A query of its own instead of rows(), so that the value can be compared as a date and time
    // and not as text.
    QSqlQuery firstResult(fixture().database());
    QVERIFY(firstResult.exec(firstResultSql) && firstResult.next());
    // The first answer's time: the clock stood at the start while answering.
    QCOMPARE(firstResult.value(0).toDateTime(), start);
    QCOMPARE(m_runner->lastResultTopicNum(), intervalTopic->topicNum);
}

// Leaving without choosing a level ends the task with no score box, no exercise form and no
// progress.
void TestPracticeRunner::closingTheChooserEndsAtOnce()
{
    DialogAnswerer answerer;
    TPractiseRunner *runner = newRunner();
    QVERIFY(runner->start(0, intervalTopic->topicNum));
    QVERIFY(runner->levelChooser());
    QVERIFY(QTest::qWaitForWindowExposed(runner->levelChooser()));
    TMessageBoxRecorder boxes;
    runner->levelChooser()->close();
    // Checked without waiting: the end has to come within close() itself.
    QCOMPARE(m_finished, 1);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(runner->lastResultTopicNum(), 0);
    QVERIFY(!fixture().form());
    QCOMPARE(rows(QStringLiteral("select count(*) from G_PROGRESS")), QStringList{"0"});

    // A topic without a drill cannot be practised.
    QVERIFY(!newRunner()->start(0, 999));
    QCOMPARE(m_runner->taskResult.message(), QStringLiteral("Unimplemented drill for topic 999"));
}

// The six flags are, in order: retries on, retries scored, answer right, feedback for right
// answers, retry taken, feedback continued. Then follow the expected dialogs and the score after
// one answer.
void TestPracticeRunner::retryFeedbackAndAdvice_data()
{
    QTest::addColumn<bool>("retryWrong");
    QTest::addColumn<bool>("scoreRetryWrong");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("showCorrect");
    QTest::addColumn<bool>("takeRetry");
    QTest::addColumn<bool>("continueAfterFeedback");
    QTest::addColumn<QStringList>("dialogs");
    // Attempted and right after the answer.
    QTest::addColumn<int>("attempted");
    QTest::addColumn<int>("correct");

    const QStringList none;
    const QStringList feedback{QStringLiteral("feedback")};
    const QStringList retry{QStringLiteral("retry")};
    QTest::newRow("right, feedback wanted")
        << false << false << true << true << true << true << feedback << 1 << 1;
    QTest::newRow("right, no feedback wanted")
        << false << false << true << false << true << true << none << 1 << 1;
    // The retry setting concerns wrong answers; a right one goes straight to its feedback.
    QTest::newRow("right, retries on")
        << true << true << true << true << true << true << feedback << 1 << 1;
    // A wrong answer gets feedback even though feedback for right answers is switched off.
    QTest::newRow("wrong, no retry")
        << false << false << false << false << true << true << feedback << 1 << 0;
    // An unscored retry leaves no trace in the score, which stays at 0 of 0 until the question is
    // answered again.
    QTest::newRow("wrong, retry taken, not scored")
        << true << false << false << true << true << true << retry << 0 << 0;
    // Here the first try counts as one attempt with none right, although the question stays open.
    QTest::newRow("wrong, retry taken, scored")
        << true << true << false << true << true << true << retry << 1 << 0;
    // Declining leads on to the feedback, this time without its sound, and the answer counts as
    // wrong.
    QTest::newRow("wrong, retry declined")
        << true << false << false << true << false << true
        << QStringList({"retry", "feedback, silent"}) << 1 << 0;
    QTest::newRow("wrong, feedback declined")
        << false << false << false << true << true << false << feedback << 1 << 0;
}

void TestPracticeRunner::retryFeedbackAndAdvice()
{
    QFETCH(bool, retryWrong);
    QFETCH(bool, scoreRetryWrong);
    QFETCH(bool, right);
    QFETCH(bool, showCorrect);
    QFETCH(bool, takeRetry);
    QFETCH(bool, continueAfterFeedback);
    QFETCH(QStringList, dialogs);
    QFETCH(int, attempted);
    QFETCH(int, correct);

    TAppSession &session = fixture().drillFixture.session;
    // Class, user and program settings are changed before the level starts, so the whole practice
    // runs under them.
    session.currentClass()->RETRYWRONG = retryWrong;
    session.currentUser()->SHOW_CORRECT_FEEDBACK = showCorrect;
    TProgramSettings::instance()->SCORE_RETRY_WRONG = scoreRetryWrong;

    TMessageBoxRecorder boxes;
    DialogAnswerer answerer(takeRetry, true, continueAfterFeedback);
    QVERIFY(startLevel(0));
    // Kept so that the form after the answer can be compared with this one by address.
    SampleDrillForm *form = fixture().form();
    QVERIFY(answer(right));
    // The dialogs are answered from the timer, so their list fills up over time and is waited for.
    QTRY_COMPARE(answerer.shown, dialogs);
    QTRY_COMPARE(drill()->score.attempted, attempted);
    QCOMPARE(drill()->score.correct, correct);
    if (dialogs.contains(QStringLiteral("feedback")))
        QVERIFY(answerer.continueTexts.contains(QStringLiteral("Continue")));
    if (!continueAfterFeedback) {
        // Declining the feedback ends the level and the practice.
        QTRY_COMPARE(m_finished, 1);
        QCOMPARE(boxCaptions(boxes), QStringList{QStringLiteral("Practice Score")});
        QCOMPARE(rows(QStringLiteral("select PRAC_ATTEMPTED from G_STATS")), QStringList{"1"});
        return;
    }
    // A retry goes on with the same question in the same form.
    const bool retried = retryWrong && !right && takeRetry;
    QCOMPARE(drill()->retriesUsed, retried ? 1 : 0);
    QCOMPARE(fixture().form(), form);
    QTRY_VERIFY(form->isVisible());
    // One question was made at the start. A retry keeps it, so the count stays 1; otherwise the
    // next question makes it 2.
    QCOMPARE(drill()->generated, retried ? 1 : 2);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(m_finished, 0);
}

// With per-topic rules the topic's own thresholds decide: two right answers
// reach its level-up threshold, which the class's own rule would not ask
// for before fifty questions.
void TestPracticeRunner::topicRuleAsksForAdvice()
{
    const QSharedPointer<TClass> schoolClass = fixture().drillFixture.session.currentClass();
    schoolClass->USE_GENERAL = false;
    // Two answers are far from this minimum, so advice after the second can come only from the
    // topic's values set below.
    schoolClass->MIN_ATTEMPTED = 50;
    schoolClass->setTopicProfessorValues(intervalTopic->topicNum, 90, 30, 2);
    TMessageBoxRecorder boxes;
    // Declines the advice, so the level stays open.
    DialogAnswerer decline(true, false);
    QVERIFY(startLevel(0));
    QVERIFY(answer(true));
    // One right answer is still below the topic's threshold.
    QCOMPARE(decline.shown.filter(QStringLiteral("advice")).size(), 0);
    QVERIFY(answer(true));
    QTRY_COMPARE(decline.shown.filter(QStringLiteral("advice")).size(), 1);
}

// Answers four times where two are enough for advice and expects to be asked once. Then it moves
// to another level, where the advice is due again and is taken this time.
void TestPracticeRunner::declinedAdviceIsNotRepeatedAtThatLevel()
{
    const QSharedPointer<TClass> schoolClass = fixture().drillFixture.session.currentClass();
    schoolClass->MIN_ATTEMPTED = 2;
    schoolClass->PERC_UP = 100;
    schoolClass->IGNORE_PROFESSOR = true;
    auto *next = fixture().toolBar.findChild<QToolButton *>(QStringLiteral("btnNextLevel"));
    QVERIFY(next);
    // A hidden tool bar would not take the clicks on its level button.
    fixture().toolBar.show();
    TMessageBoxRecorder boxes;
    {
        // The block ends this answerer before the next one is made; with both alive their timers
        // would compete for the same dialog.
        DialogAnswerer decline(true, false);
        QVERIFY(startLevel(0));
        // The second answer brings the advice. The third and fourth meet the same thresholds and
        // must stay without it.
        for (int i = 0; i < 4; ++i)
            QVERIFY(answer(true));
        QTRY_COMPARE(drill()->score.attempted, 4);
        QCOMPARE(decline.shown.filter(QStringLiteral("advice")).size(), 1);
        QCOMPARE(drill()->currentTopicLevel()->levelDefNum, CourseRunnerFixture::firstLevel);
    }
    // Another level may give the advice again; taken, it ends the level
    // (results written, score shown) and starts the next one.
    QTest::mouseClick(next, Qt::LeftButton);
    // The button led one level up from the first, with that level's four answers on their way to
    // the database.
    QCOMPARE(drill()->currentTopicLevel()->levelDefNum, secondLevel);
    DialogAnswerer take;
    QVERIFY(answer(true));
    QVERIFY(answer(true));
    QTRY_COMPARE(take.shown.filter(QStringLiteral("advice")).size(), 1);
    QTRY_COMPARE(drill()->currentTopicLevel()->levelDefNum, secondLevel + 1);
    // One box for the first level, left by the button, and one for the second, ended by the
    // advice.
    QCOMPARE(boxCaptions(boxes), QStringList({"Practice Score", "Practice Score"}));
    // Each level has its own row with its own count, four and two, so the answers were not mixed
    // when the level changed.
    QCOMPARE(rows(QStringLiteral("select LEVEL_DEF_NUM, PRAC_ATTEMPTED from G_STATS order by 1")),
             QStringList({QStringLiteral("%1|4").arg(CourseRunnerFixture::firstLevel),
                          QStringLiteral("%1|2").arg(secondLevel)}));
    QTRY_VERIFY(fixture().form()->isVisible());
    // The new level starts counting from zero while the practice itself goes on.
    QCOMPARE(drill()->score.attempted, 0);
    QCOMPARE(m_finished, 0);
}

// Uses the tool bar's buttons up to the last level and down to the first, and watches which of
// them are enabled and when a score box appears.
void TestPracticeRunner::levelButtonsMoveBetweenLevels()
{
    TActivityToolBar &toolBar = fixture().toolBar;
    auto *next = toolBar.findChild<QToolButton *>(QStringLiteral("btnNextLevel"));
    auto *previous = toolBar.findChild<QToolButton *>(QStringLiteral("btnPreviousLevel"));
    auto *levelLine = toolBar.findChild<QLabel *>(QStringLiteral("activityLine2"));
    QVERIFY(next && previous && levelLine);
    toolBar.show();

    TMessageBoxRecorder boxes;
    DialogAnswerer answerer;
    // Row 4 is the last level but one, so a single click on next reaches the end of the list.
    QVERIFY(startLevel(4));
    QVERIFY(next->isEnabled());
    QVERIFY(previous->isEnabled());
    QCOMPARE(levelLine->text(), drill()->currentTopicLevel()->levelName);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(drill()->currentTopicLevel()->levelDefNum, CourseRunnerFixture::firstLevel + 5);
    QVERIFY(!next->isEnabled());
    QVERIFY(previous->isEnabled());
    // Nothing was answered: no score box.
    QCOMPARE(boxes.count(), 0);
    QTRY_VERIFY(fixture().form()->isVisible());

    QVERIFY(answer(true));
    // Five steps lead from level firstLevel + 5 back to firstLevel. Only the level left by the
    // first click had an answer, so one score box is expected.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(drill()->currentTopicLevel()->levelDefNum, CourseRunnerFixture::firstLevel);
    QVERIFY(next->isEnabled());
    QVERIFY(!previous->isEnabled());
    QCOMPARE(boxCaptions(boxes), QStringList{QStringLiteral("Practice Score")});
    QCOMPARE(m_finished, 0);
}

// A level marked as fixed still gives feedback and a score box, but the level buttons are off,
// advice stays away and the tables stay empty.
void TestPracticeRunner::fixedLevelGivesNoAdviceAndWritesNothing()
{
    const QSharedPointer<TClass> schoolClass = fixture().drillFixture.session.currentClass();
    // With these values the very first answer would be enough for advice on an ordinary level.
    schoolClass->MIN_ATTEMPTED = 1;
    schoolClass->PERC_UP = 0;
    TActivityToolBar &toolBar = fixture().toolBar;
    toolBar.show();

    TMessageBoxRecorder boxes;
    DialogAnswerer answerer;
    QVERIFY(startLevel(1));
    // Set after the start, when the tool bar has already been filled; retranslate() makes the
    // runner write its lines and buttons again.
    drill()->fixedLevel = true;
    m_runner->retranslate();
    QCOMPARE(toolBar.findChild<QLabel *>(QStringLiteral("activityLine2"))->text(),
             QStringLiteral("Custom Level"));
    QVERIFY(!toolBar.findChild<QToolButton *>(QStringLiteral("btnNextLevel"))->isEnabled());
    QVERIFY(!toolBar.findChild<QToolButton *>(QStringLiteral("btnPreviousLevel"))->isEnabled());
    QVERIFY(answer(true));
    QVERIFY(answer(true));
    fixture().form()->close();
    QTRY_COMPARE(m_finished, 1);
    QCOMPARE(answerer.shown, QStringList({"feedback", "feedback"}));
    QCOMPARE(boxCaptions(boxes), QStringList{QStringLiteral("Practice Score")});
    // Adds both counts in one query, so 0 proves both tables empty. RDB$DATABASE is Firebird's
    // system table with a single row.
    QCOMPARE(rows(QStringLiteral("select (select count(*) from G_STATS) + (select count(*) from "
                                 "G_PROGRESS) from RDB$DATABASE")),
             QStringList{"0"});
    QCOMPARE(m_runner->lastResultTopicNum(), 0);
}

void TestPracticeRunner::levelEndsBeforeItsStoreIsWritten_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::newRow("in the Firebird file") << false;
    QTest::newRow("through the cloud service") << true;
}

// Stops the writer's thread just before it stores, checks that the practice has ended all the
// same, and then lets the store run. The journal's name shows the stage: the plain one while
// practising, the storing one during the store, and neither afterwards.
void TestPracticeRunner::levelEndsBeforeItsStoreIsWritten()
{
    QFETCH(bool, cloud);
    TAppSession &session = fixture().drillFixture.session;
    TPracticeResultsWriter *writer = session.practiceResults();
    // entered tells the test that the thread has reached the hook; held keeps the thread there
    // until the test releases it.
    QSemaphore entered;
    QSemaphore held;
    writer->setThreadHook([&entered, &held] {
        entered.release();
        held.acquire();
    });
    TMessageBoxRecorder boxes;
    DialogAnswerer answerer;
    QVERIFY(startLevel(1));
    // The level is the seed's, which the service's school has too: its
    // results go there, as the student, once the level has started.
    RoleSchool school;
    const QString cloudConnection = QStringLiteral("practiceRunnerCloud");
    // A QSqlDatabase is a handle, so this copy names the fixture's connection until the cloud case
    // opens another one into it.
    QSqlDatabase database = fixture().database();
    if (cloud) {
        QVERIFY2(school.start(), qPrintable(school.errorText()));
        QVERIFY2(openStudentConnection(database, school, cloudConnection), qPrintable(database.lastError().text()));
        // The session gets the service's connection and student together, so the results go to the
        // same school that the user number belongs to.
        session.database() = database;
        session.currentUser()->USER_NUM = school.student.userNum;
    }
    QVERIFY(answer(true, 501));
    fixture().form()->close();
    // The level ended, and its score showed, while its store is held back.
    QTRY_COMPARE(m_finished, 1);
    QCOMPARE(boxCaptions(boxes), QStringList{QStringLiteral("Practice Score")});
    // Waits until the thread really stands in the hook. Without this the checks below might run
    // before the store has begun.
    QVERIFY(entered.tryAcquire(1, storeStartTimeoutMs));
    QVERIFY(writer->isStoring());
    // Found by database and user, so it is made after both may have been replaced for the cloud
    // case.
    const TPracticeJournal journal(database, session.currentUser()->USER_NUM);
    QVERIFY(!journal.exists());
    QVERIFY(journal.storing().exists());
    const QString statsQuery = QStringLiteral("select PRAC_ATTEMPTED, PRAC_CORRECT from V_STATS");
    // Reads straight from the connection and does not wait for the store. rows() goes through the
    // session and does wait, so it may be called only after held is released.
    QCOMPARE(queryRows(database, statsQuery), QStringList());
    QCOMPARE(session.currentUser()->progressLevel(15, intervalTopic->topicNum), 0);

    // A read through the session right after waits for the store.
    held.release();
    QCOMPARE(rows(statsQuery), QStringList{"1|1"});
    QVERIFY(!writer->isStoring());
    QVERIFY(!journal.storing().exists());
    QCOMPARE(session.currentUser()->progressLevel(15, intervalTopic->topicNum), secondLevel);
    // The hook refers to the two local semaphores, so it is removed before they go out of scope.
    writer->setThreadHook({});
    if (cloud) {
        // The session gets back its own database and user, so that cleanup() finds the fixture as
        // it was made.
        session.database() = fixture().database();
        session.currentUser()->USER_NUM = CourseRunnerFixture::studentNum;
        database.close();
        // Qt wants no handle left on a connection when it is removed: the session's was replaced
        // above and the local one is cleared here.
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(cloudConnection);
        QVERIFY2(school.stop(), qPrintable(school.errorText()));
    }
}

void TestPracticeRunner::answerKeptWhenKilled_data()
{
    QTest::addColumn<bool>("atStore");
    QTest::newRow("at its feedback") << false;
    QTest::newRow("during the level's store") << true;
}

// Runs in two roles. The parent starts this same test program again with a variable set; the child
// sees the variable, practises and kills itself. The parent then opens the database the child left
// behind and stores the kept answer as a login would.
void TestPracticeRunner::answerKeptWhenKilled()
{
    QFETCH(bool, atStore);
    const QByteArray killedAt = qgetenv(killedPracticeVariable);
    // This is the child, which does not return from the call if all goes as planned.
    if (!killedAt.isEmpty()) {
        practiseUntilKilled(killedAt == killedAtStore);
        return;
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ChildProcess practice;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Temporary folders are made under TMPDIR, so the child's seed copy and home end up where the
    // parent can search for them.
    environment.insert(QStringLiteral("TMPDIR"), folder.path());
    environment.insert(QLatin1String(killedPracticeVariable),
                       QLatin1String(atStore ? killedAtStore : killedAtFeedback));
    practice.setProcessEnvironment(environment);
    practice.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The arguments select this test function and the current data row, so the child runs nothing
    // else.
    practice.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("practicerunner"),
                    QStringLiteral("answerKeptWhenKilled:") + QLatin1String(QTest::currentDataTag())});
    QVERIFY(practice.waitForFinished(killedPracticeTimeoutMs));
    const QString output = QString::fromLocal8Bit(practice.readAllStandardOutput());
    // A process ended by a signal is reported as crashed, and on Unix exitCode() then holds the
    // signal's number. An ordinary end means the child got past the moment of its kill, and its
    // output says how.
    QVERIFY2(practice.exitStatus() == QProcess::CrashExit, qPrintable(output));
    QCOMPARE(practice.exitCode(), SIGKILL);

    QDirIterator files(folder.path(), {localDatabaseFileName}, QDir::Files,
                       QDirIterator::Subdirectories);
    QVERIFY2(files.hasNext(), qPrintable(output));
    const QString path = files.next();
    // The block below keeps every handle on this connection local, so that none is left when it is
    // removed.
    const QString connection = QStringLiteral("killedPractice");
    {
        QSqlDatabase database;
        TDatabase::addLocalConnection(database, connection, QString(), path, firebirdAdminUser,
                                      TDatabase::firebirdAdminPassword());
        QVERIFY2(database.open(), qPrintable(database.lastError().text()));
        // The answer waits in the journal: the level's end never came, or
        // its store never ran.
        QCOMPARE(firstNumberOf(database, QStringLiteral("select count(*) from G_STATS")), 0);
        // The child's home was a temporary one of its own, in the folder.
        const QString name =
            QFileInfo(TPracticeJournal(database, CourseRunnerFixture::studentNum).path())
                .fileName();
        // The star also matches the name with ".storing" behind it, so the journal is found at
        // either stage.
        QDirIterator journals(folder.path(), {name + QLatin1Char('*')}, QDir::Files,
                              QDirIterator::Subdirectories);
        QVERIFY(journals.hasNext());
        const QString keptPath = journals.next();
        // Exactly one file may exist: the journal is renamed for the store, not copied.
        QVERIFY2(!journals.hasNext(), qPrintable(journals.next()));
        // The login stores what the store on the thread would have.
        const TPracticeJournal journal(atStore ? keptPath.chopped(int(qstrlen(".storing")))
                                               : keptPath);
        // In the store case the suffix was cut from the path, and storing() has to add the same
        // one again. If the suffix ever changed, this would fail before the steps below look for
        // the wrong file.
        QCOMPARE(QFileInfo(atStore ? journal.storing().path() : journal.path()).fileName(),
                 QFileInfo(keptPath).fileName());
        // Started again, the program stores it at the login, and a later
        // start finds nothing more to store.
        TUser user;
        user.USER_NUM = CourseRunnerFixture::studentNum;
        // The second round repeats the login with the journal gone; the same values as before show
        // that nothing was added twice.
        for (int start = 0; start < 2; ++start) {
            TTaskResult result;
            QVERIFY2(TPracticeJournalStore::storeKept(result, database, user, journal),
                     qPrintable(result.fullText()));
            QVERIFY(!journal.exists());
            QVERIFY(!journal.storing().exists());
            // Packs two columns into one number: one wrong answer is 1 + 10 * 0 = 1, a right one
            // would give 11, and an answer stored twice 2.
            QCOMPARE(firstNumberOf(database,
                                   QStringLiteral("select PRAC_ATTEMPTED + 10 * PRAC_CORRECT "
                                                  "from G_STATS where LEVEL_DEF_NUM = %1 and "
                                                  "USER_NUM = %2")
                                       .arg(secondLevel)
                                       .arg(CourseRunnerFixture::studentNum)),
                     1);
            QCOMPARE(firstNumberOf(database, QStringLiteral("select count(*) from G_STATS")), 1);
            QCOMPARE(firstNumberOf(database, QStringLiteral("select QUESTION_NUM from "
                                                            "G_STATS_QUESTION")),
                     501);
            QCOMPARE(firstNumberOf(database,
                                   QStringLiteral("select count(*) from G_STATS_QUESTION")),
                     1);
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// Runs in the child process. SIGKILL cannot be caught, so no destructor or flush gets a chance,
// and what the parent finds must already have been on disk. Reaching a QFAIL means that the
// awaited moment did not come.
void TestPracticeRunner::practiseUntilKilled(bool atStore)
{
    if (atStore) {
        // The hook runs on the writer's thread, but the signal ends the whole process.
        fixture().drillFixture.session.practiceResults()->setThreadHook(
            [] { std::raise(SIGKILL); });
        TMessageBoxRecorder boxes;
        // Declining the feedback ends the level right after the one answer, which hands over the
        // store.
        DialogAnswerer answerer(true, true, false);
        QVERIFY(startLevel(1));
        answer(false, 501);
        QTRY_COMPARE(m_finished, 1);
        // Gives the thread the chance to reach the hook before the failure below is reported.
        fixture().drillFixture.session.practiceResults()->finish();
        QFAIL("The level's store was not handed to the writer's thread");
    }
    QVERIFY(startLevel(1));
    QTimer killer;
    killer.setInterval(1);
    // Looks for the feedback dialog at each tick. The timer also fires in the dialog's own event
    // loop, while the submit below has not returned yet.
    connect(&killer, &QTimer::timeout, [] {
        QWidget *open = QApplication::activeModalWidget();
        if (open && open->inherits("TResultDesktopForm"))
            std::raise(SIGKILL);
    });
    killer.start();
    answer(false, 501);
    QFAIL("The answer's feedback did not show");
}

KORVEL_TEST_MAIN(TestPracticeRunner)
#include "tst_practicerunner.moc"
