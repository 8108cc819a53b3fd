/*
 * Loads the rhythm fragment table into a list, one new fragment per row, and sorts it. Plain
 * columns are copied, while the facts about the notes are derived from the rhythm text by
 * setRhythm(), which has to happen before the sort reads them.
 */
#include "theory/generators/rhythm/rhythmfragmentloader.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

#include <QSqlRecord>

namespace {

// This order must match lengthFor(): the four simple lengths, then the four compound ones, each by
// beat type 2, 4, 8, 16.
const char *const kFragmentLengthColumns[TRhythmFragment::LengthCount] = {
    "LENGTH_2_SIMP", "LENGTH_4_SIMP", "LENGTH_8_SIMP", "LENGTH_16_SIMP",
    "LENGTH_2_COMP", "LENGTH_4_COMP", "LENGTH_8_COMP", "LENGTH_16_COMP"};

} // namespace

bool loadRhythmFragments(TRhythmFragmentList &list, TTaskResult &result,
                         const QSqlDatabase &database)
{
    // Emptied before the query runs, so a failed load leaves no old fragments behind.
    list.clear();
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_RHYTHM_FRAGMENT ORDER BY RHYTHM_NUM")))
        return false;
    const QSqlRecord record = query.record();
    // Columns are found by name once, before the loop, so their order in the table does not
    // matter.
    const int numberColumn = record.indexOf(QStringLiteral("RHYTHM_NUM"));
    const int rhythmColumn = record.indexOf(QStringLiteral("RHYTHM"));
    const int tieColumn = record.indexOf(QStringLiteral("TIE"));
    const int syncopatedColumn = record.indexOf(QStringLiteral("SYNCOPATED"));
    const int groupingColumn = record.indexOf(QStringLiteral("DEFAULT_GROUPING"));
    std::array<int, TRhythmFragment::LengthCount> lengthColumns{};
    for (int i = 0; i < TRhythmFragment::LengthCount; ++i)
        lengthColumns[i] = record.indexOf(QLatin1String(kFragmentLengthColumns[i]));
    while (query.next()) {
        auto *fragment = new TRhythmFragment;
        fragment->rhythmNum = query.valueIntAt(numberColumn);
        fragment->tie = query.valueBoolAt(tieColumn);
        fragment->syncopated = query.valueBoolAt(syncopatedColumn);
        for (int i = 0; i < TRhythmFragment::LengthCount; ++i)
            fragment->lengths[i] = query.valueIntAt(lengthColumns[i]);
        fragment->defaultGrouping = query.valueStringAt(groupingColumn);
        fragment->setRhythm(query.valueStringAt(rhythmColumn));
        list.append(fragment);
    }
    // Replaces the query's order by number, which remains only as the tie-break.
    list.sort(rhythmFragmentLessThan);
    return true;
}
