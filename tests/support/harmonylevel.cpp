/*
 * Hands each operation of a level on to its harmony part, adding the topic number and, for the
 * details, the level's number.
 */
#include "support/harmonylevel.h"

HarmonyLevel::HarmonyLevel(int topic)
{
    // An inherited member, so it cannot go in the initialiser list.
    topicNum = topic;
}

QString HarmonyLevel::check()
{
    return part.check(topicNum);
}

void HarmonyLevel::bindColumns(TSqlQuery &query)
{
    part.bindColumns(query, topicNum);
}

void HarmonyLevel::readColumns(TSqlQuery &query)
{
    part.readColumns(query, topicNum);
}

bool HarmonyLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return part.readDetails(result, batch, levelDefNum, topicNum);
}

bool HarmonyLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return part.writeDetails(result, database, levelDefNum, topicNum);
}
