/*
 * Drives a topic runner through a small subclass that counts its hook calls, and checks what comes
 * out at the signals, the play timer, the audio player and the drill. Each test function reads its
 * row, builds a DrillFormFixture and makes a fresh runner or drill on top of it, so counters start
 * at zero in every row. The seed database and the audio system singleton outlive single rows. The
 * tempo checks also need the meter table that initTestCase loads once beforehand.
 */
#include "data/session/class.h"
#include "data/topics/drill.h"
#include "data/topics/syllabus.h"
#include "drill/runners/topicrunner.h"
#include "sound/audiosystem.h"
#include "student/resultpagemobile.h"
#include "support/drillformfixture.h"
#include "support/sampledrill.h"
#include "support/sampletopic.h"
#include "support/seeddatabase.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// The number 201 returns in the createDrill row for a registered topic, so the two must be changed
// together.
TTestGlobal<SampleTopic> runnerTopic(__FILE__, 201, "V_INTCOM");

// A topic runner as a drill page would derive it: it plays one phrase and
// answers with a text that may be missing.
class PhraseRunner : public TTopicRunner
{
public:
    using TTopicRunner::TTopicRunner;

    // Handed back by checkAnswerComplete: empty lets the answer through, while any text blocks it
    // and becomes the argument of answerIncomplete.
    QString missing;
    int shown = 0;
    // Counts entries into the play hook, not sounding notes; the fixture's playedNotes() is what
    // shows that notes came through.
    int played = 0;
    int finished = 0;
    QStringList stored;

protected:
    void showQuestion() override { ++shown; }
    void playQuestion() override
    {
        ++played;
        QList<TMidiPlayNote> notes;
        // These two notes are the 60 and 64 that freshQuestionWaitsForTheDelay expects, so a new
        // phrase needs new numbers there.
        parseMusicString(notes, QStringLiteral("C5 E5"), true);
        playNotes(notes);
    }
    QString checkAnswerComplete() override { return missing; }
    void storeAnswer() override { stored << QStringLiteral("answer"); }
    void questionFinished() override { ++finished; }
};
// A drill whose answered question has a result page.
class ResultDrill : public SampleDrill
{
public:
    using SampleDrill::SampleDrill;

    // Not owned: the page lives on the test's stack. Left null, it makes createResultWidget return
    // null, which is the case of a drill without a result page.
    QPointer<TResultPageMobile> page;

protected:
    QWidget *createResultWidget(QWidget *) override { return page; }
};
} // namespace

// The question cycle of a topic runner: the tempo a student chose carried
// between simple and compound time, the play delay of a fresh question,
// the submission of complete and incomplete answers, the replay count.
class TestTopicRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void userTempoAcrossMeters_data();
    void userTempoAcrossMeters();
    void freshQuestionWaitsForTheDelay_data();
    void freshQuestionWaitsForTheDelay();
    void submission_data();
    void submission();
    void replayCount_data();
    void replayCount();
    void createDrill_data();
    void createDrill();
    void resultPage_data();
    void resultPage();

private:
    // A member rather than a local, so the database stays available from initTestCase to the last
    // test.
    SeedDatabase seed;
};

void TestTopicRunner::initTestCase()
{
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // The meters come from the reference tables; without them every time
    // signature reads as 4/4.
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
    // 4/4 is not compound, so this fails if the table did not really load and the fallback is in
    // use.
    QVERIFY(TTimeSigData::timeSigItem(TTimeSigClass::ts68).compound);
}

void TestTopicRunner::userTempoAcrossMeters_data()
{
    QTest::addColumn<int>("userTempo");
    QTest::addColumn<int>("compoundTempo");
    QTest::addColumn<int>("simpleAgain");

    // Going to compound time takes two thirds of the tempo and going back takes three halves, in
    // whole numbers: 120 gives 80 and then 120 again, while 100 gives 66 and then 99.
    QTest::newRow("120") << 120 << 80 << 120;
    QTest::newRow("100 truncates") << 100 << 66 << 99;
}

