// Lesson and display entries of the course runner, its reaction to the
// course timer and the interruption of a running entry.
#include "drill/runners/courserunner.h"

#include "core/messageroutines.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "drill/form/drillform.h"
#include "drill/runners/activitytoolbar.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/coursetestrunner.h"
#include "drill/runners/coursetimer.h"
#include "drill/runners/coursetree.h"
#include "drill/runners/questionrunner.h"
#include "student/lessonviewer.h"

#include <QTimer>

namespace {
constexpr int warningSecondsPerMinute = 60;

// The minutes of a warning time in a warning text: "1 minute" for 60 to
// 119 seconds, else whole minutes.
bool isOneMinuteWarning(int warningSeconds)
{
    return warningSeconds >= warningSecondsPerMinute && warningSeconds < 2 * warningSecondsPerMinute;
}
} // namespace

// Sets the tool bar texts before the signal that shows the bar, then opens the viewer under the
// same title.
void TCourseRunner::startLessonEntry()
{
    const QString title = currentEntry->displayTitle(TProgramSettings::instance()->LANG_RHYTHM);
    toolBarTexts.showLesson(title);
    emit showActivityToolBar();
    showLessonViewer(title);
}

void TCourseRunner::startDisplayEntry()
{
    toolBarTexts.showPart();
    emit showActivityToolBar();
    showLessonViewer(currentEntry->displayTitle(TProgramSettings::instance()->LANG_RHYTHM));
}

// The viewer is created for the first lesson or display entry and then reused, so its signals are
// connected once and not again for each entry.
void TCourseRunner::showLessonViewer(const QString &title)
{
    if (!lessonViewer) {
        lessonViewer = new TLessonViewer(parentWidget, toolBar);
        // Queued connections let the viewer return from its own signal handling before a slot ends
        // the entry and perhaps shows the next one in the same viewer.
        if (connect(lessonViewer, &TLessonViewer::finished, this, &TCourseRunner::lessonFinished,
                    Qt::QueuedConnection)
            && connect(lessonViewer, &TLessonViewer::nextLesson, this, &TCourseRunner::lessonNext,
                       Qt::QueuedConnection))
            connect(lessonViewer, &TLessonViewer::previousLesson, this,
                    &TCourseRunner::lessonPrevious, Qt::QueuedConnection);
    }
    // The button text and the way back follow from the position. In a course of 5 entries, entry 5
    // gets the finish text, and entry 1 is the only one without a previous entry.
    lessonViewer->showCourseLesson(title, currentEntry->htmlPath(),
                                   currentEntry->entry->DISPLAY_DESC,
                                   entryNum >= entryCount ? tr("&Finish Course") : tr("&Next"),
                                   entryNum > 1, TProgramSettings::instance()->LANG_RHYTHM);
}

// The signal arrives queued, so the runner's state may have changed since the click; mayAct is
// therefore asked on arrival. The same holds for the other two lesson slots.
void TCourseRunner::lessonNext()
{
    if (mayAct())
        endEntry(ContinueAction);
}

void TCourseRunner::lessonPrevious()
{
    if (!mayAct())
        return;
    // The target never drops below the first entry: entry 4 leads to 3, entry 1 stays at 1.
    targetEntryNum = entryNum < 2 ? 1 : entryNum - 1;
    // Only a plain continue is turned into a jump. An ending already recorded, such as a time-out,
    // must not be overwritten.
    if (endAction == ContinueAction)
        endAction = GotoAction;
    interruptEntry();
}

// A result of 1 moves on to the next entry; any other value leaves the course.
void TCourseRunner::lessonFinished(int result)
{
    if (mayAct())
        endEntry(result == 1 ? ContinueAction : LeaveAction);
}

// Stops the running entry in the way its type needs: a lesson or display entry is ended directly,
// a test by closing its current form, a drill through the question runner. lessonPrevious and
// countdownExpired set endAction before calling this, so the cause is known by then.
void TCourseRunner::interruptEntry()
{
    const int type = currentEntry->entryType();
    if (type == LessonEntry || type == DisplayEntry) {
        if (lessonViewer)
            endEntry(LeaveAction);
    } else if (type == TestEntry) {
        TCourseTestRunner *test = testRunnerOf(currentEntry);
        if (test && test->currentForm()) {
            // The form may be gone before the delay is over, so the guarded pointer is checked
            // again when the timer fires. Passing this as context drops the call if the runner is
            // destroyed first.
            QPointer<QWidget> form = test->currentForm();
            QTimer::singleShot(testCloseDelayMs, this, [form]() {
                if (form)
                    form->close();
            });
        }
    } else if (!endingEntry) {
        // Skipped while the entry is already ending, so that a drill is not ended a second time
        // from within its own ending.
        questionRunner->endQuestion(endAction);
    }
}

