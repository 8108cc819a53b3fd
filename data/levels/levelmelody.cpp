/*
 * Keeps the list of tonalities a level's melodies may be generated in, loads and stores it, and
 * sets up the generator from one randomly chosen item. Reading fills the items from the tonality
 * table first, because the scale degree and note set rows are then attached to an existing item by
 * tonality number. Writing goes the other way: the rows of the level are deleted from the three
 * tables and inserted again from the items. The rows of a single item are bound by
 * TLevelMelodyTonality.
 */
#include "data/levels/levelmelody.h"

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevel.h"
#include "theory/generators/melody/melody.h"
#include "theory/interval.h"

#include <QSqlDatabase>
#include <QSqlRecord>

namespace {

const QString melodyTonalityTable = QStringLiteral("L_MELODY_TONALITY");
const QString melodyScaleDegreeTable = QStringLiteral("L_MELODY_SCADEG");
const QString melodyNoteSetTable = QStringLiteral("L_MELODY_NOTESET");
const QString melodyTonalityColumn = QStringLiteral("TONALITY_NUM");
const QString melodyScaleDegreeColumn = QStringLiteral("SCA_DEG_NUM");
const QString melodyNoteSetColumn = QStringLiteral("NOTESET_NUM");

} // namespace

QString TLevelMelody::check() const
{
    if (items.isEmpty())
        return tr("You must select at least one tonality for your melodies!");
    for (const TLevelMelodyTonality &item : items) {
        const QString error = item.check();
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

// A linear search; with duplicate tonalities the first one wins, so detail rows read later gather
// in that item and the second stays without any.
int TLevelMelody::indexOfTonality(int tonality) const
{
    for (int i = 0; i < items.count(); ++i) {
        if (items.at(i).tonality == tonality)
            return i;
    }
    return -1;
}

bool TLevelMelody::readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum)
{
    // Cleared before the first select, so a failed read leaves an empty or partly filled list and
    // not the previous level's items.
    items.clear();
    TSqlQuery query;
    if (!batch.selectTableRows(result, query, levelDefNum, melodyTonalityTable))
        return false;
    while (query.next()) {
        TLevelMelodyTonality item;
        item.readColumns(query);
        items.append(item);
    }

    // The degree and note-set rows join the first item of their tonality.
    const auto readValues = [&](const QString &table, const QString &column,
                                QList<int> TLevelMelodyTonality::*list) {
        TSqlQuery rows;
        if (!batch.selectTableRows(result, rows, levelDefNum, table))
            return false;
        // The positions are looked up once per table, so the loop reads by index and not by name
        // for each row.
        const int tonalityIndex = rows.record().indexOf(melodyTonalityColumn);
        const int valueIndex = rows.record().indexOf(column);
        while (rows.next()) {
            const int index = indexOfTonality(rows.valueIntAt(tonalityIndex));
            // The member pointer chooses which of the item's two lists receives the value, which
            // lets one lambda serve both detail tables.
            if (index >= 0)
                (items[index].*list).append(rows.valueIntAt(valueIndex));
        }
        return true;
    };
    // The second table is not read when the first one fails.
    return readValues(melodyScaleDegreeTable, melodyScaleDegreeColumn, &TLevelMelodyTonality::scaleDegrees)
        && readValues(melodyNoteSetTable, melodyNoteSetColumn, &TLevelMelodyTonality::noteSets);
}

bool TLevelMelody::writeDetails(TTaskResult &result, const QSqlDatabase &database,
                                int levelDefNum) const
{
    // Old rows go first, so tonalities removed from the items do not survive and kept ones are not
    // inserted twice.
    for (const QString &table : {melodyTonalityTable, melodyScaleDegreeTable, melodyNoteSetTable}) {
        if (!TTopicLevel::subLevelDelete(result, database, levelDefNum, table))
            return false;
    }
    TSqlQuery tonalities(database);
    if (!tonalities.prepareInsert(result, melodyTonalityTable))
        return false;
    // One prepared insert is executed once per item; an empty list runs none and still succeeds.
    for (const TLevelMelodyTonality &item : items) {
        item.bindColumns(tonalities, levelDefNum);
        if (!tonalities.exec(result))
            return false;
    }
    TSqlQuery degrees(database);
    if (!degrees.prepareInsert(result, melodyScaleDegreeTable))
        return false;
    for (const TLevelMelodyTonality &item : items) {
        if (!item.writeScaleDegrees(result, degrees, levelDefNum))
            return false;
    }
    TSqlQuery noteSets(database);
    if (!noteSets.prepareInsert(result, melodyNoteSetTable))
        return false;
    for (const TLevelMelodyTonality &item : items) {
        if (!item.writeNoteSets(result, noteSets, levelDefNum))
            return false;
    }
    return true;
}

bool TLevelMelody::setupGenerator(TMel_Melody &melody) const
{
    // A level that failed its check still reads: nothing to choose from
    // leaves the generator alone.
    if (items.isEmpty())
        return false;
    const TLevelMelodyTonality &item = items.at(randomInt(items.count()));
    // Tested before the first assignment to the generator, so a false result means that nothing in
    // it has changed.
    if (item.noteSets.isEmpty())
        return false;
    melody.outputKey.setKeyTonality(TTonalityClass::Type(item.tonality));
    melody.noteSetNumber = item.noteSets.at(randomInt(item.noteSets.count()));
    // A limit of 0 becomes intNone, while a limit of 7 is passed on as the interval of seven
    // semitones.
    melody.maxInterval = item.intervalMax > 0 ? intervalFromSemitones(item.intervalMax)
                                              : TIntervalNameClass::intNone;
    return true;
}
