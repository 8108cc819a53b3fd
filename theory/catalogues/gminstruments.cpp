/*
 * Holds a fixed pool of programs and draws from it by random index; no program is listed twice,
 * which keeps the chances equal.
 */
#include "theory/catalogues/gminstruments.h"

#include "core/base/random.h"

QList<int> gmInstrumentPrograms()
{
    static const QList<int> programs = {1,  2,  3,  5,  6,  7,  8,  12, 22, 23, 25, 26,
                                        27, 28, 41, 42, 43, 44, 57, 58, 59, 60, 61, 65,
                                        66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76};
    return programs;
}

int randomGmInstrument()
{
    const QList<int> programs = gmInstrumentPrograms();
    return programs.at(randomInt(programs.count()));
}

int otherGmInstrument(int besides)
{
    // Works on its own copy, so the pool stays whole. Besides 1, 34 programs remain; a number
    // outside the pool removes nothing.
    QList<int> programs = gmInstrumentPrograms();
    programs.removeAll(besides);
    return programs.at(randomInt(programs.count()));
}