// Records the time-out as the ending and as the error, then interrupts the entry. The course timer
// outranks the entry timer: it may replace an entry time-out, but not the other way round.
void TCourseRunner::countdownExpired(int level)
{
    if (!mayAct(true))
        return;
    if (level == TCourseTimer::OverallLevel) {
        // A course that has already been completed or has broken off keeps that ending, even if
        // the time runs out a moment later.
        if (endAction == CompleteAction || endAction == UnexpectedEndAction)
            return;
        endAction = CourseTimeOutAction;
        taskResult.setError(QStringLiteral("You have run out of time!"),
                            TTaskResult::TimerExpired, QString());
    } else {
        // Only the four ordinary endings give way to an entry time-out. A CourseTimeOutAction set
        // earlier is not among them and therefore stays.
        if (endAction != ContinueAction && endAction != RepeatAction
            && endAction != LeaveAction && endAction != GotoAction)
            return;
        endAction = EntryTimeOutAction;
        taskResult.setError(QStringLiteral("You have run out of time for this entry!"),
                            TTaskResult::EntryTimerExpired, QString());
    }
    // Between entries there is nothing to interrupt, but the ending and the error set above
    // remain.
    if (currentEntry)
        interruptEntry();
}

void TCourseRunner::countdownShowWarning(int level)
{
    if (!mayAct(true))
        return;
    QString caption;
    QString text;
    if (level == TCourseTimer::OverallLevel) {
        // TIMER_ALERT_TYPE is a set of flags, so the popup bit is tested on its own and may be
        // combined with others.
        if (!(course->TIMER_ALERT_TYPE & popupAlert))
            return;
        const int warning = course->WARNING_TIME_SECS;
        // Whole minutes are rounded down: 90 seconds gives the text for 1 minute, 150 seconds
        // gives 150 / 60 = 2 minutes.
        text = isOneMinuteWarning(warning)
            ? tr("You have 1 minute remaining to complete the course!")
            : tr("You have %1 minutes remaining to complete the course!")
                  .arg(warning / warningSecondsPerMinute);
        caption = tr("Course timer");
    } else if (level == TCourseTimer::EntryLevel) {
        if (!currentEntry || !(currentEntry->entry->TIMER_ALERT_TYPE & popupAlert))
            return;
        const int warning = currentEntry->entry->WARNING_TIME_SECS;
        text = isOneMinuteWarning(warning)
            ? tr("You have 1 minute remaining to complete this entry!")
            : tr("You have %1 minutes remaining to complete this entry!")
                  .arg(warning / warningSecondsPerMinute);
        caption = tr("Course entry timer");
    } else {
        return;
    }
    bool shown = false;
    if (currentEntry && !isDrillEntryType(currentEntry->entryType()))
        shown = questionRunner->showMessageAndEnd(text);
    if (!shown)
        IMessageRoutines::showWarning(parentWidget, caption, text);
}

void TCourseRunner::countdownTicking()
{
    if (mayAct(true))
        toolBarTexts.updateTimerTexts();
}

void TCourseRunner::refreshNavigator()
{
    if (courseTree)
        courseTree->runnerChanged(currentEntry && currentEntry->entryType() == TestEntry);
}

// Brings the window of the running entry to the front. A test entry passes the request on to its
// nested run, which knows its own current window.
void TCourseRunner::activateEntryWindow()
{
    if (!mayAct())
        return;
    const int type = currentEntry->entryType();
    if (type == LessonEntry || type == DisplayEntry) {
        if (lessonViewer)
            lessonViewer->activateWindow();
    } else if (type == TestEntry) {
        if (TCourseTestRunner *test = testRunnerOf(currentEntry))
            test->activateEntryWindow();
    } else if (QWidget *form = questionRunner->currentForm()) {
        // A hidden form is left alone, since activating it would not make it visible.
        if (!form->isHidden())
            form->activateWindow();
    }
}
