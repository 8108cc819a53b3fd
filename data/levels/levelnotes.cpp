/*
 * Maps twelve pitch class flags to bool columns of the level row, under either of two sets of
 * names. The caller's pitchColumns argument picks the name table, and the index in that table is
 * the pitch class itself, so reading and binding share one order.
 */
#include "data/levels/levelnotes.h"

#include "data/db/sqlquery.h"

#include <algorithm>

namespace {

using PitchClassColumns = std::array<const char *, Music::SemitonesPerOctave>;

// Pitch class 10 is B flat in one set and A sharp in the other.
constexpr PitchClassColumns noteSetColumns = {"NOTE_C",   "NOTE_CSH", "NOTE_D",   "NOTE_DSH",
                                              "NOTE_E",   "NOTE_F",   "NOTE_FSH", "NOTE_G",
                                              "NOTE_GSH", "NOTE_A",   "NOTE_BB",  "NOTE_B"};
// Same order as noteSetColumns: index 7 is G in both, NOTE_G there and PITCH_G here.
constexpr PitchClassColumns pitchSetColumns = {"PITCH_C",   "PITCH_CSH", "PITCH_D",   "PITCH_DSH",
                                               "PITCH_E",   "PITCH_F",   "PITCH_FSH", "PITCH_G",
                                               "PITCH_GSH", "PITCH_A",   "PITCH_ASH", "PITCH_B"};

// Returns a reference to a constant table, so nothing is copied and the result stays valid.
const PitchClassColumns &pitchClassColumns(bool pitchColumns)
{
    return pitchColumns ? pitchSetColumns : noteSetColumns;
}

} // namespace

// All twelve flags are overwritten. The object does not remember which names were used, so
// bindColumns has to be told again.
void TLevelNotes::readColumns(const TSqlQuery &query, bool pitchColumns)
{
    const PitchClassColumns &columns = pitchClassColumns(pitchColumns);
    for (int pitchClass = 0; pitchClass < Music::SemitonesPerOctave; ++pitchClass)
        pitchClasses[pitchClass] = query.valueBool(QLatin1String(columns[pitchClass]));
}

void TLevelNotes::bindColumns(TSqlQuery &query, bool pitchColumns) const
{
    const PitchClassColumns &columns = pitchClassColumns(pitchColumns);
    for (int pitchClass = 0; pitchClass < Music::SemitonesPerOctave; ++pitchClass)
        query.bindBool(QLatin1String(columns[pitchClass]), pitchClasses[pitchClass]);
}

// From 0, when nothing is selected, to 12.
int TLevelNotes::count() const
{
    return int(std::count(pitchClasses.begin(), pitchClasses.end(), true));
}
