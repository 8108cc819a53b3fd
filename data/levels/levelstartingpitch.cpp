/*
 * Reads and writes how a question is introduced, passing the value through the same exchange both
 * ways, so reading and writing must use the same swap flag. With swap, a stored 1 reads as 0
 * (TonicChord) and is written back as 1; 2 and -1 pass unchanged.
 */
#include "data/levels/levelstartingpitch.h"

#include "data/db/sqlquery.h"

namespace {

const QString startingPitchColumn = QStringLiteral("STARTING_PITCH");

// Tonic chord and tonic note trade places; every other value stays.
int swapped(int value, bool swap)
{
    if (!swap)
        return value;
    if (value == TLevelStartingPitch::TonicChord)
        return TLevelStartingPitch::TonicNote;
    if (value == TLevelStartingPitch::TonicNote)
        return TLevelStartingPitch::TonicChord;
    return value;
}

} // namespace

void TLevelStartingPitch::readColumns(TSqlQuery &query, bool swap)
{
    value = swapped(query.valueInt(startingPitchColumn), swap);
}

void TLevelStartingPitch::bindColumns(TSqlQuery &query, bool swap) const
{
    query.bindInt(startingPitchColumn, swapped(value, swap));
}
