/*
 * Passes checking, reading and writing on to the rhythm part, together with this level's minimums
 * or its levelDefNum.
 */
#include "topics/rhythm/vrhyimilevel.h"

QString TVRhyImiLevel::check()
{
    return rhythm.check(minTimeSigs, minNotes);
}

bool TVRhyImiLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return rhythm.readDetails(result, batch, levelDefNum);
}

bool TVRhyImiLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return rhythm.writeDetails(result, database, levelDefNum);
}
