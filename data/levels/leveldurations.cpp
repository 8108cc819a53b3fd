/*
 * Keeps a level's list of note values in step with its detail rows, one row for each list entry.
 * Reading replaces the list, and writing deletes the old rows before it inserts the new ones.
 */
#include "data/levels/leveldurations.h"

#include "cloud/topiclevelbatch.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevel.h"

#include <QSqlDatabase>
#include <QSqlRecord>

namespace {

const QString levelDurationTable = QStringLiteral("L_DURATION");

} // namespace

bool TLevelDurations::readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum)
{
    // Cleared before the select, so a failed read leaves an empty list and not the previous
    // level's values.
    durations.clear();
    TSqlQuery query;
    if (!batch.selectTableRows(result, query, levelDefNum, levelDurationTable))
        return false;
    // The column positions are looked up once here, so the loop can read each row by index.
    const int durationColumn = query.record().indexOf(QStringLiteral("DURATION"));
    const int dotsColumn = query.record().indexOf(QStringLiteral("DOTTED"));
    const int restColumn = query.record().indexOf(QStringLiteral("REST"));
    while (query.next())
        durations.append(TDuration(query.valueIntAt(durationColumn), query.valueIntAt(dotsColumn),
                                   query.valueBoolAt(restColumn)));
    return true;
}

bool TLevelDurations::writeDetails(TTaskResult &result, const QSqlDatabase &database,
                                   int levelDefNum) const
{
    // Deleting first also makes an empty list remove the level's rows. No transaction is opened
    // here, so a later failure does not by itself bring them back.
    if (!TTopicLevel::subLevelDelete(result, database, levelDefNum, levelDurationTable))
        return false;
    TSqlQuery query(database);
    if (!query.prepare(result, QStringLiteral("INSERT INTO l_duration (level_def_num, duration, "
                                              "dotted, rest) VALUES (:ldn, :dur, :dot, :rest)")))
        return false;
    for (const TDuration &duration : durations) {
        query.bindInt(QStringLiteral("ldn"), levelDefNum);
        query.bindInt(QStringLiteral("dur"), duration.duration);
        query.bindInt(QStringLiteral("dot"), duration.dotted);
        query.bindBool(QStringLiteral("rest"), duration.rest);
        if (!query.exec(result))
            return false;
    }
    return true;
}
