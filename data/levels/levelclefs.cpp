/*
 * Moves the clef flags between a level row and memory, counts the selected clefs and draws one of
 * them. The voice flag takes part only while voiceAllowed is set, so the level has to set that
 * before it reads, binds, counts or draws.
 */
#include "data/levels/levelclefs.h"

#include "data/db/sqlquery.h"
#include "data/levels/levelclefcolumns.h"

void TLevelClefs::readColumns(TSqlQuery &query)
{
    treble = query.valueBool(LevelClefColumns::treble);
    alto = query.valueBool(LevelClefColumns::alto);
    tenor = query.valueBool(LevelClefColumns::tenor);
    bass = query.valueBool(LevelClefColumns::bass);
    // A level that does not allow the voice clef has no such column to read, so voice keeps its
    // earlier value.
    if (voiceAllowed)
        voice = query.valueBool(LevelClefColumns::voice);
}

void TLevelClefs::bindColumns(TSqlQuery &query) const
{
    query.bindBool(LevelClefColumns::treble, treble);
    query.bindBool(LevelClefColumns::alto, alto);
    query.bindBool(LevelClefColumns::tenor, tenor);
    query.bindBool(LevelClefColumns::bass, bass);
    if (voiceAllowed)
        query.bindBool(LevelClefColumns::voice, voice);
}

int TLevelClefs::count() const
{
    // With treble and voice set but voiceAllowed false the sum is 1, not 2.
    return int(treble) + int(alto) + int(tenor) + int(bass) + int(voiceAllowed && voice);
}

TClefTypeClass::Type TLevelClefs::randomClef() const
{
    QList<TClefTypeClass::Type> candidates;
    if (treble)
        candidates << TClefTypeClass::ctTreble;
    if (alto)
        candidates << TClefTypeClass::ctAlto;
    if (tenor)
        candidates << TClefTypeClass::ctTenor;
    if (bass)
        candidates << TClefTypeClass::ctBass;
    if (voiceAllowed && voice)
        candidates << TClefTypeClass::ctPercussion;
    return LevelClefColumns::randomOf(candidates);
}
