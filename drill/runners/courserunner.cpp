/*
 * Steps through a course entry by entry, where an entry is a drill, lesson, display or nested
 * test. startEntry prepares the entry at entryNum; ending one goes through endEntry, whose passes
 * settle the action, write the results, release the drill and then start another entry or call
 * finishCourse. The shared endAction decides the way: a message box keeps events running, so a
 * time-out or a click in the tree can set it while a pass is under way. Once finished is set,
 * further starts and ends do nothing.
 */
#include "drill/runners/courserunner.h"

#include "core/messageroutines.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/topics/drill.h"
#include "drill/form/drillform.h"
#include "drill/runners/activitytoolbar.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/coursetestrunner.h"
#include "drill/runners/coursetimer.h"
#include "drill/runners/coursetree.h"
#include "drill/runners/questionrunner.h"
#include "student/lessonviewer.h"

TCourseRunner::TCourseRunner(TAppSession *session, QWidget *parentWidget, QWidget *anchor,
                             TActivityToolBar *toolBar, TLtiTask *ltiTask, bool attemptLimits)
    : TCourseRunnerBase(session, parentWidget, anchor, ltiTask, attemptLimits),
      toolBar(toolBar),
      toolBarTexts(*this, toolBar),
      entryAnchor(anchor)
{
    connect(questionRunner, &TQuestionRunner::questionEnded, this,
            &TCourseRunner::drillQuestionEnded, Qt::DirectConnection);
    // Queued, so gotoEntry runs from the event loop after the tree has left its own handler; the
    // jump can open boxes or lead to finishCourse, which disposes of the tree.
    if (courseTree)
        connect(courseTree, &TCourseTree::entryActivated, this, &TCourseRunner::gotoEntry,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

TCourseRunner::~TCourseRunner()
{
    if (lessonViewer)
        lessonViewer->deleteLater();
}

void TCourseRunner::retranslate()
{
    TCourseRunnerBase::retranslate();
    if (lessonViewer)
        lessonViewer->retranslate();
}

bool TCourseRunner::mayAct(bool withoutEntry) const
{
    return !finished && course && entryCount > 0 && (withoutEntry || currentEntry);
}

TCourseTestRunner *TCourseRunner::testRunnerOf(const TCourseRunnerEntry *runnerEntry) const
{
    return runnerEntry ? qobject_cast<TCourseTestRunner *>(runnerEntry->testRunner) : nullptr;
}

bool TCourseRunner::startEntry()
{
    if (finished)
        return false;
    currentEntry = entryAt(entryNum);
    if (!currentEntry)
        return false;
    furthestEntryNum = qMax(furthestEntryNum, entryNum);
    const TCourseEntry *entry = currentEntry->entry;
    const int type = currentEntry->entryType();
    const bool isDrill = isDrillEntryType(type);

    // Read before the attempt number and the start mark are touched. Complete also stands for
    // nothing to carry on: it stays for other entry types and for a drill without attempted
    // questions or time spent under a limit.
    int snapshot = TCourseRunnerEntry::Complete;
    if (isDrill
        && (currentEntry->score.attempted > 0
            || (entry->TIME_LIMIT_SECS > 0 && currentEntry->timeSpentMs > 0)))
        snapshot = currentEntry->entryState();
    // An unfinished nested test keeps its attempt number.
    if (!(type == TestEntry && currentEntry->entryState() == TCourseRunnerEntry::Incomplete))
        ++currentEntry->attemptNum;
    entryAttemptNum = currentEntry->attemptNum;

    if (toolBar)
        toolBar->setQuestionRunner(isDrill ? questionRunner : nullptr);
    markEntryStarted();

    // endAction still holds what led here, as it is reset only near the end of this method. A goto
    // or repeat starts afresh; otherwise a drill found Incomplete keeps its counts and time.
    const bool restart = endAction == GotoAction || endAction == RepeatAction;
    if (!(isDrill && !restart && snapshot == TCourseRunnerEntry::Incomplete)) {
        currentEntry->score.resetCounts();
        if (restart || snapshot != TCourseRunnerEntry::Incomplete)
            currentEntry->timeSpentMs = 0;
    }

    if (courseTimer) {
        // Time already spent shortens the limit: with 300 seconds allowed and 120500 ms spent, 120
        // whole seconds come off and 180 remain. The minimum of 1 keeps a used-up limit from
        // giving a countdown of zero or less.
        if (entry->TIME_LIMIT_SECS > 0)
            courseTimer->startCountdown(
                TCourseTimer::EntryLevel,
                qMax(1, entry->TIME_LIMIT_SECS - currentEntry->timeSpentMs / 1000),
                entry->WARNING_TIME_SECS, entry->TIMER_ALERT_TYPE);
        else
            courseTimer->stopEntryCountdown();
    }

    bool started = true;
    QString caption;
    QString text;
    if (isDrill) {
        if (lessonViewer)
            lessonViewer->hide();
        started = setupDrillEntry();
        caption = tr("Course drill error");
        text = tr("A problem occured setting up a course drill.");
    } else if (type == LessonEntry) {
        startLessonEntry();
    } else if (type == DisplayEntry) {
        startDisplayEntry();
    } else if (type == TestEntry) {
        if (lessonViewer)
            lessonViewer->hide();
        started = startTestEntry();
        caption = tr("Course test error");
        text = tr("A problem occured starting a course test.");
    }
    if (!started || !taskResult.isOk()) {
        if (!taskResult.isOkOrCancelled())
            IMessageRoutines::showError(parentWidget, caption, text, taskResult, false);
        if (!taskResult.isOk()) {
            finished = true;
            emit taskFinished();
            return false;
        }
    }
    endAction = ContinueAction;
    refreshNavigator();
    activateEntryWindow();
    return true;
}

bool TCourseRunner::startTestEntry()
{
    emit showActivityToolBar();
    TCourseTestRunner *test = testRunnerOf(currentEntry);
    if (!test) {
        taskResult.setError(tr("Problem while starting course test step."),
                            TTaskResult::GeneralError, QString());
        return false;
    }
    const bool ok = test->startEntry(currentEntry, previewMode);
    // The nested runner works on the entry itself, so the attempt number copied before its start
    // is read again.
    entryAttemptNum = currentEntry->attemptNum;
    if (!ok) {
        taskResult = test->taskResult;
        taskResult.wrap(tr("Problem while starting course test step."));
    }
    return ok;
}

// A call that comes in while a pass has a box open leaves its action in endAction, and only over
// ContinueAction; it starts no pass of its own, which would write the results twice.
void TCourseRunner::endEntry(int action)
{
    if (finished)
        return;
    if (endingEntry) {
        // A box of the running end is open: the running call reads this.
        if (endAction == ContinueAction)
            endAction = action;
        return;
    }
    endingEntry = true;
    bool again = endEntryPass(action, true);
    // The entry attempt's results are written: a further pass carries out
    // the new action without writing them a second time.
    while (again && !finished)
        again = endEntryPass(endAction, false);
    endingEntry = false;
}

// Finds the first of the nearest run of lessons before the current entry, or 0 if there is none.
// With a drill at 1, lessons at 2 and 3 and the current drill at 4, the first loop stops at 3 and
// the second walks back to 2.
int TCourseRunner::reviewStart() const
{
    int index = entryNum - 1;
    while (index >= 1 && !(entryAt(index)->entryType() == LessonEntry && entryAt(index)->hasLesson()))
        --index;
    if (index < 1)
        return 0;
    while (index > 1 && entryAt(index - 1)->entryType() == LessonEntry
           && entryAt(index - 1)->hasLesson())
        --index;
    return index;
}

void TCourseRunner::confirmExit()
{
    QString text;
    if (attemptLimits && attemptsUsed >= course->RETAKE)
        text = tr("You have reached the maximum number of attempts allowed.");
    else
        text = tr("You CANNOT resume this course and will have to start over if you exit before "
                  "completing all of the entries.");
    text += QStringLiteral("\n\n") + tr("Are you sure that you wish to exit?");
    const bool exit = IMessageRoutines::questionWithDetails(
        parentWidget, course->COURSE_NAME, text, TTaskResult(), tr("Exit"),
        tr("Continue Course"), QMessageBox::No, QString());
    // A course time-out that arrived while the box was open stays; any
    // other action yields to the student's choice.
    if (endAction != CourseTimeOutAction)
        endAction = exit ? LeaveAction : RepeatAction;
}

// Returns true only when another action arrived during the entry time-out box and needs a further
// pass.
bool TCourseRunner::endEntryPass(int action, bool writeEntry)
{
    questionRunner->hideForms();
    const int review = reviewStart();
    // An action set beforehand, such as GotoAction from gotoEntry, wins over the one passed in.
    if (endAction == ContinueAction)
        endAction = action;

    if (endAction == LeaveAction && !previewMode && !ltiTask && !course->RESUME)
        confirmExit();

    if (endAction == ContinueAction) {
        // Passing the furthest entry opens the next one: at entry 3 of 5 with furthestEntryNum 3,
        // it becomes 4. An earlier entry done again moves nothing.
        if (entryNum < entryCount && entryNum >= furthestEntryNum
            && currentEntry->assessmentOutcome() == TCourseRunnerEntry::Forward)
            furthestEntryNum = entryNum + 1;
        if (courseTimer)
            courseTimer->stopEntryCountdown();
        const int choice = currentEntry->feedback(review, parentWidget);
        // The feedback box may have let a time-out in. An entry time-out gives way to the
        // student's choice, while a course time-out stays and the choice is dropped.
        if (endAction == ContinueAction || endAction == EntryTimeOutAction) {
            taskResult.clear();
            endAction = choice;
        }
        if (endAction == ContinueAction && entryNum >= entryCount)
            endAction = CompleteAction;
    }

    if (writeEntry && !writeResults(endAction)) {
        taskResult.wrap(tr("Unable to write course %1 results.").arg(course->COURSE_NAME));
        finishCourse(QString());
        return false;
    }

    // Drills are released only after writeResults has run for the entry.
    questionRunner->clearDrill();
    if (TCourseTestRunner *test = testRunnerOf(currentEntry))
        test->releaseDrill();

    switch (endAction) {
    case ContinueAction:
        advanceEntry();
        break;
    case RepeatAction:
        // endAction stays RepeatAction here, so startEntry treats the entry as a restart.
        currentEntry->resetScore();
        startEntry();
        break;
    case ReviewAction:
        entryNum = review > 0 ? review : 1;
        endAction = ContinueAction;
        startEntry();
        break;
    case LeaveAction:
        deleteTimer();
        if (previewMode)
            finishCourse(tr("You have exited the course before completing it."));
        else if (ltiTask || course->RESUME)
            finishCourse(tr("You have exited the course before completing it, and you can "
                            "resume from where you left off at a later date."));
        else
            finishCourse(QString());
        break;
    case CompleteAction:
        finishCourse(tr("You have finished the course!"));
        break;
    case CourseTimeOutAction:
        deleteTimer();
        // finishCourse shows an error box instead of its message when taskResult is not ok, so it
        // is cleared for the time-out text to appear.
        taskResult.clear();
        finishCourse(tr("The course has timed-out, and will now finish."));
        break;
    case EntryTimeOutAction:
        // The expired entry countdown would signal again on every tick of
        // the box; the entry starts afresh after it.
        if (courseTimer)
            courseTimer->stopEntryCountdown();
        taskResult.clear();
        // Back to ContinueAction before the box opens, since endEntry stores an incoming action
        // only over that value. If one arrives, the next pass carries it out instead of restarting
        // the entry.
        endAction = ContinueAction;
        IMessageRoutines::showWarning(parentWidget, course->COURSE_NAME,
                                      tr("The entry has timed-out, and needs to be repeated."));
        if (endAction != ContinueAction)
            return true;
        currentEntry->resetScore();
        startEntry();
        break;
    case GotoAction: {
        // A jump goes no further than the student has come: with 10 entries and furthestEntryNum
        // 4, target 7 becomes 4. Targets below 1 become 1.
        int target = targetEntryNum;
        if (target > furthestEntryNum && furthestEntryNum <= entryCount)
            target = furthestEntryNum;
        if (target < 1)
            target = 1;
        entryNum = target;
        targetEntryNum = 0;
        startEntry();
        break;
    }
    case UnexpectedEndAction:
        // The question's error box has been shown and the results are
        // written: nothing can run on, so the course closes.
        finishCourse(QString());
        break;
    case TestErrorAction:
        finishCourse(QString());
        break;
    default:
        break;
    }
    return false;
}

// Skips drills that are already complete, but not lessons, displays or tests. From entry 2, with a
// complete drill at 3 and a lesson at 4, it starts 4; if only complete drills remain, the course
// finishes.
void TCourseRunner::advanceEntry()
{
    ++entryNum;
    while (entryNum <= entryCount) {
        const TCourseRunnerEntry *next = entryAt(entryNum);
        if (!(isDrillEntryType(next->entryType())
              && next->entryState() == TCourseRunnerEntry::Complete))
            break;
        ++entryNum;
    }
    if (entryNum > entryCount)
        finishCourse(tr("You have finished the course!"));
    else
        startEntry();
}

void TCourseRunner::gotoEntry(int entryNum)
{
    if (!mayAct())
        return;
    targetEntryNum = entryNum;
    if (endAction == ContinueAction)
        endAction = GotoAction;
    interruptEntry();
}

void TCourseRunner::testFinished()
{
    if (!mayAct())
        return;
    const TCourseTestRunner *test = testRunnerOf(currentEntry);
    if (!test)
        return;
    // A test that ends with its attempt still running was left by the student, so the whole course
    // is left too.
    if (test->attemptStatus() == TCourseRunnerState::AttemptRunning)
        endEntry(LeaveAction);
    else if (test->taskResult.isOk())
        endEntry(ContinueAction);
    else
        endEntry(TestErrorAction);
}

void TCourseRunner::finishCourse(const QString &message)
{
    if (finished)
        return;
    // Set before any box opens, so that ticks and clicks handled meanwhile cannot start or end an
    // entry, or finish the course a second time.
    finished = true;
    deleteTimer();
    // After an unexpected end the question's error box has been shown.
    if (endAction != LeaveAction && endAction != CompleteAction
        && endAction != UnexpectedEndAction && !taskResult.isOk()) {
        QWidget *parent = questionRunner->currentForm();
        IMessageRoutines::showError(parent ? parent : parentWidget, course->COURSE_NAME,
                                    QString(), taskResult, false);
    } else if (!message.isEmpty()) {
        QString text = message;
        if (!previewMode && !ltiTask && course->RESULTS_USER_VIEW)
            text += QStringLiteral("\n\n")
                + tr("Use the Home page on the main screen to review your scores.");
        IMessageRoutines::showWarning(parentWidget, course->COURSE_NAME, text);
    }
    if (courseTree) {
        courseTree->hide();
        // Deletion waits for the event loop, as this call may have come from one of the widget's
        // own events.
        courseTree->deleteLater();
    }
    questionRunner->hideForms();
    questionRunner->clearDrill();
    if (lessonViewer) {
        lessonViewer->hide();
        lessonViewer->deleteLater();
    }
    emit taskFinished();
}
