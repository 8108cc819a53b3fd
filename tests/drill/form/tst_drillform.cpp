/*
 * Runs a sample form through the question runner, sends it mouse and key events and reads the
 * counters and lists the form keeps about itself. Each test builds its own fixture with runner,
 * drill, anchor window and recording MIDI output, while the topic, the program settings and the
 * sound system are shared, so changes to those reach later tests. A question's end travels in two
 * steps: the form records its reason first, and the runner's questionEnded signal follows from the
 * event loop. Checks therefore come in two kinds: plain ones for what must be true at once, and
 * QTRY ones for what the event loop still has to deliver. Tests with modal boxes install their
 * handler before the event that opens the box, because that event returns only after the box has
 * closed.
 */
#include "admin/adminformkorvel.h"
#include "admin/frmadminpassword.h"
#include "admin/frmadminsoundpic.h"
#include "core/base/taskresult.h"
#include "core/helpsystem.h"
#include "data/db/userpassword.h"
#include "data/settings/programsettings.h"
#include "drill/form/drillform.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/runners/activitytoolbar.h"
#include "sound/audiosystem.h"
#include "support/drillformfixture.h"
#include "support/helpviewerstandin.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/qttool.h"
#include "support/recordingmidioutput.h"
#include "support/sampledrillform.h"
#include "support/sampletopic.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// One question's life in its form, driven through the question runner
// with real key and mouse events: the delayed first play, replays, the
// incomplete answer, the ways a question ends, and the boxes during which
// the form must stay open.
class TestDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void questionPlaysAfterTheSettingsDelay();
    void replayAndRetryPlayAtOnce_data();
    void replayAndRetryPlayAtOnce();
    void replayBeforeTheDelayPlaysOnce_data();
    void replayBeforeTheDelayPlaysOnce();
    void nothingPlaysWhenTheQuestionEndedFirst();
    void replayButton_data();
    void replayButton();
    void incompleteSubmitAsksToConfirmAndPlaysNothing();
    void returnSubmitsACompleteAnswer();
    void drillButtons_data();
    void drillButtons();
    void endReasons_data();
    void endReasons();
    void timeOutDuringTheConfirmBoxEndsAfterIt();
    void drillInformationKeepsTheFormOpen_data();
    void drillInformationKeepsTheFormOpen();
    void soundSettingsKeepTheFormOpen_data();
    void soundSettingsKeepTheFormOpen();
    void inputConnectsOnce();
    void secondQuestionKeepsThePlaceTheStudentGaveIt();
    void windowTitleAndHelpButton_data();
    void windowTitleAndHelpButton();
    void questionEndedWhileShownIsNotPlaced();
    void builtChromeIsWired();
    void noSoundOutputIsShownInTheForm();

private:
    // A copy by value taken before any test changes the settings, put back after the last one.
    TProgramSettings m_savedSettings;
};

namespace {

const QString drillPassword = QStringLiteral("Fifth-Circle-7");
// The MIDI number of the one note the sample question sounds, so one play is recorded as a list
// holding just 60.
constexpr int middleC = 60;
// The stand-in help viewer is a process of its own; on a busy machine it
// may take a while to pass a command on.
constexpr int viewerTimeoutMs = 30000;

// Shared by all tests in this file; a test that alters it for one case has to put back whatever
// the others rely on.
TTestGlobal<SampleTopic> formTopic(__FILE__, 931, "V_SAMPLEFORM");

// Starts a question through the runner; the form is its current one.
SampleDrillForm *startQuestion(DrillFormFixture &fixture)
{
    // Returns null when the runner refuses, after printing its reason. QVERIFY cannot be used here
    // because it expands to a plain return, which needs a void function; callers check the pointer
    // instead.
    TTaskResult result;
    if (!fixture.runner.run(result)) {
        qWarning("%s", qPrintable(result.fullText()));
        return nullptr;
    }
    return fixture.form();
}

// Waits past the play delay, so a play that was due has happened.
void waitPastTheDelay()
{
    // The extra 100 ms leave room for a timer that fires a little late. qWait() keeps the event
    // loop running, without which no timer would fire.
    QTest::qWait(DrillFormFixture::playDelayMs + 100);
}

// The runner ended the question while a modal box was up: the end waited
// for the box, then closed the form with the runner's reason.
void verifyEndedAfterTheBox(const SampleDrillForm *form, QSignalSpy &ended, bool closable,
                            bool openUnderTheBox)
{
    // closable is what endQuestion() returned while the box was up, and false means that the form
    // could not close yet. A failed check returns from this helper alone, so callers have nothing
    // left to do after calling it.
    QVERIFY(!closable);
    QVERIFY(openUnderTheBox);
    QVERIFY(!form->isVisible());
    QCOMPARE(form->endReasons, QList<int>{TDrillForm::EntryTimeOut});
    // The form is already closed at this point, but the runner's signal may still be on its way.
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::EntryTimeOut));
}

} // namespace

