// Drill entries of the course runner: setting up the entry's drill, the end
// of every question and the toolbar of a drill entry.
#include "core/base/numbertext.h"
#include "drill/runners/courserunner.h"

#include "core/messageroutines.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/user.h"
#include "data/topics/drill.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topic.h"
#include "data/topics/topicmanager.h"
#include "drill/form/drillform.h"
#include "drill/kit/genericdrill.h"
#include "drill/runners/activitytoolbar.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/coursetree.h"
#include "drill/runners/questionrunner.h"
#include "student/retryform.h"

// Prepares the drill object, fills it from the entry, the class and the course, and runs the first
// question. On false the reason is in taskResult.
bool TCourseRunner::setupDrillEntry()
{
    // A level drill gets a new drill object made for its topic each time. A library drill works
    // with the generic one and keeps it if the previous entry left one behind.
    if (currentEntry->entryType() == LevelDrillEntry) {
        if (drill)
            drill->deleteLater();
        drill = nullptr;
        const int topicNum = currentEntry->topic ? currentEntry->topic->topicNum : 0;
        if (session->topicManager())
            drill = session->topicManager()->createDrill(topicNum, this);
        if (!drill) {
            taskResult.setError(tr("Unimplemented drill for topic %1")
                                    .arg(currentEntry->topic ? currentEntry->topic->topicName
                                                             : QString()),
                                TTaskResult::GeneralError, QString());
            return false;
        }
    } else if (!qobject_cast<TGenericDrill *>(drill)) {
        if (drill)
            drill->deleteLater();
        drill = new TGenericDrill(nullptr, this);
    }

    drill->database = database;
    drill->setUser(session->currentUser());
    drill->setClass(session->currentClass());
    const QSharedPointer<TClass> schoolClass = session->currentClass();
    // The student may switch the metronome when the class permits it and the topic needs one. An
    // entry without a topic therefore never offers the switch.
    drill->metronomeChangeable = schoolClass && schoolClass->USER_CHG_METRO
        && currentEntry->topic && currentEntry->topic->metronomeNeeded;
    drill->metronomeOn = schoolClass && schoolClass->USE_METRO;
    drill->metronomeDefault = drill->metronomeOn;
    drill->tempoAdjustable = true;

    if (currentEntry->entryType() == LibraryDrillEntry) {
        drill->options = course->drillOptions;
        drill->setLibraryQuestions(currentEntry->questionNumbers);
    } else {
        if (currentEntry->syllabus)
            drill->setSyllabus(*currentEntry->syllabus);
        // Assigned after setSyllabus, so the course's options replace whatever the drill held
        // before.
        if (course->USE_OPTIONS_FOR_NON_FIXED)
            drill->options = course->drillOptions;
        drill->setTopicLevel(currentEntry->topicLevel, currentEntry->questionNumbers);
    }
    // Settles the entry's counts, which the tool bar update on the next line displays.
    handDrillToQuestionRunner();
    updateDrillToolBar();
    emit showActivityToolBar();
    if (!questionRunner->run(taskResult))
        return false;
    updateDrillToolBar();
    return true;
}

// Expects the answer to have been assessed. The drill counts it first and the entry then takes
// over the score, because the entry's copy decides about completion and feeds the tool bar.
void TCourseRunner::recordAnswer()
{
    drill->recordAnswer();
    currentEntry->score = drill->score;
    updateDrillToolBar();
}

