#ifndef DATA_DRILLSCORE_H
#define DATA_DRILLSCORE_H

#include "theory/notename.h"

#include <QMap>

// Small helpers shared by the drills, the level settings and the music code.

// The next longer duration code: the breve (5) gives 0, a whole note (1)
// the breve, any other code its half.
int longerDuration(int code);

// The spelling of a MIDI number after a map from pitch class (0..11) to
// note name, else the default spelling with sharps or flats.
TNoteName spellMidiNote(const QMap<int, TNoteName> &spelling, int midi, bool sharps);

#endif // DATA_DRILLSCORE_H