void TestDrillForm::initTestCase()
{
    formTopic->makesForms = true;
    // Has to come before the password hash is set, or the saved copy would carry the test's hash.
    m_savedSettings = *TProgramSettings::instance();
    // The settings hold the hash alone; the tests type the plain text into the password box.
    TProgramSettings::instance()->drillInformationPasswordHash = TUserPassword::hash(drillPassword);
}

// Also undoes the database and language settings that builtChromeIsWired() changes.
void TestDrillForm::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestDrillForm::questionPlaysAfterTheSettingsDelay()
{
    DrillFormFixture fixture(formTopic);
    QElapsedTimer clock;
    // Started ahead of the question, so the time measured covers the start of the question as well
    // as the delay.
    clock.start();
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QVERIFY(form->questionActive);
    // The question is on screen as soon as run() returns, but nothing has sounded and the timer is
    // still counting.
    QCOMPARE(form->shown, 1);
    QCOMPARE(form->played, 0);
    QVERIFY(form->playDelayTimer.isActive());
    QCOMPARE(form->playDelayTimer.interval(), DrillFormFixture::playDelayMs);

    QTRY_COMPARE(fixture.playedNotes(), QList<int>{middleC});
    // The wait above would also accept a note that came too early; this lower bound does not.
    QVERIFY(clock.elapsed() >= DrillFormFixture::playDelayMs);
    QCOMPARE(form->played, 1);
}

// The names in this column are tested by comparison in the test body, so a new one needs a branch
// there.
void TestDrillForm::replayAndRetryPlayAtOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Replay") << "replay";
    QTest::newRow("Replay restarting the answer") << "restarting replay";
    QTest::newRow("retry") << "retry";
}

void TestDrillForm::replayAndRetryPlayAtOnce()
{
    QFETCH(QString, how);
    DrillFormFixture fixture(formTopic);
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);
    // The first play has to be over, because a replay pressed earlier would take its place instead
    // of adding a second.
    QTRY_COMPARE(fixture.playedNotes(), QList<int>{middleC});
    // Empties the record, so the comparison at the end expects 60 once and not twice.
    fixture.output->forget();

    // A retry comes from the runner and is charged to the drill, while a replay comes from the
    // form's own button.
    if (how == QLatin1String("retry")) {
        fixture.runner.retryQuestion();
        QCOMPARE(fixture.drill.retriesUsed, 1);
    } else {
        form->replayRestartsAnswer = how == QLatin1String("restarting replay");
        QTest::mouseClick(form->replayButton(), Qt::LeftButton);
    }
    // Checked without waiting: the second play has begun by the time the click or the retry
    // returns. A play put off by the timer would still leave 1 here.
    QCOMPARE(form->played, 2);
    QVERIFY(!form->playDelayTimer.isActive());
    QVERIFY(form->questionActive);
    QTRY_COMPARE(fixture.playedNotes(), QList<int>{middleC});
}

void TestDrillForm::replayBeforeTheDelayPlaysOnce_data()
{
    QTest::addColumn<bool>("restartsAnswer");
    QTest::newRow("Replay") << false;
    QTest::newRow("Replay restarting the answer") << true;
}

