/*
 * Writes changed courses and tasks, and the conversion of a test, to the database, each operation
 * inside one transaction. A step that fails returns its own outcome before commit is reached, so
 * the rows written up to then are rolled back with it. The conversion is split in two: the inner
 * method changes rows and record together, and the outer one puts the record's fields back unless
 * the inner one ended in Written.
 */
#include "data/courses/coursesstore.h"

#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/courses/courselist.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/ltitasklist.h"

#include <algorithm>

namespace {

// The TARGET_PLATFORM of a test for the browser version.
constexpr int browserTargetPlatform = 1;

template <typename List>
bool anyDirty(const List &list)
{
    return std::any_of(list.begin(), list.end(),
                       [](const auto *record) { return record->isDirty(); });
}

} // namespace

TCoursesStore::TCoursesStore(const QSqlDatabase &database) : m_database(database) {}

TCoursesStore::Outcome TCoursesStore::saveChanged(TTaskResult &result, TCourseList &courses,
                                                  TLtiTaskList &tasks) const
{
    const bool coursesDirty = anyDirty(courses);
    const bool tasksDirty = anyDirty(tasks);
    if (!coursesDirty && !tasksDirty)
        return Unchanged;
    // Opened only after the dirty check, so a call with nothing to save starts no transaction.
    TDbTransaction transaction(m_database);
    TSqlQuery query(m_database);
    // A list without dirty records is skipped and cannot fail the save of the other one.
    if (coursesDirty && !courses.save(result, query))
        return CoursesFailed;
    if (tasksDirty && !tasks.save(result, query))
        return TasksFailed;
    return transaction.commit(result) ? Written : CommitFailed;
}

TCoursesStore::Outcome TCoursesStore::convertToBrowser(TTaskResult &result, TCourse &test,
                                                       const QVector<int> &entryNums,
                                                       bool timeLimits) const
{
    // Copied first, because convertInTransaction overwrites these three fields before it knows
    // whether the save and the commit succeed.
    const int platform = test.TARGET_PLATFORM;
    const int timeLimit = test.TIME_LIMIT;
    const bool modified = test.modified;
    const Outcome outcome = convertInTransaction(result, test, entryNums, timeLimits);
    if (outcome != Written) {
        // The rolled-back rows keep the desktop; a later save must not
        // write the browser without the conversion.
        test.TARGET_PLATFORM = platform;
        test.TIME_LIMIT = timeLimit;
        test.modified = modified;
    }
    return outcome;
}

TCoursesStore::Outcome TCoursesStore::convertInTransaction(TTaskResult &result, TCourse &test,
                                                           const QVector<int> &entryNums,
                                                           bool timeLimits) const
{
    TDbTransaction transaction(m_database);
    TSqlQuery query(m_database);
    if (!TCourse::deleteEntries(result, test.COURSE_NUM, entryNums, query))
        return EntriesFailed;
    if (timeLimits) {
        // Runs after the deletion, so it resets the limit of every entry that stays in the course,
        // not of those in entryNums.
        if (!query.prepare(result, QStringLiteral("update G_COURSE_ENTRY set TIME_LIMIT_SECS = 0 "
                                                  "where COURSE_NUM = :COURSE_NUM")))
            return TimeLimitsFailed;
        query.bindInt(QStringLiteral(":COURSE_NUM"), test.COURSE_NUM);
        if (!query.exec(result))
            return TimeLimitsFailed;
    }
    // The record is touched only after the entry steps have succeeded; an earlier failure returns
    // with it unchanged.
    test.TARGET_PLATFORM = browserTargetPlatform;
    test.TIME_LIMIT = 0;
    test.modified = true;
    if (!test.save(result, query))
        return CourseFailed;
    return transaction.commit(result) ? Written : CommitFailed;
}
