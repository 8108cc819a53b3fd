/*
 * Defines what an interval imitation level may contain, checks a teacher's choice and links the
 * settings to storage. The simple settings are stored through the column table, the list of
 * intervals through readDetails and writeDetails under the level's number. From the chosen
 * intervals spanRequirements derives how much room the starting note needs, and check relies on
 * that when it tests the range.
 */
#include "topics/intervals/vintimilevel.h"

#include "core/base/random.h"
#include "data/topics/topiclevelcolumn.h"

TVIntImiLevel::TVIntImiLevel()
{
    intervals.offeredIntervals = {
        TIntervalNameClass::intMin2, TIntervalNameClass::intMaj2,    TIntervalNameClass::intMin3,
        TIntervalNameClass::intMaj3, TIntervalNameClass::intPer4,    TIntervalNameClass::intTritone,
        TIntervalNameClass::intPer5, TIntervalNameClass::intMin6,    TIntervalNameClass::intMaj6,
        TIntervalNameClass::intMin7, TIntervalNameClass::intMaj7,    TIntervalNameClass::intPer8};
    intervals.offeredGroups = {TLevelIntervalGroup::Ascending, TLevelIntervalGroup::Descending,
                               TLevelIntervalGroup::Harmonic};
}

QString TVIntImiLevel::check()
{
    if (intervals.entries.isEmpty())
        return tr("You must select at least one interval!");
    // The two directions matter just for harmonic intervals; a level without them passes with both
    // switched off.
    if (intervals.countInGroup(TLevelIntervalGroup::Harmonic) > 0 && !intUp && !intDown)
        return tr("You must select at least one acceptable direction for singing back harmonic "
                  "intervals.");
    // The selection may have changed since the last call, so the span is worked out again before
    // the range is tested against it.
    spanRequirements();
    return startNoteRange.checkIntervals();
}

const QVector<TTopicLevelColumn> &TVIntImiLevel::columns() const
{
    // Built on the first call and shared by all levels of this type, so the returned reference
    // stays valid.
    static const QVector<TTopicLevelColumn> table{
        TTopicLevelColumn::startNoteRange(),
        {"INT_UP", &TVIntImiLevel::intUp},
        {"INT_DOWN", &TVIntImiLevel::intDown},
        {"DISPLAY_NAME", &TVIntImiLevel::displayName},
        {"STARTNOTE_NATURAL", &TVIntImiLevel::startNoteNatural},
    };
    return table;
}

bool TVIntImiLevel::readDetails(TTaskResult &result, TTopicLevelBatch &batch)
{
    return intervals.readDetails(result, batch, levelDefNum);
}

bool TVIntImiLevel::writeDetails(TTaskResult &result, const QSqlDatabase &database)
{
    return intervals.writeDetails(result, database, levelDefNum);
}

void TVIntImiLevel::spanRequirements()
{
    const bool harmonic = intervals.countInGroup(TLevelIntervalGroup::Harmonic) > 0;
    // The widest interval counts for both directions. An ascending fifth plus a harmonic third
    // that may be sung down gives 7 semitones with up and down both set, although nothing goes
    // down by a fifth.
    startNoteRange.semis = intervals.maxSemitones();
    startNoteRange.up = intervals.countInGroup(TLevelIntervalGroup::Ascending) > 0
        || (harmonic && intUp);
    startNoteRange.down = intervals.countInGroup(TLevelIntervalGroup::Descending) > 0
        || (harmonic && intDown);
}

// With both harmonic orders allowed two calls may give different results, so a caller has to keep
// the answer for the whole question.
bool TVIntImiLevel::directionForGroup(int group) const
{
    switch (group) {
    case TLevelIntervalGroup::Descending: return true;
    case TLevelIntervalGroup::Harmonic:
        // Also catches the case of neither order being allowed, which check refuses; it then
        // counts as upward.
        if (!intDown)
            return false;
        return intUp ? randomBool() : true;
    default: return false;
    }
}
