/*
 * Loads a test, checks that it can run and carries it from entry to entry until taskFinished is
 * emitted. loadTest() has to succeed before beginTest(), which fetches media, starts the countdown
 * and opens the first entry through startEntry(). From then on control comes back through
 * questionEnded(), which leads to another question, the next entry or endTest(). The shared
 * endReason steers this: Answered means that nothing has stopped the test, and the countdown slots
 * can overwrite it even while a page or message is open. writeTestResults() runs before each move
 * to another entry and before each endTest().
 */
#include "drill/runners/testrunnerbase.h"

#include "cloud/topiclevelbatch.h"
#include "core/messageroutines.h"
#include "data/content/contentfilestore.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/courses/courselist.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topic.h"
#include "data/topics/topicmanager.h"
#include "drill/form/drillform.h"
#include "drill/kit/genericdrill.h"
#include "drill/runners/activitytoolbar.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/coursetimer.h"
#include "drill/runners/coursetree.h"
#include "drill/runners/questionrunner.h"
#include "drill/runners/testresultshook.h"
#include "student/longrunningtask.h"

#include <QMessageBox>

namespace {
constexpr int fetchShowDelayMs = 100;
// TIMER_ALERT_TYPE is read as a set of bits: 2 and 3 contain this one and open a message, 1 does
// not.
constexpr int popupAlertBit = 2;
} // namespace

TTestRunnerBase::TTestRunnerBase(TAppSession *session, QWidget *parentWidget, QWidget *anchor,
                                 TActivityToolBar *toolBar, TLtiTask *ltiTask, bool attemptLimits)
    : TCourseRunnerBase(session, parentWidget, anchor, ltiTask, attemptLimits),
      toolBar(toolBar)
{
    connect(questionRunner, &TQuestionRunner::questionEnded, this,
            &TTestRunnerBase::questionEnded);
}