// Sorts out why a question ended. Leaving for another entry may need a confirmation, a course
// time-out counts the answer as it stands, a normal end or an entry time-out goes on to
// questionAnswered, and other reasons end the entry without assessing the open question.
void TCourseRunner::drillQuestionEnded(int reason)
{
    if (!mayAct())
        return;
    if (endingEntry) {
        // The entry is ending already; its end reads the action.
        if (endAction == ContinueAction)
            endAction = reason;
        return;
    }
    if (!drill)
        return;

    if (reason == GotoAction) {
        // With no question attempted there is no score to lose, so the student leaves without
        // being asked.
        if (currentEntry->score.attempted <= 0) {
            endEntry(GotoAction);
            return;
        }
        const QString text =
            tr("You are leaving entry %1 before completing it.").arg(entryNum)
            + QStringLiteral("\n\n")
            + tr("If you leave, the current score will be recorded, and you will have to start "
                 "this entry again if you return.")
            + QStringLiteral("\n\n") + tr("Are you sure that you wish to leave the entry?");
        // Events are still handled while the box is open, so the run may be finished or a time-out
        // recorded by the time it returns. Both are checked before the student's choice.
        const bool leave = IMessageRoutines::questionWithDetails(
            parentWidget, course->COURSE_NAME, text, TTaskResult(), tr("Leave"),
            tr("Continue Entry"), QMessageBox::No, QString());
        if (finished)
            return;
        // The end of the course's time outranks either answer given in the box.
        if (endAction == CourseTimeOutAction) {
            reason = CourseTimeOutAction;
        } else if (endAction == EntryTimeOutAction) {
            // An entry time-out gives way to a confirmed leave. If the student chose to stay, the
            // navigation target is dropped and the time-out is handled as usual.
            if (leave) {
                endAction = GotoAction;
                taskResult.clear();
                reason = GotoAction;
            } else {
                targetEntryNum = 0;
                refreshNavigator();
                reason = EntryTimeOutAction;
            }
        } else if (leave) {
            endEntry(GotoAction);
            return;
        } else {
            // The student stays: target and pending action are both cleared, or the question's
            // next end would still act on the abandoned navigation.
            targetEntryNum = 0;
            endAction = ContinueAction;
            refreshNavigator();
            questionRunner->restartAnswer(false);
            return;
        }
        // Reached with GotoAction when the student confirmed leaving while an entry time-out was
        // pending.
        if (reason == GotoAction) {
            endEntry(GotoAction);
            return;
        }
    }

    // The unfinished answer is assessed and recorded before the entry ends, with neither a retry
    // nor feedback.
    if (reason == CourseTimeOutAction) {
        drill->assessAnswer();
        recordAnswer();
        endEntry(CourseTimeOutAction);
        return;
    }
    if (reason == ContinueAction || reason == EntryTimeOutAction) {
        questionAnswered(reason);
        return;
    }
    endEntry(reason);
}

