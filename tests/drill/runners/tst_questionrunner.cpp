/*
 * Drives one question runner through its fixture and checks which form is current, shown or gone
 * after each request. A test builds its own fixture, starts questions with run and then looks at
 * the form that the shared static topic made. The topic's counters carry over between tests, so
 * form counts are compared with a value read beforehand. The relayed end of a question and the
 * deletion of old forms arrive through the event loop, which is why those checks use the waiting
 * QTRY macros. Scripted library questions come from an engine factory that is installed for one
 * scope.
 */
#include "core/base/taskresult.h"
#include "data/topics/drillhooks.h"
#include "data/topics/libraryquestionengine.h"
#include "drill/form/drillform.h"
#include "drill/instruments/guitarwidget.h"
#include "drill/instruments/pianowidget.h"
#include "drill/instruments/screendevices.h"
#include "drill/instruments/solfegewidget.h"
#include "drill/kit/genericdrillform.h"
#include "drill/runners/questionrunner.h"
#include "student/resultdesktopform.h"
#include "student/resultpagemobile.h"
#include "support/drillformfixture.h"
#include "support/modalwidget.h"
#include "support/sampledrill.h"
#include "support/sampledrillform.h"
#include "support/samplelevel.h"
#include "support/sampletopic.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The question runner: it makes the topic's form once per drill, starts
// each question in it, relays the end of a question from the event loop and
// passes the activity's and the toolbar's requests to the current form.
class TestQuestionRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test runs the slots in the order of declaration, and this one expects the shared topic to
    // have made 0 forms. It has to stay ahead of the tests that run questions with that topic.
    void requestsWithoutAFormDoNothing();
    void failures_data();
    void failures();
    void formIsMadeOncePerDrill();
    void endOfQuestionIsRelayedFromTheEventLoop();
    void requestsReachTheCurrentForm();
    void metronomeAndSoundSettingsNeedTheDrill();
    void libraryQuestionsHaveTheirOwnForm();
    void libraryQuestionThatCannotBeMadeFails();
    void feedback_data();
    void feedback();
};

namespace {

// One object serves the whole run: what initTestCase sets on it is still there in later tests, and
// its formsMade keeps growing.
TTestGlobal<SampleTopic> runnerTopic(__FILE__, 932, "V_SAMPLERUNNER");
// Its makesForms is not set by initTestCase, so a run on it ends in the failure about the missing
// form, whose message quotes the number 933.
TTestGlobal<SampleTopic> formlessTopic(__FILE__, 933, "V_SAMPLEFORMLESS");

// A library-question engine whose questions are "Library question <n>",
// n counting the questions it made.
class ScriptedEngine : public TLibraryQuestionEngine
{
public:
    explicit ScriptedEngine(TDrill *drill) : TLibraryQuestionEngine(drill), drill(drill) { }

    QString generateQuestion() override
    {
        // The increment comes before the text is built, so an engine's first question is number 1.
        // A second engine would start at 1 again, which lets a test tell a kept engine from a new
        // one.
        drill->questionText = QStringLiteral("Library question %1").arg(++made);
        return QString();
    }
    QString answerText() override { return QString(); }
    QString isAnswerCorrect() override { return QString(); }
    QWidget *resultWidget(QWidget *parent) override { return nullptr; }

    TDrill *const drill;
    int made = 0;
};

// The drill hooks with another engine factory while it lives.
class EngineHooks
{
public:
    // Starts from the installed hooks and replaces one member, so the other hooks go on working.
    // install hands back the previous set, which the destructor needs.
    explicit EngineHooks(TLibraryQuestionEngine *(*factory)(TDrill *))
    {
        TDrillHooks hooks = TDrillHooks::installed();
        hooks.createLibraryEngine = factory;
        saved = TDrillHooks::install(hooks);
    }
    // Runs on an early return too, as when a QVERIFY fails, so the scripted factory doesn't reach
    // the next test. Nested objects have to go in reverse order, as scopes do, or an older set
    // would be put back last.
    ~EngineHooks() { TDrillHooks::install(saved); }

private:
    TDrillHooks saved;
};

// A plain function, because the hook is a function pointer and a capturing lambda would not
// convert to one. The caller gets a new engine at each call.
TLibraryQuestionEngine *scriptedEngine(TDrill *drill)
{
    return new ScriptedEngine(drill);
}

} // namespace

void TestQuestionRunner::initTestCase()
{
    runnerTopic->makesForms = true;
    runnerTopic->topicNameFormatted = QStringLiteral("Sample Runner");
    // The caret has to come out as a space: the failure message is expected to say "Formless
    // Topic".
    formlessTopic->topicNameFormatted = QStringLiteral("Formless^Topic");
}

