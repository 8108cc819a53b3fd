/*
 * Starts a test nested in a course and keeps the tool bar in step with it. startEntry() settles
 * whether the stored attempt goes on or a new one begins, sets the attempt number, position and
 * remaining time to match, asks about a media download if one is due, and hands over to
 * beginTest(). Both questions can end the start with a Cancelled result. updateToolBar() reads the
 * same members, so it is called again once they have changed.
 */
#include "drill/runners/coursetestrunner.h"

#include "core/messageroutines.h"
#include "core/overridecursor.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/topic.h"
#include "drill/form/drillform.h"
#include "drill/runners/activitytoolbar.h"
#include "drill/runners/courserunner.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/coursetimer.h"

#include <QMessageBox>

namespace {
constexpr int nestedMsPerSecond = 1000;
} // namespace

TCourseTestRunner::TCourseTestRunner(TAppSession *session, QWidget *parentWidget, QWidget *anchor,
                                     TCourseRunner *courseRunner, TActivityToolBar *toolBar)
    : TTestRunnerBase(session, parentWidget, anchor, toolBar, nullptr, false),
      courseRunner(courseRunner)
{
}

// Sizes up to kbPerMb are given in kB, larger ones in MB rounded up, so the prompt doesn't
// understate the download: one kB more than kbPerMb already reads 2MB.
QString TCourseTestRunner::mediaPromptText(int kb)
{
    const QString first = kb <= kbPerMb
        ? tr("The next entry needs to download %L1kB of media content.").arg(kb)
        : tr("The next entry needs to download %L1MB of media content.")
              .arg((kb + kbPerMb - 1) / kbPerMb);
    return first + QStringLiteral("  ")
        + tr("Depending on the speed of your internet connection, this may take some time.")
        + QStringLiteral("  ")
        + tr("You will not be able to begin the task until all the media has downloaded.");
}

bool TCourseTestRunner::startEntry(TCourseRunnerEntry *courseEntry, bool previewMode)
{
    this->previewMode = previewMode;
    updateToolBar();
    emit showActivityToolBar();
    int secondsLeft = course->TIME_LIMIT;

    // Resuming is offered only if the attempt loaded for the test is the one recorded on the
    // course entry, and that entry is still incomplete. An attempt left from another pass through
    // the course has a different number and isn't offered; attempt 0 means there is none.
    const bool askResume = !previewMode && attemptNum != 0
        && attemptNum == courseEntry->attemptNum
        && courseEntry->entryState() == TCourseRunnerEntry::Incomplete && parentResume
        && currentEntry;
    bool resume = false;
    if (askResume) {
        bool resumeChosen = false;
        {
            // The arrow replaces a busy cursor for the question only; the inner block ends its
            // life as soon as the student has answered.
            const TOverrideCursor arrow(Qt::ArrowCursor);
            resumeChosen = IMessageRoutines::questionWithDetails(
                parentWidget, course->COURSE_NAME,
                tr("You have already started %1.  Would you like to resume from where you left "
                   "off?")
                    .arg(course->COURSE_NAME),
                TTaskResult(), tr("Resume"), tr("Cancel"), QMessageBox::Yes, QString());
        }
        // Declining doesn't start a new attempt. It ends the start before any attempt member has
        // changed, so the question can be asked again later.
        if (!resumeChosen) {
            taskResult.setError(tr("Course test cancelled."), TTaskResult::Cancelled, QString());
            return false;
        }
        resume = true;
        // If the student left after completing a part, the test goes on with the next: part 2 of 5
        // complete resumes at 3. An unfinished part, or the last one, stays current and is marked
        // as not freshly started.
        if (currentEntry->entryState() == TCourseRunnerEntry::Complete && entryNum < entryCount) {
            ++entryNum;
            currentEntry = entryAt(entryNum);
        } else {
            currentEntry->setFreshStart(false);
        }
        // Time already used comes off the limit in whole seconds, rounded down: a limit of 600
        // with 125900 ms used leaves 475.
        secondsLeft -= priorTimeMs / nestedMsPerSecond;
    }
    // A new attempt, also taken by every preview, must drop the results and the used time loaded
    // from the old one, or they would count towards it. currentEntry is set again because entryNum
    // went back to 1.
    if (!resume) {
        attemptNum = nextAttemptNum;
        entryNum = 1;
        entryAttemptNum = 0;
        priorTimeMs = 0;
        resetEntries();
        currentEntry = entryAt(entryNum);
    }
    // This is the number that the resume test above compares the next time the course reaches this
    // entry. The course entry's score is cleared on a resume as well.
    courseEntry->attemptNum = attemptNum;
    courseEntry->resetScore();

    const int kb = mediaDownloadKb(course->TEST_TELLANSWER);
    if (kb > 0 && TProgramSettings::instance()->databaseCloud) {
        // The part may have changed since the first update, so the bar is refreshed before the
        // question appears.
        updateToolBar();
        emit showActivityToolBar();
        if (!IMessageRoutines::questionWithDetails(parentWidget, course->COURSE_NAME,
                                                   mediaPromptText(kb), TTaskResult(),
                                                   tr("Continue"), tr("Cancel"),
                                                   QMessageBox::Yes, QString())) {
            taskResult.setError(tr("Cancelled."), TTaskResult::Cancelled, QString());
            return false;
        }
    }
    return beginTest(secondsLeft, false);
}

