/*
 * Reads and writes the row that holds a user's last place in a course or test, and records the
 * time of each attempt. The numbers set in the record choose which of three kinds of row is looked
 * up. A successful read fills in the row's number, and write uses that number to decide between
 * update and insert, so read comes first. Attempt times go to a separate view under the same row
 * number, which must therefore be known before they are written.
 */
#include "data/courses/courseuser.h"

#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/db/sqlquery.h"

namespace {

// What the row belongs to: the numbers it lacks are NULL, so each case
// has a condition of its own.
const char *const courseUserOwnerCondition =
    " and COURSE_NUM = :COURSE_NUM and COURSE_ENTRY_NUM is null and TEST_NUM is null";
// The null tests keep a test taken on its own apart from the same test placed in a course.
const char *const testUserOwnerCondition =
    " and COURSE_NUM is null and COURSE_ENTRY_NUM is null and TEST_NUM = :TEST_NUM";
const char *const courseTestUserOwnerCondition =
    " and COURSE_NUM = :COURSE_NUM and COURSE_ENTRY_NUM = :COURSE_ENTRY_NUM and "
    "TEST_NUM = :TEST_NUM";

} // namespace

// When no row is found the call still succeeds and leaves the record's fields as they were, so a
// fresh record keeps number 0 and write inserts it.
bool TCourseUser::read(TTaskResult &result, TSqlQuery &query, int timedAttemptNum, bool &found)
{
    found = false;
    // TEST_NUM 7 with COURSE_NUM 3 looks up a test in a course, TEST_NUM 7 with COURSE_NUM 0 a
    // test on its own, and TEST_NUM 0 a course.
    const bool test = TEST_NUM > 0;
    const bool courseTest = test && COURSE_NUM > 0;
    const bool lastTimed = timedAttemptNum == lastAttempt;
    // The left join keeps the user's row even if no time was recorded for the attempt. The attempt
    // condition sits in the join rather than in the where clause, where it would drop such a row.
    // The grouping is needed for the sum.
    const QString sql =
        QStringLiteral("select cu.COURSE_USER_NUM, cu.LAST_ATTEMPT_NUM, cu.LAST_ENTRY_NUM, "
                       "cu.LAST_ENTRY_ATTEMPT_NUM, sum(cat.TIME_SPENT_MSECS) from V_COURSE_USER "
                       "cu left join V_COURSE_ATTEMPT_TIME cat on (cat.COURSE_USER_NUM = "
                       "cu.COURSE_USER_NUM and cat.COURSE_ATTEMPT_NUM = ")
        + (lastTimed ? QStringLiteral("cu.LAST_ATTEMPT_NUM") : QStringLiteral(":ATTEMPT_NUM"))
        + QStringLiteral(") where USER_NUM = :USER_NUM")
        + QLatin1String(courseTest ? courseTestUserOwnerCondition
                                   : test ? testUserOwnerCondition : courseUserOwnerCondition)
        + QStringLiteral(" group by cu.COURSE_USER_NUM, cu.LAST_ATTEMPT_NUM, cu.LAST_ENTRY_NUM, "
                         "cu.LAST_ENTRY_ATTEMPT_NUM");
    if (!query.prepare(result, sql))
        return false;
    // The placeholder exists only in the variant for a given attempt; the other one joins on the
    // row's own last attempt.
    if (!lastTimed)
        query.bindInt(QStringLiteral("ATTEMPT_NUM"), timedAttemptNum);
    query.bindInt(QStringLiteral("USER_NUM"), USER_NUM);
    // The bindings follow the chosen condition: a course binds its number alone, a test on its own
    // only TEST_NUM, and a test in a course all three.
    if (!test || courseTest)
        query.bindInt(QStringLiteral("COURSE_NUM"), COURSE_NUM);
    if (courseTest)
        query.bindInt(QStringLiteral("COURSE_ENTRY_NUM"), COURSE_ENTRY_NUM);
    if (test)
        query.bindInt(QStringLiteral("TEST_NUM"), TEST_NUM);
    if (!query.exec(result))
        return false;
    found = query.next();
    if (!found)
        return true;
    // Values are read by position, so these indexes must follow the order of the select list.
    COURSE_USER_NUM = query.valueIntAt(0);
    LAST_ATTEMPT_NUM = query.valueIntAt(1);
    LAST_ENTRY_NUM = query.valueIntAt(2);
    LAST_ENTRY_ATTEMPT_NUM = query.valueIntAt(3);
    // The sum is NULL when the join found no time for the attempt, which counts as no time spent.
    attemptTimeMs = query.isNull(4) ? 0 : query.valueIntAt(4);
    return true;
}

