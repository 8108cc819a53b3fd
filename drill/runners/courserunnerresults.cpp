// Writing the results of a course or test entry: every result table in one
// transaction, then the report to the learning platform.

#include "drill/runners/courserunnerstate.h"

#include "data/courses/course.h"
#include "data/courses/courseentry.h"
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

bool TCourseRunnerState::writeResults(int entryAction)
{
    currentEntry->endReason = entryAction;
    if (previewMode)
        return true;
    if (course->TIME_LIMIT == 0 && !currentEntry->hasResult())
        return true;

    TDbTransaction transaction(database);
    TSqlQuery query(database);
    if (ltiTask && entryNum == 1 && !ltiResultWritten && !writeLtiAttempt(query))
        return false;
    if (!writeCourseUser(query))
        return false;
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

    if (ltiTask && !returnLtiResult())
        return taskResult.wrap(tr("A problem occured reporting the result to %1.")
                                   .arg(TProgramSettings::instance()->cloudLtiLaunch.lmsName()));
    return true;
}

bool TCourseRunnerState::writeLtiAttempt(TSqlQuery &query)
{
    const QString userKey = QStringLiteral("USER_NUM");
    const QString linkKey = QStringLiteral("LTI_RESOURCE_LINK_ID");
    if (staleLtiResults) {
        if (!query.prepare(taskResult,
                           QStringLiteral("delete from G_LTI_RESULT where USER_NUM = :USER_NUM "
                                          "and LTI_RESOURCE_LINK_ID = :LTI_RESOURCE_LINK_ID")))
            return taskResult.wrap(tr("prepare delete on lti result"));
        query.bindInt(userKey, currentUserNum());
        query.bindString(linkKey, ltiTask->LTI_RESOURCE_LINK_ID);
        if (!query.exec(taskResult))
            return taskResult.wrap(tr("execute delete on lti result"));
        staleLtiResults = false;
    }
    if (!query.prepareInsert(taskResult, QStringLiteral("G_LTI_RESULT"), true))
        return false;
    query.bindInt(userKey, currentUserNum());
    query.bindString(linkKey, ltiTask->LTI_RESOURCE_LINK_ID);
    query.bindInt(QStringLiteral("ATTEMPT_NUM"), attemptNum);
    if (!query.exec(taskResult))
        return taskResult.wrap(tr("execute insert/update on lti result"));
    ltiResultWritten = true;
    return true;
}

bool TCourseRunnerState::writeCourseUser(TSqlQuery &query)
{
    const bool test = course->COURSE_TYPE == TCourse::TestType;
    const int ownerCourseNum = test ? parentCourseNum : course->COURSE_NUM;
    const int ownerEntryNum = test ? parentEntryNum : 0;
    const int ownerTestNum = test ? course->COURSE_NUM : 0;
    if (!test)
        recordedActivityNum = course->COURSE_NUM;
    else if (parentCourseNum <= 0)
        recordedActivityNum = course->COURSE_NUM;

    if (courseUserNum > 0) {
        if (!query.prepare(taskResult,
                           QStringLiteral("update G_COURSE_USER set   LAST_ATTEMPT_NUM = "
                                          ":LAST_ATTEMPT_NUM,   LAST_ENTRY_NUM = :LAST_ENTRY_NUM,"
                                          "   LAST_ENTRY_ATTEMPT_NUM = :LAST_ENTRY_ATTEMPT_NUM "
                                          "where COURSE_USER_NUM = :COURSE_USER_NUM")))
            return taskResult.wrap(tr("prepare update on course user"));
    } else {
        courseUserNum = TCourse::nextCourseUserNumber(taskResult, database);
        if (courseUserNum <= 0)
            return taskResult.wrap(tr("getCourseUserNum failed"));
        if (!query.prepareInsert(taskResult, QStringLiteral("G_COURSE_USER")))
            return false;
        query.bindInt(QStringLiteral("USER_NUM"), currentUserNum());
        query.bindInt(QStringLiteral("COURSE_NUM"), ownerCourseNum, true, 0);
        query.bindInt(QStringLiteral("COURSE_ENTRY_NUM"), ownerEntryNum, true, 0);
        query.bindInt(QStringLiteral("TEST_NUM"), ownerTestNum, true, 0);
    }
    query.bindInt(QStringLiteral("COURSE_USER_NUM"), courseUserNum);
    query.bindInt(QStringLiteral("LAST_ATTEMPT_NUM"), attemptNum);
    query.bindInt(QStringLiteral("LAST_ENTRY_NUM"), entryNum);
    query.bindInt(QStringLiteral("LAST_ENTRY_ATTEMPT_NUM"), entryAttemptNum);
    if (!query.exec(taskResult))
        return taskResult.wrap(tr("execute insert/update on course user"));
    return true;
}

