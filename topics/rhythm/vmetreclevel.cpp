/*
 * Passes the checking, reading and writing of a level on to its rhythm part, and binds three fixed
 * columns after those of the base class.
 */
#include "topics/rhythm/vmetreclevel.h"

#include "data/db/sqlquery.h"

QString TVMetRecLevel::check()
{
    // With fewer than two time signatures the student would have nothing to tell apart.
    return rhythm.check(minimumTimeSigs, minimumNoteValues);
}

void TVMetRecLevel::bindColumns(TSqlQuery &query)
{
    TTopicLevel::bindColumns(query);
    query.bindBool(QStringLiteral("PLAY_PERCUSSIVE"), false);
    query.bindBool(QStringLiteral("PLAY_MELODIC"), false);
    query.bindInt(QStringLiteral("DIFFICULTY"), 0);
}

bool TVMetRecLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return rhythm.readDetails(result, batch, levelDefNum);
}

bool TVMetRecLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return rhythm.writeDetails(result, database, levelDefNum);
}