// A replay pressed before the first play is due takes its place.
void TestDrillForm::replayBeforeTheDelayPlaysOnce()
{
    QFETCH(bool, restartsAnswer);
    DrillFormFixture fixture(formTopic);
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);
    form->replayRestartsAnswer = restartsAnswer;
    // Guards the test's own premise. If the first play had already happened, the click would be an
    // ordinary replay.
    QVERIFY(form->playDelayTimer.isActive());

    QTest::mouseClick(form->replayButton(), Qt::LeftButton);
    // The replay counts as the first play, and the stopped timer keeps a second one from
    // following.
    QCOMPARE(form->played, 1);
    QVERIFY(!form->playDelayTimer.isActive());
    QTRY_COMPARE(fixture.playedNotes(), QList<int>{middleC});
}

void TestDrillForm::nothingPlaysWhenTheQuestionEndedFirst()
{
    DrillFormFixture fixture(formTopic);
    // Created before the question starts, so that no signal can be missed.
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);
    // With no box open the runner may close the form, which a return value of true tells.
    QVERIFY(fixture.runner.endQuestion(TDrillForm::EntryTimeOut));
    QTRY_COMPARE(ended.count(), 1);
    // The delay has to run out before the silence means anything; a timer left running would have
    // played by then.
    waitPastTheDelay();
    QCOMPARE(form->played, 0);
    QVERIFY(fixture.playedNotes().isEmpty());
    QVERIFY(!form->isVisible());
}

// A limit of -1 means no limit. Plays are the first play plus the clicks that were accepted: with
// limit 2 and three clicks the third is refused, which makes 1 + 2 = 3. The button shows the
// number left, and drops it when there is no limit or nothing left.
void TestDrillForm::replayButton_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("plays");

    QTest::newRow("unlimited") << -1 << 3 << "Replay" << true << 4;
    QTest::newRow("two left") << 2 << 0 << "Replay (2)" << true << 1;
    QTest::newRow("one left") << 2 << 1 << "Replay (1)" << true << 2;
    QTest::newRow("none left") << 2 << 2 << "Replay" << false << 3;
    QTest::newRow("clicked when none left") << 2 << 3 << "Replay" << false << 3;
    QTest::newRow("no replays") << 0 << 0 << "Replay" << false << 1;
}

void TestDrillForm::replayButton()
{
    QFETCH(int, limit);
    QFETCH(int, clicks);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(int, plays);

    DrillFormFixture fixture(formTopic);
    // Set before the question starts, since the button's text is already expected to show the
    // limit when no click has been made.
    fixture.drill.replayLimits[0] = limit;
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);
    // A click before this would replace the first play, and each row with clicks would come out
    // one play short.
    QTRY_COMPARE(form->played, 1);
    for (int click = 0; click < clicks; ++click)
        QTest::mouseClick(form->replayButton(), Qt::LeftButton);
    QCOMPARE(form->replayButton()->text(), text);
    // A disabled button ignores mouse clicks, which is what keeps the surplus click from playing.
    QCOMPARE(form->replayButton()->isEnabled(), enabled);
    QCOMPARE(form->played, plays);
}

void TestDrillForm::incompleteSubmitAsksToConfirmAndPlaysNothing()
{
    DrillFormFixture fixture(formTopic);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);
    QTRY_COMPARE(fixture.playedNotes(), QList<int>{middleC});
    fixture.output->forget();

    // Has to exist before the click, because it stands in for the user who would otherwise have to
    // answer the box.
    TMessageBoxRecorder boxes;
    QTest::mouseClick(form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Confirm"));
    QCOMPARE(boxes.last().text, form->incompleteText);
    QVERIFY(form->isVisible());
    QVERIFY(form->questionActive);
    // Answering starts a second time after the box, yet the question is not played again with it.
    QCOMPARE(form->answersStarted, 2);
    // Gives a wrongly restarted delay time to run out, so that the play count below would show it.
    waitPastTheDelay();
    QCOMPARE(form->played, 1);
    QVERIFY(fixture.playedNotes().isEmpty());
    QCOMPARE(ended.count(), 0);
    QVERIFY(form->storedAnswers.isEmpty());
}

