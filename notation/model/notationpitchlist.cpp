/*
 * Searches a list of pitches by spelling, letter or sounding number, giving the first match or -1,
 * and lets the list grow on access.
 */
#include "notation/model/notationpitchlist.h"

// Grows by one place at most, so a caller filling the list has to count up without gaps. The new
// pitch comes from createChild(), which lets a derived list supply its own type.
TNotationPitch *TNotationPitchList::at(int i)
{
    if (i == count())
        TNotationSymbolList::append(createChild());
    return pitchAt(i);
}

bool TNotationPitchList::contains(const TNotationPitch &pitch,
                                  const TNotationCompare &settings) const
{
    for (int i = 0; i < count(); ++i) {
        if (pitchAt(i)->matches(pitch, settings))
            return true;
    }
    return false;
}

int TNotationPitchList::indexOfLetter(TNoteName name, int octave) const
{
    const TNoteName letter = naturalNoteName(name);
    for (int i = 0; i < count(); ++i) {
        const TNotationPitch *pitch = pitchAt(i);
        if (naturalNoteName(pitch->noteName) == letter && pitch->octave == octave)
            return i;
    }
    return -1;
}

int TNotationPitchList::indexOf(TNoteName name, int octave) const
{
    for (int i = 0; i < count(); ++i) {
        if (pitchAt(i)->noteName == name && pitchAt(i)->octave == octave)
            return i;
    }
    return -1;
}

// Finds any spelling of the sound, where indexOf() needs the exact name.
int TNotationPitchList::indexOfMidi(int number) const
{
    for (int i = 0; i < count(); ++i) {
        if (noteMidiNumber(pitchAt(i)->noteName, pitchAt(i)->octave) == number)
            return i;
    }
    return -1;
}
