/*
 * Checks a scale-singing level and moves its settings to and from the database. The directions and
 * scale list live in the scales member, so the check, column and detail methods all hand part of
 * their work to it, while the range and starting note are held by the level itself.
 */
#include "topics/melody/vscasinlevel.h"

#include "data/topics/topiclevelcolumn.h"

QString TVScaSinLevel::check()
{
    const QString directions = scales.check();
    if (!directions.isEmpty())
        return directions;
    if (scales.scales.isEmpty())
        return tr("You must select at least one scale!");
    // The singer's own voice range is not tested: it is put in when the
    // level is read.
    if (startNoteRange.range.rangeType != TPitchRange::Custom)
        return QString();
    // The span follows from the directions and must be set before either range check below, which
    // would otherwise measure against an earlier choice.
    scales.setRangeSpan(startNoteRange);
    if (startNoteRange.fixedStart) {
        if (!startNoteRange.checkStartNote().isEmpty())
            return tr("The fixed starting note that you have selected needs to be changed.  The "
                      "spot where you have placed it won't allow the largest interval to fit "
                      "within your range.");
    } else if (!startNoteRange.checkRangeWidth().isEmpty()) {
        return tr("The range that you have selected isn't large enough for your largest "
                  "interval!");
    }
    return QString();
}

const QVector<TTopicLevelColumn> &TVScaSinLevel::columns() const
{
    static const QVector<TTopicLevelColumn> table{TTopicLevelColumn::startNoteRange()};
    return table;
}

void TVScaSinLevel::bindColumns(TSqlQuery &query)
{
    // The base columns go first and the scale columns second, in the same order as readColumns.
    TTopicLevel::bindColumns(query);
    scales.bindColumns(query);
}

void TVScaSinLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    scales.readColumns(query);
}

bool TVScaSinLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    // Once the scales fail, && skips the controllers, so the result keeps the first error.
    return scales.readDetails(result, batch, levelDefNum)
        && controllers.read(result, batch, levelDefNum);
}

bool TVScaSinLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return scales.writeDetails(result, database, levelDefNum)
        && controllers.write(result, database, levelDefNum);
}
