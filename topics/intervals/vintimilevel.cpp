#include "topics/intervals/vintimilevel.h"

#include "core/base/random.h"
#include "data/db/sqlquery.h"

namespace {

const QString intImiIntUpColumn = QStringLiteral("INT_UP");
const QString intImiIntDownColumn = QStringLiteral("INT_DOWN");
const QString intImiDisplayNameColumn = QStringLiteral("DISPLAY_NAME");

} // namespace

TVIntImiLevel::TVIntImiLevel()
{
    intervals.offeredIntervals = {
        TIntervalNameClass::intMin2, TIntervalNameClass::intMaj2,    TIntervalNameClass::intMin3,
        TIntervalNameClass::intMaj3, TIntervalNameClass::intPer4,    TIntervalNameClass::intTritone,
        TIntervalNameClass::intPer5, TIntervalNameClass::intMin6,    TIntervalNameClass::intMaj6,
        TIntervalNameClass::intMin7, TIntervalNameClass::intMaj7,    TIntervalNameClass::intPer8};
    intervals.offeredGroups = {TLevelIntervalGroup::Ascending, TLevelIntervalGroup::Descending,
                               TLevelIntervalGroup::Harmonic};
}

QString TVIntImiLevel::check()
{
    if (intervals.entries.isEmpty())
        return tr("You must select at least one interval!");
    if (intervals.countInGroup(TLevelIntervalGroup::Harmonic) > 0 && !intUp && !intDown)
        return tr("You must select at least one acceptable direction for singing back harmonic "
                  "intervals.");
    spanRequirements();
    return startNoteRange.checkIntervals();
}

void TVIntImiLevel::bindColumns(TSqlQuery &query)
{
    startNoteRange.bindColumns(query);
    query.bindBool(intImiIntUpColumn, intUp);
    query.bindBool(intImiIntDownColumn, intDown);
    query.bindBool(intImiDisplayNameColumn, displayName);
}

void TVIntImiLevel::readColumns(TSqlQuery &query)
{
    startNoteRange.readColumns(query);
    intUp = query.valueBool(intImiIntUpColumn);
    intDown = query.valueBool(intImiIntDownColumn);
    displayName = query.valueBool(intImiDisplayNameColumn);
}

bool TVIntImiLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return intervals.readDetails(result, batch, levelDefNum);
}

bool TVIntImiLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return intervals.writeDetails(result, database, levelDefNum);
}

void TVIntImiLevel::spanRequirements()
{
    const bool harmonic = intervals.countInGroup(TLevelIntervalGroup::Harmonic) > 0;
    startNoteRange.semis = intervals.maxSemitones();
    startNoteRange.up = intervals.countInGroup(TLevelIntervalGroup::Ascending) > 0
        || (harmonic && intUp);
    startNoteRange.down = intervals.countInGroup(TLevelIntervalGroup::Descending) > 0
        || (harmonic && intDown);
}

bool TVIntImiLevel::directionForGroup(int group) const
{
    switch (group) {
    case TLevelIntervalGroup::Descending: return true;
    case TLevelIntervalGroup::Harmonic:
        if (!intDown)
            return false;
        return intUp ? randomBool() : true;
    default: return false;
    }
}
