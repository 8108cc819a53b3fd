/*
 * Converts between MIDI note numbers and string-and-fret positions through one table of open
 * strings. setPitch goes from note to place; midiNote and updatePitch go back, and both pass
 * isValid before the table is read.
 */
#include "drill/instruments/guitarposition.h"

namespace {

constexpr int kGuitarOpenNotes[TGuitarPosition::StringCount] = {64, 59, 55, 50, 45, 40};

} // namespace

int TGuitarPosition::openNote(int stringIndex)
{
    return stringIndex >= 0 && stringIndex < StringCount ? kGuitarOpenNotes[stringIndex] : -1;
}

void TGuitarPosition::setPitch(const TPitch &value)
{
    stringIndex = -1;
    fret = -1;
    const int midi = value.midiNumber();
    if (!value.isNone() && midi <= HighestNote) {
        // The open notes fall from string to string, so the first one not above the note gives the
        // lowest fret: 60 is below 64 but not below 59, hence string 1, fret 1. A note under 40
        // matches none and leaves both at -1.
        for (int s = 0; s < StringCount; ++s) {
            if (midi >= kGuitarOpenNotes[s]) {
                stringIndex = s;
                fret = midi - kGuitarOpenNotes[s];
                break;
            }
        }
    }
    pitch = value;
    name = noteNameDisplayText(value.noteName);
}

bool TGuitarPosition::isValid(int fretCount) const
{
    return stringIndex >= 0 && stringIndex < StringCount && fret >= 0 && fret < fretCount;
}

int TGuitarPosition::midiNote(int fretCount) const
{
    return isValid(fretCount) ? kGuitarOpenNotes[stringIndex] + fret : -1;
}

void TGuitarPosition::updatePitch(bool sharps, const QMap<int, TNoteName> &spelling, int fretCount)
{
    if (isValid(fretCount)) {
        pitch = TPitch::fromMidi(midiNote(fretCount), spelling, sharps);
        name = noteNameDisplayText(pitch.noteName);
    } else {
        pitch = TPitch();
        name.clear();
    }
}
