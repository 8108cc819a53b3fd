#ifndef THEORY_TAPTALLY_H
#define THEORY_TAPTALLY_H

#include "theory/tapenums.h"

#include <QVector>

// The results of one tap analysis: a count per result kind, indexed by
// TTapEnums::TTapResult, and whether the legend uses the short kind names.
class TTapTally
{
public:
    QVector<int> counts = QVector<int>(TTapEnums::NUM_TAP_RESULT, 0);
    bool shortNames = false;
};

#endif // THEORY_TAPTALLY_H
