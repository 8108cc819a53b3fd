#ifndef THEORY_GENERATORS_RHYTHM_RHYTHMFRAGMENTLOADER_H
#define THEORY_GENERATORS_RHYTHM_RHYTHMFRAGMENTLOADER_H

#include "theory/generators/rhythm/rhythmfragment.h"

#include <QSqlDatabase>

class TTaskResult;

// Replaces the list's fragments by the rows of C_RHYTHM_FRAGMENT in their
// sort order; false, with the reason in result, when the query fails.
bool loadRhythmFragments(TRhythmFragmentList &list, TTaskResult &result,
                         const QSqlDatabase &database);

#endif // THEORY_GENERATORS_RHYTHM_RHYTHMFRAGMENTLOADER_H