void TestQuestionRunner::requestsWithoutAFormDoNothing()
{
    DrillFormFixture fixture(runnerTopic);
    TQuestionRunner &runner = fixture.runner;
    // The fixture has already given its drill to the runner, as other tests run without setting
    // one. What is lacking here is the form, since no question has been started.
    QVERIFY(!runner.currentForm());
    QVERIFY(!runner.endQuestion(TDrillForm::EntryTimeOut));
    QVERIFY(!runner.showMessageAndEnd(QStringLiteral("Time is up.")));
    runner.restartAnswer(true);
    runner.retryQuestion();
    runner.hideForms();
    runner.resetTempo();
    runner.userSetTempo(120);
    runner.setMetronome(true);
    QVERIFY(!fixture.drill.metronomeOn);
    // The screen devices exist before any form and are a child of the runner, so Qt deletes them
    // with it.
    QVERIFY(runner.screenDevices());
    QCOMPARE(runner.screenDevices()->parent(), &runner);
    QCOMPARE(runnerTopic->formsMade, 0);
}

void TestQuestionRunner::failures_data()
{
    QTest::addColumn<bool>("withTopic");
    QTest::addColumn<QString>("message");

    QTest::newRow("no topic") << false << "Topic number not set.";
    QTest::newRow("no drill form")
        << true << "Unimplemented drill form for topic Formless Topic (number 933).";
}

void TestQuestionRunner::failures()
{
    QFETCH(bool, withTopic);
    QFETCH(QString, message);

    DrillFormFixture fixture(runnerTopic);
    // Replaces the fixture's drill. It is declared after the fixture and so destroyed before the
    // runner, which must cope with its drill going first.
    SampleDrill drill(withTopic ? &*formlessTopic : nullptr, nullptr);
    fixture.runner.setDrill(&drill);
    TTaskResult result;
    QVERIFY(!fixture.runner.run(result));
    // QCOMPARE wants the same type on both sides, hence the cast of the enumerator to the int that
    // code() is compared as.
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), message);
    QVERIFY(!fixture.runner.currentForm());
}

void TestQuestionRunner::formIsMadeOncePerDrill()
{
    DrillFormFixture fixture(runnerTopic);
    const int madeBefore = runnerTopic->formsMade;
    TTaskResult result;
    QVERIFY(fixture.runner.run(result));
    // A guarded pointer, because the test watches this form's deletion further down.
    QPointer<SampleDrillForm> first = fixture.form();
    QVERIFY(first);
    QCOMPARE(first->anchorWidget(), &fixture.anchor);
    QCOMPARE(fixture.runner.screenDevices()->drillForm(), first.data());
    QVERIFY(fixture.runner.run(result));
    QCOMPARE(fixture.form(), first.data());
    // Two runs showed the same form twice, while formsMade rose by one: the second run reused it.
    QCOMPARE(first->shown, 2);
    QCOMPARE(runnerTopic->formsMade, madeBefore + 1);

    // A new drill gets a new form; the old one goes from the event loop.
    SampleDrill next(&*runnerTopic, nullptr);
    fixture.runner.setDrill(&next);
    // Changing the drill drops the form as current at once but does not delete it yet, so code
    // still running in the old form is not cut off under its feet.
    QVERIFY(first);
    QVERIFY(!fixture.runner.currentForm());
    QVERIFY(fixture.runner.run(result));
    QVERIFY(fixture.form() != first.data());
    QCOMPARE(runnerTopic->lastForm->anchorWidget(), &fixture.anchor);
    // The guarded pointer turns null when the event loop has deleted the old form, so this has to
    // wait.
    QTRY_VERIFY(!first);
    QCOMPARE(runnerTopic->formsMade, madeBefore + 2);
    fixture.runner.clearDrill();
    QVERIFY(!fixture.runner.currentDrill());
}

void TestQuestionRunner::endOfQuestionIsRelayedFromTheEventLoop()
{
    DrillFormFixture fixture(runnerTopic);
    QList<int> received;
    // Starts at -1 so that a form that emits nothing can't be mistaken for one that emitted before
    // the relay, which gives 0.
    int receivedDuringEmission = -1;
    connect(&fixture.runner, &TQuestionRunner::questionEnded, this,
            [&](int reason) { received << reason; });
    TTaskResult result;
    QVERIFY(fixture.runner.run(result));
    SampleDrillForm *form = fixture.form();
    // Slots run in the order they were connected, and this one is connected after the run. Had the
    // runner passed the signal on directly from a connection made during the run, received would
    // already hold 1 entry here instead of 0.
    connect(form, &TDrillForm::questionEnded, this,
            [&] { receivedDuringEmission = received.size(); });
    QTest::keyClicks(form->answerEdit(), QStringLiteral("third"));
    QTest::keyClick(form->answerEdit(), Qt::Key_Return);
    QCOMPARE(form->endReasons, QList<int>{TDrillForm::Answered});
    QCOMPARE(receivedDuringEmission, 0);
    QTRY_COMPARE(received, QList<int>{TDrillForm::Answered});
}

