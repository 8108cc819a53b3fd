/*
 * Saves a new syllabus or a new level through its record class. Each function fills in a record,
 * opens a transaction and commits only after a successful save. They share no state: a level
 * refers to its syllabus and topic by number alone.
 */
#include "support/writtensyllabus.h"

#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/topics/level.h"
#include "data/topics/syllabus.h"

namespace WrittenSyllabus {

bool write(TTaskResult &result, const QSqlDatabase &database, int number, const QString &name,
           const std::function<void(TSyllabus &)> &adjust)
{
    TSyllabus syllabus;
    syllabus.syllabusNum = number;
    syllabus.syllabusName = name;
    syllabus.sortKey = name;
    syllabus.syllabusCountry = QStringLiteral("US");
    syllabus.isNew = true;
    // Calling an empty std::function would throw, hence the test. The adjustment comes after the
    // defaults, so it can replace each of them.
    if (adjust)
        adjust(syllabus);
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    // The && skips the commit when the save fails, and result then keeps the save's reason.
    return syllabus.save(result, query) && transaction.commit(result);
}

bool writeLevel(TTaskResult &result, const QSqlDatabase &database, int levelDefNum,
                int syllabusNum, int topicNum, int seqNum, const QString &name,
                const QString &description)
{
    TLevel level;
    level.levelDefNum = levelDefNum;
    level.syllabusNum = syllabusNum;
    level.topicNum = topicNum;
    level.levelSeqNum = seqNum;
    level.levelName = name;
    level.levelNameStored = name;
    level.levelDesc = description;
    level.levelDescStored = description;
    level.isNew = true;
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    return level.save(result, query) && transaction.commit(result);
}

} // namespace WrittenSyllabus
