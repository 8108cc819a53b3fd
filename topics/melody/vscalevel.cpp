/*
 * Checks a scale level and moves it to and from the database, leaving directions, scales and
 * controllers to the members that hold them. Reading follows the order of writing: base class
 * columns before the scales' columns, and scale details before controllers.
 */
#include "topics/melody/vscalevel.h"

#include "data/topics/topiclevelcolumn.h"

QString TVScaLevel::check()
{
    const QString directions = scales.check();
    if (!directions.isEmpty())
        return directions;
    if (scales.scales.count() < minimumScales)
        return tr("You must select at least two scales!");
    if (startNoteRange.fixedStart) {
        // The range is brought up to date from the present scale settings first, so that
        // checkStartNote does not judge the note by an earlier span.
        scales.setRangeSpan(startNoteRange);
        return startNoteRange.checkStartNote();
    }
    return QString();
}

const QVector<TTopicLevelColumn> &TVScaLevel::columns() const
{
    static const QVector<TTopicLevelColumn> table{TTopicLevelColumn::startingNote()};
    return table;
}

void TVScaLevel::bindColumns(TSqlQuery &query)
{
    TTopicLevel::bindColumns(query);
    scales.bindColumns(query);
}

void TVScaLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    scales.readColumns(query);
}

bool TVScaLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return scales.readDetails(result, batch, levelDefNum)
        && controllers.read(result, batch, levelDefNum);
}

bool TVScaLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return scales.writeDetails(result, database, levelDefNum)
        && controllers.write(result, database, levelDefNum);
}
