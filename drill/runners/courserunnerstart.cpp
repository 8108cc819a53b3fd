// The start of a course: loading it, checking that every entry can run,
// reading the restart point and beginning a new attempt or resuming the
// last one.
#include "drill/runners/courserunner.h"

#include "cloud/topiclevelbatch.h"
#include "core/messageroutines.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/courses/courselist.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/topic.h"
#include "drill/form/drillform.h"
#include "drill/runners/activitytoolbar.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/coursetestrunner.h"
#include "drill/runners/coursetimer.h"
#include "drill/runners/coursetree.h"
#include "student/longrunningtask.h"

#include <memory>

namespace {
constexpr int startMsPerSecond = 1000;
} // namespace

// Each stage relies on the one before: the entries need the loaded course, and the attempt needs
// the restart point that prepareEntries restores. The first stage that fails stops the start.
bool TCourseRunner::start(int courseNum, int resumeAttemptNum, const TTopicList &topics,
                          QSharedPointer<TSyllabusList> syllabi, bool previewMode)
{
    this->previewMode = previewMode;
    deleteTimer();
    {
        // The block ends the loading notice before beginAttempt, which may show a message of its
        // own about resuming.
        const TLongRunningTask loading(true, parentWidget, tr("Loading course"), true, 0, 0);
        if (!loadCourse(courseNum) || !prepareEntries(topics, syllabi))
            return false;
    }
    if (!beginAttempt(resumeAttemptNum))
        return false;
    // Drops a jump target left from an earlier run, so that startEntry begins at the entry chosen
    // by beginAttempt.
    targetEntryNum = 0;
    return startEntry();
}

bool TCourseRunner::loadCourse(int courseNum)
{
    delete course;
    // Cleared at once so that the member does not point to the deleted course while the new one is
    // being read.
    course = nullptr;
    course = TCourseList::loadCourse(taskResult, database, courseNum, session->countryCode());
    if (!course || !taskResult.isOk()) {
        taskResult.wrap(tr("Unable to read course %1.").arg(courseNum));
        return false;
    }
    TSqlQuery query(database);
    // Needs the loaded course, which holds the entry list and decides whether the texts are
    // translated.
    if (!course->entries.read(taskResult, query, courseNum, course->translateTexts())) {
        taskResult.wrap(tr("Unable to read entries for course %1.").arg(course->COURSE_NAME));
        return false;
    }
    course->updateTotalEntryTime();
    // A launch from a learning platform overrides the stored settings. This has to happen before
    // prepareTestEntry, which hands the name and the RESUME setting on to nested tests.
    if (ltiTask) {
        course->COURSE_NAME = TProgramSettings::instance()->cloudLtiLaunch.resourceLinkTitle();
        course->RESUME = true;
        course->RESULTS_USER_VIEW = false;
    }
    return true;
}

// Creates the nested run of a test entry and loads it with the numbers of the surrounding course
// and entry, so that the test knows where it belongs.
bool TCourseRunner::prepareTestEntry(TCourseRunnerEntry *runnerEntry, const TTopicList &topics,
                                     QSharedPointer<TSyllabusList> syllabi)
{
    auto *test = new TCourseTestRunner(session, parentWidget, entryAnchor, this, toolBar);
    // Handed to the entry at once, which owns it from here on; a failure below therefore needs no
    // clean-up of its own.
    runnerEntry->testRunner = test;
    // The nested run's request to show the tool bar is passed on as this runner's own signal, so
    // listeners need to connect to the outer runner only.
    if (connect(test, &TCourseRunnerBase::showActivityToolBar, this,
                &TCourseRunnerBase::showActivityToolBar))
        connect(test, &TAsyncTask::taskFinished, this, &TCourseRunner::testFinished);
    const TCourseEntry *entry = runnerEntry->entry;
    if (!test->loadTest(entry->TEST_NUM, topics, syllabi, course->COURSE_NUM, entry->ENTRY_NUM,
                        course->COURSE_NAME, course->RESUME)) {
        // The nested run keeps its own task result. It is copied before the wrap so that the
        // caller sees the cause and not just the outer message.
        taskResult = test->taskResult;
        taskResult.wrap(tr("Course %1 uses a test that has a problem.").arg(course->COURSE_NAME));
        return false;
    }
    return true;
}

