#ifndef THEORY_NOTES_MIDIPLAYSCORE_H
#define THEORY_NOTES_MIDIPLAYSCORE_H

#include "theory/key.h"
#include "theory/notes/midiplaypart.h"
#include "theory/timesig.h"

#include <QList>

// A playback score: its parts in order with the pickup, start position,
// key, tempo and time signature they are played in. Pickup and start
// position count 9600 ticks to a whole note.
class TMidiPlayScore
{
public:
    QList<TMidiPlayPart> parts;
    int pickup = 0;
    // The last bar is shortened by the pickup.
    bool compensating = false;
    int startPosition = 0;
    TKey key = TKey::cMajor();
    // 0 keeps the tempo of the file it is written to.
    int tempo = 0;
    int timeSig = TTimeSigClass::tsNone;
};

// The shortest sounding length in the score (1024 ticks a whole), tied
// notes counted together; 0 when no part has a timed entry.
int shortestNoteTicks(const TMidiPlayScore &score);

#endif // THEORY_NOTES_MIDIPLAYSCORE_H
