/*
 * Tests TCourseRunnerEntry, which carries one course entry through a run: its score outcome,
 * state, question plan, set-up errors, feedback dialog and title. Most tests build a TCourseEntry
 * with drillEntry, wrap it in a runner entry, write the score or plan fields directly and compare
 * what the methods return. The library questions registered by initTestCase stay in a shared list
 * for the tests that follow. contentShareOfALevel is the test that reads a level from a database,
 * through a fixture. The feedback tests queue their click first, because feedback blocks while its
 * dialog is open.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/content/contentquestionlist.h"
#include "data/content/lesson.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/session/appsession.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topic.h"
#include "data/topics/topiclevel.h"
#include "data/topics/topicmanager.h"
#include "drill/runners/courserunnerbase.h"
#include "drill/runners/courserunnerentry.h"
#include "support/courserunnerfixture.h"
#include "support/sampletopic.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
TTestGlobal<SampleTopic> entryTopic(__FILE__, 201, "V_INTCOM");

// The nested run of a test entry.
class NestedRun : public TCourseRunnerBase
{
public:
    // Passes null for everything but the session, so a test fills in the course, entries, entry
    // number and attempt number by hand.
    explicit NestedRun(TAppSession *session)
        : TCourseRunnerBase(session, nullptr, nullptr, nullptr, false)
    {
    }
    // Empty because these tests read the nested run's entries and counters and open no entry
    // window.
    void activateEntryWindow() override {}
};

// What the drill action dialog showed before the click that answered it.
struct DialogSeen
{
    // Stays false when no dialog came up, which tells that case apart from a dialog whose texts
    // were empty.
    bool asked = false;
    // Empty also when the dialog has the label but keeps it hidden.
    QString heading;
    QString message;
    // Object names of the visible buttons, in the order in which answerWhenShown probes them, not
    // their order on screen.
    QStringList buttons;
    // Recorded whether or not the button is visible, so a hidden default button would show up in
    // the comparison.
    QString defaultButton;
};

// Must be called before feedback(). The timer fires once the dialog's own event loop runs, reads
// the dialog into seen and then clicks the named button. The button name is copied into the lambda
// but seen is held by reference, so it has to live until the dialog has closed.
void answerWhenShown(const QString &click, DialogSeen &seen)
{
    // An empty name stands for a case that expects no dialog. Nothing is queued then, and seen
    // keeps its default values.
    if (click.isEmpty())
        return;
    // A delay of zero means the next pass of an event loop, not at once. The modal dialog runs the
    // first loop after this call, so by then it is the active modal widget.
    QTimer::singleShot(0, [click, &seen] {
        QWidget *form = QApplication::activeModalWidget();
        // QVERIFY inside the lambda leaves the lambda and not the test function. The test then
        // goes on with asked still false.
        QVERIFY(form);
        seen.asked = true;
        auto *headingLabel = form->findChild<QLabel *>("heading");
        // The text of a hidden label is ignored, as the user would not see it. That is how rows
        // can expect an empty heading.
        seen.heading = headingLabel->isVisible() ? headingLabel->text() : QString();
        seen.message = form->findChild<QLabel *>("scoreMessage")->text();
        for (const char *name : {"btnLessonsReview", "btnRepeat", "btnContinue"}) {
            auto *button = form->findChild<QPushButton *>(name);
            if (button->isVisible())
                seen.buttons << QLatin1String(name);
            if (button->isDefault())
                seen.defaultButton = QLatin1String(name);
        }
        // The click ends the modal loop, so feedback() returns the action belonging to this
        // button. It comes last because the dialog has to be read while it is still open.
        QTest::mouseClick(form->findChild<QPushButton *>(click), Qt::LeftButton);
    });
}

// A QSet has no defined order, so its values are sorted before they are compared with a list. The
// set {13, 11} becomes [11, 13].
QList<int> sorted(const QSet<int> &set)
{
    QList<int> list = set.values();
    std::sort(list.begin(), list.end());
    return list;
}
} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row. The column names and types in the two must agree, because QFETCH looks them up by name at
// run time. A slot without a _data partner runs once.
class TestCourseRunnerEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void assessmentOutcome_data();
    void assessmentOutcome();
    void states_data();
    void states();
    void resumedStartPlaysTheStoredQuestions_data();
    void resumedStartPlaysTheStoredQuestions();
    void remainingQuestionsOfTheCurrentEntry_data();
    void remainingQuestionsOfTheCurrentEntry();
    void libraryDrillQuestions_data();
    void libraryDrillQuestions();
    void libraryDrillErrors();
    void contentShareOfALevel_data();
    void contentShareOfALevel();
    void setUpFailures_data();
    void setUpFailures();
    void nestedTestRun_data();
    void nestedTestRun();
    void drillFeedback_data();
    void drillFeedback();
    void testFeedback_data();
    void testFeedback();
    void lessonFeedbackMarksTheEntryDone();
    void displayPages_data();
    void displayPages();
    void titles_data();
    void titles();

private:
    // A drill entry of the given type asking questions, with assessment.
    static std::unique_ptr<TCourseEntry> drillEntry(int type, int questions);
};

void TestCourseRunnerEntry::initTestCase()
{
    // Number 99 must stay out of this list, because libraryDrillErrors expects it to be reported
    // as unknown.
    for (int questionNum : {11, 12, 13, 14})
        TContentQuestionList::library()->append(new TContentQuestion(questionNum));
}

// The type must be one that has a drill part, since the pointer from drill() is used without a
// check. Tests that need a lesson, display or test entry with these settings build a drill first
// and change the type afterwards. The caller owns the result and must keep it alive while a runner
// entry points to it.
std::unique_ptr<TCourseEntry> TestCourseRunnerEntry::drillEntry(int type, int questions)
{
    auto entry = std::make_unique<TCourseEntry>();
    entry->setEntryType(type);
    TCourseEntryDrill *part = entry->drill();
    part->QUESTIONS = questions;
    part->USE_ASSESSMENT_PERCENTAGES = true;
    // With these marks a share of 50% or less goes backward, 80% or more goes forward, and
    // anything between is stationary. The rows of several tests are worked out from these two
    // numbers.
    part->PERC_BACKWARD = 50;
    part->PERC_FORWARD = 80;
    return entry;
}

// Outcome 0 is backward, 1 is stationary and 2 is forward.
void TestCourseRunnerEntry::assessmentOutcome_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("incorrect");
    QTest::addColumn<int>("outcome");

    // With no answers there is no share to compute, and the entry counts as backward instead of
    // dividing by zero.
    QTest::newRow("nothing answered") << 0 << 0 << 0;
    // 1 of 2 is 50%, equal to the backward mark, so that mark itself still belongs to backward.
    QTest::newRow("exactly backward") << 1 << 1 << 0;
    QTest::newRow("between") << 2 << 1 << 1;
    // 79 of 100 is 79%, one point short of the forward mark.
    QTest::newRow("just below forward") << 79 << 21 << 1;
    // 4 of 5 is 80%, equal to the forward mark, so reaching the mark is enough.
    QTest::newRow("exactly forward") << 4 << 1 << 2;
    QTest::newRow("all right") << 5 << 0 << 2;
}

void TestCourseRunnerEntry::assessmentOutcome()
{
    QFETCH(int, correct);
    QFETCH(int, incorrect);
    QFETCH(int, outcome);

    auto entry = drillEntry(LevelDrillEntry, 5);
    TCourseRunnerEntry runnerEntry(entry.get());
    runnerEntry.score.complexCorrect = correct;
    runnerEntry.score.complexIncorrect = incorrect;
    QCOMPARE(runnerEntry.assessmentOutcome(), outcome);
    // The runner entry works from the same TCourseEntry, so the change takes effect at the next
    // call. Without assessment percentages every row must come out as forward, even the one with
    // no answers.
    entry->drill()->USE_ASSESSMENT_PERCENTAGES = false;
    QCOMPARE(runnerEntry.assessmentOutcome(), int(TCourseRunnerEntry::Forward));
}

// State 0 is still open, 1 finished without passing, 2 complete, 3 course out of time and 4 entry
// out of time. End reasons 5 and 6 lead to states 3 and 4 ahead of any look at the score. All
// drills here have three questions.
void TestCourseRunnerEntry::states_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("attempted");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("endReason");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("hasResult");

    QTest::newRow("drill not started") << int(LevelDrillEntry) << 0 << 0 << 0 << 0 << false;
    // Two of three questions are answered, so the entry stays open although it already has a
    // result worth storing.
    QTest::newRow("drill part done") << int(LevelDrillEntry) << 2 << 2 << 0 << 0 << true;
    QTest::newRow("drill passed") << int(LevelDrillEntry) << 3 << 3 << 0 << 2 << true;
    // 1 of 3 is about 33%, under the backward mark of 50%. The drill is finished but not passed.
    QTest::newRow("drill not passed") << int(LibraryDrillEntry) << 3 << 1 << 0 << 1 << true;
    // Running out of course time gives a state but no result here, since nothing was answered. The
    // next row has one answer and therefore a result.
    QTest::newRow("course out of time") << int(LevelDrillEntry) << 0 << 0 << 5 << 3 << false;
    QTest::newRow("entry out of time") << int(LevelDrillEntry) << 1 << 0 << 6 << 4 << true;
    // A lesson has a result even before it is read, whereas an unanswered drill has none.
    QTest::newRow("lesson unread") << int(LessonEntry) << 0 << 0 << 0 << 0 << true;
    QTest::newRow("display read") << int(DisplayEntry) << 1 << 1 << 0 << 2 << true;
    // With testRunner left null, a test entry counts as complete but has no result.
    QTest::newRow("test without a nested run") << int(TestEntry) << 0 << 0 << 0 << 2 << false;
}

void TestCourseRunnerEntry::states()
{
    QFETCH(int, type);
    QFETCH(int, attempted);
    QFETCH(int, correct);
    QFETCH(int, endReason);
    QFETCH(int, state);
    QFETCH(bool, hasResult);

    // Built as a level drill so that the drill part can be filled in, and given the row's type
    // afterwards.
    std::unique_ptr<TCourseEntry> entry = drillEntry(LevelDrillEntry, 3);
    entry->setEntryType(type);
    TCourseRunnerEntry runnerEntry(entry.get());
    // The reset comes before the assignments, which it would otherwise undo.
    runnerEntry.resetScore();
    runnerEntry.score.attempted = attempted;
    runnerEntry.score.complexCorrect = correct;
    runnerEntry.score.complexIncorrect = attempted - correct;
    runnerEntry.endReason = endReason;
    QCOMPARE(runnerEntry.entryState(), state);
    QCOMPARE(runnerEntry.hasResult(), hasResult);
}

// The stored plan is played if the start is not fresh and the plan has as many numbers as the
// drill has questions, here three. Otherwise the new plan {1, 2, 3} stays.
void TestCourseRunnerEntry::resumedStartPlaysTheStoredQuestions_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<QList<int>>("played");

    QTest::newRow("resumed") << QList<int>{4, 0, 5} << false << QList<int>{4, 0, 5};
    QTest::newRow("fresh start") << QList<int>{4, 0, 5} << true << QList<int>{1, 2, 3};
    // Two stored numbers cannot serve a drill of three questions, so the whole stored plan is
    // dropped instead of being filled up.
    QTest::newRow("stored plan of another length")
        << QList<int>{4, 0} << false << QList<int>{1, 2, 3};
    QTest::newRow("nothing stored") << QList<int>() << false << QList<int>{1, 2, 3};
}

void TestCourseRunnerEntry::resumedStartPlaysTheStoredQuestions()
{
    QFETCH(QList<int>, stored);
    QFETCH(bool, fresh);
    QFETCH(QList<int>, played);

    auto entry = drillEntry(LibraryDrillEntry, 3);
    TCourseRunnerEntry runnerEntry(entry.get());
    runnerEntry.questionNumbers = {1, 2, 3};
    runnerEntry.storedQuestionNumbers = stored;
    // This call picks the plan, so both lists have to be in place before it. Afterwards
    // questionNumbers holds the plan that will be played.
    runnerEntry.setFreshStart(fresh);
    QCOMPARE(runnerEntry.isFreshStart(), fresh);
    QCOMPARE(runnerEntry.questionNumbers, played);
}

// The current and later columns are sorted and free of duplicates, because the numbers are
// collected into sets. A 0 in a plan stands for a question that does not come from the library.
void TestCourseRunnerEntry::remainingQuestionsOfTheCurrentEntry_data()
{
    QTest::addColumn<int>("attempted");
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<bool>("isCurrent");
    QTest::addColumn<QList<int>>("current");
    QTest::addColumn<QList<int>>("later");

    QTest::newRow("later entry") << 0 << QList<int>() << false << QList<int>()
                                 << QList<int>{0, 11, 12, 13};
    // Nothing is answered yet, so the new plan counts and the stored 14s are ignored.
    QTest::newRow("current, not started") << 0 << QList<int>{14, 14, 14, 14} << true
                                          << QList<int>{0, 11, 12, 13} << QList<int>();
    // Two of {0, 11, 12, 13} are answered, which leaves 12 and 13. The new plan is used because
    // nothing was stored.
    QTest::newRow("current, two answered") << 2 << QList<int>() << true << QList<int>{12, 13}
                                           << QList<int>();
    // One of the four stored numbers {14, 12, 0, 14} is answered. The other three are 12, 0 and
    // 14, and sorting gives {0, 12, 14}.
    QTest::newRow("current, resumed after one") << 1 << QList<int>{14, 12, 0, 14} << true
                                                << QList<int>{0, 12, 14} << QList<int>();
    // The drill gained questions since the attempt was stored.
    QTest::newRow("stored list shorter than what remains")
        << 1 << QList<int>{14, 12} << true << QList<int>{12, 14} << QList<int>();
    // Five answers to a drill of four questions must give an empty rest, not a negative count used
    // as a position in the list.
    QTest::newRow("more answered than asked") << 5 << QList<int>{14, 12} << true << QList<int>()
                                              << QList<int>();
}

// For an entry that is not current, the whole plan goes into the later set. For the current one,
// the numbers still to be asked go into the current set. If one of four is answered and two
// numbers are stored, three questions remain, more than the stored list holds, so both stored
// numbers are expected.
void TestCourseRunnerEntry::remainingQuestionsOfTheCurrentEntry()
{
    QFETCH(int, attempted);
    QFETCH(QList<int>, stored);
    QFETCH(bool, isCurrent);
    QFETCH(QList<int>, current);
    QFETCH(QList<int>, later);

    // Four questions, to match the four numbers of the plan set below.
    auto entry = drillEntry(LevelDrillEntry, 4);
    TCourseRunnerEntry runnerEntry(entry.get());
    runnerEntry.resetScore();
    runnerEntry.score.attempted = attempted;
    runnerEntry.questionNumbers = {0, 11, 12, 13};
    runnerEntry.storedQuestionNumbers = stored;
    QSet<int> currentSet;
    QSet<int> laterSet;
    runnerEntry.collectQuestionNumbers(currentSet, laterSet, isCurrent);
    QCOMPARE(sorted(currentSet), current);
    QCOMPARE(sorted(laterSet), later);
}

// The last column tells whether the plan must equal the pool exactly. Where it is false, the test
// checks membership and repeats but not the order.
void TestCourseRunnerEntry::libraryDrillQuestions_data()
{
    QTest::addColumn<QList<int>>("pool");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("random");
    QTest::addColumn<bool>("inStoredOrder");

    QTest::newRow("pool as large, in order") << QList<int>{13, 11, 12} << 3 << false << true;
    // Random order is switched on, but a pool of one has a single possible order, so the exact
    // comparison still holds.
    QTest::newRow("one question") << QList<int>{12} << 1 << true << true;
    QTest::newRow("pool as large, random") << QList<int>{13, 11, 12, 14} << 4 << true << false;
    // Five questions from a pool of three: the first three numbers must all differ, and the
    // remaining two repeat numbers from the pool.
    QTest::newRow("pool smaller than the drill") << QList<int>{11, 12, 13} << 5 << true << false;
}

void TestCourseRunnerEntry::libraryDrillQuestions()
{
    QFETCH(QList<int>, pool);
    QFETCH(int, questions);
    QFETCH(bool, random);
    QFETCH(bool, inStoredOrder);

    // A fixed seed makes the random rows give the same plan in every run.
    seedRandom(7);
    auto entry = drillEntry(LibraryDrillEntry, questions);
    entry->drill()->questionNums = pool;
    entry->drill()->CONTENT_QUESTIONS_RANDOM = random;
    TCourseRunnerEntry runnerEntry(entry.get());
    TTaskResult result;
    bool singing = false;
    // A default-constructed QSqlDatabase is not a valid connection. The success of setUpDrill
    // below therefore shows that a library drill is set up without a query.
    TTopicLevelBatch batch{QSqlDatabase()};
    QVERIFY(runnerEntry.setUpDrill(result, batch, {}, {}, {}, singing));
    QCOMPARE(runnerEntry.questionNumbers.count(), questions);
    if (inStoredOrder)
        QCOMPARE(runnerEntry.questionNumbers, pool);
    // A separate check, because a plan of the right length could still contain 0 or a number from
    // outside the pool.
    for (int number : runnerEntry.questionNumbers)
        QVERIFY(pool.contains(number));
    // Every pool question comes before any comes twice.
    QCOMPARE(QSet<int>(runnerEntry.questionNumbers.begin(),
                       runnerEntry.questionNumbers.begin() + qMin(questions, pool.count()))
                 .count(),
             qMin(questions, pool.count()));
    // setUpDrill also has to bring the score's question count in line with the drill.
    QCOMPARE(runnerEntry.score.drillQuestions, questions);
}

// Both failures run on the same runner entry and result object, so the second call must replace
// the first message with its own.
void TestCourseRunnerEntry::libraryDrillErrors()
{
    auto entry = drillEntry(LibraryDrillEntry, 2);
    TCourseRunnerEntry runnerEntry(entry.get());
    TTaskResult result;
    bool singing = false;
    TTopicLevelBatch batch{QSqlDatabase()};
    QVERIFY(!runnerEntry.setUpDrill(result, batch, {}, {}, {}, singing));
    QCOMPARE(result.message(), QString("No library questions selected."));
    // Number 11 is registered and 99 is not. One unknown number is enough to fail the set-up, and
    // the message must name that number.
    entry->drill()->questionNums = {11, 99};
    QVERIFY(!runnerEntry.setUpDrill(result, batch, {}, {}, {}, singing));
    QCOMPARE(result.message(), QString("Unknown library question number 99."));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
}

void TestCourseRunnerEntry::contentShareOfALevel_data()
{
    QTest::addColumn<int>("percentage");
    QTest::addColumn<int>("libraryQuestions");

    // 30 x 3 = 90 stays below one whole question.
    QTest::newRow("30 percent of 3") << 30 << 0;
    // 40 x 3 = 120 holds one whole question, and the remaining 20 is dropped.
    QTest::newRow("40 percent of 3") << 40 << 1;
    QTest::newRow("all from the library") << 100 << 3;
}

// A level drill of a course on a seed copy whose level lists library
// questions 11, 12 and 13.
void TestCourseRunnerEntry::contentShareOfALevel()
{
    QFETCH(int, percentage);
    QFETCH(int, libraryQuestions);

    CourseRunnerFixture fixture(entryTopic);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    const int level = CourseRunnerFixture::firstLevel;
    // Adds the rows (level, 1, 11), (level, 2, 12) and (level, 3, 13). exec returns the error
    // text, so an empty string means that the insert worked.
    for (int seq = 1; seq <= 3; ++seq)
        QCOMPARE(fixture.seed.exec(QStringLiteral("insert into L_CONTENT_QUESTION (LEVEL_DEF_NUM, "
                                                  "QUESTION_SEQ_NUM, QUESTION_NUM) values "
                                                  "(%1, %2, %3)")
                                       .arg(level)
                                       .arg(seq)
                                       .arg(10 + seq)),
                 QString());
    // The syllabus number is read from the level's own row, so that the entry below names a pair
    // that belongs together in the seed data.
    const QStringList owner = fixture.rows(
        QStringLiteral("select SYLLABUS_NUM from G_LEVEL where LEVEL_DEF_NUM = %1").arg(level));
    QCOMPARE(owner.count(), 1);
    const int syllabusNum = owner.first().toInt();

    auto entry = drillEntry(LevelDrillEntry, 3);
    entry->drill()->topicNum = entryTopic->topicNum;
    entry->drill()->syllabusNum = syllabusNum;
    entry->drill()->LEVEL_DEF_NUM = level;
    TCourseRunnerEntry runnerEntry(entry.get());
    TTaskResult result;
    bool singing = false;
    // The batch must work on the fixture's database, since that is where the three question rows
    // were added.
    TTopicLevelBatch batch(fixture.database());
    // The level is read in three steps. setUpDrill finds topic and syllabus, creates topicLevel
    // and hands its reading to the batch, execute runs the batch, and readLevel takes the results
    // and builds the plan. They do not work in another order.
    QVERIFY2(runnerEntry.setUpDrill(result, batch, fixture.topics, fixture.syllabi,
                                    fixture.drillFixture.session.topicManager(), singing),
             qPrintable(result.fullText()));
    // topicLevel is used directly in the next statement, so a null pointer has to stop the test
    // here.
    QVERIFY(runnerEntry.topicLevel);
    // The share the syllabus gives the level in this course.
    runnerEntry.topicLevel->contentPercentage = percentage;
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    // Seeded right before readLevel, which makes the random choice of questions and places
    // repeatable.
    seedRandom(11);
    QVERIFY2(runnerEntry.readLevel(result, batch, TPitchRange()), qPrintable(result.fullText()));
    // The level keeps its full list of library questions whatever the percentage. The percentage
    // limits how many of them enter the plan.
    QCOMPARE(runnerEntry.topicLevel->questionNums, (QList<int>{11, 12, 13}));
    QCOMPARE(runnerEntry.questionNumbers.count(), 3);
    // The rest of the plan is 0. With 40 percent, one number comes from the library and 3 - 1 = 2
    // entries are 0.
    QCOMPARE(runnerEntry.questionNumbers.count(0), 3 - libraryQuestions);
    for (int number : runnerEntry.questionNumbers)
        QVERIFY(number == 0 || (number >= 11 && number <= 13));
}

// The test offers topic 201 and syllabus 5, and each drill row gets one step further than the row
// before it.
void TestCourseRunnerEntry::setUpFailures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<int>("syllabusNum");
    QTest::addColumn<QString>("message");

    // Topic 77 is not in the list, so set-up stops before the topic's singing flag is looked at.
    QTest::newRow("unknown topic") << int(LevelDrillEntry) << 77 << 5
                                   << QStringLiteral("Unknown topic number 77.");
    QTest::newRow("unknown syllabus") << int(LevelDrillEntry) << 201 << 6
                                      << QStringLiteral("Unknown syllabus number 6.");
    // Topic and syllabus are both found, but no level can be made for the pair. The message shows
    // the topic name without the blanks around it.
    QTest::newRow("level not made") << int(LevelDrillEntry) << 201 << 5
                                    << QStringLiteral("Topic Intervals level is not implemented.");
    // The two zeros are not used here, because a lesson fails in load(), which looks for number
    // 4242.
    QTest::newRow("unknown lesson") << int(LessonEntry) << 0 << 0
                                    << QStringLiteral("Unable to find lesson with number 4242.");
}

// Each row must end with a plain message, the general error code and no detail text. Detail would
// point to a lower-level failure, such as one from the database.
void TestCourseRunnerEntry::setUpFailures()
{
    QFETCH(int, type);
    QFETCH(int, topicNum);
    QFETCH(int, syllabusNum);
    QFETCH(QString, message);

    // Starts as a level drill so that topicNum and syllabusNum can be written before the type is
    // replaced by the row's.
    auto entry = drillEntry(LevelDrillEntry, 2);
    entry->drill()->topicNum = topicNum;
    entry->drill()->syllabusNum = syllabusNum;
    entry->setEntryType(type);
    entry->LESSON_NUM = 4242;
    auto topic = QSharedPointer<TTopic>::create();
    topic->topicNum = 201;
    // The blanks are deliberate, as the expected message contains the trimmed name.
    topic->topicName = QStringLiteral(" Intervals  ");
    topic->singing = true;
    auto syllabi = QSharedPointer<TSyllabusList>::create();
    auto *syllabus = new TSyllabus;
    syllabus->syllabusNum = 5;
    syllabi->append(syllabus);

    TCourseRunnerEntry runnerEntry(entry.get());
    TTaskResult result;
    bool singing = false;
    TTopicLevelBatch batch{QSqlDatabase()};
    // A missing lesson is found by load(), while wrong topic and syllabus numbers are found by
    // setUpDrill(), so the type decides which of the two is called.
    const bool ok = type == LessonEntry
                        ? runnerEntry.load(result)
                        : runnerEntry.setUpDrill(result, batch, {topic}, syllabi, {}, singing);
    QVERIFY(!ok);
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QVERIFY(result.detail().isEmpty());
    // A singing topic marks the course as singing once it was found.
    QCOMPARE(singing, type == LevelDrillEntry && topicNum == 201);
}

// Two library drills with the plans {11, 12} and {13, 14} stand inside one test entry.
// nestedEntryNum counts from 1, and 0 means that the nested run has not begun.
void TestCourseRunnerEntry::nestedTestRun_data()
{
    QTest::addColumn<int>("nestedEntryNum");
    QTest::addColumn<int>("nestedAttempt");
    QTest::addColumn<QList<int>>("current");
    QTest::addColumn<QList<int>>("later");
    QTest::addColumn<int>("state");

    // Before the nested run begins, its questions count neither as current nor as later.
    QTest::newRow("nested run not started") << 0 << 1 << QList<int>() << QList<int>() << 0;
    QTest::newRow("first entry running") << 1 << 1 << QList<int>{11, 12} << QList<int>{13, 14}
                                         << 0;
    // The first nested entry lies behind the run, so 11 and 12 appear in neither set.
    QTest::newRow("second entry running") << 2 << 1 << QList<int>{13, 14} << QList<int>() << 0;
    // The nested run is in attempt 2 while the outer entry is in attempt 1. That changes the state
    // from 0 to 1 but leaves the question sets as they were.
    QTest::newRow("nested attempt differs") << 1 << 2 << QList<int>{11, 12}
                                            << QList<int>{13, 14} << 1;
}

void TestCourseRunnerEntry::nestedTestRun()
{
    QFETCH(int, nestedEntryNum);
    QFETCH(int, nestedAttempt);
    QFETCH(QList<int>, current);
    QFETCH(QList<int>, later);
    QFETCH(int, state);

    // The session and the course entries are declared before runnerEntry, so they are destroyed
    // after it and its pointers to them stay valid.
    TAppSession session(true);
    auto first = drillEntry(LibraryDrillEntry, 2);
    auto second = drillEntry(LibraryDrillEntry, 2);
    TCourseEntry testEntry;
    testEntry.setEntryType(TestEntry);
    TCourseRunnerEntry runnerEntry(&testEntry);
    auto *nested = new NestedRun(&session);
    runnerEntry.testRunner = nested;
    for (TCourseEntry *courseEntry : {first.get(), second.get()}) {
        auto *nestedEntry = new TCourseRunnerEntry(courseEntry);
        nestedEntry->resetScore();
        nested->entries.append(nestedEntry);
    }
    nested->entries.at(0)->questionNumbers = {11, 12};
    nested->entries.at(1)->questionNumbers = {13, 14};
    // The counters are set by hand because the nested run loads no course. entryCount has to equal
    // the number of entries appended above.
    nested->entryCount = 2;
    nested->entryNum = nestedEntryNum;
    nested->attemptNum = nestedAttempt;
    runnerEntry.attemptNum = 1;

    QSet<int> currentSet;
    QSet<int> laterSet;
    // The outer entry is passed as not current, yet the numbers of the running nested entry are
    // still expected in the current set. The nested run's own position decides for a test entry.
    runnerEntry.collectQuestionNumbers(currentSet, laterSet, false);
    QCOMPARE(sorted(currentSet), current);
    QCOMPARE(sorted(laterSet), later);
    QCOMPARE(runnerEntry.entryState(), state);
}

// Action 0 goes on, 1 repeats the drill and 2 goes to the lessons. A lessonIndex above 0 means
// that lessons come before the drill, and an empty click means that no dialog may appear.
void TestCourseRunnerEntry::drillFeedback_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("incorrect");
    QTest::addColumn<int>("lessonIndex");
    // Backward results offer nothing of their own.
    QTest::addColumn<bool>("backwardStuck");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<int>("action");

    // 5 of 5 is forward, and without lessons going on is all that is left to offer, so the dialog
    // is skipped.
    QTest::newRow("forward without lessons goes on")
        << 5 << 0 << 0 << false << "" << "" << "" << QStringList() << "" << 0;
    // 4 of 5 is exactly 80%. The lessons give the user a choice, so the dialog appears even though
    // the drill is passed.
    QTest::newRow("forward with lessons")
        << 4 << 1 << 2 << false << "btnLessonsReview" << "Well done!"
        << "You scored 80% (4 out of 5) and achieved the 80% pass mark!  You may review the "
           "lessons if you wish or repeat the drill for extra practice."
        << QStringList{"btnLessonsReview", "btnContinue"} << "btnContinue" << 2;
    // 1 of 5 is 20%. Repeating is the single way on, so it is also the default button.
    QTest::newRow("backward must repeat")
        << 1 << 4 << 0 << false << "btnRepeat" << "Keep trying!"
        << "You scored 20% (1 out of 5) but you needed to score at least 80% to move on!"
        << QStringList{"btnRepeat"} << "btnRepeat" << 1;
    QTest::newRow("backward must repeat, lessons before")
        << 1 << 4 << 1 << false << "btnLessonsReview" << "Keep trying!"
        << "You scored 20% (1 out of 5) but you needed to score at least 80% to move on!  You "
           "may also review the lessons."
        << QStringList{"btnLessonsReview", "btnRepeat"} << "btnLessonsReview" << 2;
    // 3 of 4 is 75%, between the two marks. The user may choose either way, and the dialog shows
    // no heading.
    QTest::newRow("stationary may continue")
        << 3 << 1 << 0 << false << "btnContinue" << ""
        << "You scored 75% (3 out of 4).  You can continue but we recommend that you repeat "
           "these questions."
        << QStringList{"btnRepeat", "btnContinue"} << "btnContinue" << 0;
    // 796 of 1000 is 79.6%, which rounded to a whole number would read as the 80% pass mark
    // although it was missed. The message therefore shows two decimals.
    QTest::newRow("just below the mark shows decimals")
        << 796 << 204 << 0 << false << "btnRepeat" << ""
        << "You scored 79.60% (796 out of 1000).  You can continue but we recommend that you "
           "repeat these questions."
        << QStringList{"btnRepeat", "btnContinue"} << "btnContinue" << 1;
    // With every backward action switched off, the user would have no button to press. Continue is
    // then offered alone, with neither heading nor message.
    QTest::newRow("backward without a way on offers Continue")
        << 1 << 4 << 0 << true << "btnContinue" << "" << ""
        << QStringList{"btnContinue"} << "btnContinue" << 0;
}

void TestCourseRunnerEntry::drillFeedback()
{
    QFETCH(int, correct);
    QFETCH(int, incorrect);
    QFETCH(int, lessonIndex);
    QFETCH(bool, backwardStuck);
    QFETCH(QString, click);
    QFETCH(QString, heading);
    QFETCH(QString, message);
    QFETCH(QStringList, buttons);
    QFETCH(QString, defaultButton);
    QFETCH(int, action);

    // The question count equals the number of answers, so the drill counts as finished. feedback
    // treats an unfinished drill differently, as lessonFeedbackMarksTheEntryDone shows.
    auto entry = drillEntry(LevelDrillEntry, correct + incorrect);
    TCourseEntryDrill *part = entry->drill();
    // Backward results must repeat; stationary ones may continue or
    // repeat; forward ones continue or review the lessons.
    part->setAction(TCourseEntryDrill::Backward, TCourseEntryDrill::Repeat, !backwardStuck);
    part->setAction(TCourseEntryDrill::Backward, TCourseEntryDrill::Continue, false);
    // Allowing the lessons is not enough to show their button. With lessonIndex 0 the backward row
    // still expects btnRepeat alone.
    part->setAction(TCourseEntryDrill::Backward, TCourseEntryDrill::Lessons, !backwardStuck);
    part->setAction(TCourseEntryDrill::Stationary, TCourseEntryDrill::Repeat, true);
    part->setAction(TCourseEntryDrill::Stationary, TCourseEntryDrill::Continue, true);
    part->setAction(TCourseEntryDrill::Forward, TCourseEntryDrill::Repeat, false);
    part->setAction(TCourseEntryDrill::Forward, TCourseEntryDrill::Continue, true);
    part->setAction(TCourseEntryDrill::Forward, TCourseEntryDrill::Lessons, true);
    TCourseRunnerEntry runnerEntry(entry.get());
    runnerEntry.resetScore();
    runnerEntry.score.attempted = correct + incorrect;
    runnerEntry.score.complexCorrect = correct;
    runnerEntry.score.complexIncorrect = incorrect;

    DialogSeen seen;
    // Has to stand before the feedback call, which does not return until the dialog has been
    // answered.
    answerWhenShown(click, seen);
    QWidget parent;
    QCOMPARE(runnerEntry.feedback(lessonIndex, &parent), action);
    QCOMPARE(seen.asked, !click.isEmpty());
    QCOMPARE(seen.heading, heading);
    QCOMPARE(seen.message, message);
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.defaultButton, defaultButton);
}

// However many questions it contains, the whole test counts as one question of the course.
// countedCorrect is therefore 1 when it is passed and 0 when it is not.
void TestCourseRunnerEntry::testFeedback_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<bool>("resultsShown");
    QTest::addColumn<int>("lessonIndex");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("countedCorrect");

    // 8 of 10 is 80%, above the 60% required, so no dialog appears and the course goes on.
    QTest::newRow("passed goes on") << 8 << true << 0 << "" << "" << QStringList() << 0 << 1;
    // 3 of 10 is 30%, and the message names both the score and the mark that was missed.
    QTest::newRow("failed, score shown")
        << 3 << true << 0 << "btnRepeat"
        << "You scored 30% (3 out of 10) but you needed to score 60% to move on!"
        << QStringList{"btnRepeat"} << 1 << 0;
    // The same 30% with results hidden: the message must give away neither the score nor the pass
    // mark.
    QTest::newRow("failed, score hidden, lessons before")
        << 3 << false << 2 << "btnLessonsReview"
        << "You did not score well enough to continue!  You may review the lessons."
        << QStringList{"btnLessonsReview", "btnRepeat"} << 2 << 0;
}

// A test entry of a course whose nested run has finished its one drill.
void TestCourseRunnerEntry::testFeedback()
{
    QFETCH(int, correct);
    QFETCH(bool, resultsShown);
    QFETCH(int, lessonIndex);
    QFETCH(QString, click);
    QFETCH(QString, message);
    QFETCH(QStringList, buttons);
    QFETCH(int, action);
    QFETCH(int, countedCorrect);

    TAppSession session(true);
    auto drill = drillEntry(LibraryDrillEntry, 10);
    TCourseEntry testEntry;
    testEntry.setEntryType(TestEntry);
    // Both fields are needed, as the percentage matters for an entry that requires a pass.
    testEntry.TEST_PASS_REQUIRED = true;
    testEntry.TEST_PASS_PERCENTAGE = 60;
    TCourseRunnerEntry runnerEntry(&testEntry);
    auto *nested = new NestedRun(&session);
    runnerEntry.testRunner = nested;
    nested->course = new TCourse;
    // Taken from the nested test's own course. It decides whether the failure message contains the
    // numbers.
    nested->course->RESULTS_SHOW_END = resultsShown;
    auto *nestedEntry = new TCourseRunnerEntry(drill.get());
    nestedEntry->resetScore();
    // Ten answers finish the nested drill of ten questions. Correct and incorrect answers add up
    // to the same ten.
    nestedEntry->score.attempted = 10;
    nestedEntry->score.complexCorrect = correct;
    nestedEntry->score.complexIncorrect = 10 - correct;
    nested->entries.append(nestedEntry);
    nested->entryCount = 1;
    // Past its last entry: the nested run is over.
    nested->entryNum = 2;
    // Equal attempt numbers mark the nested run as belonging to this attempt of the outer entry.
    // nestedTestRun shows the state changing when they differ.
    nested->attemptNum = 1;
    runnerEntry.attemptNum = 1;

    DialogSeen seen;
    answerWhenShown(click, seen);
    QWidget parent;
    QCOMPARE(runnerEntry.feedback(lessonIndex, &parent), action);
    QCOMPARE(seen.asked, !click.isEmpty());
    QCOMPARE(seen.heading, click.isEmpty() ? QString() : QStringLiteral("Keep trying!"));
    QCOMPARE(seen.message, message);
    QCOMPARE(seen.buttons, buttons);
    // feedback itself writes the outer score, so these two checks have to come after it.
    QCOMPARE(runnerEntry.score.attempted, 1);
    QCOMPARE(runnerEntry.score.correct, countedCorrect);
}

void TestCourseRunnerEntry::lessonFeedbackMarksTheEntryDone()
{
    TCourseEntry entry;
    entry.setEntryType(LessonEntry);
    TCourseRunnerEntry runnerEntry(&entry);
    // The null parent does no harm here, since a lesson asks nothing and simply goes on with
    // action 0.
    QCOMPARE(runnerEntry.feedback(0, nullptr), 0);
    QCOMPARE(runnerEntry.score.attempted, 1);
    QCOMPARE(runnerEntry.score.correct, 1);
    QCOMPARE(runnerEntry.entryState(), int(TCourseRunnerEntry::Complete));
    // An unfinished drill leaves the course.
    auto drill = drillEntry(LevelDrillEntry, 3);
    TCourseRunnerEntry drillRunner(drill.get());
    drillRunner.resetScore();
    // No question of the three is answered, so there is no score to comment on, and feedback
    // leaves the course without a dialog.
    QCOMPARE(drillRunner.feedback(0, nullptr), int(TCourseRunnerEntry::LeaveCourse));
}

// An ending of .htm or .html in upper or lower case marks the description as the name of a page.
// Other descriptions are the text itself.
void TestCourseRunnerEntry::displayPages_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("page");

    QTest::newRow("html file in capitals") << "Intro.HTML" << true;
    QTest::newRow("htm file in capitals") << "Summary.HTM" << true;
    QTest::newRow("htm file") << "notes.htm" << true;
    QTest::newRow("plain text") << "Listen to the next pieces." << false;
}

// A page must give a path ending in html-display/ and the file name with its capitals unchanged,
// which matters on case-sensitive file systems. Plain text must give an empty path. The title is
// the entry's own in both cases.
void TestCourseRunnerEntry::displayPages()
{
    QFETCH(QString, description);
    QFETCH(bool, page);

    TCourseEntry entry;
    entry.setEntryType(DisplayEntry);
    entry.DISPLAY_DESC = description;
    entry.ENTRY_TITLE = QStringLiteral("Before you start");
    TCourseRunnerEntry runnerEntry(&entry);
    const QString path = runnerEntry.htmlPath();
    QCOMPARE(path.endsWith(QStringLiteral("html-display/") + description), page);
    QCOMPARE(path.isEmpty(), !page);
    QCOMPARE(runnerEntry.displayTitle(0), QString("Before you start"));
}

// The shown titles are in French while some stored titles are in English, so a stored title that
// slips through is easy to see.
void TestCourseRunnerEntry::titles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("shown");
    QTest::newRow("drill titled for its topic in English")
        << int(LevelDrillEntry) << "Interval Comparison" << true << "Comparaison d'intervalles";
    QTest::newRow("drill without a title")
        << int(LevelDrillEntry) << "" << false << "Comparaison d'intervalles";
    // Even a title chosen by the author gives way to the topic name, so the automatic flag makes
    // no difference for drills in these rows.
    QTest::newRow("drill its author titled")
        << int(LevelDrillEntry) << "Week 1: Higher or Lower" << false
        << "Comparaison d'intervalles";
    QTest::newRow("lesson") << int(LessonEntry) << "Lesson: Naming Intervals" << false
                            << "Nommer les intervalles";
    // A display entry has neither topic nor lesson to name it, so its stored title is shown.
    QTest::newRow("text") << int(DisplayEntry) << "Bienvenue" << false << "Bienvenue";
}

// One title an entry, from what is loaded in the program's language: the
// navigator and the entry's window show the same.
void TestCourseRunnerEntry::titles()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(bool, automatic);
    QFETCH(QString, shown);

    auto entry = std::make_unique<TCourseEntry>();
    entry->setEntryType(type);
    entry->ENTRY_TITLE = title;
    entry->ENTRY_TITLE_IS_AUTO = automatic;
    // Declared before runnerEntry, which gets just a pointer to it, so the lesson outlives its
    // user.
    TLesson lesson;
    lesson.name = QStringLiteral("Nommer les intervalles");
    TCourseRunnerEntry runnerEntry(entry.get());
    // Lesson and topic are both set in every row, so the entry type alone decides which name is
    // shown.
    runnerEntry.lesson = &lesson;
    runnerEntry.topic = QSharedPointer<TTopic>::create();
    // The blanks check that the name is trimmed before it is shown.
    runnerEntry.topic->topicName = QStringLiteral(" Comparaison d'intervalles ");
    QCOMPARE(runnerEntry.displayTitle(0), shown);
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file and
// not in a header.
KORVEL_TEST_MAIN(TestCourseRunnerEntry)
#include "tst_courserunnerentry.moc"
