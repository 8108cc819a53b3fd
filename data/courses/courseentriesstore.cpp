/*
 * Runs each write to a course's entries inside a transaction guard and reports which step ended
 * it, the write itself or the commit. Reading and saving hand the work to the entry list, while
 * deleting and moving go to static functions of TCourse with the course number held here. A write
 * that fails returns before the commit is tried.
 */
#include "data/courses/courseentriesstore.h"

#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/courses/courseentrylist.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"

#include <algorithm>

TCourseEntriesStore::TCourseEntriesStore(const QSqlDatabase &database, int courseNum)
    : m_database(database), m_courseNum(courseNum)
{
}

bool TCourseEntriesStore::readEntries(TTaskResult &result, TCourseEntryList &entries,
                                      bool translate) const
{
    TSqlQuery query(m_database);
    return entries.read(result, query, m_courseNum, translate);
}

bool TCourseEntriesStore::readResults(TTaskResult &result, TCourseEntryList &entries,
                                      int courseType) const
{
    TSqlQuery query(m_database);
    return entries.readEntriesWithResults(result, query, m_courseNum, courseType);
}

TCourseEntriesStore::Outcome TCourseEntriesStore::save(TTaskResult &result,
                                                       TCourseEntryList &entries) const
{
    // Without a changed entry no transaction is opened. An empty list ends here too, as none_of is
    // true for it.
    if (std::none_of(entries.begin(), entries.end(),
                     [](const TCourseEntry *entry) { return entry->isDirty(); }))
        return Unchanged;
    TDbTransaction transaction(m_database);
    // Locals are destroyed in reverse order, so the query goes before the guard it works under.
    TSqlQuery query(m_database);
    if (!entries.save(result, query))
        return WriteFailed;
    return transaction.commit(result) ? Written : CommitFailed;
}

TCourseEntriesStore::Outcome TCourseEntriesStore::deleteEntry(TTaskResult &result,
                                                              int entryNum) const
{
    TDbTransaction transaction(m_database);
    TSqlQuery query(m_database);
    if (!TCourse::deleteEntries(result, m_courseNum, {entryNum}, query))
        return WriteFailed;
    return transaction.commit(result) ? Written : CommitFailed;
}

TCourseEntriesStore::Outcome TCourseEntriesStore::moveEntry(TTaskResult &result, int entryNum,
                                                            bool down) const
{
    TDbTransaction transaction(m_database);
    const bool moved = down ? TCourse::moveEntryDown(result, m_courseNum, entryNum, m_database)
                            : TCourse::moveEntryUp(result, m_courseNum, entryNum, m_database);
    if (!moved)
        return WriteFailed;
    return transaction.commit(result) ? Written : CommitFailed;
}

bool TCourseEntriesStore::asksLibraryQuestions(const TCourse &course) const
{
    TSqlQuery query(m_database);
    // A read error stays in this local result and comes out as false, so the caller cannot tell it
    // from a course without library questions.
    TTaskResult result;
    bool holds = false;
    return course.holdsLibraryQuestions(result, query, holds) && holds;
}