bool TTestRunnerBase::loadTest(int testNum, const TTopicList &topics,
                              QSharedPointer<TSyllabusList> syllabi, int parentCourseNum,
                              int parentEntryNum, const QString &parentCourseName,
                              bool parentResume)
{
    delete course;
    course = TCourseList::loadCourse(taskResult, database, testNum, session->countryCode());
    if (!course || !taskResult.isOk()) {
        taskResult.wrap(tr("Unable to read test %1.").arg(testNum));
        return false;
    }
    // Copied before the LTI title replaces COURSE_NAME, so the load errors name the test as it is
    // stored.
    const QString name = course->COURSE_NAME;
    if (course->COURSE_TYPE != TCourse::TestType) {
        taskResult.setError(tr("Course %1 is not type Test.").arg(name), TTaskResult::GeneralError,
                            QString());
        return false;
    }
    TSqlQuery query(database);
    if (!course->entries.read(taskResult, query, testNum, course->translateTexts())) {
        taskResult.wrap(tr("Unable to read entries for test %1.").arg(name));
        return false;
    }
    course->updateTotalEntryTime();
    // With RESUME on, the texts about leaving agree with TTestRunner::start(), which resumes an
    // unfinished LTI attempt by itself.
    if (ltiTask) {
        course->COURSE_NAME = TProgramSettings::instance()->cloudLtiLaunch.resourceLinkTitle();
        course->RESUME = true;
        course->RESULTS_USER_VIEW = false;
    }
    this->parentCourseNum = parentCourseNum;
    this->parentEntryNum = parentEntryNum;
    this->parentCourseName = parentCourseName;
    this->parentResume = parentResume;
    entries.clear();
    entryCount = course->entries.size();
    if (entryCount < 1) {
        taskResult.setError(tr("Test %1 does not have any entries or questions yet.").arg(name),
                            TTaskResult::CannotRun, QString());
        return false;
    }
    for (int i = 1; i <= entryCount; ++i) {
        const TCourseEntry *entry = course->entries.at(i - 1);
        // entryNum is a position counted from 1, so ENTRY_NUM has to match it without gaps:
        // numbers 1, 2, 4 fail at the third entry, where 3 is expected and 4 found.
        if (entry->ENTRY_NUM != i) {
            taskResult.setError(tr("Test '%1' has gaps in the sequence of entries at %2, found %3.")
                                    .arg(name)
                                    .arg(i)
                                    .arg(entry->ENTRY_NUM),
                                TTaskResult::GeneralError, QString());
            return false;
        }
        if (!entry->isDrill() || !entry->drill()) {
            taskResult.setError(
                tr("The '%1' test has entries that are not drills, or that are invalid.").arg(name),
                TTaskResult::GeneralError, QString());
            return false;
        }
    }
    // Passed to every setUpDrill() below, so that the levels can be read together by one execute()
    // after the loop.
    TTopicLevelBatch batch(database);
    bool singing = false;
    for (TCourseEntry *entry : qAsConst(course->entries)) {
        // The runner entry refers to the entry held in course, so course has to stay alive as long
        // as entries is used.
        auto *runnerEntry = new TCourseRunnerEntry(entry);
        entries.append(runnerEntry);
        if (!runnerEntry->setUpDrill(taskResult, batch, topics, syllabi, session->topicManager(),
                                     singing)) {
            taskResult.wrap(tr("Test %1 uses a level that has a problem.").arg(name));
            return false;
        }
    }
    if (const QSharedPointer<TUser> user = session->currentUser())
        voiceRange = user->voiceRange();
    if (!batch.levelNumbersText().isEmpty()) {
        if (!batch.execute(taskResult, TProgramSettings::instance()->useLocalStockData())) {
            taskResult.wrap(tr("Test %1 unable to read levels.").arg(name));
            return false;
        }
        // Levels with too little content block the whole test here, before an attempt begins,
        // rather than at the entry that needs them.
        const QString problems = levelProblems(batch);
        if (!problems.isEmpty()) {
            taskResult.setError(
                tr("The '%1' test has one or more drills with levels that do not have enough "
                   "content.\n\nIt is most likely that the levels have not yet had content added.  "
                   "It is also possible that customisable content (such as chords and scales) that "
                   "has been added to these levels, might have been deleted using one of the "
                   "editors.\n\nThe test CANNOT be used until all the levels have enough "
                   "content.\n\n")
                    .arg(name),
                TTaskResult::CannotRun, problems);
            return false;
        }
    }
    const QString changed = tr("Test %1 has changed since your last attempt, and the current "
                               "entry number %2 is invalid.");
    if (!restoreRestartPoint(tr("Unable to get test %1 user restart.").arg(name), changed,
                             TTaskResult::GeneralError))
        return false;
    // A stored entry number below 1 (a NULL reads as 0) points before the
    // first entry: the attempt cannot go on from there either.
    if (attemptNum >= 1 && entryNum < 1) {
        currentEntry = nullptr;
        taskResult.setError(changed.arg(name).arg(entryNum), TTaskResult::GeneralError,
                            QString());
        return false;
    }
    // Left to the end, so a test refused by a check above does not reach the microphone set-up.
    if (singing)
        ensureMicrophoneSetup();
    return true;
}

bool TTestRunnerBase::beginTest(int secondsLeft, bool showNavigator)
{
    if (!currentEntryMedia.isEmpty() || !laterEntriesMedia.isEmpty()) {
        TContentFileStore *store = contentFileStore();
        {
            // Lives only in this block, so it is destroyed before the question below opens.
            TLongRunningTask fetching(true, parentWidget, tr("Fetching media"), true, 0,
                                      fetchShowDelayMs);
            // Queued, so the progress is delivered by the event loop of the thread that fetching
            // lives in, whichever thread the store signals from.
            connect(store, &TContentFileStore::batchTransferProgress, &fetching,
                    &TLongRunningTask::setProgressPercent, Qt::QueuedConnection);
            if (!store->fetchBatch(currentEntryMedia, laterEntriesMedia, taskResult))
                return false;
        }
        // The countdown is started further down, so neither the download nor the wait at this
        // question uses up test time.
        if (TProgramSettings::instance()->databaseCloud && course->hasTimeLimits()
            && !IMessageRoutines::questionWithDetails(
                parentWidget, course->COURSE_NAME,
                tr("Media items have been downloaded and the test is ready to begin."),
                TTaskResult(), tr("Continue"), tr("Start later"), QMessageBox::Yes, QString())) {
            taskResult.setError(tr("Cancelled."), TTaskResult::Cancelled, QString());
            return false;
        }
    }
    if (course->hasTimeLimits()) {
        deleteTimer();
        // One timer serves both levels: the overall countdown starts here and that of each entry
        // in startEntry(), so the timer has to exist before startEntry() is called.
        courseTimer = new TCourseTimer(this);
        connect(courseTimer, &TCourseTimer::ticking, this, &TTestRunnerBase::countdownTicking);
        connect(courseTimer, &TCourseTimer::expired, this, &TTestRunnerBase::countdownExpired);
        // Queued, so the warning message opens from the event loop and not inside the timer's own
        // signal.
        connect(courseTimer, &TCourseTimer::showWarning, this,
                &TTestRunnerBase::countdownShowWarning, Qt::QueuedConnection);
        if (secondsLeft > 0 && course->TIME_LIMIT > 0) {
            courseTimer->startCountdown(TCourseTimer::OverallLevel, secondsLeft,
                                        course->WARNING_TIME_SECS, course->TIMER_ALERT_TYPE);
            updateToolBar();
        }
    }
    // Has to be set before the first entry starts: questionEnded() accepts a new reason only while
    // this is Answered.
    endReason = Answered;
    ensureCourseTree();
    if (courseTree) {
        courseTree->setVisible(showNavigator);
        if (showNavigator)
            courseTree->setRunner(this);
    }
    return startEntry();
}