// Checks everything that could stop the course before the student sees the first entry. It makes
// two passes: the first creates the entries and their nested tests, the second sets up drills and
// lessons. Then the levels are read together and the restart point is restored.
bool TCourseRunner::prepareEntries(const TTopicList &topics, QSharedPointer<TSyllabusList> syllabi)
{
    if (!course) {
        taskResult.setError(tr("Course object is null."), TTaskResult::GeneralError, QString());
        return false;
    }
    const QString name = course->COURSE_NAME;
    entries.clear();
    // The pointer refers to an entry of the old list and must not outlive it.
    currentEntry = nullptr;
    entryCount = course->entries.size();
    if (entryCount < 1) {
        taskResult.setError(tr("Course %1 does not have any entries or questions yet.").arg(name),
                            TTaskResult::CannotRun, QString());
        return false;
    }
    for (int i = 1; i <= entryCount; ++i) {
        TCourseEntry *entry = course->entries.at(i - 1);
        // Entry numbers double as positions in the list, so they must run from 1 without gaps.
        // Entries numbered 1, 2, 4 fail at i = 3 with the message that 4 was found.
        if (entry->ENTRY_NUM != i) {
            taskResult.setError(tr("Course %1 has gaps in the sequence of entries at %2, found %3.")
                                    .arg(name)
                                    .arg(i)
                                    .arg(entry->ENTRY_NUM),
                                TTaskResult::GeneralError, QString());
            return false;
        }
        auto *runnerEntry = new TCourseRunnerEntry(entry);
        entries.append(runnerEntry);
        if (entry->entryType() == TestEntry && !prepareTestEntry(runnerEntry, topics, syllabi))
            return false;
    }

    // The drills only add their levels to the batch; one execute after the loop reads them all,
    // instead of one read per entry.
    TTopicLevelBatch batch(database);
    bool singing = false;
    for (TCourseRunnerEntry *runnerEntry : qAsConst(entries)) {
        const bool ok = isDrillEntryType(runnerEntry->entryType())
            ? runnerEntry->setUpDrill(taskResult, batch, topics, syllabi, session->topicManager(),
                                      singing)
            : runnerEntry->load(taskResult);
        if (!ok) {
            taskResult.wrap(tr("Course %1 uses a level that has a problem.").arg(name));
            return false;
        }
    }
    // Fetched before the levels are evaluated, because readLevel takes a voice range. Without a
    // current user the member keeps its value.
    if (const QSharedPointer<TUser> user = session->currentUser())
        voiceRange = user->voiceRange();

    // A course without level drills leaves the batch empty and skips the reading.
    if (!batch.levelNumbersText().isEmpty()) {
        if (!batch.execute(taskResult, TProgramSettings::instance()->useLocalStockData())) {
            taskResult.wrap(tr("Course %1 unable to read levels.").arg(name));
            return false;
        }
        // One level with too little content is enough to refuse the whole course; the collected
        // problems go along as the details of the error.
        const QString problems = levelProblems(batch);
        if (!problems.isEmpty()) {
            const QString paragraphs = QStringLiteral("\n\n");
            taskResult.setError(
                tr("Course %1 has one or more drills with levels that do not have enough content.")
                        .arg(name)
                    + paragraphs
                    + tr("It is most likely that the levels have not yet had content added.  It is "
                         "also possible that customisable content (such as chords and scales) "
                         "that has been added to these levels, might have been deleted using one "
                         "of the editors.")
                    + paragraphs
                    + tr("The course CANNOT be used until all the levels have enough content.")
                    + paragraphs,
                TTaskResult::CannotRun, problems);
            return false;
        }
    }

    // The course name is already filled into the first text, while the second is passed with its
    // places still open, as the invalid entry number is not known here.
    if (!restoreRestartPoint(tr("Unable to get course %1 user restart.").arg(name),
                             tr("Course '%1' has changed since your last attempt, and the "
                                "current entry number %2 is invalid."),
                             TTaskResult::CannotRun))
        return false;
    // Left to the end so that the microphone is not set up for a course that cannot run.
    if (singing)
        ensureMicrophoneSetup();
    return true;
}

// Tells the student where a drill picks up again. It stays silent for other entry types, for a
// drill with no question attempted yet and for one with none left.
void TCourseRunner::showResumeInformation()
{
    if (!isDrillEntryType(currentEntry->entryType()))
        return;
    const int left = currentEntry->score.remaining();
    if (currentEntry->score.attempted <= 0 || left <= 0)
        return;
    QString title;
    // A library drill is named by its entry title, a level drill by its topic; the last text
    // covers a level drill without one.
    if (currentEntry->entryType() == LibraryDrillEntry)
        title = currentEntry->entry->ENTRY_TITLE;
    else if (currentEntry->topic)
        title = currentEntry->topic->topicName.trimmed();
    else
        title = tr("Unknown Topic");
    const QString text = left == 1
        ? tr("You are resuming at %1 (part %2 of %3) and have 1 question to attempt.")
              .arg(title)
              .arg(entryNum)
              .arg(entryCount)
        : tr("You are resuming at %1 (part %2 of %3) and have %4 questions to attempt.")
              .arg(title)
              .arg(entryNum)
              .arg(entryCount)
              .arg(left);
    IMessageRoutines::showInformation(parentWidget, tr("Course"), text);
}

