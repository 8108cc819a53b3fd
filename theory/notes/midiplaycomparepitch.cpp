/*
 * Judges an answer as a whole from its counters: both checks demand no extra notes, and the right
 * notes plus one kind of near miss must make up noteCount.
 */
#include "theory/notes/midiplaycomparepitch.h"

bool TMidiPlayComparePitch::isRightButSpelling() const
{
    return extraCount == 0 && respelledCount > 0 && respelledCount + rightCount == noteCount;
}

bool TMidiPlayComparePitch::isRightButOctave() const
{
    return extraCount == 0 && otherOctaveCount > 0 && otherOctaveCount + rightCount == noteCount;
}

QString TMidiPlayComparePitch::octaveErrorText() const
{
    if (octaveOffset == 1)
        return tr("1 octave too high.");
    if (octaveOffset > 1)
        return tr("%1 octaves too high.").arg(octaveOffset);
    if (octaveOffset == -1)
        return tr("1 octave too low.");
    // Negated so that an offset of -2 reads as 2 octaves.
    if (octaveOffset < -1)
        return tr("%1 octaves too low.").arg(-octaveOffset);
    return QString();
}
