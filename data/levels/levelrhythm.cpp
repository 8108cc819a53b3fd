/*
 * Holds the time signatures a level may use, each with its own note values and rhythm fragments,
 * and loads, stores and checks them. Reading goes through the time signature table first, then
 * attaches note and fragment rows to the item with the matching time signature. Those rows store a
 * time signature number, which is translated to a code before the search. Writing deletes the
 * level's rows in all three tables and inserts them again from the items.
 */
#include "data/levels/levelrhythm.h"

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "data/topics/topiclevel.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/timesigdata.h"

#include <QSqlDatabase>
#include <QSqlRecord>

namespace {

const QString rhythmTimeTable = QStringLiteral("L_RHYTHM_TIME");
const QString rhythmNoteTable = QStringLiteral("L_RHYTHM_NOTE");
const QString rhythmFragmentTable = QStringLiteral("L_RHYTHM_FRAGMENT");
const QString rhythmTimeSigColumn = QStringLiteral("TIME_SIG_NUM");

} // namespace

// Fills selectable with fifteen time signatures; items starts empty, so a new object has none
// chosen.
TLevelRhythm::TLevelRhythm()
    : selectable({TTimeSigClass::ts22, TTimeSigClass::ts32, TTimeSigClass::ts42,
                  TTimeSigClass::ts24, TTimeSigClass::ts34, TTimeSigClass::ts44,
                  TTimeSigClass::ts54, TTimeSigClass::ts64, TTimeSigClass::ts74,
                  TTimeSigClass::ts38, TTimeSigClass::ts58, TTimeSigClass::ts68,
                  TTimeSigClass::ts78, TTimeSigClass::ts98, TTimeSigClass::ts128})
{
}

// The number of time signatures is tested first, then each item against minNotes, and the first
// error is returned. With minTimeSigs 0 an empty list passes.
QString TLevelRhythm::check(int minTimeSigs, int minNotes) const
{
    if (items.count() < minTimeSigs) {
        // The singular has its own text, so that translations need not handle a count of one.
        if (minTimeSigs == 1)
            return tr("You must select at least one time signature!");
        return tr("You must select at least %1 time signatures!").arg(minTimeSigs);
    }
    for (const TLevelRhythmTimeSig &item : items) {
        const QString error = item.check(minNotes);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

// The pointer refers to an element of items and belongs to this object; it must not be used after
// the list has been changed. The null result for an empty list has to be tested by the caller.
const TLevelRhythmTimeSig *TLevelRhythm::randomTimeSig() const
{
    if (items.isEmpty())
        return nullptr;
    return &items.at(randomInt(items.count()));
}

// Expects a time signature code and not the number kept in TIME_SIG_NUM; readDetails converts
// before calling.
int TLevelRhythm::indexOfTimeSig(int code) const
{
    for (int i = 0; i < items.count(); ++i) {
        if (items.at(i).timeSig == code)
            return i;
    }
    return -1;
}

// Replaces what the caller's list held, in the order of the items.
void TLevelRhythm::timeSigs(QList<int> &out) const
{
    out.clear();
    for (const TLevelRhythmTimeSig &item : items)
        out.append(item.timeSig);
}

bool TLevelRhythm::readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum)
{
    // Emptied before the first select, so after a failure the list holds just what was read up to
    // then.
    items.clear();
    TSqlQuery times;
    if (!batch.selectTableRows(result, times, levelDefNum, rhythmTimeTable))
        return false;
    while (times.next()) {
        TLevelRhythmTimeSig item;
        item.readColumns(times);
        items.append(item);
    }

    TSqlQuery notes;
    if (!batch.selectTableRows(result, notes, levelDefNum, rhythmNoteTable))
        return false;
    // Column positions are found once per result, before the loop over its rows.
    const int noteTimeSig = notes.record().indexOf(rhythmTimeSigColumn);
    const int duration = notes.record().indexOf(QStringLiteral("DURATION"));
    const int dotted = notes.record().indexOf(QStringLiteral("DOTTED"));
    const int rest = notes.record().indexOf(QStringLiteral("REST"));
    while (notes.next()) {
        const int index =
            indexOfTimeSig(TTimeSigData::timeSigOfNum(notes.valueIntAt(noteTimeSig)));
        // A note whose time signature has no item is dropped without an error.
        if (index >= 0)
            items[index].noteValues.append(TDuration(
                notes.valueIntAt(duration), notes.valueIntAt(dotted), notes.valueBoolAt(rest)));
    }

    TSqlQuery fragments;
    if (!batch.selectTableRows(result, fragments, levelDefNum, rhythmFragmentTable))
        return false;
    const int fragmentTimeSig = fragments.record().indexOf(rhythmTimeSigColumn);
    const int rhythm = fragments.record().indexOf(QStringLiteral("RHYTHM_NUM"));
    while (fragments.next()) {
        const int index =
            indexOfTimeSig(TTimeSigData::timeSigOfNum(fragments.valueIntAt(fragmentTimeSig)));
        const int number = fragments.valueIntAt(rhythm);
        // Gives the position in rhythmFragments, used here to look up the tuplet property; the
        // lists keep the stored number, not this position.
        const int fragment = findRhythmFragment(number);
        // Tested before either index is used: a row is passed over when its time signature has no
        // item or its fragment number is not known.
        if (index < 0 || fragment < 0)
            continue;
        // Both kinds come from the same table, and the split into two lists is made anew on each
        // read from the fragment's own data.
        if (rhythmFragments().at(fragment)->hasTuplet)
            items[index].tupletFragments.append(number);
        else
            items[index].fragments.append(number);
    }
    return true;
}

bool TLevelRhythm::writeDetails(TTaskResult &result, const QSqlDatabase &database,
                                int levelDefNum) const
{
    // Deleting first removes the rows of time signatures no longer selected and keeps the inserts
    // below from adding a second set.
    for (const QString &table : {rhythmTimeTable, rhythmNoteTable, rhythmFragmentTable}) {
        if (!TTopicLevel::subLevelDelete(result, database, levelDefNum, table))
            return false;
    }
    TSqlQuery times(database);
    if (!times.prepareInsert(result, rhythmTimeTable))
        return false;
    for (const TLevelRhythmTimeSig &item : items) {
        item.bindColumns(times, levelDefNum);
        if (!times.exec(result))
            return false;
    }
    TSqlQuery notes(database);
    if (!notes.prepareInsert(result, rhythmNoteTable))
        return false;
    // Each item writes its own rows on the shared prepared insert, so the statement is prepared
    // once for the whole level.
    for (const TLevelRhythmTimeSig &item : items) {
        if (!item.writeNotes(result, notes, levelDefNum))
            return false;
    }
    TSqlQuery fragments(database);
    if (!fragments.prepareInsert(result, rhythmFragmentTable))
        return false;
    // Comes last; a failure here returns false after the time signature and note rows have already
    // been inserted.
    for (const TLevelRhythmTimeSig &item : items) {
        if (!item.writeFragments(result, fragments, levelDefNum))
            return false;
    }
    return true;
}
