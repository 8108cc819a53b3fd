/*
 * Holds the settings of an interval-recognition level, checks them and moves them to and from the
 * database. The interval selection leads: applySelectionToStartNote passes it on to the start-note
 * part, and runs on construction, after the columns are read and before a fixed start note is
 * checked. Code that changes the selection elsewhere has to call it again for the two to agree.
 */
#include "topics/intervals/vintreclevel.h"

#include "core/base/random.h"
#include "data/topics/topiclevelcolumn.h"

namespace {

using I = TIntervalNameClass;

constexpr int intRecMinimumDistinctIntervals = 2;

} // namespace

TVIntRecLevel::TVIntRecLevel()
{
    intervals.offeredIntervals = offeredIntervals();
    intervals.offeredGroups = {TLevelIntervalGroup::Ascending, TLevelIntervalGroup::Descending,
                               TLevelIntervalGroup::Harmonic};
    startNoteRange.range.rangeType = TPitchRange::Default;
    applySelectionToStartNote();
}

QList<TIntervalNameClass::Type> TVIntRecLevel::offeredIntervals()
{
    return {I::intUnison, I::intMin2,  I::intMaj2,  I::intMin3,        I::intMaj3,
            I::intPer4,   I::intTritone, I::intPer5, I::intMin6,       I::intMaj6,
            I::intMin7,   I::intMaj7,  I::intPer8,  I::intMin9,        I::intMaj9,
            I::intMin10,  I::intMaj10, I::intPer11, I::intCompTritone, I::intPer12,
            I::intMin13,  I::intMaj13, I::intMin14, I::intMaj14,       I::intPer15};
}

bool TVIntRecLevel::isCompound(TIntervalNameClass::Type interval)
{
    // The octave itself is not compound: its 12 semitones fail the strict comparison, while a
    // minor 9th with 13 passes.
    return intervalSemitones(interval) > intervalSemitones(I::intPer8);
}

QString TVIntRecLevel::check()
{
    if (intervals.entries.count() < intRecMinimumDistinctIntervals)
        return tr("You must select at least two distinct intervals!");
    // A Major 3rd chosen both ascending and descending makes two entries but one distinct
    // interval, so it passes the test above and stops here.
    if (intervals.distinctIntervalCount() < intRecMinimumDistinctIntervals)
        return tr("You must select at least two DISTINCT intervals.\n\nYou may have selected the "
                  "same interval both ascending and descending.");
    if (melody && !melodyStart && !melodyEnd)
        return tr("You need to select whether your intervals will be identified at the START or "
                  "the END of a melody!");
    if (startNoteRange.fixedStart) {
        // Brings the start-note part up to date with the current selection before the fixed note
        // is tested; a random start skips the test.
        applySelectionToStartNote();
        return startNoteRange.checkStartNote();
    }
    return QString();
}

const QVector<TTopicLevelColumn> &TVIntRecLevel::columns() const
{
    static const QVector<TTopicLevelColumn> table{
        {"MELODY", &TVIntRecLevel::melody},
        {"MELODY_START", &TVIntRecLevel::melodyStart},
        {"MELODY_END", &TVIntRecLevel::melodyEnd},
        TTopicLevelColumn::startingNote(),
    };
    return table;
}

void TVIntRecLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    applySelectionToStartNote();
}

bool TVIntRecLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    // The && stops at the first failure, so the controllers are read only once the intervals have
    // succeeded; writeDetails keeps the same order.
    return intervals.readDetails(result, batch, levelDefNum)
        && controllers.read(result, batch, levelDefNum);
}

bool TVIntRecLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return intervals.writeDetails(result, database, levelDefNum)
        && controllers.write(result, database, levelDefNum);
}

bool TVIntRecLevel::hasCompoundInterval() const
{
    for (const TLevelIntervalItem &item : intervals.entries) {
        if (isCompound(item.interval))
            return true;
    }
    return false;
}

int TVIntRecLevel::span() const
{
    return intervals.maxSemitones();
}

void TVIntRecLevel::applySelectionToStartNote()
{
    // The level has no range columns: its questions always lie in C4..C6.
    startNoteRange.range.bottom = TStartNoteRange::defaultBottom();
    startNoteRange.range.top = TStartNoteRange::defaultTop();
    intervals.applyToRange(startNoteRange);
}

// With both ends allowed a random choice decides. With neither set the result is MelodyFinish, a
// combination that check turns down for melody levels.
int TVIntRecLevel::chooseMelodyEnd() const
{
    if (melodyStart && melodyEnd)
        return randomBool() ? MelodyStart : MelodyFinish;
    return melodyStart ? MelodyStart : MelodyFinish;
}
