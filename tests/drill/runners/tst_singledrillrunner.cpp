/*
 * Starts single drills and follows them by what they leave behind: the drill and its form, the
 * tool bar's texts, dialogs and boxes, database rows and a count of finish signals. init builds a
 * new fixture and runner for each test, with a fixed clock and an added school syllabus, and
 * cleanup removes them in reverse order. An answer goes in through the open form and its effects
 * come back from the event loop, so a test waits for the next question, a retry or the finish
 * before it checks the score. Handlers for modal dialogs have to be installed before the answer
 * that opens them.
 */
#include "core/base/taskresult.h"
#include "data/courses/courseentry.h"
#include "data/courses/courseentrydrill.h"
#include "data/courses/courseentrytype.h"
#include "data/session/class.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "drill/kit/genericdrillform.h"
#include "drill/runners/questionrunner.h"
#include "drill/runners/runnerclock.h"
#include "drill/runners/singledrillrunner.h"
#include "student/resultdesktopform.h"
#include "student/resultpagemobile.h"
#include "student/retryform.h"
#include "support/courserunnerfixture.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/sampledrill.h"
#include "support/sampledrillform.h"
#include "support/sampletopic.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// One drill run on its own, as a teacher tries a course entry or a library
// question: a copy of the seed database, the sample topic under interval
// comparison, answers given through the sample form's Submit, the result
// dialog and the retry question answered with real clicks, boxes answered
// by the recorder.
class TestSingleDrillRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void isATaskByName();
    void syllabusAndLevel_data();
    void syllabusAndLevel();
    void noSyllabusLeftFails();
    void unknownTopicFails();
    void rightAnswersRunAgainUntilDeclined();
    void closingTheFormEndsWithoutRows();
    void retryOfAWrongAnswer_data();
    void retryOfAWrongAnswer();
    void scoreLines_data();
    void scoreLines();
    void libraryQuestionEndsWithTheEnginesText();
    void secondStartReplacesTheDrill();
    void drillOfSetTempoHidesTheTempoFromItsFirstQuestion();

private:
    // Valid between init and cleanup, which create and reset the objects behind these two
    // references.
    CourseRunnerFixture &fixture() { return *m_fixture; }
    TSingleDrillRunner &runner() { return *m_runner; }
    // A level-drill entry of the sample topic.
    static TCourseEntry levelEntry(int level, int syllabusNum);
    QString toolBarText(const char *name) const;
    // Answers in the open form and presses Submit; the end reaches the
    // runner from the event loop.
    bool answer(const QString &text = QStringLiteral("x"));
    int statsRows();

    // Declared before the runner, so that even without cleanup the runner would be destroyed
    // first; it holds pointers into the fixture.
    std::unique_ptr<CourseRunnerFixture> m_fixture;
    std::unique_ptr<TSingleDrillRunner> m_runner;
    // Counts taskFinished of the current runner. It stays 0 when start fails, and a question that
    // merely leads to the next one doesn't raise it.
    int m_finished = 0;
};

namespace {

// The sample topic under interval comparison, whose levels the seed ships.
TTestGlobal<SampleTopic> intervalTopic(__FILE__, 201, "V_INTCOM");

// Also the fallback when an entry names a syllabus that is no longer in the list.
constexpr int standardSyllabus = 15;
// A school syllabus written into the copy with one level of the topic.
constexpr int schoolSyllabus = 1000002;
// Belongs to the school syllabus alone. Level 20101 of the standard syllabus is not in the school
// one, which the failing row of syllabusAndLevel relies on.
constexpr int schoolLevel = 1000201;
const QDateTime clockStart(QDate(2027, 3, 1), QTime(10, 0), Qt::UTC);

} // namespace

void TestSingleDrillRunner::initTestCase()
{
    // The syllabi hold the levels of the topics of the running program.
    TProgramSettings::instance()->setApplication(1);
}

