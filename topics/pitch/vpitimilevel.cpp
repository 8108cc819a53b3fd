/*
 * Checks a pitch-imitation level and maps it to its table row. Plain settings go through the
 * column table, the note flags through the notes member.
 */
#include "topics/pitch/vpitimilevel.h"

#include "data/topics/topiclevelcolumn.h"

namespace {

// The note flags are the NOTE_ columns of the level table.
constexpr bool pitImiPitchColumns = false;

} // namespace

QString TVPitImiLevel::check()
{
    if (notes.count() == 0)
        return tr("At least one note should be allowed!");
    return QString();
}

const QVector<TTopicLevelColumn> &TVPitImiLevel::columns() const
{
    // Built on the first call and shared by all levels; it holds member pointers, not values.
    static const QVector<TTopicLevelColumn> table{
        {"DISPLAYNOTE", &TVPitImiLevel::displayNote},
        {"OCTAVES", &TVPitImiLevel::octaves},
        {"DISPLAYSTAFF", &TVPitImiLevel::displayStaff},
        {"VOCALRANGE", &TVPitImiLevel::vocalRange},
        {"INSTRUMENT", &TVPitImiLevel::instrument},
    };
    return table;
}

void TVPitImiLevel::bindColumns(TSqlQuery &query)
{
    TTopicLevel::bindColumns(query);
    // Binding and reading must pass the same flag, so that both use the same note columns.
    notes.bindColumns(query, pitImiPitchColumns);
}

void TVPitImiLevel::readColumns(TSqlQuery &query)
{
    TTopicLevel::readColumns(query);
    notes.readColumns(query, pitImiPitchColumns);
}
