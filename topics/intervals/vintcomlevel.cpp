#include "topics/intervals/vintcomlevel.h"

#include "data/db/sqlquery.h"

namespace {

const QString startNoteSameColumn = QStringLiteral("STARTNOTE_SAME");
const QString startNoteIntervalColumn = QStringLiteral("STARTNOTE_INTERVAL");
const QString eitherUpDownColumn = QStringLiteral("EITHERUPDOWN");

} // namespace

TVIntComLevel::TVIntComLevel()
{
    using I = TIntervalNameClass;
    intervals.offeredIntervals = {I::intMin2, I::intMaj2,    I::intMin3, I::intMaj3,
                                  I::intPer4, I::intTritone, I::intPer5, I::intMin6,
                                  I::intMaj6, I::intMin7,    I::intMaj7, I::intPer8};
    intervals.offeredGroups = {TLevelIntervalGroup::Ascending, TLevelIntervalGroup::Descending,
                               TLevelIntervalGroup::Harmonic};
}

QString TVIntComLevel::check()
{
    if (intervals.countInGroup(TLevelIntervalGroup::Ascending) == 1)
        return tr("You cannot select only one ascending interval!");
    if (intervals.countInGroup(TLevelIntervalGroup::Descending) == 1)
        return tr("You cannot select only one descending interval!");
    if (intervals.countInGroup(TLevelIntervalGroup::Harmonic) == 1)
        return tr("You cannot select only one harmonic interval!");
    if (!STARTNOTE_SAME && STARTNOTE_INTERVAL == 0)
        return tr("You must select a maximum distance apart!");
    return QString();
}

void TVIntComLevel::bindColumns(TSqlQuery &query)
{
    query.bindBool(startNoteSameColumn, STARTNOTE_SAME);
    query.bindInt(startNoteIntervalColumn, STARTNOTE_INTERVAL);
    query.bindBool(eitherUpDownColumn, EITHERUPDOWN);
}

void TVIntComLevel::readColumns(TSqlQuery &query)
{
    STARTNOTE_SAME = query.valueBool(startNoteSameColumn);
    STARTNOTE_INTERVAL = query.valueInt(startNoteIntervalColumn);
    EITHERUPDOWN = query.valueBool(eitherUpDownColumn);
}

bool TVIntComLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return intervals.readDetails(result, batch, levelDefNum);
}

bool TVIntComLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return intervals.writeDetails(result, database, levelDefNum);
}
