#ifndef THEORY_CATALOGUES_CHORDSCALERELATIONLIST_H
#define THEORY_CATALOGUES_CHORDSCALERELATIONLIST_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/chordscalerelation.h"

#include <QSqlDatabase>

class TTaskResult;

// The scales that go with each chord, one relation per chord in chord
// number order. The relations point into the chord and scale catalogues, so
// the list is loaded again after either of them.
class TChordScaleRelationList : public TOwnedPointerList<TChordScaleRelation>
{
public:
    explicit TChordScaleRelationList(bool owns = true)
        : TOwnedPointerList<TChordScaleRelation>(owns)
    {}

    // The process-wide list, created empty on first use.
    static TChordScaleRelationList *instance();

    // Empties the list and reads C_CHORDSCALE_RELATION; a row naming a
    // chord or scale the catalogues lack is logged and left out, and a
    // chord left without scales has no relation. False with the error when
    // the statement fails.
    bool load(TTaskResult &result, const QSqlDatabase &database);
    // The relation of the chord with that number; null when none.
    TChordScaleRelation *findRelation(int chordNum) const;
};

#endif // THEORY_CATALOGUES_CHORDSCALERELATIONLIST_H
