// Writing the results of a course or test entry: every result table in one
// transaction, then the report to the learning platform.

#include "drill/runners/courserunnerstate.h"

#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/courses/courseuser.h"
#include "data/courses/entryattemptresult.h"
#include "data/db/database.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/ltitask.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/ltiresult.h"
#include "drill/runners/runnerclock.h"

// Stores the end of the current entry in a fixed order: learning platform attempt, course user,
// attempt time, entry row, questions, first result time. A failed step returns before the commit.
// It returns true as well when there is nothing to store, as in preview mode.
bool TCourseRunnerState::writeResults(int entryAction)
{
    // Set before the early returns, so the reason is known even when nothing is stored;
    // entryResultRow later copies it into ENTRY_ACTION.
    currentEntry->endReason = entryAction;
    if (previewMode)
        return true;
    // Under a course time limit the writing goes on even for an entry without a result, because
    // the time used by the attempt has to be recorded.
    if (course->TIME_LIMIT == 0 && !currentEntry->hasResult())
        return true;

    TDbTransaction transaction(database);
    TSqlQuery query(database);
    if (ltiTask && entryNum == 1 && !ltiResultWritten && !writeLtiAttempt(query))
        return false;
    // Must come before the entry row and the questions, which are keyed by the courseUserNum
    // obtained here.
    if (!writeCourseUser(query))
        return false;
    // One time stamp serves all the rows, so the attempt time and the entry's result date agree.
    const QDateTime now = TRunnerClock::now();
    if (!writeAttemptTime(query, now))
        return false;
    if (!writeEntryResult(now))
        return false;
    if (!writeResultQuestions(query))
        return false;
    if (const QSharedPointer<TUser> user = session->currentUser()) {
        if (!user->recordFirstResultTime(taskResult, query, now))
            return false;
    }
    if (!transaction.commit(taskResult))
        return taskResult.wrap(tr("commit insert/update on course result"));

    // The report goes out only after the commit. If it fails, the method returns false although
    // the results are already stored.
    if (ltiTask && !returnLtiResult())
        return taskResult.wrap(tr("A problem occured reporting the result to %1.")
                                   .arg(TProgramSettings::instance()->cloudLtiLaunch.lmsName()));
    return true;
}

// Runs once per attempt, at the first entry. Stale attempts are deleted before the new one is
// recorded, since deleting afterwards could remove the new one too.
bool TCourseRunnerState::writeLtiAttempt(TSqlQuery &query)
{
    if (staleLtiResults) {
        if (!ltiTask->deleteAttempts(taskResult, query, currentUserNum()))
            return false;
        // Cleared only after a successful delete, so a failed one is tried again at the next call.
        staleLtiResults = false;
    }
    if (!ltiTask->recordAttempt(taskResult, query, currentUserNum(), attemptNum))
        return false;
    ltiResultWritten = true;
    return true;
}

// Settles under which activity the results are recorded. A course, or a test run on its own, uses
// its own number; a test inside a course keeps the recordedActivityNum it already has.
bool TCourseRunnerState::writeCourseUser(TSqlQuery &query)
{
    const bool test = course->COURSE_TYPE == TCourse::TestType;
    if (!test)
        recordedActivityNum = course->COURSE_NUM;
    else if (parentCourseNum <= 0)
        recordedActivityNum = course->COURSE_NUM;

    TCourseUser courseUser = courseUserRow();
    const bool written = courseUser.write(taskResult, query);
    // The number is read back from the row after writing, and the later rows of this transaction
    // use it as part of their key.
    courseUserNum = courseUser.COURSE_USER_NUM;
    return written;
}

bool TCourseRunnerState::writeAttemptTime(TSqlQuery &query, const QDateTime &now)
{
    return courseUserRow().writeAttemptTime(taskResult, query, attemptNum, attemptStarted, now,
                                            elapsedMsecs(attemptStarted, now));
}

bool TCourseRunnerState::writeEntryResult(const QDateTime &now)
{
    TSqlQuery query(database);
    const TEntryAttemptResult row = entryResultRow(now);
    bool stored = false;
    // Only the row of a test entry is looked up first; for other entries stored stays false and
    // the row is written as a new one.
    if (currentEntry->testRunner && !row.exists(taskResult, query, stored))
        return false;
    return row.write(taskResult, query, stored);
}

// Stores the library questions in play order without the zeros at the end. A plan of 12, 0, 7, 0,
// 0 is cut to 12, 0, 7: the inner zero stays because it keeps 7 in third place. A plan of zeros
// alone becomes an empty list.
bool TCourseRunnerState::writeResultQuestions(TSqlQuery &query)
{
    const QList<int> &plan = currentEntry->questionNumbers;
    int count = plan.count();
    while (count > 0 && plan.at(count - 1) == 0)
        --count;
    // Only the row's key counts here.
    return entryResultRow(QDateTime()).writeQuestions(taskResult, query, plan.mid(0, count));
}

// Builds the row from the current state without touching the database. The course user, both
// attempt numbers and the entry number identify it, so courseUserNum must be valid before the row
// is used.
TEntryAttemptResult TCourseRunnerState::entryResultRow(const QDateTime &now) const
{
    const TDrillScore &score = currentEntry->score;
    TEntryAttemptResult row;
    row.COURSE_USER_NUM = courseUserNum;
    row.COURSE_ATTEMPT_NUM = attemptNum;
    row.ENTRY_NUM = entryNum;
    row.ENTRY_ATTEMPT_NUM = entryAttemptNum;
    row.RESULT_DATE = now;
    row.DRILL_CORRECT = score.correct;
    row.DRILL_ATTEMPTED = score.attempted;
    row.ENTRY_ACTION = currentEntry->endReason;
    row.COMPLEX_EXPECTED = score.complexExpected;
    row.COMPLEX_CORRECT = score.complexCorrect;
    row.COMPLEX_INCORRECT = score.complexIncorrect;
    row.ENTRY_ATTEMPT_STARTED = currentEntry->attemptStarted;
    row.TIME_SPENT_MSECS = elapsedMsecs(currentEntry->attemptStarted, now);
    return row;
}

// Returns true without reporting when there is no launch data, the resource is global or the
// launch named no result to fill; the caller would take false for a failed report.
bool TCourseRunnerState::returnLtiResult()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    if (!settings->cloudHasLtiData)
        return true;
    const TLtiLaunchInfo &launch = settings->cloudLtiLaunch;
    if (launch.resourceGlobal() || !launch.hasResultSourcedId())
        return true;
    const QString xml =
        TLtiResult(session->currentUser(), ltiTask->LTI_RESOURCE_LINK_ID, this).toXml();
    return TDatabase::returnLtiResult(taskResult, database, xml);
}
