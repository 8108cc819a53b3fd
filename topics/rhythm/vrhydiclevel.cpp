/*
 * Hands checking, reading and writing of a level to its rhythm member, adding the minimum counts
 * or levelDefNum.
 */
#include "topics/rhythm/vrhydiclevel.h"

QString TVRhyDicLevel::check()
{
    return rhythm.check(minTimeSigs, minNotes);
}

bool TVRhyDicLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return rhythm.readDetails(result, batch, levelDefNum);
}

bool TVRhyDicLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return rhythm.writeDetails(result, database, levelDefNum);
}