void TestDrillForm::returnSubmitsACompleteAnswer()
{
    DrillFormFixture fixture(formTopic);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);
    // A line edit passes Return on to its dialog, which presses the default button. Without a
    // default button the key below would submit nothing.
    QVERIFY(form->submitButton()->isDefault());
    QTest::keyClicks(form->answerEdit(), QStringLiteral("a fifth"));
    QTest::keyClick(form->answerEdit(), Qt::Key_Return);
    QCOMPARE(form->storedAnswers, QStringList{QStringLiteral("a fifth")});
    QCOMPARE(form->endReasons, QList<int>{TDrillForm::Answered});
    QVERIFY(!form->questionActive);
    // The runner hears of it from the event loop.
    QCOMPARE(ended.count(), 0);
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    // An answered form stays on the screen, unlike one that was closed or ran out of time.
    QVERIFY(form->isVisible());
}

// Submit expects a single end reason, 0, and the other buttons none. Playing one's own answer has
// a counter of its own, so the plays of the question stay at 1 in that row.
void TestDrillForm::drillButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("ended");
    QTest::addColumn<int>("plays");
    QTest::addColumn<int>("myAnswerPlays");
    QTest::addColumn<int>("myAnswerClears");

    QTest::newRow("Submit") << int(TDrillButtonBox::Submit) << QList<int>{0} << 1 << 0 << 0;
    QTest::newRow("Replay") << int(TDrillButtonBox::Replay) << QList<int>() << 2 << 0 << 0;
    QTest::newRow("Play My Answer") << int(TDrillButtonBox::PlayAnswer) << QList<int>() << 1 << 1
                                    << 0;
    QTest::newRow("Clear My Answer") << int(TDrillButtonBox::ClearAnswer) << QList<int>() << 1
                                     << 0 << 1;
}

void TestDrillForm::drillButtons()
{
    QFETCH(int, button);
    QFETCH(QList<int>, ended);
    QFETCH(int, plays);
    QFETCH(int, myAnswerPlays);
    QFETCH(int, myAnswerClears);

    DrillFormFixture fixture(formTopic);
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);
    QTRY_COMPARE(form->played, 1);
    // With an answer typed, Submit ends the question directly. An empty one would bring up the
    // confirm box, for which this test has no recorder.
    QTest::keyClicks(form->answerEdit(), QStringLiteral("sixth"));
    QPushButton *pushed =
        form->drillButtonBox()->button(static_cast<TDrillButtonBox::DrillButton>(button));
    QVERIFY(pushed);
    QTest::mouseClick(pushed, Qt::LeftButton);
    QCOMPARE(form->endReasons, ended);
    QCOMPARE(form->played, plays);
    QCOMPARE(form->myAnswerPlays, myAnswerPlays);
    QCOMPARE(form->myAnswerClears, myAnswerClears);
}

// A runnerReason of -1 means that the student closes the form and the runner is not involved. Only
// the two time-outs keep the half-finished answer; closing the form and a code of the runner's
// own, 7 here, store nothing.
void TestDrillForm::endReasons_data()
{
    QTest::addColumn<int>("runnerReason");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<int>("stored");

    QTest::newRow("closed by the student") << -1 << int(TDrillForm::ClosedByUser) << 0;
    QTest::newRow("entry out of time") << int(TDrillForm::EntryTimeOut)
                                       << int(TDrillForm::EntryTimeOut) << 1;
    QTest::newRow("activity out of time") << int(TDrillForm::ActivityTimeOut)
                                          << int(TDrillForm::ActivityTimeOut) << 1;
    QTest::newRow("runner's own code") << 7 << 7 << 0;
}

