#ifndef THEORY_CATALOGUES_GMINSTRUMENTS_H
#define THEORY_CATALOGUES_GMINSTRUMENTS_H

#include <QList>

// The 35 General MIDI programs (1 = the first program) a drill may pick
// at random: pianos, organs, guitars, strings, brass, reeds and pipes.
QList<int> gmInstrumentPrograms();
// One of them, each with equal chance.
int randomGmInstrument();
// One of them other than the program given, each with equal chance: a
// second note "on another instrument" never sounds on the first's.
int otherGmInstrument(int besides);

#endif // THEORY_CATALOGUES_GMINSTRUMENTS_H
