/*
 * Holds the settings of an interval-singing level, validates them and ties them to their stored
 * rows. The columns describe the level's own row, while intervals and controllers are read and
 * written separately under levelDefNum. Validation first copies what the selected intervals need
 * into startNoteRange, so check changes the level as well as testing it.
 */
#include "topics/intervals/vintsinlevel.h"

#include "data/topics/topiclevelcolumn.h"
#include "theory/pitchrange.h"

TVIntSinLevel::TVIntSinLevel()
{
    using I = TIntervalNameClass;
    // The rows of the editor's grid, in the order it shows them.
    intervals.offeredIntervals = {I::intMin2, I::intMaj2,    I::intMin3, I::intMaj3,
                                  I::intPer4, I::intTritone, I::intPer5, I::intMin6,
                                  I::intMaj6, I::intMin7,    I::intMaj7, I::intPer8};
    intervals.offeredGroups = {TLevelIntervalGroup::Ascending, TLevelIntervalGroup::Descending};
}

QString TVIntSinLevel::check()
{
    if (intervals.entries.isEmpty())
        return tr("You must select at least one interval!");
    // Any range type other than custom passes without a test of span or starting note.
    if (startNoteRange.range.rangeType != TPitchRange::Custom)
        return QString();
    spanRequirements();
    // A fixed start is tested at its own position; a random one needs just a range wide enough for
    // the largest interval.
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

const QVector<TTopicLevelColumn> &TVIntSinLevel::columns() const
{
    // Built on the first call and shared by all levels; the entries name members, not the values
    // of one level.
    static const QVector<TTopicLevelColumn> table{
        TTopicLevelColumn::startNoteRange(),
        {"STARTNOTE_NATURAL", &TVIntSinLevel::startNoteNatural},
    };
    return table;
}

bool TVIntSinLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return intervals.readDetails(result, batch, levelDefNum)
        && controllers.read(result, batch, levelDefNum);
}

bool TVIntSinLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return intervals.writeDetails(result, database, levelDefNum)
        && controllers.write(result, database, levelDefNum);
}

void TVIntSinLevel::spanRequirements()
{
    intervals.applyToRange(startNoteRange);
}