void TestDrillForm::endReasons()
{
    QFETCH(int, runnerReason);
    QFETCH(int, emitted);
    QFETCH(int, stored);

    DrillFormFixture fixture(formTopic);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);
    QTest::keyClicks(form->answerEdit(), QStringLiteral("half"));
    if (runnerReason < 0) {
        form->close();
    } else {
        // endQuestion() stores the answer before it returns and leaves the closing for later, so
        // the form can be checked in between while it is still visible.
        QVERIFY(fixture.runner.endQuestion(runnerReason));
        // The form closes after the current event.
        QVERIFY(form->isVisible());
        QCOMPARE(form->storedAnswers.size(), stored);
    }
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), emitted);
    // The list must hold one entry, so closing the form after a time-out may not add a second
    // reason.
    QCOMPARE(form->endReasons, QList<int>{emitted});
    QCOMPARE(form->storedAnswers, stored ? QStringList{QStringLiteral("half")} : QStringList());
    QVERIFY(!form->isVisible());
    QVERIFY(!form->questionActive);
}

void TestDrillForm::timeOutDuringTheConfirmBoxEndsAfterIt()
{
    DrillFormFixture fixture(formTopic);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);

    TMessageBoxRecorder boxes;
    // The starting values are the opposite of what is expected, so the checks fail if the handler
    // never runs.
    bool closable = true;
    bool openUnderTheBox = false;
    int storedDuringTheBox = 0;
    // Runs while the confirm box is open and plays the part of a time limit that expires at that
    // moment.
    boxes.onShow([&](QMessageBox *) {
        closable = fixture.runner.endQuestion(TDrillForm::ActivityTimeOut);
        storedDuringTheBox = form->storedAnswers.size();
        // Lets the event loop turn, so that a close posted too early would take effect here and be
        // noticed.
        QTest::qWait(50);
        openUnderTheBox = form->isVisible() && form->endReasons.isEmpty();
    });
    // Returns after the box has gone. The postponed end has been carried out by then, so the
    // form's state is checked below without waiting.
    QTest::mouseClick(form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QVERIFY(!closable);
    QCOMPARE(storedDuringTheBox, 1);
    QVERIFY(openUnderTheBox);
    QVERIFY(!form->isVisible());
    QCOMPARE(form->endReasons, QList<int>{TDrillForm::ActivityTimeOut});
    QTRY_COMPARE(ended.count(), 1);
    // Time for a second signal to arrive, in case both the box and the time-out had ended the
    // question.
    QTest::qWait(50);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(form->storedAnswers.size(), 1);
}

// An empty typed text stands for pressing Cancel. Expected boxes are written as "caption|text",
// and after a cancelled password there must be none.
void TestDrillForm::drillInformationKeepsTheFormOpen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("endDuringTheBox");
    QTest::addColumn<QStringList>("information");

    const QStringList shown{QStringLiteral("Drill Information|The fifth.")};
    QTest::newRow("right password, no end") << drillPassword << false << shown;
    QTest::newRow("right password, time-out") << drillPassword << true << shown;
    QTest::newRow("cancelled, time-out") << QString() << true << QStringList();
}

void TestDrillForm::drillInformationKeepsTheFormOpen()
{
    QFETCH(QString, typed);
    QFETCH(bool, endDuringTheBox);
    QFETCH(QStringList, information);

    DrillFormFixture fixture(formTopic);
    // Set before the question starts; it is the text that the information box has to show.
    fixture.drill.correctAnswer = QStringLiteral("The fifth.");
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);

    bool closable = true;
    bool openUnderTheBox = true;
    // Called from whichever box the row chooses. If it is never called, closable stays true and
    // verifyEndedAfterTheBox() fails.
    auto timeOut = [&] {
        closable = fixture.runner.endQuestion(TDrillForm::EntryTimeOut);
        QTest::qWait(50);
        openUnderTheBox = form->isVisible() && form->endReasons.isEmpty();
    };
    TMessageBoxRecorder boxes;
    // With the right password the time-out comes during the information
    // box, else during the password box.
    if (endDuringTheBox && !typed.isEmpty())
        boxes.onShow([&](QMessageBox *) { timeOut(); });
    bool asked = false;
    // Installed before the key is pressed, since the key event does not return until the password
    // box is closed.
    onNextModal<TfrmAdminPassword>([&](TfrmAdminPassword *dialog) {
        asked = true;
        if (endDuringTheBox && typed.isEmpty())
            timeOut();
        if (typed.isEmpty()) {
            QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(
                                  QDialogButtonBox::Cancel),
                              Qt::LeftButton);
            return;
        }
        QTest::keyClicks(dialog->passwordEdit(), typed);
        QTest::keyClick(dialog->passwordEdit(), Qt::Key_Return);
    });
    // The key combination goes to the form itself, not to its answer field.
    QTest::keyClick(form, Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier);
    QVERIFY(asked);
    QStringList shown;
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        shown << box.caption + QLatin1Char('|') + box.text;
    QCOMPARE(shown, information);

    if (endDuringTheBox) {
        verifyEndedAfterTheBox(form, ended, closable, openUnderTheBox);
    } else {
        QVERIFY(form->isVisible());
        QVERIFY(form->questionActive);
        // With no time-out under the box the question has to be fully alive again, so ending it
        // now must succeed in the normal way.
        QVERIFY(fixture.runner.endQuestion(TDrillForm::EntryTimeOut));
        QTRY_COMPARE(ended.count(), 1);
    }
}