bool TCourseRunnerState::writeAttemptTime(TSqlQuery &query, const QDateTime &now)
{
    if (!query.prepareInsert(taskResult, QStringLiteral("G_COURSE_ATTEMPT_TIME"), true))
        return taskResult.wrap(tr("prepare insert/update on course attempt time"));
    query.bindInt(QStringLiteral("COURSE_USER_NUM"), courseUserNum);
    query.bindInt(QStringLiteral("COURSE_ATTEMPT_NUM"), attemptNum);
    query.bindDateTime(QStringLiteral("ATTEMPT_STARTED"), attemptStarted);
    query.bindDateTime(QStringLiteral("ATTEMPT_LATEST"), now);
    query.bindInt(QStringLiteral("TIME_SPENT_MSECS"), elapsedMsecs(attemptStarted, now));
    if (!query.exec(taskResult))
        return taskResult.wrap(tr("execute insert/update on course attempt time"));
    return true;
}

bool TCourseRunnerState::writeEntryResult(const QDateTime &now)
{
    TSqlQuery query(database);
    const QString table = QStringLiteral("G_COURSE_RESULT");
    bool update = false;
    if (currentEntry->testRunner) {
        if (!query.prepare(taskResult,
                           QStringLiteral("select 1 from G_COURSE_RESULT where COURSE_USER_NUM = "
                                          ":COURSE_USER_NUM and COURSE_ATTEMPT_NUM = "
                                          ":COURSE_ATTEMPT_NUM and ENTRY_NUM = :ENTRY_NUM and "
                                          "ENTRY_ATTEMPT_NUM = :ENTRY_ATTEMPT_NUM")))
            return taskResult.wrap(tr("prepare select on course result"));
        query.bindInt(QStringLiteral("COURSE_USER_NUM"), courseUserNum);
        query.bindInt(QStringLiteral("COURSE_ATTEMPT_NUM"), attemptNum);
        query.bindInt(QStringLiteral("ENTRY_NUM"), entryNum);
        query.bindInt(QStringLiteral("ENTRY_ATTEMPT_NUM"), entryAttemptNum);
        if (!query.exec(taskResult))
            return taskResult.wrap(tr("execute select on course result"));
        update = query.next();
        query.finish();
    }
    if (update) {
        if (!query.prepareUpdate(taskResult, table))
            return taskResult.wrap(tr("prepare update on course result"));
    } else if (!query.prepareInsert(taskResult, table)) {
        return taskResult.wrap(tr("prepare insert on course result"));
    }
    const TDrillScore &score = currentEntry->score;
    query.bindInt(QStringLiteral("COURSE_USER_NUM"), courseUserNum);
    query.bindInt(QStringLiteral("COURSE_ATTEMPT_NUM"), attemptNum);
    query.bindInt(QStringLiteral("ENTRY_NUM"), entryNum);
    query.bindInt(QStringLiteral("ENTRY_ATTEMPT_NUM"), entryAttemptNum);
    query.bindDateTime(QStringLiteral("RESULT_DATE"), now);
    query.bindInt(QStringLiteral("DRILL_CORRECT"), score.correct);
    query.bindInt(QStringLiteral("DRILL_ATTEMPTED"), score.attempted);
    query.bindInt(QStringLiteral("ENTRY_ACTION"), currentEntry->endReason);
    query.bindInt(QStringLiteral("COMPLEX_EXPECTED"), score.complexExpected);
    query.bindInt(QStringLiteral("COMPLEX_CORRECT"), score.complexCorrect);
    query.bindInt(QStringLiteral("COMPLEX_INCORRECT"), score.complexIncorrect);
    query.bindDateTime(QStringLiteral("ENTRY_ATTEMPT_STARTED"), currentEntry->attemptStarted);
    query.bindInt(QStringLiteral("TIME_SPENT_MSECS"),
                  elapsedMsecs(currentEntry->attemptStarted, now));
    if (!query.exec(taskResult))
        return taskResult.wrap(tr("execute insert/update on course result"));
    return true;
}

bool TCourseRunnerState::writeResultQuestions(TSqlQuery &query)
{
    const QList<int> &plan = currentEntry->questionNumbers;
    int count = plan.count();
    while (count > 0 && plan.at(count - 1) == 0)
        --count;
    if (count == 0)
        return true;
    if (!query.prepareInsert(taskResult, QStringLiteral("G_COURSE_RESULT_QUESTION"), true))
        return taskResult.wrap(tr("prepare insert/update on course result question"));
    query.bindInt(QStringLiteral("COURSE_USER_NUM"), courseUserNum);
    query.bindInt(QStringLiteral("COURSE_ATTEMPT_NUM"), attemptNum);
    query.bindInt(QStringLiteral("ENTRY_NUM"), entryNum);
    query.bindInt(QStringLiteral("ENTRY_ATTEMPT_NUM"), entryAttemptNum);
    for (int index = 0; index < count; ++index) {
        query.bindInt(QStringLiteral("DRILL_QUESTION_NUM"), index + 1);
        query.bindInt(QStringLiteral("QUESTION_NUM"), plan.at(index), true, 0);
        if (!query.exec(taskResult))
            return taskResult.wrap(tr("execute insert/update on course result question"));
    }
    return true;
}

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