void TestQuestionRunner::requestsReachTheCurrentForm()
{
    DrillFormFixture fixture(runnerTopic);
    TTaskResult result;
    QVERIFY(fixture.runner.run(result));
    SampleDrillForm *form = fixture.form();
    // The first playing may come from the event loop. Waiting for it fixes the base for the counts
    // below: 1 now, 2 after the retry, 3 after the last restart.
    QTRY_COMPARE(form->played, 1);

    fixture.runner.userSetTempo(132);
    QCOMPARE(form->userTempo, 132);
    fixture.runner.resetTempo();
    QCOMPARE(form->userTempo, 0);

    fixture.runner.retryQuestion();
    QCOMPARE(fixture.drill.retriesUsed, 1);
    QCOMPARE(form->played, 2);
    fixture.runner.restartAnswer(false);
    // Three answers were started: by the run, by the retry and by this restart. The argument false
    // leaves the question unplayed, so played stays at 2.
    QCOMPARE(form->answersStarted, 3);
    QCOMPARE(form->played, 2);

    fixture.runner.hideForms();
    QVERIFY(!form->isVisible());
    // With true the restart both plays the question again and brings back the form that hideForms
    // put away.
    fixture.runner.restartAnswer(true);
    QVERIFY(form->isVisible());
    QCOMPARE(form->played, 3);
}

void TestQuestionRunner::metronomeAndSoundSettingsNeedTheDrill()
{
    DrillFormFixture fixture(runnerTopic);
    // On the heap, so that the test can delete it while the runner and its form are still alive.
    auto *drill = new SampleDrill(&*runnerTopic, nullptr);
    fixture.runner.setDrill(drill);
    TTaskResult result;
    QVERIFY(fixture.runner.run(result));
    fixture.runner.setMetronome(true);
    QVERIFY(drill->metronomeOn);
    fixture.runner.setMetronome(false);
    QVERIFY(!drill->metronomeOn);

    delete drill;
    // Nothing to reach: neither request does anything.
    fixture.runner.setMetronome(true);
    fixture.runner.openSoundSettings();
    // The runner notices the deletion by itself; nobody called clearDrill.
    QVERIFY(!fixture.runner.currentDrill());
}

void TestQuestionRunner::libraryQuestionsHaveTheirOwnForm()
{
    // Declared before the fixture, so the scripted factory stays installed until the runner and
    // its drill are gone.
    const EngineHooks hooks(scriptedEngine);
    SampleLevel level;
    DrillFormFixture fixture(runnerTopic);
    TQuestionRunner &runner = fixture.runner;
    // Library, library, topic, library question, by the questions asked.
    fixture.drill.setTopicLevel(&level, {501, 502, -1, 503});
    const int madeBefore = runnerTopic->formsMade;
    TTaskResult result;
    // The count of questions asked picks the entry of the list above: 0 gives 501, 2 gives -1 and
    // so a topic question, 3 gives 503.
    const auto ask = [&](int asked) {
        fixture.drill.score.questions = asked;
        return runner.run(result);
    };

    QVERIFY2(ask(0), qPrintable(result.fullText()));
    QPointer<TGenericDrillForm> library = runner.libraryDrillForm();
    QVERIFY(library);
    QCOMPARE(runner.currentForm(), library.data());
    QCOMPARE(library->anchorWidget(), &fixture.anchor);
    QVERIFY(library->isVisible());
    QVERIFY(library->isInputConnected());
    auto *question = library->findChild<QLabel *>(QStringLiteral("questionText"));
    QVERIFY(question);
    QCOMPARE(question->text(), QStringLiteral("Library question 1"));
    QVERIFY(ask(1));
    QCOMPARE(runner.libraryDrillForm(), library.data());
    // Number 2 shows that the engine was kept along with the form; a new engine would have said 1
    // again.
    QCOMPARE(question->text(), QStringLiteral("Library question 2"));
    QVERIFY(!runner.topicDrillForm());

    // A topic question puts the library form aside and makes the topic's
    // form, once.
    QVERIFY(ask(2));
    QPointer<SampleDrillForm> topicForm = fixture.form();
    QVERIFY(topicForm);
    QVERIFY(topicForm->isVisible());
    QVERIFY(!library->isVisible());
    QVERIFY(!library->isInputConnected());
    QCOMPARE(runnerTopic->formsMade, madeBefore + 1);
    QVERIFY(ask(3));
    QCOMPARE(runner.currentForm(), library.data());
    QVERIFY(library->isVisible());
    QVERIFY(!topicForm->isVisible());
    QVERIFY(!topicForm->isInputConnected());
    QCOMPARE(runnerTopic->formsMade, madeBefore + 1);

    // The library form's end of question reaches the owner as well; hiding
    // hides both forms.
    QSignalSpy ended(&runner, &TQuestionRunner::questionEnded);
    // The library form is current since ask(3), so it is the one that ends the question.
    QVERIFY(runner.endQuestion(TDrillForm::EntryTimeOut));
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toInt(), int(TDrillForm::EntryTimeOut));
    runner.hideForms();
    QVERIFY(!library->isVisible());

    // Another drill: both forms go from the event loop.
    runner.clearDrill();
    // Both are still alive straight after clearDrill, although neither is current any more.
    QVERIFY(library && topicForm);
    QVERIFY(!runner.currentForm());
    QTRY_VERIFY(!library && !topicForm);
}