void TestDrillForm::soundSettingsKeepTheFormOpen_data()
{
    QTest::addColumn<bool>("endDuringTheDialog");

    QTest::newRow("closed, no end") << false;
    QTest::newRow("time-out while open") << true;
}

// Opens the sound settings from the activity toolbar while a question is running. The question is
// inactive as long as the dialog is open and becomes active again afterwards, unless it was ended
// in the meantime.
void TestDrillForm::soundSettingsKeepTheFormOpen()
{
    QFETCH(bool, endDuringTheDialog);

    DrillFormFixture fixture(formTopic);
    QSignalSpy ended(&fixture.runner, &TQuestionRunner::questionEnded);
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);
    // The sound form lists the MIDI devices afresh, which drops the
    // fixture's recording output; the question's playback then tells in a
    // box that no device is selected.
    TMessageBoxRecorder boxes;
    TActivityToolBar toolbar;
    // The toolbar has to know the runner, since it is the running question that must be held while
    // the dialog is open.
    toolbar.setQuestionRunner(&fixture.runner);
    toolbar.show();

    bool opened = false;
    // These start out opposite to what is expected, so a handler that never ran cannot pass for a
    // good result.
    bool activeDuringTheDialog = true;
    bool closable = true;
    bool openUnderTheDialog = false;
    QWidget *dialogParent = nullptr;
    bool hostsTheSoundPage = false;
    onNextModal<TAdminFormKorvel>([&](TAdminFormKorvel *dialog) {
        opened = true;
        activeDuringTheDialog = form->questionActive;
        dialogParent = dialog->parentWidget();
        // The cast gives null for a page of another class, so this tells that the dialog opened on
        // the sound page.
        hostsTheSoundPage = qobject_cast<TfrmAdminSoundPic *>(dialog->hosted()) != nullptr;
        if (endDuringTheDialog) {
            closable = fixture.runner.endQuestion(TDrillForm::EntryTimeOut);
            QTest::qWait(50);
            openUnderTheDialog = form->isVisible() && form->endReasons.isEmpty();
        }
        // As the title bar's close button closes it.
        dialog->close();
    });
    QTest::mouseClick(toolbar.findChild<QToolButton *>(QStringLiteral("speakerButton")),
                      Qt::LeftButton);
    QVERIFY(opened);
    QVERIFY(!activeDuringTheDialog);
    // The dialog belongs to the anchor window and not to the question's form.
    QCOMPARE(dialogParent, &fixture.anchor);
    QVERIFY(hostsTheSoundPage);
    // The dialog may be deleted after the click has returned, so its disappearance is waited for.
    QTRY_VERIFY(fixture.anchor.findChildren<TAdminFormKorvel *>().isEmpty());

    if (endDuringTheDialog) {
        verifyEndedAfterTheBox(form, ended, closable, openUnderTheDialog);
    } else {
        QVERIFY(form->isVisible());
        QVERIFY(form->questionActive);
        QVERIFY(form->endReasons.isEmpty());
        QCOMPARE(ended.count(), 0);
    }
}

