#ifndef DATA_LEVELS_LEVELCLEFS_H
#define DATA_LEVELS_LEVELCLEFS_H

#include "theory/cleftype.h"

class TSqlQuery;

// The clefs a level's generated music may be written in: treble, alto,
// tenor, bass and, where the level allows it, the voice clef (the
// percussion clef). Only a level that allows the voice clef has the
// CLEF_VOICE column.
class TLevelClefs
{
public:
    TLevelClefs() = default;

    void readColumns(TSqlQuery &query);
    void bindColumns(TSqlQuery &query) const;

    // The selected clefs; the voice clef only when allowed.
    int count() const;
    // A selected clef at random; ctNone when none is selected.
    TClefTypeClass::Type randomClef() const;

    bool treble = true;
    bool alto = false;
    bool tenor = false;
    bool bass = false;
    bool voice = false;
    // Not stored: set by the level that offers the voice clef.
    bool voiceAllowed = false;
};

#endif // DATA_LEVELS_LEVELCLEFS_H
