#ifndef THEORY_GENERATORS_MELODY_MELODYDATALOADER_H
#define THEORY_GENERATORS_MELODY_MELODYDATALOADER_H

#include "theory/generators/melody/melnoteset.h"
#include "theory/generators/melody/melrhythmfragment.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Reads the melody rhythm fragments and the note sets into their
// process-wide lists, counting every row added; the texts of the problems
// found, empty on success.
QStringList loadMelodyData(const QSqlDatabase &database, int &count);
// A failed query leaves the list empty and gives its message.
QStringList loadMelodyRhythms(const QSqlDatabase &database, TMel_RhythmFragmentList &list,
                              int &count);
// Names the sets without degrees; a degree row of a set the set table
// lacks makes that set, as a major set.
QString loadMelodyNoteSets(const QSqlDatabase &database, TMel_NoteSetList &list, int &count);

#endif // THEORY_GENERATORS_MELODY_MELODYDATALOADER_H
