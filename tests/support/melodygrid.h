#ifndef TESTS_SUPPORT_MELODYGRID_H
#define TESTS_SUPPORT_MELODYGRID_H

#include "theory/generators/melody/melody.h"
#include "theory/timesig.h"
#include "theory/tonality.h"

#include <QList>
#include <QPair>

// The melodies the generator is measured on: every time signature and
// rhythm level of the loaded melody rhythms, every bar count, with and
// without a pickup, in major, harmonic minor and melodic minor. A seed
// picks the rest of a melody's parameters (note set, largest interval,
// output key, clef) by arithmetic, so it reproduces its melody without
// spending random draws. Needs the melody data loaded.
class MelodyGrid
{
public:
    struct Cell
    {
        TTimeSigClass::Type timeSig;
        int level;
        int barCount;
        bool anacrusis;
        TTonalityClass::Type tonality;
    };

    static QList<Cell> cells();
    // The note sets of the tonality; with a pickup only those holding the
    // pitches the pickups are drawn from.
    static QList<int> noteSets(TTonalityClass::Type tonality, bool anacrusis);
    static void setUp(TMel_Melody &melody, const Cell &cell, int seed);
    static QList<TTonalityClass::Type> tonalities();
    // The lowest and highest MIDI number of the clef's window.
    static QPair<int, int> clefWindow(int clef);
};

#endif // TESTS_SUPPORT_MELODYGRID_H
