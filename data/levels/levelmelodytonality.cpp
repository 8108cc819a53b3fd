/*
 * Validates one tonality item and moves it between memory and its three tables. The main row is
 * read and bound here, but executing its insert is left to the caller, whereas the scale degree
 * and note set rows are both bound and executed through the shared writeValues. Reading the main
 * row empties the two lists, which the owner of the item fills afterwards.
 */
#include "data/levels/levelmelodytonality.h"

#include "data/db/sqlquery.h"
#include "theory/tonalitydata.h"

namespace {

const QString itemLevelDefNumColumn = QStringLiteral("LEVEL_DEF_NUM");
const QString itemTonalityColumn = QStringLiteral("TONALITY_NUM");
const QString itemSelectionColumn = QStringLiteral("SCA_DEG_SELECTION");
const QString itemIntervalMaxColumn = QStringLiteral("INTERVAL_MAX");
const QString itemIntervalRequired1Column = QStringLiteral("INTERVAL_REQ_1");
const QString itemIntervalRequired2Column = QStringLiteral("INTERVAL_REQ_2");
const QString itemScaleDegreeColumn = QStringLiteral("SCA_DEG_NUM");
const QString itemNoteSetColumn = QStringLiteral("NOTESET_NUM");

} // namespace

// Scale degrees and intervals are not examined; one note set is enough to pass. The message names
// the tonality so that the user can find the item among several.
QString TLevelMelodyTonality::check() const
{
    if (!noteSets.isEmpty())
        return QString();
    return tr("You haven't selected any scale degree GROUPs for the tonality of %1.")
        .arg(TTonalityData::tonalityItem(tonality).name);
}

void TLevelMelodyTonality::readColumns(const TSqlQuery &query)
{
    tonality = query.valueInt(itemTonalityColumn);
    scaleDegreeSelection = query.valueInt(itemSelectionColumn);
    intervalMax = query.valueInt(itemIntervalMaxColumn);
    intervalRequired1 = query.valueInt(itemIntervalRequired1Column);
    intervalRequired2 = query.valueInt(itemIntervalRequired2Column);
    // Emptied so that an object used again does not keep the degrees and note sets of the row
    // before.
    scaleDegrees.clear();
    noteSets.clear();
}

void TLevelMelodyTonality::bindColumns(TSqlQuery &query, int levelDefNum) const
{
    query.bindInt(itemLevelDefNumColumn, levelDefNum);
    query.bindInt(itemTonalityColumn, tonality);
    query.bindInt(itemSelectionColumn, scaleDegreeSelection);
    query.bindInt(itemIntervalMaxColumn, intervalMax);
    query.bindInt(itemIntervalRequired1Column, intervalRequired1);
    query.bindInt(itemIntervalRequired2Column, intervalRequired2);
}

bool TLevelMelodyTonality::writeScaleDegrees(TTaskResult &result, TSqlQuery &query,
                                             int levelDefNum) const
{
    return writeValues(result, query, levelDefNum, itemScaleDegreeColumn, scaleDegrees);
}

bool TLevelMelodyTonality::writeNoteSets(TTaskResult &result, TSqlQuery &query,
                                         int levelDefNum) const
{
    return writeValues(result, query, levelDefNum, itemNoteSetColumn, noteSets);
}

// The query must already be prepared for the table that has the given column. Level and tonality
// are bound once, and the loop changes just the value between executions. Scale degrees 1, 3 and 5
// give three rows with the same level and tonality; an empty list gives no row and true. The first
// failed insert ends the loop, and rows inserted before it are not undone here.
bool TLevelMelodyTonality::writeValues(TTaskResult &result, TSqlQuery &query, int levelDefNum,
                                       const QString &column, const QList<int> &values) const
{
    query.bindInt(itemLevelDefNumColumn, levelDefNum);
    query.bindInt(itemTonalityColumn, tonality);
    for (int value : values) {
        query.bindInt(column, value);
        if (!query.exec(result))
            return false;
    }
    return true;
}