// What the row belongs to is bound for an insert only; an update changes nothing but the last
// place.
bool TCourseUser::write(TTaskResult &result, TSqlQuery &query)
{
    if (COURSE_USER_NUM > 0) {
        if (!query.prepare(result, QStringLiteral("update V_COURSE_USER set LAST_ATTEMPT_NUM = "
                                                  ":LAST_ATTEMPT_NUM, LAST_ENTRY_NUM = "
                                                  ":LAST_ENTRY_NUM, LAST_ENTRY_ATTEMPT_NUM = "
                                                  ":LAST_ENTRY_ATTEMPT_NUM where "
                                                  "COURSE_USER_NUM = :COURSE_USER_NUM")))
            return result.wrap(tr("prepare update on course user"));
    } else {
        // The new number is stored in the record, so later calls update this row and
        // writeAttemptTime can refer to it.
        COURSE_USER_NUM = TCourse::nextCourseUserNumber(result, query.database());
        if (COURSE_USER_NUM <= 0)
            return result.wrap(tr("getCourseUserNum failed"));
        if (!query.prepareInsert(result, QStringLiteral("V_COURSE_USER")))
            return false;
        query.bindInt(QStringLiteral("USER_NUM"), USER_NUM);
        // A 0 here is written as NULL, which the "is null" conditions of read depend on.
        query.bindInt(QStringLiteral("COURSE_NUM"), COURSE_NUM, true, 0);
        query.bindInt(QStringLiteral("COURSE_ENTRY_NUM"), COURSE_ENTRY_NUM, true, 0);
        query.bindInt(QStringLiteral("TEST_NUM"), TEST_NUM, true, 0);
    }
    // Both statements use these parameter names, so one set of bindings serves the update and the
    // insert.
    query.bindInt(QStringLiteral("COURSE_USER_NUM"), COURSE_USER_NUM);
    query.bindInt(QStringLiteral("LAST_ATTEMPT_NUM"), LAST_ATTEMPT_NUM);
    query.bindInt(QStringLiteral("LAST_ENTRY_NUM"), LAST_ENTRY_NUM);
    query.bindInt(QStringLiteral("LAST_ENTRY_ATTEMPT_NUM"), LAST_ENTRY_ATTEMPT_NUM);
    if (!query.exec(result))
        return result.wrap(tr("execute insert/update on course user"));
    return true;
}

// The time is stored as passed and nothing is added up here, so the caller supplies the total for
// the attempt.
bool TCourseUser::writeAttemptTime(TTaskResult &result, TSqlQuery &query, int attemptNum,
                                   const QDateTime &started, const QDateTime &latest,
                                   int timeSpentMsecs) const
{
    if (!query.prepareInsert(result, QStringLiteral("V_COURSE_ATTEMPT_TIME"), true))
        return result.wrap(tr("prepare insert/update on course attempt time"));
    query.bindInt(QStringLiteral("COURSE_USER_NUM"), COURSE_USER_NUM);
    query.bindInt(QStringLiteral("COURSE_ATTEMPT_NUM"), attemptNum);
    query.bindDateTime(QStringLiteral("ATTEMPT_STARTED"), started);
    query.bindDateTime(QStringLiteral("ATTEMPT_LATEST"), latest);
    query.bindInt(QStringLiteral("TIME_SPENT_MSECS"), timeSpentMsecs);
    if (!query.exec(result))
        return result.wrap(tr("execute insert/update on course attempt time"));
    return true;
}
