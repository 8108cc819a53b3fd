/*
 * Decides whether a test begins a new attempt or goes on with the stored one, tells the student
 * the conditions and hands over to the base class. start() calls loadTest() first, since the
 * course, the attempt counts and the entry position used here come from it. newAttempt() or
 * resumeAttempt() then writes the first sentence of the dialog text, appendConditions() adds the
 * rest, and beginTest() is reached only after Continue. The seconds left travel through these
 * steps in one variable.
 */
#include "drill/runners/testrunner.h"

#include "core/messageroutines.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/topic.h"
#include "drill/runners/activitytoolbar.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/coursetimer.h"

#include <QMessageBox>

namespace {
constexpr int testMsPerSecond = 1000;
} // namespace

bool TTestRunner::start(int testNum, int resume, const TTopicList &topics,
                        QSharedPointer<TSyllabusList> syllabi, bool preview)
{
    previewMode = preview;
    deleteTimer();
    if (!loadTest(testNum, topics, syllabi, 0, 0, QString(), false))
        return false;
    int remaining = course->TIME_LIMIT;
    const int state = attemptStatus();
    // An entry that ran out of time ends the attempt only when it is the last one; with entry 2 of
    // 5 expired, resumeAttempt() can still move on to entry 3.
    const bool timedOut = state == AttemptTimedOut
        || (state == AttemptEntryTimedOut && entryNum >= entryCount);
    if (ltiTask) {
        // The learning platform does not know the attempts: the stored one
        // decides.
        const bool over = attemptNum < 1 || state == AttemptFinished || timedOut;
        // A timed-out LTI attempt becomes 0 here, so it leads to a new attempt and not to the
        // refusal below.
        resume = over ? 0 : attemptNum;
    }
    // A resume needs a stored attempt; without one the test starts afresh.
    bool resuming = resume >= 1 && !previewMode && attemptNum >= 1 && currentEntry;
    if (resuming && timedOut) {
        taskResult.setError(tr("Your previous attempt of '%1' exceeded the time limit.  You "
                               "cannot resume this attempt.")
                                .arg(course->COURSE_NAME),
                            TTaskResult::CannotRun, QString());
        return false;
    }
    QString text;
    // Both calls leave their reason in taskResult. Only resumeAttempt() changes remaining; a new
    // attempt keeps the full limit.
    if (resuming ? !resumeAttempt(text, remaining) : !newAttempt(text))
        return false;
    if (!appendConditions(text, remaining))
        return false;
    updateToolBar();
    emit showActivityToolBar();
    if (!IMessageRoutines::questionWithDetails(parentWidget, course->COURSE_NAME, text,
                                               TTaskResult(), tr("Continue"), tr("Cancel"),
                                               QMessageBox::Yes,
                                               QString::fromLatin1(startPicture))) {
        taskResult.setError(tr("Cancelled."), TTaskResult::Cancelled, QString());
        return false;
    }
    return beginTest(remaining, true);
}

bool TTestRunner::newAttempt(QString &text)
{
    // With attemptLimits off the count is ignored. With it on and RETAKE 2, attemptsUsed 0 and 1
    // pass and 2 is refused.
    if (attemptsUsed >= course->RETAKE && attemptLimits) {
        QString message = tr("You have already attempted '%1' the maximum number of times!")
                              .arg(course->COURSE_NAME);
        if (!ltiTask)
            message += QStringLiteral("\n\n")
                + tr("You may not repeat it again unless the number of times you may take the "
                     "test is increased, or the results are reset.");
        taskResult.setError(message, TTaskResult::CannotRun, QString());
        return false;
    }
    // This attempt is counted before appendConditions() reads attemptsUsed: with limits on and
    // RETAKE 1 the count goes from 0 to 1, 1 < 1 fails, and the text says that the test cannot be
    // started again.
    ++attemptsUsed;
    attemptNum = nextAttemptNum;
    entryNum = 1;
    priorTimeMs = 0;
    resetEntries();
    currentEntry = entryAt(entryNum);
    const int questions = course->drillQuestionCount();
    // QString::arg() replaces the lowest-numbered marker present, so a text holding just %2 still
    // takes the question count.
    if (entryCount == 1)
        text = questions == 1 ? tr("This test contains 1 entry with only 1 question.")
                              : tr("This test contains 1 entry with %2 questions.").arg(questions);
    else
        text = tr("This test contains %1 entries and a total of %2 questions.")
                   .arg(entryCount)
                   .arg(questions);
    return true;
}