// Does nothing until the test has a course and at least one entry. Without a drill, as before the
// first part, the boxes for questions, score and tempo are hidden.
void TCourseTestRunner::updateToolBar()
{
    if (!toolBar || !courseRunner || !course || entryCount < 1)
        return;
    toolBar->setLevelButtonsVisible(false);
    toolBar->setTextBox3Visible(false);
    toolBar->setActivityLine1(course->COURSE_NAME);
    if (drill) {
        // Held at 0 so the text can't show a negative count.
        const int left = qMax(0, drill->score.remaining());
        toolBar->setTextBox1Visible(true);
        toolBar->setTextBox1Line1(left == 1
                                      ? tr("Part %1 - %2 more question").arg(entryNum).arg(left)
                                      : tr("Part %1 - %2 more questions").arg(entryNum).arg(left));
        // A test that doesn't tell the answers hides the score box, as a running score would give
        // them away.
        if (course->TEST_TELLANSWER) {
            const bool complex = currentEntry && currentEntry->topic
                && currentEntry->topic->usesComplexScoring;
            toolBar->setTextBox2Visible(true);
            // Up to 1 shows the question score, plus the detailed score for topics with complex
            // scoring; 2 shows the attempted count and the score; higher values leave the box
            // visible but blank.
            if (course->SCORE_DISPLAY <= 1)
                toolBar->setTextBox2(
                    tr("Questions: %1").arg(drill->score.scoreText(false)),
                    complex ? tr("Detailed Score: %1").arg(drill->score.complexScoreText(false))
                            : QString());
            else if (course->SCORE_DISPLAY == 2)
                toolBar->setTextBox2(tr("Questions: %1").arg(drill->score.attemptedText()),
                                     tr("Score: %1").arg(drill->score.scoreText(false)));
            else
                toolBar->setTextBox2(QString(), QString());
        } else {
            toolBar->setTextBox2Visible(false);
        }
        toolBar->setTempoEnabled(course->TEST_TEMPO_CHANGE);
        toolBar->setTempoVisible(drill->tempoAdjustable);
        // Hidden for singing topics; with no current entry or topic it stays visible.
        toolBar->setSpeakerVisible(
            !(currentEntry && currentEntry->topic && currentEntry->topic->singing));
        toolBar->setMetronomeVisible(drill->metronomeChangeable);
        toolBar->setMetronomeChecked(drill->metronomeOn);
    } else {
        toolBar->setTextBox1Visible(false);
        toolBar->setTextBox2Visible(false);
        toolBar->setTempoVisible(false);
        toolBar->setControllerButtons(false, false, false, 0);
    }
    // countdownTicking() handles the time lines of a timed test. Otherwise they are blanked, so
    // that no countdown of an earlier activity remains; the first box needs this only with a
    // drill, being hidden without one.
    if (course->hasTimeLimits() && courseTimer) {
        countdownTicking();
    } else {
        toolBar->setActivityLine2(QString(), false);
        if (drill)
            toolBar->setTextBox1Line2(QString(), false);
    }
}
