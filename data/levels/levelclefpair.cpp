/*
 * Carries the two clef flags to and from a level row under the column names in LevelClefColumns,
 * counts the flags that are set, and gathers the matching clefs into a list from which a shared
 * helper draws one.
 */
#include "data/levels/levelclefpair.h"

#include "data/db/sqlquery.h"
#include "data/levels/levelclefcolumns.h"

void TLevelClefPair::readColumns(TSqlQuery &query)
{
    treble = query.valueBool(LevelClefColumns::treble);
    bass = query.valueBool(LevelClefColumns::bass);
}

void TLevelClefPair::bindColumns(TSqlQuery &query) const
{
    query.bindBool(LevelClefColumns::treble, treble);
    query.bindBool(LevelClefColumns::bass, bass);
}

int TLevelClefPair::count() const
{
    return int(treble) + int(bass);
}

TClefTypeClass::Type TLevelClefPair::randomClef() const
{
    QList<TClefTypeClass::Type> candidates;
    if (treble)
        candidates << TClefTypeClass::ctTreble;
    if (bass)
        candidates << TClefTypeClass::ctBass;
    return LevelClefColumns::randomOf(candidates);
}
