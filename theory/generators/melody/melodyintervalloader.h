#ifndef THEORY_GENERATORS_MELODY_MELODYINTERVALLOADER_H
#define THEORY_GENERATORS_MELODY_MELODYINTERVALLOADER_H

#include "theory/generators/melody/melinterval.h"

#include <QSqlDatabase>
#include <QString>

// Reads C_INTREC_MEL_INTERVALS into the list, sets count to its size and
// checks that every row's degrees spell its interval; one line per row
// that does not (the row is kept), or the query's message with an empty
// list.
QString loadMelodyIntervals(TMel_IntervalList &list, const QSqlDatabase &database, int &count);

#endif // THEORY_GENERATORS_MELODY_MELODYINTERVALLOADER_H