QWidget *TTestRunnerBase::currentForm() const
{
    return questionRunner ? questionRunner->currentForm() : nullptr;
}

void TTestRunnerBase::countdownTicking()
{
    if (!toolBar || !courseTimer || !course)
        return;
    // A level without a limit gets an empty text and false, so an old countdown does not stay on
    // the bar.
    const bool testTimed = course->TIME_LIMIT > 0;
    toolBar->setActivityLine2(
        testTimed ? courseTimer->countdownText(TCourseTimer::OverallLevel) : QString(), testTimed);
    const bool entryTimed = currentEntry && currentEntry->entry->TIME_LIMIT_SECS > 0;
    toolBar->setTextBox1Line2(
        entryTimed ? courseTimer->countdownText(TCourseTimer::EntryLevel) : QString(),
        entryTimed);
}

void TTestRunnerBase::activateEntryWindow()
{
    QWidget *form = currentForm();
    if (currentEntry && form && !form->isHidden())
        form->activateWindow();
}

bool TTestRunnerBase::startEntry()
{
    currentEntry = entryAt(entryNum);
    if (!currentEntry)
        return false;
    furthestEntryNum = qMax(furthestEntryNum, entryNum);
    ++currentEntry->attemptNum;
    entryAttemptNum = currentEntry->attemptNum;
    if (toolBar)
        toolBar->setQuestionRunner(questionRunner);
    markEntryStarted();
    const TCourseEntry *entry = currentEntry->entry;
    // Whole seconds already spent are taken off the limit: 120 seconds with 45500 ms spent leave
    // 75. Without a limit the value is zero or less and no entry countdown is started.
    const int timeLeft = entry->TIME_LIMIT_SECS - currentEntry->timeSpentMs / 1000;
    if (courseTimer) {
        if (entry->TIME_LIMIT_SECS > 0 && timeLeft > 0)
            courseTimer->startCountdown(TCourseTimer::EntryLevel, timeLeft,
                                        entry->WARNING_TIME_SECS, entry->TIMER_ALERT_TYPE);
        else
            courseTimer->stopEntryCountdown();
    }
    if (entry->entryType() == LevelDrillEntry) {
        // startEntry() can be reached from questionEnded(), while the question runner still works
        // with the old drill, so that drill is deleted later by the event loop and not on the
        // spot.
        if (drill)
            drill->deleteLater();
        const int topicNum = currentEntry->topic ? currentEntry->topic->topicNum : 0;
        drill = session->topicManager() ? session->topicManager()->createDrill(topicNum, this)
                                        : nullptr;
        if (!drill) {
            taskResult.setError(tr("Unimplemented drill for topic %1")
                                    .arg(currentEntry->topic ? currentEntry->topic->topicName
                                                             : QString()),
                                TTaskResult::GeneralError, QString());
            return false;
        }
    } else if (entry->entryType() == LibraryDrillEntry) {
        // The generic drill is kept from one library entry to the next. The cast also gives null
        // for a null drill, so a first entry gets its drill here.
        if (!qobject_cast<TGenericDrill *>(drill)) {
            if (drill)
                drill->deleteLater();
            drill = new TGenericDrill(nullptr, this);
        }
    } else {
        taskResult.setError(tr("Unexpected test entry type %1.").arg(entry->entryType()),
                            TTaskResult::GeneralError, QString());
        return false;
    }
    drill->database = database;
    drill->setUser(session->currentUser());
    drill->setClass(session->currentClass());
    const QSharedPointer<TClass> schoolClass = session->currentClass();
    // The class setting alone decides on the metronome, which is off without a class;
    // updateToolBar() hides the button, so the student cannot change it there.
    drill->metronomeChangeable = false;
    drill->metronomeOn = schoolClass && schoolClass->USE_METRO;
    drill->metronomeDefault = drill->metronomeOn;
    drill->tempoAdjustable = true;
    drill->isTest = true;
    if (const TCourseEntryDrill *part = entry->drill()) {
        // The first playing is taken off: PLAYS 3 gives a replay limit of 2, and 0 or 1 gives 0.
        drill->replayLimits[0] = qMax(0, part->PLAYS - 1);
        drill->replayLimits[1] = qMax(0, part->PLAYS_2 - 1);
    }
    if (entry->entryType() == LevelDrillEntry) {
        if (currentEntry->syllabus)
            drill->setSyllabus(*currentEntry->syllabus);
        // A level drill keeps its own options unless the course overrides them; a library drill
        // takes the course's options in any case.
        if (course->USE_OPTIONS_FOR_NON_FIXED)
            drill->options = course->drillOptions;
        drill->setTopicLevel(currentEntry->topicLevel, currentEntry->questionNumbers);
    } else {
        drill->options = course->drillOptions;
        drill->setLibraryQuestions(currentEntry->questionNumbers);
    }
    handDrillToQuestionRunner();
    updateToolBar();
    if (courseTree)
        courseTree->runnerChanged(false);
    if (!questionRunner->run(taskResult))
        return false;
    updateToolBar();
    return true;
}

