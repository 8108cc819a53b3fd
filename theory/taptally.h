#ifndef THEORY_TAPTALLY_H
#define THEORY_TAPTALLY_H

#include "theory/tapcount.h"
#include "theory/tapenums.h"

#include <QList>
#include <QVector>

// The results of one tap analysis: a count per result kind, indexed by
// TTapEnums::TTapResult, and whether the legend uses the short kind names.
class TTapTally
{
public:
    // Every count 0, short names off.
    void clear();
    // Adds the other tally's counts slot by slot; shortNames stays.
    void add(const TTapTally &other);
    // Wrong-side, early, late, missed and extra taps; unknown and on-time
    // taps are no errors.
    int errorCount() const;
    // The legend lines, one per result with a count, extra before missed.
    QList<TTapCount> countTexts() const;

    QVector<int> counts = QVector<int>(TTapEnums::NUM_TAP_RESULT, 0);
    bool shortNames = false;
};

#endif // THEORY_TAPTALLY_H