// Decides between a new attempt and resuming the last one, checks the retake and time limits, and
// sets up the timer and the navigator. Nothing is started yet when it returns; that is left to
// startEntry.
bool TCourseRunner::beginAttempt(int resumeAttemptNum)
{
    const QString name = course->COURSE_NAME;
    int timeLeft = course->TIME_LIMIT;
    const int status = attemptStatus();
    bool newAttempt;
    if (previewMode)
        newAttempt = true;
    else if (ltiTask)
        newAttempt = attemptNum < 1 || status == AttemptFinished || status == AttemptTimedOut
            || (status == AttemptEntryTimedOut && entryNum == entryCount);
    else
        newAttempt = resumeAttemptNum < 1 || attemptNum < 1 || !currentEntry;

    if (newAttempt) {
        // With RETAKE at 3, two used attempts still allow one more, which raises attemptsUsed to
        // 3; the next start is refused.
        if (attemptLimits && attemptsUsed >= course->RETAKE) {
            QString text = tr("You have already attempted '%1' the maximum number of times!")
                               .arg(name);
            if (!ltiTask)
                text += QStringLiteral("\n\n")
                    + tr("You may not repeat it again unless the number of times you may take "
                         "the test is increased, or the results are reset.");
            taskResult.setError(text, TTaskResult::CannotRun, QString());
            return false;
        }
        ++attemptsUsed;
        attemptNum = nextAttemptNum;
        entryNum = 1;
        furthestEntryNum = 1;
        // A new attempt has the full time limit again, so no time from earlier sittings may be
        // left over.
        priorTimeMs = 0;
        resetEntries();
        currentEntry = entryAt(entryNum);
    } else {
        // Only a resume asked for by the caller can end here, as the learning platform case above
        // has already turned these states into a new attempt.
        if (status == AttemptTimedOut
            || (status == AttemptEntryTimedOut && entryNum == entryCount)) {
            taskResult.setError(tr("Your previous attempt of '%1' exceeded the time limit.  You "
                                   "cannot resume this attempt.")
                                    .arg(name),
                                TTaskResult::CannotRun, QString());
            return false;
        }
        // A completed entry is not played again: the attempt goes on with the next one, which
        // starts fresh. An unfinished entry, or the last one, is kept and marked as resumed so
        // that its stored questions can be used.
        if (currentEntry->entryState() == TCourseRunnerEntry::Complete && entryNum < entryCount) {
            ++entryNum;
            currentEntry = entryAt(entryNum);
        } else {
            currentEntry->setFreshStart(false);
            showResumeInformation();
        }
        // The time already used is rounded up to whole seconds: 61001 ms gives (61001 + 999) /
        // 1000 = 62, so a limit of 600 leaves 538. Exactly 61000 ms counts as 61.
        timeLeft = course->TIME_LIMIT - (priorTimeMs + startMsPerSecond - 1) / startMsPerSecond;
    }

    // A TIME_LIMIT of 0 means no limit. In that case timeLeft is zero or negative without anything
    // having run out, hence the second condition.
    if (timeLeft <= 0 && course->TIME_LIMIT > 0) {
        taskResult.setError(tr("Course '%1' has run out of time.").arg(name),
                            TTaskResult::CannotRun, QString());
        return false;
    }

    toolBarTexts.showStarting();
    emit showActivityToolBar();
    if (course->hasTimeLimits()) {
        courseTimer = new TCourseTimer(this);
        // Ticks and expiry are handled directly within the timer's call. The warning is queued
        // instead, because it may put up a message and should not hold up the timer while it does.
        if (connect(courseTimer, &TCourseTimer::ticking, this, &TCourseRunner::countdownTicking,
                    Qt::DirectConnection))
            connect(courseTimer, &TCourseTimer::expired, this, &TCourseRunner::countdownExpired,
                    Qt::DirectConnection);
        connect(courseTimer, &TCourseTimer::showWarning, this,
                &TCourseRunner::countdownShowWarning, Qt::QueuedConnection);
        // The timer may be there for limits on single entries alone; without a course limit the
        // overall countdown is not started.
        if (timeLeft > 0) {
            courseTimer->startCountdown(TCourseTimer::OverallLevel, timeLeft,
                                        course->WARNING_TIME_SECS, course->TIMER_ALERT_TYPE);
            // Shown a second time because the first call came before the countdown was running.
            toolBarTexts.showStarting();
        }
    }
    // Resets the ending left by an earlier run; countdownExpired and lessonPrevious both decide by
    // this value.
    endAction = ContinueAction;
    ensureCourseTree();
    if (courseTree) {
        // The unique flag matters when the same navigator is used for another start: a second
        // connection would call gotoEntry twice for one click. Queued delivery lets the navigator
        // finish its own handling before the entry changes.
        connect(courseTree, &TCourseTree::entryActivated, this, &TCourseRunner::gotoEntry,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        courseTree->show();
        courseTree->setRunner(this);
    }
    return true;
}
