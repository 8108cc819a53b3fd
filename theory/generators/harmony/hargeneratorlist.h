#ifndef THEORY_GENERATORS_HARMONY_HARGENERATORLIST_H
#define THEORY_GENERATORS_HARMONY_HARGENERATORLIST_H

#include "theory/generators/harmony/hargenerator.h"

#include <QList>
#include <QString>
#include <QStringList>

// The generators of one question (one per progression); the list does not
// own them until deleteGenerators.
using THar_GeneratorList = QList<THar_Generator *>;

// Chords over the generators, distinct by number, in order of first use.
THar_DBChordList usedChordsOfAll(const THar_GeneratorList &generators);
THar_DBChordList allChordsOfAll(const THar_GeneratorList &generators);
// Offered by some generator and used by none.
THar_DBChordList unusedChordsOfAll(const THar_GeneratorList &generators);
// Field-by-field integer averages of the statistics.
THar_TimingStats averageStats(const THar_GeneratorList &generators);
QStringList averageStatsLines(const THar_GeneratorList &generators);
int averageTotalMs(const THar_GeneratorList &generators);
// "12.000 ms".
QString averageTotalText(const THar_GeneratorList &generators);
void deleteGenerators(THar_GeneratorList &generators);

#endif // THEORY_GENERATORS_HARMONY_HARGENERATORLIST_H
