#ifndef THEORY_CATALOGUES_SOLFEGELIST_H
#define THEORY_CATALOGUES_SOLFEGELIST_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/solfege.h"

#include <QList>
#include <QSqlDatabase>

class TTaskResult;

// The solfege catalogue, read-only, in the order of the syllables' scale
// degrees.
class TSolfegeList : public TOwnedPointerList<TSolfege>
{
public:
    using TOwnedPointerList<TSolfege>::TOwnedPointerList;

    // Empties the catalogue and reads C_SOLFEGE; false with the error when
    // the statement fails.
    bool load(TTaskResult &result, const QSqlDatabase &database);

    TSolfege *findSolfege(int number) const;
    QList<int> solfegeNumbers() const;
    // Fills out, which does not own them, with the syllables of those
    // numbers in that order; numbers without a syllable add nothing.
    void solfegesByNumbers(TSolfegeList &out, const QList<int> &numbers) const;
};

// The process-wide catalogue; empty until the start-up data load fills it.
TSolfegeList &solfegeList();

#endif // THEORY_CATALOGUES_SOLFEGELIST_H