bool TTestRunner::resumeAttempt(QString &text, int &remaining)
{
    const int state = currentEntry->entryState();
    // A complete or expired entry has nothing to continue, so the attempt goes on at the next one.
    // The last entry has no successor and stays current; the check on left refuses it if no
    // question remains.
    if (entryNum < entryCount
        && (state == TCourseRunnerEntry::EntryExpired || state == TCourseRunnerEntry::Complete)) {
        ++entryNum;
        currentEntry = entryAt(entryNum);
    } else {
        // The stored counts of the attempt are continued.
        currentEntry->setFreshStart(false);
    }
    QString name;
    if (currentEntry->entryType() == LibraryDrillEntry)
        name = currentEntry->entry->ENTRY_TITLE;
    else
        name = currentEntry->topic ? currentEntry->topic->topicName.trimmed()
                                   : tr("Unknown Topic");
    const int left = currentEntry->score.remaining();
    if (left < 1) {
        taskResult.setError(tr("Internal error on resume - questions remaining %1").arg(left),
                            TTaskResult::CannotRun, QString());
        return false;
    }
    text = left == 1 ? tr("You are resuming at %1 (entry %2 of %3) and have 1 question to "
                          "attempt.")
                           .arg(name)
                           .arg(entryNum)
                           .arg(entryCount)
                     : tr("You are resuming at %1 (entry %2 of %3) and have %4 questions to "
                          "attempt.")
                           .arg(name)
                           .arg(entryNum)
                           .arg(entryCount)
                           .arg(left);
    // Rounds the time already used up to whole seconds: 61200 ms count as 62, so a limit of 600
    // leaves 538. For an untimed test the result is zero or below and is not used, because
    // remaining matters only when TIME_LIMIT is above 0.
    remaining -= (priorTimeMs + testMsPerSecond - 1) / testMsPerSecond;
    return true;
}

bool TTestRunner::appendConditions(QString &text, int remaining)
{
    if (!course->TEST_TELLANSWER)
        text += QLatin1Char(' ') + tr("No feedback will be given.");
    if (course->TIME_LIMIT > 0) {
        // Can fail only for a resumed attempt, since a new one still has the whole TIME_LIMIT.
        if (remaining < 1) {
            taskResult.setError(tr("Test '%1' has run out of time.").arg(course->COURSE_NAME),
                                TTaskResult::CannotRun, QString());
            return false;
        }
        // Rounded up, so 538 seconds are announced as 9 minutes.
        const int minutes = (remaining + secondsPerMinute - 1) / secondsPerMinute;
        text += QStringLiteral("\n\n");
        // A warning is announced only if it has both a lead time and an alert type.
        if (course->WARNING_TIME_SECS > 0 && course->TIMER_ALERT_TYPE != 0)
            text += tr("There is a time limit of %1 minutes, and you will receive a %2 minute "
                       "warning.")
                        .arg(minutes)
                        .arg((course->WARNING_TIME_SECS + secondsPerMinute - 1)
                             / secondsPerMinute);
        else
            text += tr("There is a time limit of %1 minutes.  You will not receive a warning.")
                        .arg(minutes);
    }
    text += QStringLiteral("\n\n");
    // The order matters: preview wins over everything, and RESUME, which loadTest() switches on
    // for an LTI task, wins over the retake rule.
    if (previewMode)
        text += tr("You are running in preview mode.  No results will be stored and you cannot "
                   "resume later.");
    else if (course->RESUME)
        text += tr("You may resume later if you exit before completion.");
    else if (!ltiTask)
        text += attemptsUsed < course->RETAKE || !attemptLimits
            ? tr("You may start again from the beginning if you exit before completion.")
            : tr("You CANNOT resume or start again if you exit before completion.");
    // The size is mentioned only with a cloud database; beginTest() fetches the listed media in
    // either case.
    const int kb = mediaDownloadKb(course->TEST_TELLANSWER);
    if (kb > 0 && TProgramSettings::instance()->databaseCloud)
        text += QStringLiteral("\n\n") + mediaText(kb);
    return true;
}

