#ifndef DATA_LEVELS_LEVELCLEFPAIR_H
#define DATA_LEVELS_LEVELCLEFPAIR_H

#include "theory/cleftype.h"

class TSqlQuery;

// The clefs a level's generated music may be written in, chosen from
// treble and bass only.
class TLevelClefPair
{
public:
    TLevelClefPair() = default;

    void readColumns(TSqlQuery &query);
    void bindColumns(TSqlQuery &query) const;

    int count() const;
    // A selected clef at random; ctNone when none is selected.
    TClefTypeClass::Type randomClef() const;

    bool treble = true;
    bool bass = false;
};

#endif // DATA_LEVELS_LEVELCLEFPAIR_H