// Assesses the answer, records it and copies the drill's score to the entry, where
// questionAnswered() looks for the end of the entry. It must run once per question; the scored
// flags of the time-out methods see to that.
void TTestRunnerBase::scoreAnswer()
{
    drill->assessAnswer();
    drill->recordAnswer();
    currentEntry->score = drill->score;
    updateToolBar();
}

void TTestRunnerBase::questionEnded(int reason)
{
    if (!currentEntry || !drill)
        return;
    // A reason the countdown set before the form closed wins.
    if (endReason == Answered)
        endReason = reason;
    switch (endReason) {
    case Answered:
        questionAnswered();
        break;
    case ClosedByStudent:
        confirmExit();
        break;
    case TestTimedOut:
        testTimedOut(false);
        break;
    case PartTimedOut:
        entryTimeExpired(false);
        break;
    default:
        taskResult.setError(tr("Unexpected result %1 when question ended.").arg(endReason),
                            TTaskResult::GeneralError, QString());
        deleteTimer();
        writeTestResults();
        endTest();
        break;
    }
}

void TTestRunnerBase::questionAnswered()
{
    scoreAnswer();
    if (course->TEST_TELLANSWER) {
        questionRunner->showFeedback(tr("Continue"), true, false);
        // The question was scored before its page opened: a time-out met
        // while it was open must not count it a second time.
        if (endReason == TestTimedOut) {
            testTimedOut(true);
            return;
        }
        if (endReason == PartTimedOut) {
            entryTimeExpired(true);
            return;
        }
    }
    if (currentEntry->score.attempted >= currentEntry->score.drillQuestions) {
        entryFinished();
        return;
    }
    if (!questionRunner->run(taskResult)) {
        // writeResults() then receives UnexpectedEnd instead of Answered, while a reason set by
        // the countdown is kept. An unexpected end also lets endTest() show the cause left in
        // taskResult.
        if (endReason == Answered)
            endReason = UnexpectedEnd;
        deleteTimer();
        writeTestResults();
        endTest();
    }
}

