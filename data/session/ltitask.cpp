/*
 * Ties a platform link to one learning activity and runs the statements on the attempts filed
 * under its link id. The target is held in five numbers: kind reads the first positive one, and
 * setTarget clears them all before it fills one. hasResults asks kind first and opens a query of
 * its own, while the attempt methods prepare the caller's query afresh, bind user and link id, and
 * run it. Each step that fails ends its method with false.
 */
#include "data/session/ltitask.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

#include <iterator>

namespace {

// The value that means "no target" and is stored as NULL.
constexpr int ltiNoTarget = -1;

} // namespace

// Testing for a number above 0 treats both -1 and the 0 that readColumns gives for NULL as no
// target.
int TLtiTask::kind() const
{
    // The order must stay that of the Kind values, because the index is turned into a kind by
    // adding CourseKind. With COURSE_NUM -1 and TEST_NUM 7 the loop stops at index 1 and returns 1
    // + 1 = 2, TestKind.
    const int numbers[] = {COURSE_NUM, TEST_NUM, LEVEL_DEF_NUM, TOPIC_NUM, LESSON_NUM};
    for (int index = 0; index < int(std::size(numbers)); ++index) {
        if (numbers[index] > 0)
            return index + CourseKind;
    }
    return NoKind;
}

void TLtiTask::setTarget(int kind, int number)
{
    // Checked before anything is cleared, so that an unknown kind such as 6 leaves the present
    // target in place.
    if (kind < NoKind || kind > LessonKind)
        return;
    // Without this a course task retargeted to a lesson would keep its COURSE_NUM, and kind would
    // still answer CourseKind.
    COURSE_NUM = TEST_NUM = LEVEL_DEF_NUM = TOPIC_NUM = LESSON_NUM = ltiNoTarget;
    switch (kind) {
    case CourseKind:
        COURSE_NUM = number;
        break;
    case TestKind:
        TEST_NUM = number;
        break;
    case LevelKind:
        LEVEL_DEF_NUM = number;
        break;
    case TopicKind:
        TOPIC_NUM = number;
        break;
    case LessonKind:
        LESSON_NUM = number;
        break;
    default:
        break;
    }
}

bool TLtiTask::hasResults(TTaskResult &result, const QSqlDatabase &database, bool &found) const
{
    // Set ahead of every return, so that a failed query cannot leave the caller with an old true.
    found = false;
    const int taskKind = kind();
    if (taskKind != CourseKind && taskKind != TestKind)
        return true;
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("select first 1 1 from V_LTI_RESULT lr "
                                              "where lr.lti_resource_link_id = "
                                              ":LTI_RESOURCE_LINK_ID")))
        return false;
    query.bindString(QStringLiteral(":LTI_RESOURCE_LINK_ID"), LTI_RESOURCE_LINK_ID);
    if (!query.exec(result))
        return false;
    found = query.next();
    return true;
}

bool TLtiTask::readAttempts(TTaskResult &result, TSqlQuery &query, int userNum, int &highest,
                            int &count) const
{
    highest = 0;
    count = 0;
    if (!query.prepare(result, QStringLiteral("select max(ATTEMPT_NUM), count(ATTEMPT_NUM) from "
                                              "V_LTI_RESULT where USER_NUM = :USER_NUM and "
                                              "LTI_RESOURCE_LINK_ID = :LTI_RESOURCE_LINK_ID")))
        return result.wrap(tr("loadUserRestart: Unable to prepare select on lti result."));
    query.bindInt(QStringLiteral("USER_NUM"), userNum);
    query.bindString(QStringLiteral("LTI_RESOURCE_LINK_ID"), LTI_RESOURCE_LINK_ID);
    if (!query.exec(result))
        return result.wrap(tr("loadUserRestart: Unable to execute select on lti result."));
    // An aggregate select without grouping yields one row even when no attempt matches. Attempts
    // 1, 2 and 4 give highest 4 and count 3, so the two differ once a number is missing.
    if (query.next()) {
        highest = query.valueIntAt(0);
        count = query.valueIntAt(1);
    }
    return true;
}

// A user without attempts is no failure: the delete then matches no row.
bool TLtiTask::deleteAttempts(TTaskResult &result, TSqlQuery &query, int userNum) const
{
    if (!query.prepare(result, QStringLiteral("delete from V_LTI_RESULT where USER_NUM = "
                                              ":USER_NUM and LTI_RESOURCE_LINK_ID = "
                                              ":LTI_RESOURCE_LINK_ID")))
        return result.wrap(tr("prepare delete on lti result"));
    query.bindInt(QStringLiteral("USER_NUM"), userNum);
    query.bindString(QStringLiteral("LTI_RESOURCE_LINK_ID"), LTI_RESOURCE_LINK_ID);
    if (!query.exec(result))
        return result.wrap(tr("execute delete on lti result"));
    return true;
}

bool TLtiTask::recordAttempt(TTaskResult &result, TSqlQuery &query, int userNum,
                             int attemptNum) const
{
    if (!query.prepareInsert(result, QStringLiteral("V_LTI_RESULT"), true))
        return false;
    query.bindInt(QStringLiteral("USER_NUM"), userNum);
    query.bindString(QStringLiteral("LTI_RESOURCE_LINK_ID"), LTI_RESOURCE_LINK_ID);
    query.bindInt(QStringLiteral("ATTEMPT_NUM"), attemptNum);
    if (!query.exec(result))
        return result.wrap(tr("execute insert/update on lti result"));
    return true;
}

QString TLtiTask::keyText() const
{
    return LTI_RESOURCE_LINK_ID;
}

QString TLtiTask::tableName() const
{
    return QStringLiteral("G_LTI_TASK");
}

void TLtiTask::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindString(QStringLiteral(":LTI_RESOURCE_LINK_ID"), LTI_RESOURCE_LINK_ID);
    if (keyOnly)
        return;
    query.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM, true, ltiNoTarget);
    query.bindInt(QStringLiteral(":TEST_NUM"), TEST_NUM, true, ltiNoTarget);
    query.bindInt(QStringLiteral(":LEVEL_DEF_NUM"), LEVEL_DEF_NUM, true, ltiNoTarget);
    query.bindInt(QStringLiteral(":TOPIC_NUM"), TOPIC_NUM, true, ltiNoTarget);
    query.bindInt(QStringLiteral(":LESSON_NUM"), LESSON_NUM, true, ltiNoTarget);
}

// Needs a query that already stands on a row, as after next in TLtiTaskList::read. Columns are
// found by name, so their order in the select does not matter.
void TLtiTask::readColumns(TSqlQuery &query)
{
    LTI_RESOURCE_LINK_ID = query.valueString(QStringLiteral("LTI_RESOURCE_LINK_ID"));
    COURSE_NUM = query.valueInt(QStringLiteral("COURSE_NUM"));
    TEST_NUM = query.valueInt(QStringLiteral("TEST_NUM"));
    TOPIC_NUM = query.valueInt(QStringLiteral("TOPIC_NUM"));
    LEVEL_DEF_NUM = query.valueInt(QStringLiteral("LEVEL_DEF_NUM"));
    LESSON_NUM = query.valueInt(QStringLiteral("LESSON_NUM"));
}