void TestSingleDrillRunner::init()
{
    // Set before the runner exists, so that whatever it reads from this clock is the fixed time.
    TRunnerClock::setTime(clockStart);
    m_fixture = std::make_unique<CourseRunnerFixture>(intervalTopic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    // The level row names the syllabus and the V_INTCOM row names the level, so each follows the
    // row it refers to. The arg calls fill the lowest marker left: in the second statement %1
    // becomes the level and %2 the syllabus.
    for (const QString &sql :
         {QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, "
                         "DRILL_OPTIONS_NUM) "
                         "values (%1, 'School Syllabus', 15)")
              .arg(schoolSyllabus),
          QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                         "LEVEL_SEQ_NUM, LEVEL_NAME) values (%1, %2, 201, 1, 'School "
                         "Level')")
              .arg(schoolLevel)
              .arg(schoolSyllabus),
          QStringLiteral("insert into V_INTCOM (LEVEL_DEF_NUM, STARTNOTE_SAME, "
                         "STARTNOTE_INTERVAL, EITHERUPDOWN) values (%1, 1, 0, 0)")
              .arg(schoolLevel)}) {
        const QString error = fixture().seed.exec(sql);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    TTaskResult result;
    // The list is read from the database, so the reload has to come after the inserts; the check
    // below confirms that the school syllabus arrived.
    QVERIFY2(fixture().syllabi->reload(result, fixture().database(),
                                       fixture().drillFixture.session.topicManager(), false),
             qPrintable(result.fullText()));
    QVERIFY(fixture().syllabi->findSyllabus(schoolSyllabus));
    // Qt Test uses one object for all slots, so the count of the test before would still be here.
    m_finished = 0;
    m_runner
        = std::make_unique<TSingleDrillRunner>(&fixture().drillFixture.session, nullptr,
                                               &fixture().drillFixture.anchor, &fixture().toolBar);
    connect(m_runner.get(), &TAsyncTask::taskFinished, this, [this] { ++m_finished; });
}

void TestSingleDrillRunner::cleanup()
{
    // The runner goes first because it was given the fixture's session, anchor and tool bar.
    m_runner.reset();
    m_fixture.reset();
    TRunnerClock::useSystemClock();
}

TCourseEntry TestSingleDrillRunner::levelEntry(int level, int syllabusNum)
{
    TCourseEntry entry;
    entry.setEntryType(LevelDrillEntry);
    // Points into the entry itself, so what is filled in here is returned with it, and a test can
    // still change a field afterwards through drill().
    TCourseEntryDrill *part = entry.drill();
    part->topicNum = intervalTopic->topicNum;
    part->syllabusNum = syllabusNum;
    part->LEVEL_DEF_NUM = level;
    // No test here gives more than two answers, so none reaches this number.
    part->QUESTIONS = 5;
    return entry;
}