void TestDrillForm::inputConnectsOnce()
{
    DrillFormFixture fixture(formTopic);
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);
    QCOMPARE(form->inputConnections, 1);
    // Connecting again is harmless: neither this call nor a second question in the same form may
    // raise the count above 1.
    form->setInputConnected(true);
    QVERIFY(startQuestion(fixture));
    QCOMPARE(form->inputConnections, 1);
    QCOMPARE(form->inputDisconnections, 0);
    // Called twice on purpose; the second call finds nothing connected and must not be counted.
    form->setInputConnected(false);
    form->setInputConnected(false);
    QCOMPARE(form->inputDisconnections, 1);
    QVERIFY(!form->isInputConnected());
}

void TestDrillForm::secondQuestionKeepsThePlaceTheStudentGaveIt()
{
    DrillFormFixture fixture(formTopic);
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);
    QVERIFY(form->isPlaced());
    const QRect anchor = DrillFormFixture::anchorGeometry;
    // The frame geometry includes the title bar and borders, so the whole window has to lie inside
    // the anchor.
    QVERIFY(anchor.contains(form->frameGeometry()));

    const QRect moved(60, 50, 520, 160);
    form->setGeometry(moved);
    QVERIFY(startQuestion(fixture));
    // The form is marked as placed, so the next question leaves position and size as the student
    // set them.
    QCOMPARE(form->geometry(), moved);

    // A new anchor places the next question afresh.
    form->setAnchorWidget(&fixture.anchor);
    QVERIFY(startQuestion(fixture));
    QVERIFY(form->geometry() != moved);
    QVERIFY(anchor.contains(form->frameGeometry()));

    // A form with a preferred size is placed for every question.
    form->setPreferredSize(560, 200);
    form->setGeometry(moved);
    QVERIFY(startQuestion(fixture));
    // The size set just before, 520 by 160, gives way to the preferred one, and the form is back
    // inside the anchor.
    QCOMPARE(form->size(), QSize(560, 200));
    QVERIFY(anchor.contains(form->frameGeometry()));
}

// The title is the topic's label with "^" turned into a space, followed by the kind of activity:
// "Sample^Form" becomes "Sample Form Drill". A custom topic gets no help button.
void TestDrillForm::windowTitleAndHelpButton_data()
{
    QTest::addColumn<bool>("test");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("help");

    QTest::newRow("drill") << false << false << "Sample Form Drill" << true;
    QTest::newRow("test") << true << false << "Sample Form Test" << true;
    QTest::newRow("custom topic") << false << true << "Sample Form Drill" << false;
}

void TestDrillForm::windowTitleAndHelpButton()
{
    QFETCH(bool, test);
    QFETCH(bool, custom);
    QFETCH(QString, title);
    QFETCH(bool, help);

    formTopic->topicNameFormatted = QStringLiteral("Sample^Form");
    formTopic->customTopic = custom;
    DrillFormFixture fixture(formTopic);
    fixture.drill.isTest = test;
    SampleDrillForm *form = startQuestion(fixture);
    // Put back before the first check, because a failed check leaves the function at once and
    // would hand a custom topic to the tests that follow. The form has taken its title and help
    // button from the topic by now.
    formTopic->customTopic = false;
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), title);
    QCOMPARE(form->helpButton()->isVisible(), help);
    QCOMPARE(form->helpButton()->toolTip(), QStringLiteral("Help"));
    QCOMPARE(form->helpButton()->shortcut(), QKeySequence(QKeySequence::HelpContents));
}

void TestDrillForm::questionEndedWhileShownIsNotPlaced()
{
    DrillFormFixture fixture(formTopic);
    // The first question makes the form; the second ends while it shows.
    QVERIFY(startQuestion(fixture));
    SampleDrillForm *form = fixture.form();
    // Lets the first question play, so that the count of 1 at the end can be told from a play of
    // the second.
    QTRY_COMPARE(form->played, 1);
    form->hide();
    // A new anchor makes the form count as not placed. Otherwise it would still be placed from the
    // first question and the check below would say nothing about the second.
    form->setAnchorWidget(&fixture.anchor);
    // Ends the question from inside its own showing, before the runner has finished starting it.
    form->onShowQuestion = [form] { form->endQuestion(8); };
    TTaskResult result;
    // A question that is over before it has started makes run() report failure, and the form is
    // neither placed nor left visible.
    QVERIFY(!fixture.runner.run(result));
    QVERIFY(!form->isPlaced());
    QVERIFY(!form->isVisible());
    waitPastTheDelay();
    QCOMPARE(form->played, 1);
}

