#include "core/base/taskresult.h"
#include "drill/instruments/guitarwidget.h"
#include "drill/instruments/pianowidget.h"
#include "drill/instruments/screendevices.h"
#include "drill/instruments/solfegewidget.h"
#include "drill/runners/drillform.h"
#include "drill/runners/questionrunner.h"
#include "support/drillformfixture.h"
#include "support/sampledrill.h"
#include "support/sampledrillform.h"
#include "support/sampletopic.h"

#include <QLineEdit>
#include <QtTest>

// The question runner: it makes the topic's form once per drill, starts
// each question in it, relays the end of a question from the event loop and
// passes the activity's and the toolbar's requests to the current form.
class TestQuestionRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void requestsWithoutAFormDoNothing();
    void failures_data();
    void failures();
    void formIsMadeOncePerDrill();
    void endOfQuestionIsRelayedFromTheEventLoop();
    void requestsReachTheCurrentForm();
    void metronomeAndSoundSettingsNeedTheDrill();
};

namespace {

SampleTopic runnerTopic(932, "V_SAMPLERUNNER");
SampleTopic formlessTopic(933, "V_SAMPLEFORMLESS");

} // namespace

void TestQuestionRunner::initTestCase()
{
    runnerTopic.makesForms = true;
    runnerTopic.topicNameFormatted = QStringLiteral("Sample Runner");
    formlessTopic.topicNameFormatted = QStringLiteral("Formless^Topic");
}

void TestQuestionRunner::requestsWithoutAFormDoNothing()
{
    DrillFormFixture fixture(runnerTopic);
    TQuestionRunner &runner = fixture.runner;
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
    QVERIFY(runner.screenDevices());
    QCOMPARE(runner.screenDevices()->parent(), &runner);
    QCOMPARE(runnerTopic.formsMade, 0);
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
    SampleDrill drill(withTopic ? &formlessTopic : nullptr, nullptr);
    fixture.runner.setDrill(&drill);
    TTaskResult result;
    QVERIFY(!fixture.runner.run(result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), message);
    QVERIFY(!fixture.runner.currentForm());
}

void TestQuestionRunner::formIsMadeOncePerDrill()
{
    DrillFormFixture fixture(runnerTopic);
    const int madeBefore = runnerTopic.formsMade;
    TTaskResult result;
    QVERIFY(fixture.runner.run(result));
    QPointer<SampleDrillForm> first = fixture.form();
    QVERIFY(first);
    QCOMPARE(first->anchorWidget(), &fixture.anchor);
    QCOMPARE(fixture.runner.screenDevices()->drillForm(), first.data());
    QVERIFY(fixture.runner.run(result));
    QCOMPARE(fixture.form(), first.data());
    QCOMPARE(first->shown, 2);
    QCOMPARE(runnerTopic.formsMade, madeBefore + 1);

    // A new drill gets a new form; the old one goes from the event loop.
    SampleDrill next(&runnerTopic, nullptr);
    fixture.runner.setDrill(&next);
    QVERIFY(first);
    QVERIFY(!fixture.runner.currentForm());
    QVERIFY(fixture.runner.run(result));
    QVERIFY(fixture.form() != first.data());
    QCOMPARE(runnerTopic.lastForm->anchorWidget(), &fixture.anchor);
    QTRY_VERIFY(!first);
    QCOMPARE(runnerTopic.formsMade, madeBefore + 2);
    fixture.runner.clearDrill();
    QVERIFY(!fixture.runner.currentDrill());
}

void TestQuestionRunner::endOfQuestionIsRelayedFromTheEventLoop()
{
    DrillFormFixture fixture(runnerTopic);
    QList<int> received;
    int receivedDuringEmission = -1;
    connect(&fixture.runner, &TQuestionRunner::questionEnded, this,
            [&](int reason) { received << reason; });
    TTaskResult result;
    QVERIFY(fixture.runner.run(result));
    SampleDrillForm *form = fixture.form();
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
    QTRY_COMPARE(form->played, 1);

    fixture.runner.userSetTempo(132);
    QCOMPARE(form->userTempo, 132);
    fixture.runner.resetTempo();
    QCOMPARE(form->userTempo, 0);

    fixture.runner.retryQuestion();
    QCOMPARE(fixture.drill.retriesUsed, 1);
    QCOMPARE(form->played, 2);
    fixture.runner.restartAnswer(false);
    QCOMPARE(form->answersStarted, 3);
    QCOMPARE(form->played, 2);

    fixture.runner.hideForms();
    QVERIFY(!form->isVisible());
    fixture.runner.restartAnswer(true);
    QVERIFY(form->isVisible());
    QCOMPARE(form->played, 3);
}

void TestQuestionRunner::metronomeAndSoundSettingsNeedTheDrill()
{
    DrillFormFixture fixture(runnerTopic);
    auto *drill = new SampleDrill(&runnerTopic, nullptr);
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
    QVERIFY(!fixture.runner.currentDrill());
}

QTEST_MAIN(TestQuestionRunner)
#include "tst_questionrunner.moc"