QString TestSingleDrillRunner::toolBarText(const char *name) const
{
    const auto *label = m_fixture->toolBar.findChild<QLabel *>(QLatin1String(name));
    // A missing label gives a text such as "<no activityLine1>", so the comparison fails with the
    // name in its message instead of the test crashing on a null pointer.
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

bool TestSingleDrillRunner::answer(const QString &text)
{
    return fixture().submitAnswer(text);
}

int TestSingleDrillRunner::statsRows()
{
    // Rows of the fixture's student. The count comes back as text, hence the conversion.
    return fixture()
        .rows(QStringLiteral("select count(*) from G_STATS where USER_NUM = %1")
                  .arg(CourseRunnerFixture::studentNum))
        .value(0)
        .toInt();
}

void TestSingleDrillRunner::isATaskByName()
{
    QObject *object = m_runner.get();
    QVERIFY(object->inherits("TAsyncTask"));
    // qt_metacast returns a void pointer, which has to be the address of the TTask part already.
    // The cast from m_runner on the other side adjusts the address by itself, so the two agree
    // only if the metacast did the same.
    QCOMPARE(static_cast<TTask *>(object->qt_metacast("TTask")),
             static_cast<TTask *>(m_runner.get()));
    QCOMPARE(object->qt_metacast("TAsyncTask"), static_cast<void *>(m_runner.get()));
    // As a child of the runner, the question runner is deleted with it.
    QCOMPARE(runner().questionRunner()->parent(), object);
    QCOMPARE(runner().questionRunner()->anchorWidget(), &fixture().drillFixture.anchor);
}

void TestSingleDrillRunner::syllabusAndLevel_data()
{
    QTest::addColumn<int>("entrySyllabus");
    QTest::addColumn<int>("classSyllabus");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("syllabusLine");
    QTest::addColumn<QString>("error");

    // The entry's own syllabus wins over the class's, which differs here so that a mix-up would
    // show.
    QTest::newRow("the entry's syllabus")
        << standardSyllabus << schoolSyllabus << 20101 << "Standard Syllabus"
        << "";
    // An entry syllabus of 0 means none was chosen, so the class's is taken and the level is
    // looked up there.
    QTest::newRow("no syllabus: the class's")
        << 0 << schoolSyllabus << schoolLevel << "School Syllabus"
        << "";
    // 77 is not in the list. The standard syllabus steps in, not the class's, although the class
    // has a valid one.
    QTest::newRow("a vanished syllabus: the standard one")
        << 77 << schoolSyllabus << 20101 << "Standard Syllabus"
        << "";
    // The level is looked for in the chosen syllabus alone: 20101 exists in the standard one, but
    // the entry's 0 leads to the school syllabus and the start fails.
    QTest::newRow("level not in the class's syllabus") << 0 << schoolSyllabus << 20101 << ""
                                                       << "Unknown level 20101 for topic 201";
    QTest::newRow("unknown level") << standardSyllabus << standardSyllabus << 99999 << ""
                                   << "Unknown level 99999 for topic 201";
}

void TestSingleDrillRunner::syllabusAndLevel()
{
    QFETCH(int, entrySyllabus);
    QFETCH(int, classSyllabus);
    QFETCH(int, level);
    QFETCH(QString, syllabusLine);
    QFETCH(QString, error);

    // Has to be set before start, which picks the syllabus.
    fixture().drillFixture.session.currentClass()->SYLLABUS_NUM = classSyllabus;
    QSignalSpy toolBarShown(&runner(), &TSingleDrillRunner::showActivityToolBar);
    TMessageBoxRecorder boxes;
    const bool started = runner().start(levelEntry(level, entrySyllabus));
    QCOMPARE(started, error.isEmpty());
    // A failing start shows no box either; it reports through its return value and taskResult.
    QCOMPARE(boxes.count(), 0);
    if (!started) {
        QCOMPARE(runner().taskResult.code(), int(TTaskResult::GeneralError));
        QCOMPARE(runner().taskResult.message(), error);
        // Nothing was shown and the caller still owns the failure.
        QVERIFY(!fixture().form());
        QCOMPARE(m_finished, 0);
        QCOMPARE(toolBarShown.count(), 0);
        return;
    }
    QVERIFY(fixture().form());
    // The form exists when start returns, but may be shown from the event loop only later.
    QTRY_VERIFY(fixture().form()->isVisible());
    QCOMPARE(toolBarShown.count(), 1);
    QCOMPARE(runner().currentDrill()->syllabusName, syllabusLine);
    QCOMPARE(toolBarText("activityLine1"), syllabusLine);
    QCOMPARE(toolBarText("activityLine2"),
             level == schoolLevel ? QStringLiteral("School Level")
                                  : QStringLiteral("Small and Large Intervals"));
    // One level: neither level button leads anywhere.
    for (const char *name : {"btnNextLevel", "btnPreviousLevel"}) {
        auto *button = fixture().toolBar.findChild<QWidget *>(QLatin1String(name));
        QVERIFY(button);
        QVERIFY2(!button->isEnabled(), name);
    }
}

void TestSingleDrillRunner::noSyllabusLeftFails()
{
    // Neither the asked syllabus nor the standard one is in the list.
    fixture().syllabi->clear();
    // The message names the syllabus asked for, 77, and not the standard one that was tried in its
    // place.
    QVERIFY(!runner().start(levelEntry(20101, 77)));
    QCOMPARE(runner().taskResult.code(), int(TTaskResult::GeneralError));
    QCOMPARE(runner().taskResult.message(), QStringLiteral("Unknown syllabus number 77."));
    QVERIFY(!fixture().form());
    QCOMPARE(m_finished, 0);
}

void TestSingleDrillRunner::unknownTopicFails()
{
    TCourseEntry entry = levelEntry(20101, standardSyllabus);
    // Level and syllabus stay valid, so the topic number is the sole reason for the failure, and
    // no drill is left behind.
    entry.drill()->topicNum = 9999;
    QVERIFY(!runner().start(entry));
    QCOMPARE(runner().taskResult.code(), int(TTaskResult::GeneralError));
    QCOMPARE(runner().taskResult.message(), QStringLiteral("Unimplemented drill for topic 9999"));
    QVERIFY(!runner().currentDrill());
}

void TestSingleDrillRunner::rightAnswersRunAgainUntilDeclined()
{
    // The student's own wish not to see right answers does not count here.
    fixture().drillFixture.session.currentUser()->SHOW_CORRECT_FEEDBACK = false;
    QVERIFY2(runner().start(levelEntry(20101, standardSyllabus)),
             qPrintable(runner().taskResult.fullText()));
    auto *drill = qobject_cast<SampleDrill *>(runner().currentDrill());
    QVERIFY(drill);
    drill->resultPage = true;

    QStringList continueTexts;
    QStringList captions;
    // goOn is captured by value because the handler runs after this lambda has returned. The two
    // lists are locals of the test and still alive then, so references do for them.
    const auto answerDialog = [&](bool goOn) {
        onNextModal<TResultDesktopForm>([&, goOn](TResultDesktopForm *dialog) {
            auto *page = dialog->findChild<TResultPageMobile *>();
            QVERIFY(page);
            continueTexts << page->continueButton()->text();
            captions << page->correctText()->text();
            if (goOn)
                QTest::mouseClick(page->continueButton(), Qt::LeftButton);
            else
                dialog->close();
        });
    };
    TMessageBoxRecorder boxes;
    // A handler serves the next dialog and no more, so one is installed ahead of each answer.
    answerDialog(true);
    QVERIFY(answer());
    // The click on "Run again" led to a second question in the same drill, without a finish in
    // between.
    QTRY_COMPARE(drill->generated, 2);
    QCOMPARE(m_finished, 0);
    answerDialog(false);
    QVERIFY(answer());
    QTRY_COMPARE(m_finished, 1);
    QCOMPARE(continueTexts, QStringList({"Run again", "Run again"}));
    QCOMPARE(captions, QStringList({"Correct!", "Correct!"}));
    QCOMPARE(drill->score.attempted, 2);
    QCOMPARE(drill->score.correct, 2);
    QCOMPARE(toolBarText("textBox1Line1"), QStringLiteral("Questions: 2"));
    QCOMPARE(toolBarText("textBox1Line2"), QStringLiteral("Score: 2 / 2 = 100%"));
    QVERIFY(!fixture().form()->isVisible());
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(statsRows(), 0);
}

void TestSingleDrillRunner::closingTheFormEndsWithoutRows()
{
    QVERIFY(runner().start(levelEntry(20101, standardSyllabus)));
    TMessageBoxRecorder boxes;
    QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
    QVERIFY(answer());
    // Waits until the second question is made, so that the form is closed in the middle of an
    // unanswered question, with one answer already scored.
    QTRY_COMPARE(qobject_cast<SampleDrill *>(runner().currentDrill())->generated, 2);
    fixture().form()->close();
    QTRY_COMPARE(m_finished, 1);
    QVERIFY(!fixture().form()->isVisible());
    // No score box, no rows: a single drill keeps nothing.
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(statsRows(), 0);
    // Compared as text, so a query that returns no row at all fails here too.
    QCOMPARE(fixture()
                 .rows(QStringLiteral("select count(*) from G_PROGRESS where USER_NUM = %1")
                           .arg(CourseRunnerFixture::studentNum))
                 .value(0),
             QStringLiteral("0"));
}

void TestSingleDrillRunner::retryOfAWrongAnswer_data()
{
    QTest::addColumn<bool>("retryWrong");
    QTest::addColumn<bool>("scoreRetryWrong");
    QTest::addColumn<bool>("retried");
    QTest::addColumn<int>("retryDialogs");
    QTest::addColumn<int>("attempted");

    // The wrong answer is taken back when the retry is accepted, so nothing counts as attempted
    // yet.
    QTest::newRow("retry accepted, not scored") << true << false << true << 1 << 0;
    // With SCORE_RETRY_WRONG the first wrong answer stays in the score even though the question is
    // tried again: attempted is 1 and correct is 0.
    QTest::newRow("retry accepted, scored") << true << true << true << 1 << 1;
    QTest::newRow("retry declined") << true << false << false << 1 << 1;
    // The class's setting decides whether a retry is offered. SCORE_RETRY_WRONG on its own brings
    // up no dialog, and the answer counts as usual.
    QTest::newRow("class without retries") << false << true << false << 0 << 1;
}

void TestSingleDrillRunner::retryOfAWrongAnswer()
{
    QFETCH(bool, retryWrong);
    QFETCH(bool, scoreRetryWrong);
    QFETCH(bool, retried);
    QFETCH(int, retryDialogs);
    QFETCH(int, attempted);

    fixture().drillFixture.session.currentClass()->RETRYWRONG = retryWrong;
    TProgramSettings::instance()->SCORE_RETRY_WRONG = scoreRetryWrong;
    QVERIFY(runner().start(levelEntry(20101, standardSyllabus)));
    auto *drill = qobject_cast<SampleDrill *>(runner().currentDrill());
    drill->markText = QStringLiteral("Wrong interval.");
    drill->resultPage = true;

    int asked = 0;
    int results = 0;
    // Installed only where a retry question is expected. The declined row sets up both handlers,
    // this one first, in the order in which the dialogs open.
    if (retryWrong)
        onNextModal<TRetryForm>([&](TRetryForm *form) {
            ++asked;
            QTest::mouseClick(form->buttons()->button(retried ? QDialogButtonBox::Yes
                                                              : QDialogButtonBox::No),
                              Qt::LeftButton);
        });
    // An accepted retry skips the result dialog. It appears when the retry is declined or not
    // offered, and closing it ends the drill.
    if (!retried)
        onNextModal<TResultDesktopForm>([&](TResultDesktopForm *dialog) {
            ++results;
            auto *page = dialog->findChild<TResultPageMobile *>();
            QCOMPARE(page->correctText()->text(), QStringLiteral("Incorrect Answer"));
            dialog->close();
        });
    QVERIFY(answer());
    // An accepted retry keeps the drill running with its form on screen; the other rows end it,
    // after one result dialog.
    if (retried) {
        QTRY_COMPARE(drill->retriesUsed, 1);
        QCOMPARE(m_finished, 0);
        QVERIFY(fixture().form()->isVisible());
    } else {
        QTRY_COMPARE(m_finished, 1);
        QCOMPARE(results, 1);
    }
    QCOMPARE(asked, retryDialogs);
    QCOMPARE(drill->score.attempted, attempted);
    QCOMPARE(drill->score.correct, 0);
    // The question runs on: the same question again, or the drill ended.
    QCOMPARE(drill->generated, 1);
}

void TestSingleDrillRunner::scoreLines_data()
{
    QTest::addColumn<int>("scoreDisplay");
    QTest::addColumn<bool>("complexTopic");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");

    // One question right of two, with 4 of 6 parts (beats, notes) right:
    // a score shown alone counts questions, the parts only as detailed.
    QTest::newRow("count and percentage") << 0 << true << "Questions: 1 / 2 = 50%"
                                          << "";
    // The second line appears only with display 1 and a complex topic together; the next row has
    // the same display and leaves it empty.
    QTest::newRow("detailed, complex topic") << 1 << true << "Questions: 1 / 2 = 50%"
                                             << "Detailed Score: 4 / 6 = 67%";
    QTest::newRow("detailed, plain topic") << 1 << false << "Questions: 1 / 2 = 50%"
                                           << "";
    QTest::newRow("attempted and score") << 2 << true << "Questions: 2"
                                         << "Score: 1 / 2 = 50%";
    // Values outside the known ones behave like 2, shown here with 7.
    QTest::newRow("other value as 2") << 7 << false << "Questions: 2"
                                      << "Score: 1 / 2 = 50%";
}

void TestSingleDrillRunner::scoreLines()
{
    QFETCH(int, scoreDisplay);
    QFETCH(bool, complexTopic);
    QFETCH(QString, line1);
    QFETCH(QString, line2);

    // Set before the start, so that the tool bar is filled under this setting from the first
    // question on.
    TProgramSettings::instance()->SCORE_DISPLAY = scoreDisplay;
    QVERIFY(runner().start(levelEntry(20101, standardSyllabus)));
    auto *drill = qobject_cast<SampleDrill *>(runner().currentDrill());
    QVERIFY(drill->topic);
    // The topic object outlives the test, so its flag is remembered here and put back further
    // down.
    const bool wasComplex = drill->topic->usesComplexScoring;
    drill->topic->usesComplexScoring = complexTopic;
    drill->parts = {3, 3, 0};
    QVERIFY(answer());
    QTRY_COMPARE(drill->generated, 2);
    drill->markText = QStringLiteral("Wrong interval.");
    // The parts add up over both answers: 3 + 3 = 6 in all and 3 + 1 = 4 right, so 4 / 6 is 66.7,
    // shown as 67%. By questions it is 1 of 2, or 50%.
    drill->parts = {3, 1, 2};
    QVERIFY(answer());
    QTRY_COMPARE(drill->generated, 3);
    // Both texts are read first and the flag restored before they are compared, because a failing
    // QCOMPARE returns from the function at once.
    const QString shown1 = toolBarText("textBox1Line1");
    const QString shown2 = toolBarText("textBox1Line2");
    drill->topic->usesComplexScoring = wasComplex;
    QCOMPARE(shown1, line1);
    QCOMPARE(shown2, line2);
}

void TestSingleDrillRunner::libraryQuestionEndsWithTheEnginesText()
{
    TMessageBoxRecorder boxes;
    // Unlike a failing start, this one reports for itself: it returns false but also shows the
    // error box and emits taskFinished.
    QVERIFY(!runner().startLibraryQuestion(5));
    QCOMPARE(m_finished, 1);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Drill error"));
    // The question library of the run holds no question 5.
    const QString engineText = QStringLiteral("Question with internal id 5, not found!");
    // The engine's text may stand in the box's main text or in its details; either will do.
    QVERIFY2(boxes.last().text.contains(engineText) || boxes.last().detail.contains(engineText),
             qPrintable(boxes.last().text));
    QCOMPARE(runner().taskResult.message(), engineText);
    // The library-question form was made for it and never shown.
    QVERIFY(runner().questionRunner()->libraryDrillForm());
    QVERIFY(!runner().questionRunner()->libraryDrillForm()->isVisible());
    // The drill was set up before the question failed, so it and the tool bar's "Custom Level" can
    // still be checked.
    QVERIFY(runner().currentDrill()->fixedLevel);
    QCOMPARE(toolBarText("activityLine1"), QStringLiteral("Custom Level"));
    QCOMPARE(toolBarText("activityLine2"), QString());
}

void TestSingleDrillRunner::secondStartReplacesTheDrill()
{
    QVERIFY(runner().start(levelEntry(20101, standardSyllabus)));
    // Guarded pointers, which turn null once the old drill and its form are deleted.
    QPointer<TDrill> first = runner().currentDrill();
    QPointer<SampleDrillForm> firstForm = fixture().form();
    QVERIFY(firstForm);
    QVERIFY(runner().start(levelEntry(20101, standardSyllabus)));
    QVERIFY(runner().currentDrill() != first.data());
    // The replaced drill and its form go from the event loop, not within the second start.
    QTRY_VERIFY(!first && !firstForm);
    QTRY_VERIFY(fixture().form() && fixture().form()->isVisible());
}

// A drill that clears the tempo adjustment when it makes its question
// shows neither the tempo box nor the metronome button, from the first
// question on.
void TestSingleDrillRunner::drillOfSetTempoHidesTheTempoFromItsFirstQuestion()
{
    // Set before the start, in which the topic makes the drill.
    intervalTopic->fixedTempoDrills = true;
    TMessageBoxRecorder boxes;
    const bool started = runner().start(levelEntry(schoolLevel, schoolSyllabus));
    // Cleared before the first check, because a failing QVERIFY would return and leave the flag on
    // the shared topic. The result of the start is kept in a variable for that reason.
    intervalTopic->fixedTempoDrills = false;
    QVERIFY(started);
    QVERIFY(!runner().currentDrill()->tempoAdjustable);
    for (const char *name : {"tempoBox", "metronomeButton"}) {
        auto *widget = fixture().toolBar.findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(widget, name);
        // isHidden tells whether the widget itself was hidden. !isVisible would also hold for a
        // shown widget whose tool bar is not on screen, and so prove nothing.
        QVERIFY2(widget->isHidden(), name);
    }
}

KORVEL_TEST_MAIN(TestSingleDrillRunner)
#include "tst_singledrillrunner.moc"