// The sample form is built with the builders alone: its instructions show,
// its help button opens the topic's drill help in the help viewer (here a
// stand-in that keeps the commands it is sent) and its Submit submits.
void TestDrillForm::builtChromeIsWired()
{
    // Declared before the fixture and so destroyed after it: the viewer is still there while the
    // form is taken down.
    HelpViewerStandIn helpViewer;

    DrillFormFixture fixture(formTopic);
    TProgramSettings::instance()->databaseCloud = false;
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
    QVERIFY(helpViewer.install());
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(form->instructionsLabel()->isVisible());

    QTest::mouseClick(form->helpButton(), Qt::LeftButton);
    // The page name is the topic's level table in lower case with "_d" for a drill, so
    // V_SAMPLEFORM leads to v_sampleform_d.html. The command has to reach another process, hence
    // the long time limit.
    QTRY_VERIFY_WITH_TIMEOUT(helpViewer.received("/topics/v_sampleform_d.html"),
                             viewerTimeoutMs);
    THelpSystem::destroyInstance();

    QTest::keyClicks(form->answerEdit(), QStringLiteral("a third"));
    QTest::mouseClick(form->submitButton(), Qt::LeftButton);
    QCOMPARE(form->storedAnswers, QStringList{QStringLiteral("a third")});
    QCOMPARE(form->endReasons, QList<int>{TDrillForm::Answered});
}

// Without a sound output the form says that its question cannot be heard,
// from the start of the question; the notice goes when the output comes
// back on an application switch and returns when it is lost again.
void TestDrillForm::noSoundOutputIsShownInTheForm()
{
    const QString noOutput = QStringLiteral("No sound output device could be opened.");
    DrillFormFixture fixture(formTopic);
    TMessageBoxRecorder boxes;
    TAudioSystem *sound = TAudioSystem::instance();
    // Makes the next attempt to open the output fail with this text. The devices are then opened
    // again, before the question starts, so the form finds no output from the beginning.
    fixture.output->failOpenWith(noOutput);
    sound->openAudioDevices(nullptr);
    QVERIFY(!sound->hasSoundOutput());
    SampleDrillForm *form = startQuestion(fixture);
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QLabel *notice = form->noSoundNotice();
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(),
             QStringLiteral("No sound output: the question cannot be heard."));
    // Maps the notice into the form's coordinates to make sure that it is not cut off at an edge.
    QVERIFY(form->rect().contains(QRect(notice->mapTo(form, QPoint(0, 0)), notice->size())));
    // The question still takes its course without an output: the play is counted, and the notice
    // takes the place of a message box.
    QTRY_COMPARE(form->played, 1);
    QCOMPARE(boxes.count(), 0);

    fixture.output->failOpenWith(QString());
    // Suspending and restoring is what an application switch does to the devices. The restore
    // opens the output again, this time with success.
    sound->suspendDevices();
    sound->restoreDevices(nullptr);
    QVERIFY(sound->hasSoundOutput());
    // Checked without waiting, so the form must have learned of the change by the time
    // restoreDevices() returned.
    QVERIFY(!notice->isVisible());
    QCOMPARE(boxes.count(), 0);

    fixture.output->failOpenWith(noOutput);
    sound->suspendDevices();
    sound->restoreDevices(nullptr);
    // The same notice widget comes back, so the pointer taken at the start remains valid
    // throughout the question.
    QVERIFY(notice->isVisible());
    // The restore's own box, as on any activation that finds no output.
    QCOMPARE(boxes.count(), 1);
}

KORVEL_TEST_MAIN(TestDrillForm)
#include "tst_drillform.moc"
