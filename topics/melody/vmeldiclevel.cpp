/*
 * Passes every task of a melodic-dictation level on to its melody part, which gets the topic
 * number for columns and the level's own number for detail rows.
 */
#include "topics/melody/vmeldiclevel.h"

QString TVMelDicLevel::check()
{
    // A problem with the bars is reported first; an empty string means both checks passed.
    const QString bars = melodyRhythm.checkBars();
    return bars.isEmpty() ? melodyRhythm.check() : bars;
}

void TVMelDicLevel::bindColumns(TSqlQuery &query)
{
    melodyRhythm.bindColumns(query, topicNum);
}

void TVMelDicLevel::readColumns(TSqlQuery &query)
{
    melodyRhythm.readColumns(query, topicNum);
}

bool TVMelDicLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return melodyRhythm.readDetails(result, batch, levelDefNum);
}

bool TVMelDicLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return melodyRhythm.writeDetails(result, database, levelDefNum);
}

void TVMelDicLevel::setupMelody(TMel_Melody &melody) const
{
    melodyRhythm.setupMelody(melody);
}
