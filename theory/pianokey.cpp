/*
 * Keeps a piano key's number, pitch and display name in step: each setter fills them together, or
 * clears them when isKey refuses the number.
 */
#include "theory/pianokey.h"

void TPianoKey::clearKey()
{
    midiNote = -1;
    pitch = TPitch();
    name.clear();
}

void TPianoKey::setMidiNote(int midi, bool sharps, const QMap<int, TNoteName> &spelling)
{
    if (!isKey(midi)) {
        clearKey();
        return;
    }
    midiNote = midi;
    pitch = TPitch::fromMidi(midi, spelling, sharps);
    name = noteNameDisplayText(pitch.noteName);
}

// Keeps the spelling it is given, where setMidiNote has to derive one.
void TPianoKey::setPitch(const TPitch &value)
{
    const int midi = value.midiNumber();
    if (value.isNone() || !isKey(midi)) {
        clearKey();
        return;
    }
    midiNote = midi;
    pitch = value;
    name = noteNameDisplayText(pitch.noteName);
}
