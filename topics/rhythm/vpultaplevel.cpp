/*
 * Maps the level's three settings of its own to table columns and leaves checking, reading and
 * writing the rhythm to its rhythm part.
 */
#include "topics/rhythm/vpultaplevel.h"

#include "data/topics/topiclevelcolumn.h"

#include <QtGlobal>

QString TVPulTapLevel::check()
{
    return rhythm.check(1, 1);
}

const QVector<TTopicLevelColumn> &TVPulTapLevel::columns() const
{
    static const QVector<TTopicLevelColumn> table{
        {"START_BY_BAR", &TVPulTapLevel::startByBar},
        {"GIVE_FEEDBACK", &TVPulTapLevel::giveFeedback},
        {"DISPLAY_TIMESIG", &TVPulTapLevel::displayTimeSig},
    };
    return table;
}

void TVPulTapLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    // The limit must follow the base call, which reads the stored value: 0 or 1 becomes 2, and 5
    // stays 5.
    startByBar = qMax(startByBar, firstStartByBar);
}

bool TVPulTapLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return rhythm.readDetails(result, batch, levelDefNum);
}

bool TVPulTapLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return rhythm.writeDetails(result, database, levelDefNum);
}
