/*
 * Holds the settings of an interval comparison level and checks, loads and saves them. The scalar
 * settings are described by a column table, while the chosen intervals read and write themselves
 * under this level's levelDefNum.
 */
#include "topics/intervals/vintcomlevel.h"

#include "data/topics/topiclevelcolumn.h"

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
    // A comparison needs a second, different interval, and without EITHERUPDOWN it must come from
    // the same group. Hence a count of 0 passes, 1 is refused and 2 or more pass. Each group is
    // tested by itself: three ascending and one descending are refused.
    if (intervals.countInGroup(TLevelIntervalGroup::Ascending) == 1)
        return tr("You cannot select only one ascending interval!");
    if (intervals.countInGroup(TLevelIntervalGroup::Descending) == 1)
        return tr("You cannot select only one descending interval!");
    if (intervals.countInGroup(TLevelIntervalGroup::Harmonic) == 1)
        return tr("You cannot select only one harmonic interval!");
    // The distance matters only when the starting notes differ, so 0 is accepted with a shared
    // start.
    if (!STARTNOTE_SAME && STARTNOTE_INTERVAL == 0)
        return tr("You must select a maximum distance apart!");
    return QString();
}

const QVector<TTopicLevelColumn> &TVIntComLevel::columns() const
{
    // Built once and shared by all levels. The entries are member pointers, not values, so each
    // level reads and writes its own fields through them.
    static const QVector<TTopicLevelColumn> table{
        {"STARTNOTE_SAME", &TVIntComLevel::STARTNOTE_SAME},
        {"STARTNOTE_INTERVAL", &TVIntComLevel::STARTNOTE_INTERVAL},
        {"EITHERUPDOWN", &TVIntComLevel::EITHERUPDOWN},
        {"STARTNOTE_NATURAL", &TVIntComLevel::STARTNOTE_NATURAL},
    };
    return table;
}

bool TVIntComLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return intervals.readDetails(result, batch, levelDefNum);
}

bool TVIntComLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return intervals.writeDetails(result, database, levelDefNum);
}