void TestTopicRunner::userTempoAcrossMeters()
{
    QFETCH(int, userTempo);
    QFETCH(int, compoundTempo);
    QFETCH(int, simpleAgain);

    DrillFormFixture fixture(runnerTopic);
    PhraseRunner runner(nullptr);
    QCOMPARE(runner.playbackTempo().tempo, TPlaybackTempo::defaultTempo);
    QSignalSpy activate(&runner, &TTopicRunner::activateDrillPage);
    runner.userSetTempo(userTempo);
    QCOMPARE(activate.count(), 1);
    const TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    QCOMPARE(player.tempo(), userTempo);

    // The question asks for 150, but the tempo set by the user wins and is converted for 6/8.
    // Runner, player and MIDI hub must all agree on the result.
    runner.setTempo(150, TTimeSigClass::ts68, QStringLiteral("S"));
    QCOMPARE(runner.playbackTempo().tempo, compoundTempo);
    QCOMPARE(player.tempo(), compoundTempo);
    QCOMPARE(player.timeSig(), int(TTimeSigClass::ts68));
    QCOMPARE(TAudioSystem::instance()->midiHub.tempo, compoundTempo);
    // Converts back from the compound value, not from the tempo first chosen, which is why 100
    // ends as 99.
    runner.setTempo(150, TTimeSigClass::ts34, QStringLiteral("S"));
    QCOMPARE(runner.playbackTempo().tempo, simpleAgain);

    // Without a chosen tempo the question's own holds.
    runner.resetPlayback();
    // The question's tempo is taken as it stands, with no two-thirds conversion, even though the
    // meter is compound.
    runner.setTempo(150, TTimeSigClass::ts68, QStringLiteral("S"));
    QCOMPARE(player.tempo(), 150);
}

void TestTopicRunner::freshQuestionWaitsForTheDelay_data()
{
    QTest::addColumn<bool>("retried");
    QTest::addColumn<bool>("waits");

    QTest::newRow("fresh question") << false << true;
    QTest::newRow("retried question") << true << false;
}

void TestTopicRunner::freshQuestionWaitsForTheDelay()
{
    QFETCH(bool, retried);
    QFETCH(bool, waits);

    DrillFormFixture fixture(runnerTopic);
    PhraseRunner runner(nullptr);
    runner.setDrill(&fixture.drill);
    QCOMPARE(runner.playDelayTimer().interval(), DrillFormFixture::playDelayMs);
    // Set before the question is presented; playQuestionDelayed then calls the play hook at once
    // instead of starting the wait.
    if (retried)
        fixture.drill.startRetry();
    runner.presentQuestion();
    QCOMPARE(runner.shown, 1);
    QElapsedTimer clock;
    // Started before the delayed play is requested, so the measured time covers the whole delay.
    clock.start();
    runner.playQuestionDelayed();
    if (waits) {
        QCOMPARE(runner.played, 0);
        // Runs the event loop for half the delay, so a timer set too short would show up as early
        // notes.
        QTest::qWait(DrillFormFixture::playDelayMs / 2);
        QVERIFY(fixture.playedNotes().isEmpty());
    } else {
        QCOMPARE(runner.played, 1);
    }
    QTRY_COMPARE(fixture.playedNotes(), (QList<int>{60, 64}));
    if (waits)
        QVERIFY(clock.elapsed() >= DrillFormFixture::playDelayMs);
    // Still one after the notes have arrived: neither path plays the phrase a second time.
    QCOMPARE(runner.played, 1);
}

void TestTopicRunner::submission_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<int>("submitted");

    // The second column is also the expected number of stored answers, and 1 minus it is the
    // expected number of answerIncomplete signals.
    QTest::newRow("complete") << QString() << 1;
    QTest::newRow("incomplete") << QStringLiteral("Choose an interval first.") << 0;
}

void TestTopicRunner::submission()
{
    QFETCH(QString, missing);
    QFETCH(int, submitted);

    DrillFormFixture fixture(runnerTopic);
    PhraseRunner runner(nullptr);
    runner.setDrill(&fixture.drill);
    runner.missing = missing;
    QSignalSpy incomplete(&runner, &TTopicRunner::answerIncomplete);
    QSignalSpy done(&runner, &TTopicRunner::answerSubmitted);
    runner.presentQuestion();
    runner.playQuestionDelayed();
    // Submitted without returning to the event loop, so the delayed play is still pending at this
    // point.
    runner.submitAnswer();
    // Answering stopped the pending play either way.
    QVERIFY(!runner.playDelayTimer().isActive());
    // The finishing hook runs once for an incomplete answer too, although nothing is stored then.
    QCOMPARE(runner.finished, 1);
    QCOMPARE(done.count(), submitted);
    QCOMPARE(runner.stored.count(), submitted);
    QCOMPARE(incomplete.count(), 1 - submitted);
    if (!missing.isEmpty())
        QCOMPARE(incomplete.first().first().toString(), missing);
    // Waits well past the delay, so a timer that had survived the submission would have raised the
    // play count.
    QTest::qWait(DrillFormFixture::playDelayMs * 2);
    QCOMPARE(runner.played, 0);
}

