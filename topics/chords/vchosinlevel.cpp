/*
 * Validates, loads and saves the settings of a chord-singing level. Simple settings travel through
 * the column table and the direction columns of the chord list, while chords, controllers and keys
 * go through the detail methods under levelDefNum. startKeys steers both halves: it decides which
 * checks run and whether the keys are read or written, so the columns have to be read before the
 * details.
 */
#include "topics/chords/vchosinlevel.h"

#include "data/levels/levelkeys.h"
#include "data/topics/topiclevelcolumn.h"
#include "theory/pitchrange.h"

QString TVChoSinLevel::check()
{
    if (chords.isEmpty())
        return tr("You must select at least one chord!");
    if (!chords.hasDirection())
        return tr("You haven't selected either direction for your chords!");
    if (startKeys) {
        if (keys.isEmpty())
            return tr("You must select one or more keys!");
        return chords.checkKeys(keys);
    }
    if (startNoteRange.range.rangeType != TPitchRange::Custom)
        return QString();
    // Must come before both tests below, which judge the range by the span set here; it also means
    // that check() modifies the level.
    updateRangeSpan();
    if (startNoteRange.fixedStart) {
        if (!startNoteRange.checkStartNote().isEmpty())
            return tr("The fixed starting note that you have selected needs to be changed.  The "
                      "spot where you have placed it won't allow the largest chord to fit within "
                      "your range.");
    } else if (!startNoteRange.checkRangeWidth().isEmpty()) {
        return tr("The range that you have selected isn't large enough for your largest chord!");
    }
    return QString();
}

const QVector<TTopicLevelColumn> &TVChoSinLevel::columns() const
{
    static const QVector<TTopicLevelColumn> table{
        {"START_KEYS", &TVChoSinLevel::startKeys},
        TTopicLevelColumn::startNoteRange(),
    };
    return table;
}

void TVChoSinLevel::bindColumns(TSqlQuery &query)
{
    TTopicLevel::bindColumns(query);
    chords.bindColumns(query, true);
}

void TVChoSinLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    chords.readColumns(query, true);
}

bool TVChoSinLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return chords.readDetails(result, batch, levelDefNum)
        && controllers.read(result, batch, levelDefNum)
        && (!startKeys || TLevelKeys::read(keys, result, batch, levelDefNum));
}

// Stops at the first part that fails, leaving the later ones unwritten. With startKeys off the
// keys in memory are not saved, though the editor may have filled them.
bool TVChoSinLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return chords.writeDetails(result, database, levelDefNum)
        && controllers.write(result, database, levelDefNum)
        && (!startKeys || TLevelKeys::write(keys, result, database, levelDefNum));
}

void TVChoSinLevel::updateRangeSpan()
{
    chords.applyToRange(startNoteRange, false);
}