QString TTestRunner::mediaText(int kb)
{
    // At exactly kbPerMb the size is still given in Kb; one Kb more is rounded up and reads 2 Mb.
    // %L1 writes the number with the locale's digit grouping.
    return (kb <= kbPerMb
                ? tr("This test requires %L1Kb of media content to be downloaded.").arg(kb)
                : tr("This test requires %L1Mb of media content to be downloaded.")
                      .arg((kb + kbPerMb - 1) / kbPerMb))
        + QStringLiteral("  ")
        + tr("Depending on the speed of your internet connection, this may take some time.  You "
             "will not be able to begin the task until all the media has downloaded.");
}

void TTestRunner::updateToolBar()
{
    if (!toolBar || !course)
        return;
    toolBar->setLevelButtonsVisible(false);
    toolBar->setTextBox3Visible(false);
    toolBar->setActivityLine1(course->COURSE_NAME);
    // Before startEntry() has made the first drill, as while the start dialog is open, there is
    // nothing to show but the test's name.
    if (!drill) {
        toolBar->setTextBox1Visible(false);
        toolBar->setTextBox2Visible(false);
        toolBar->setTempoVisible(false);
        toolBar->setMetronomeVisible(false);
        toolBar->setControllerButtons(false, false, false, 0);
        toolBar->setSpeakerVisible(false);
    } else {
        const int left = qMax(0, drill->score.remaining());
        toolBar->setTextBox1Line1(left == 1
                                      ? tr("Part %1 - %2 more question").arg(entryNum).arg(left)
                                      : tr("Part %1 - %2 more questions").arg(entryNum).arg(left));
        const TTopic *topic = currentEntry ? currentEntry->topic.data() : nullptr;
        // The score would give away whether an answer was right, so a test without feedback hides
        // the whole box.
        if (!course->TEST_TELLANSWER) {
            toolBar->setTextBox2Visible(false);
        } else if (course->SCORE_DISPLAY == 0 || course->SCORE_DISPLAY == 1) {
            toolBar->setTextBox2(
                tr("Questions: %1").arg(drill->score.scoreText(false)),
                topic && topic->usesComplexScoring
                    ? tr("Detailed Score: %1").arg(drill->score.complexScoreText(false))
                    : QString());
        } else if (course->SCORE_DISPLAY == 2) {
            toolBar->setTextBox2(tr("Questions: %1").arg(drill->score.attemptedText()),
                                 tr("Score: %1").arg(drill->score.scoreText(false)));
        } else {
            toolBar->setTextBox2(QString(), QString());
        }
        toolBar->setTempoEnabled(course->TEST_TEMPO_CHANGE);
        toolBar->setTempoVisible(drill->tempoAdjustable);
        toolBar->setMetronomeVisible(drill->metronomeChangeable);
        toolBar->setMetronomeChecked(drill->metronomeOn);
        // An entry without a topic counts as not singing and keeps the speaker button.
        toolBar->setSpeakerVisible(!(topic && topic->singing));
    }
    // Without a timer, as before beginTest(), the countdown lines are cleared.
    if (course->hasTimeLimits() && courseTimer) {
        countdownTicking();
    } else {
        toolBar->setActivityLine2(QString(), false);
        if (drill)
            toolBar->setTextBox1Line2(QString(), false);
    }
}