// Assesses the answer, offers a retry, records it, shows feedback, and then ends the entry or runs
// the next question. The reason decides only whether a retry is offered; later steps go by
// endAction, which can change while the retry box or the feedback is open.
void TCourseRunner::questionAnswered(int reason)
{
    drill->assessAnswer();
    const QSharedPointer<TClass> schoolClass = session->currentClass();
    const bool retryOffered = schoolClass && schoolClass->RETRYWRONG && drill->mayRetry();
    if (reason == ContinueAction && retryOffered) {
        questionRunner->hideToolWindows();
        const bool retry =
            TRetryForm::askRetry(drill, drill->usesSpaceBar, questionRunner->currentForm());
        if (finished)
            return;
        // Returns before recordAnswer, so a wrong answer that is retried does not count. A pending
        // action overrides the wish to retry.
        if (endAction == ContinueAction && retry) {
            questionRunner->retryQuestion();
            return;
        }
        // The course's time ran out during the retry box: the answer counts, but feedback is
        // skipped. An entry time-out falls through to the block further down.
        if (endAction == CourseTimeOutAction) {
            recordAnswer();
            endEntry(CourseTimeOutAction);
            return;
        }
    }

    recordAnswer();
    if (endAction == ContinueAction) {
        const QSharedPointer<TUser> user = session->currentUser();
        // Feedback is left out for a correct answer when the user has turned it off. A wrong
        // answer shows it, and so does a missing user.
        const bool quiet = drill->answerCorrect && user && !user->SHOW_CORRECT_FEEDBACK;
        if (!quiet) {
            questionRunner->showFeedback(tr("Continue course"), retryOffered, false);
            if (finished)
                return;
            if (endAction == CourseTimeOutAction) {
                endEntry(CourseTimeOutAction);
                return;
            }
        }
    }
    if (endAction == EntryTimeOutAction) {
        // A time-out left in endReason would make entryState report the entry as expired, so it is
        // cleared to see how far the student really got. With 10 of 10 questions attempted and the
        // mark reached, the entry ends normally; with 9 of 10 the reason is put back and it ends
        // as timed out.
        currentEntry->endReason = 0;
        if (currentEntry->entryState() == TCourseRunnerEntry::Complete) {
            taskResult.clear();
            endAction = ContinueAction;
            endEntry(ContinueAction);
        } else {
            currentEntry->endReason = EntryTimeOutAction;
            endEntry(EntryTimeOutAction);
        }
        return;
    }
    if (endAction != ContinueAction) {
        endEntry(endAction);
        return;
    }
    // The answer just recorded is included: at 10 of 10 the entry ends, at 9 of 10 another
    // question runs.
    if (currentEntry->score.attempted >= currentEntry->score.drillQuestions) {
        endEntry(ContinueAction);
        return;
    }
    // If the next question cannot be started, the error is shown and the entry ends, since there
    // is no question left to wait for.
    if (!questionRunner->run(taskResult)) {
        IMessageRoutines::showError(questionRunner->currentForm(), tr("Course question error"),
                                    QString(), taskResult, false);
        endEntry(UnexpectedEndAction);
        return;
    }
    if (endAction != ContinueAction)
        endEntry(endAction);
}

// Also works without a drill, in which case the drill controls are hidden. Course name, timer
// texts and navigator are updated either way.
void TCourseRunner::updateDrillToolBar()
{
    if (!toolBar || !course)
        return;
    toolBar->setTextBox3Visible(false);
    toolBar->setLevelButtonsVisible(false);
    toolBar->setActivityLine1(course->COURSE_NAME);
    if (drill) {
        // The entry's count is preferred to the drill's and held at 0 or above. In entry 3 with 10
        // questions and 9 attempted, the text is "Part 3 - 1 more question".
        const int left = qMax(0, currentEntry ? currentEntry->score.remaining()
                                              : drill->score.remaining());
        toolBar->setTextBox1Visible(true);
        toolBar->setTextBox1Line1(left == 1
                                      ? tr("Part %1 - %2 more question").arg(entryNum).arg(left)
                                      : tr("Part %1 - %2 more questions").arg(entryNum).arg(left));
        const TCourseEntryDrill *part = currentEntry ? currentEntry->entry->drill() : nullptr;
        toolBar->setTextBox2Visible(true);
        // The required percentage appears only for a drill that is assessed by percentages;
        // otherwise the second line is empty.
        toolBar->setTextBox2(tr("Score: %1").arg(drill->score.complexScoreText(false)),
                             part && part->USE_ASSESSMENT_PERCENTAGES
                                 ? tr("Required: %1").arg(formatPercent(part->PERC_FORWARD))
                                 : QString());
        toolBar->setTempoVisible(drill->tempoAdjustable);
        toolBar->setTempoEnabled(drill->tempoAdjustable);
        toolBar->setMetronomeVisible(drill->metronomeChangeable);
        toolBar->setMetronomeChecked(drill->metronomeOn);
        toolBar->setSpeakerVisible(!(drill->topic && currentEntry && currentEntry->topic
                                     && currentEntry->topic->singing));
    } else {
        toolBar->setTextBox1Visible(false);
        toolBar->setTextBox2Visible(false);
        toolBar->setTempoVisible(false);
        toolBar->setMetronomeVisible(false);
        toolBar->setControllerButtons(false, false, false, 0);
        toolBar->setSpeakerVisible(false);
    }
    toolBarTexts.updateTimerTexts();
    refreshNavigator();
}