void TTestRunnerBase::confirmExit()
{
    const bool standalone = parentCourseNum == 0;
    // The question is asked only where leaving loses the attempt: a test on its own, outside
    // preview and LTI, that cannot be resumed.
    if (!previewMode && !ltiTask && standalone && !course->RESUME) {
        const bool mayRepeat = attemptsUsed < course->RETAKE || !attemptLimits;
        const QString text = tr("You have exited before completing all of the entries.")
            + QLatin1Char(' ')
            + (mayRepeat ? tr("You may start again from the beginning.")
                         : tr("You CANNOT resume or start again."))
            + QStringLiteral("\n\n") + tr("Are you sure that you wish to exit?");
        const bool leave = IMessageRoutines::questionWithDetails(
            parentWidget, course->COURSE_NAME, text, TTaskResult(), tr("E&xit"), tr("&Continue"),
            QMessageBox::No, QString());
        // The countdown may have run out while the question was open.
        if (endReason == TestTimedOut) {
            testTimedOut(false);
            return;
        }
        if (endReason == PartTimedOut) {
            entryTimeExpired(false);
            return;
        }
        if (!leave) {
            // Without this reset endReason would stay ClosedByStudent, and questionEnded() would
            // take the next answer for another wish to leave.
            endReason = Answered;
            questionRunner->restartAnswer(false);
            return;
        }
    }
    // Stops the countdown first, so it cannot expire while the results are written or the message
    // below is open.
    deleteTimer();
    questionRunner->hideForms();
    // A failed write stays in the task result; leaving goes on regardless.
    writeTestResults();
    if (standalone) {
        QString text = tr("You have exited before completing all of the entries.");
        if (!previewMode && (ltiTask || course->RESUME))
            text += QStringLiteral("\n\n") + tr("You may resume at a later date.");
        IMessageRoutines::showInformation(parentWidget, course->COURSE_NAME, text);
    }
    endTest();
}

void TTestRunnerBase::entryTimeExpired(bool scored)
{
    QWidget *form = currentForm();
    // taskResult holds the text that countdownExpired() set for this entry. The overall countdown
    // can run out while the message is open, so endReason is looked at again afterwards.
    IMessageRoutines::showError(form ? form : parentWidget, course->COURSE_NAME, QString(),
                                taskResult, false);
    if (endReason == TestTimedOut) {
        testTimedOut(scored);
        return;
    }
    // The question cut off by the clock is scored as it stands, unless questionAnswered() has
    // already done so.
    if (!scored)
        scoreAnswer();
    entryFinished();
}

void TTestRunnerBase::testTimedOut(bool scored)
{
    deleteTimer();
    if (!scored)
        scoreAnswer();
    // The student is told only after this write: endTest() shows the time-out text that
    // countdownExpired() left in taskResult.
    writeTestResults();
    endTest();
}

void TTestRunnerBase::entryFinished()
{
    questionRunner->hideForms();
    if (entryNum < entryCount) {
        if (courseTimer)
            courseTimer->stopEntryCountdown();
        // Written while endReason still tells how this entry ended, Answered or PartTimedOut; the
        // reset for the next entry has to come afterwards.
        if (writeTestResults()) {
            ++entryNum;
            endReason = Answered;
            if (startEntry())
                return;
            // A failed start is written as UnexpectedEnd, unless the countdown has set a reason
            // meanwhile. entryNum already stands on the new entry when the results are written
            // again.
            if (endReason == Answered)
                endReason = UnexpectedEnd;
            deleteTimer();
            writeTestResults();
        }
        endTest();
        return;
    }
    deleteTimer();
    // A last entry that ran out of time keeps PartTimedOut, and so is not written as AllFinished.
    if (endReason == Answered)
        endReason = AllFinished;
    if (!writeTestResults()) {
        endTest();
        return;
    }
    const TCloudProgramEntry &rights = TProgramSettings::instance()->currentCloudProgram;
    // Without the results form a test on its own ends with a short message, and one inside a
    // course says nothing.
    if (course->RESULTS_SHOW_END && rights.show_testres_completion && !previewMode && !ltiTask) {
        showTestResults();
    } else if (parentCourseNum == 0) {
        QString text = tr("You have finished!");
        if (!previewMode && !ltiTask && course->RESULTS_USER_VIEW && rights.checkres_test)
            text += QStringLiteral("\n\n")
                + tr("Use the Home page on the main screen to review your scores.");
        IMessageRoutines::showInformation(parentWidget, course->COURSE_NAME, text);
    }
    endTest();
}

