#include "data/drillscore.h"

int longerDuration(int code)
{
    switch (code) {
    case 5:
        return 0;
    case 1:
        return 5;
    default:
        return code / 2;
    }
}

TNoteName spellMidiNote(const QMap<int, TNoteName> &spelling, int midi, bool sharps)
{
    if (midi < 0)
        return TNoteNameClass::nnNone;
    const auto found = spelling.constFind(midi % 12);
    if (found != spelling.constEnd())
        return found.value();
    int octave = 0;
    return noteNameFromMidi(midi, sharps, octave);
}
