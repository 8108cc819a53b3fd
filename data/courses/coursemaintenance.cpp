// Course maintenance by single statements, mostly calls of the course
// procedures of the schema.

#include "data/courses/course.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/session/class.h"

namespace {

// Changes stored courses through procedure calls and short statements on the database or query the
// caller passes. Numbers for new rows come from getTableKey, and the copy draws its number before
// it calls the procedure. No method here asks for a commit or rollback, and none updates a course
// record in memory, so loaded records keep their old values until read again.
bool runEntryProcedure(TTaskResult &result, const QString &procedure, int courseNum,
                       int entryNum, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    // A procedure name cannot be bound as a parameter, so it is spliced in and must be a fixed
    // name from the code; the two numbers are bound.
    if (!query.prepare(result, QStringLiteral("execute procedure %1(:COURSE_NUM,:ENTRY_NUM)")
                                   .arg(procedure)))
        return false;
    query.bindInt(QStringLiteral(":COURSE_NUM"), courseNum);
    query.bindInt(QStringLiteral(":ENTRY_NUM"), entryNum);
    return query.exec(result);
}

} // namespace

int TCourse::copyCourse(TTaskResult &result, int courseNum, const QSqlDatabase &database)
{
    const int newNum = newCourseNumber(result, database);
    // A value of 0 or below means no number was obtained and is returned as it is, so callers test
    // for a result above 0.
    if (newNum <= 0)
        return newNum;
    TSqlQuery query(database);
    // Copying course 12 under new number 340 runs PROC_COURSE_COPY(12,340) and returns 340.
    if (!query.exec(result, QStringLiteral("execute procedure PROC_COURSE_COPY(%1,%2)")
                                .arg(courseNum)
                                .arg(newNum)))
        return -1;
    return newNum;
}

bool TCourse::clearResults(TTaskResult &result, int courseNum, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    // A TCourse that has already answered hasResults keeps its remembered answer after this, until
    // it is asked with reread.
    return query.exec(result, QStringLiteral("execute procedure CLEARRES_COURSE(%1)").arg(courseNum));
}

bool TCourse::deleteEntries(TTaskResult &result, int courseNum, const QVector<int> &entryNums,
                            TSqlQuery &query)
{
    if (!query.prepare(result, QStringLiteral("execute procedure "
                                              "PROC_COURSE_ENTRY_REMOVE(:COURSE_NUM,:ENTRY_NUM)")))
        return false;
    // Bound once for all rounds; the loop changes the entry number alone.
    query.bindInt(QStringLiteral(":COURSE_NUM"), courseNum);
    // Runs from the back so that, with ascending numbers such as 2 and 5, entry 5 goes first and
    // its removal cannot shift the number of entry 2. An empty list deletes nothing and succeeds.
    for (int i = entryNums.size() - 1; i >= 0; --i) {
        query.bindInt(QStringLiteral(":ENTRY_NUM"), entryNums.at(i));
        // Stops at the first failure; entries removed in earlier rounds are not put back here.
        if (!query.exec(result)) {
            result.wrap(tr("Unable to delete entry number %1").arg(entryNums.at(i)));
            return false;
        }
    }
    return true;
}

bool TCourse::moveEntryUp(TTaskResult &result, int courseNum, int entryNum,
                          const QSqlDatabase &database)
{
    return runEntryProcedure(result, QStringLiteral("COURSE_ENTRY_MOVEUP"), courseNum, entryNum,
                             database);
}

bool TCourse::moveEntryDown(TTaskResult &result, int courseNum, int entryNum,
                            const QSqlDatabase &database)
{
    return runEntryProcedure(result, QStringLiteral("COURSE_ENTRY_MOVEDOWN"), courseNum, entryNum,
                             database);
}

bool TCourse::assignDefaultClass(TTaskResult &result, int courseNum, const QSqlDatabase &database)
{
    return assignClass(result, courseNum, TClass::defaultClassNum, database);
}

bool TCourse::assignClass(TTaskResult &result, int courseNum, int classNum,
                          const QSqlDatabase &database)
{
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("select 1 from G_COURSE_CLASS where COURSE_NUM=%1 and "
                                           "CLASS_NUM=%2")
                                .arg(courseNum)
                                .arg(classNum)))
        return false;
    // An existing link counts as success, so assigning the same class again adds no second row.
    if (query.next())
        return true;
    // Ends the select before the same query object is used for the insert.
    query.finish();
    return query.exec(result, QStringLiteral("insert into G_COURSE_CLASS(COURSE_NUM,CLASS_NUM) "
                                             "values (%1,%2)")
                                  .arg(courseNum)
                                  .arg(classNum));
}

int TCourse::newCourseNumber(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.getTableKey(result, QStringLiteral("G_COURSE"));
}

int TCourse::nextCourseUserNumber(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.getTableKey(result, QStringLiteral("G_COURSE_USER"));
}