bool TTestRunnerBase::writeTestResults()
{
    if (writeResults(endReason))
        return true;
    taskResult.wrap(tr("Unable to write test %1 results.").arg(course->COURSE_NAME));
    return false;
}

void TTestRunnerBase::endTest()
{
    // Not redundant: when a write fails in entryFinished() between two entries, the timer is still
    // running at this point.
    deleteTimer();
    // These three ends are not reported as errors: the student closed the test, finished it, or
    // was already told by entryTimeExpired().
    if (endReason != ClosedByStudent && endReason != AllFinished && endReason != PartTimedOut
        && !taskResult.isOk()) {
        QWidget *form = currentForm();
        IMessageRoutines::showError(form ? form : parentWidget, course->COURSE_NAME, QString(),
                                    taskResult, false);
    }
    if (courseTree)
        courseTree->hide();
    questionRunner->hideForms();
    questionRunner->clearDrill();
    // Last step, with timer, forms and drill put away; every caller returns after endTest()
    // without touching the test again.
    emit taskFinished();
}

void TTestRunnerBase::countdownExpired(int level)
{
    if (!course)
        return;
    if (level == TCourseTimer::OverallLevel) {
        // A test that is already over is left alone. Otherwise the overall limit overrides any
        // reason, even PartTimedOut or ClosedByStudent.
        if (endReason == AllFinished || endReason == UnexpectedEnd)
            return;
        // Set before endQuestion(), because questionEnded() keeps a reason that is already there.
        // The text waits in taskResult until endTest() shows it.
        endReason = TestTimedOut;
        taskResult.setError(QStringLiteral("You have run out of time!"),
                            TTaskResult::TimerExpired, QString());
        questionRunner->endQuestion(TestTimedOut);
    } else if (endReason == Answered || endReason == 1 || endReason == ClosedByStudent) {
        // The entry limit gives way to the end of the whole test: once endReason is TestTimedOut,
        // this branch is not taken.
        endReason = PartTimedOut;
        taskResult.setError(QStringLiteral("You have run out of time for this entry!"),
                            TTaskResult::EntryTimerExpired, QString());
        questionRunner->endQuestion(PartTimedOut);
    }
}

void TTestRunnerBase::countdownShowWarning(int level)
{
    if (!course)
        return;
    int warning = 0;
    QString text;
    if (level == TCourseTimer::EntryLevel) {
        if (!currentEntry || !(currentEntry->entry->TIMER_ALERT_TYPE & popupAlertBit))
            return;
        warning = currentEntry->entry->WARNING_TIME_SECS;
        // Whole minutes, rounded down: 60 to 119 seconds read as 1 minute, 150 as 2.
        text = warning >= secondsPerMinute && warning < 2 * secondsPerMinute
            ? tr("You have 1 minute remaining to complete the questions of this entry!")
            : tr("You have %1 minutes remaining to complete the questions of this entry!")
                  .arg(warning / secondsPerMinute);
    } else if (level == TCourseTimer::OverallLevel) {
        if (!(course->TIMER_ALERT_TYPE & popupAlertBit))
            return;
        warning = course->WARNING_TIME_SECS;
        text = warning >= secondsPerMinute && warning < 2 * secondsPerMinute
            ? tr("You have 1 minute remaining to complete all entries!")
            : tr("You have %1 minutes remaining to complete all entries!")
                  .arg(warning / secondsPerMinute);
    } else {
        return;
    }
    // The message over parentWidget is the fallback for when the question runner returns false.
    if (!questionRunner->showMessageAndEnd(text))
        IMessageRoutines::showWarning(parentWidget, course->COURSE_NAME, text);
}

void TTestRunnerBase::showTestResults()
{
    // Shared pointers returned by value live until the call ends, and showResults() returns only
    // when the form is closed, so the raw pointers stay valid while it is open.
    TTestResultsHook::showResults(
        session->currentClass().data(), session->currentUser().data(), session->syllabi(),
        session->countryCode(), course->COURSE_NUM, course->COURSE_NAME, course->TRANSLATE,
        parentCourseNum, parentEntryNum, parentCourseName, course->SCORE_DISPLAY, parentWidget);
}