void TestTopicRunner::replayCount_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("reported");

    // Unlimited replays are reported as -1. With a limit of 2, the first replay reports 2.
    QTest::newRow("unlimited") << int(TDrill::unlimitedReplays) << -1;
    QTest::newRow("two replays") << 2 << 2;
}

void TestTopicRunner::replayCount()
{
    QFETCH(int, limit);
    QFETCH(int, reported);

    DrillFormFixture fixture(runnerTopic);
    // Both values of the single entry are equal, so the result does not depend on which one is
    // read.
    fixture.drill.replayLimits = {{limit, limit}};
    PhraseRunner runner(nullptr);
    runner.setDrill(&fixture.drill);
    QSignalSpy replays(&runner, &TTopicRunner::updateReplayButton);
    runner.replayQuestion();
    QCOMPARE(runner.played, 1);
    QCOMPARE(replays.count(), 1);
    QCOMPARE(replays.first().first().toInt(), reported);
}

void TestTopicRunner::createDrill_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<bool>("made");

    QTest::newRow("registered topic") << 201 << true;
    // An unknown topic number must give a null drill, and the test then ends before the drill's
    // fields are read.
    QTest::newRow("no drill registered") << 99999 << false;
}

void TestTopicRunner::createDrill()
{
    QFETCH(int, topicNum);
    QFETCH(bool, made);

    DrillFormFixture fixture(runnerTopic);
    QSharedPointer<TClass> studentClass = fixture.session.currentClass();
    QVERIFY(studentClass);
    // Switched off before the drill is made, since both metronome flags checked below must follow
    // the class setting.
    studentClass->USE_METRO = false;
    TSyllabus syllabus;
    syllabus.syllabusNum = 7;
    // Becomes the drill's parent and deletes it. Being declared after the fixture, it is destroyed
    // first, so the drill goes while the session still exists.
    QObject owner;
    TDrill *drill = TTopicRunner::createDrill(topicNum, syllabus, &fixture.session, &owner);
    QCOMPARE(drill != nullptr, made);
    if (!drill)
        return;
    QCOMPARE(drill->parent(), &owner);
    QCOMPARE(drill->syllabusNum, 7);
    QCOMPARE(drill->user, fixture.session.currentUser());
    QCOMPARE(drill->schoolClass, studentClass);
    QVERIFY(!drill->metronomeOn);
    QVERIFY(!drill->metronomeDefault);
}

void TestTopicRunner::resultPage_data()
{
    QTest::addColumn<bool>("hasPage");

    QTest::newRow("drill with a result page") << true;
    QTest::newRow("drill without one") << false;
}

void TestTopicRunner::resultPage()
{
    QFETCH(bool, hasPage);

    DrillFormFixture fixture(runnerTopic);
    ResultDrill drill(&*runnerTopic, nullptr);
    // Declared after the drill and so destroyed before it; the drill's QPointer then turns null
    // instead of dangling.
    TResultPageMobile page(nullptr);
    if (hasPage) {
        page.reset(&drill);
        drill.page = &page;
    }
    PhraseRunner runner(nullptr);
    runner.setDrill(&drill);
    QSignalSpy finished(&runner, &TTopicRunner::resultFinished);
    // The return value tells whether the drill supplied a page; without one there is nothing
    // further to check.
    QCOMPARE(runner.showResult(QStringLiteral("Next question"), false), hasPage);
    if (!hasPage)
        return;
    QVERIFY(!page.playFeedbackSound());
    QCOMPARE(page.continueButton()->text(), QStringLiteral("Next question"));
    // Shown twice, the page still ends the result once.
    QVERIFY(runner.showResult(QStringLiteral("Next question"), false));
    page.show();
    QTest::mouseClick(page.continueButton(), Qt::LeftButton);
    // If the repeated showResult had connected the button a second time, one click would count 2
    // here.
    QCOMPARE(finished.count(), 1);
}

KORVEL_TEST_MAIN(TestTopicRunner)
#include "tst_topicrunner.moc"