void TestQuestionRunner::libraryQuestionThatCannotBeMadeFails()
{
    // The sample drill's syllabus has no chord-symbol rows, so the engine
    // makes no library question: the start fails with its reason and no
    // form shows.
    SampleLevel level;
    DrillFormFixture fixture(runnerTopic);
    fixture.drill.setTopicLevel(&level, {501});
    TTaskResult result;
    QVERIFY(!fixture.runner.run(result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), QStringLiteral("Internal error: chord symbols not set"));
    // The form is made before the engine is asked, so it exists after the failure, but stays
    // hidden.
    QVERIFY(fixture.runner.libraryDrillForm());
    QVERIFY(!fixture.runner.libraryDrillForm()->isVisible());
    // The runner does not fall back to a topic question: the drill's own generator was not called.
    QCOMPARE(fixture.drill.generated, 0);
}

void TestQuestionRunner::feedback_data()
{
    QTest::addColumn<bool>("resultPage");
    QTest::addColumn<bool>("closeDialog");
    QTest::addColumn<bool>("goesOn");

    QTest::newRow("no result page") << false << false << true;
    QTest::newRow("continue") << true << false << true;
    QTest::newRow("dialog closed") << true << true << false;
}

void TestQuestionRunner::feedback()
{
    QFETCH(bool, resultPage);
    QFETCH(bool, closeDialog);
    QFETCH(bool, goesOn);

    DrillFormFixture fixture(runnerTopic);
    fixture.drill.resultPage = resultPage;
    TTaskResult result;
    QVERIFY(fixture.runner.run(result));
    fixture.drill.answerCorrect = false;

    int dialogs = 0;
    QString title;
    QWidget *dialogParent = nullptr;
    QString continueText;
    QString caption;
    QPointer<TResultPageMobile> page;
    // Set up before showFeedback, which does not return until the modal dialog is closed. The row
    // without a result page expects no dialog and installs no handler.
    if (resultPage)
        onNextModal<TResultDesktopForm>([&](TResultDesktopForm *dialog) {
            ++dialogs;
            title = dialog->windowTitle();
            dialogParent = dialog->parentWidget();
            page = dialog->findChild<TResultPageMobile *>();
            QVERIFY(page);
            continueText = page->continueButton()->text();
            caption = page->correctText()->text();
            if (closeDialog)
                dialog->close();
            else
                QTest::mouseClick(page->continueButton(), Qt::LeftButton);
        });
    // The text given here ends up on the continue button. The return value says whether the drill
    // goes on: true for no page or a click on the button, false when the dialog is closed.
    QCOMPARE(fixture.runner.showFeedback(QStringLiteral("Run again"), false, false), goesOn);
    QCOMPARE(dialogs, resultPage ? 1 : 0);
    if (!resultPage)
        return;
    // Named after the drill form, for the title bar and the task bar.
    QCOMPARE(title, fixture.form()->windowTitle().trimmed().isEmpty()
                        ? QStringLiteral("Result")
                        : QStringLiteral("Result - ") + fixture.form()->windowTitle());
    QVERIFY(!title.trimmed().isEmpty());
    QCOMPARE(dialogParent, fixture.form());
    QCOMPARE(continueText, QStringLiteral("Run again"));
    QCOMPARE(caption, QStringLiteral("Incorrect Answer"));
    // The page outlives the dialog, on its own.
    QVERIFY(page);
    QVERIFY(!page->parentWidget());
    QVERIFY(!page->isVisible());
}

KORVEL_TEST_MAIN(TestQuestionRunner)
#include "tst_questionrunner.moc"
