#include "sound/audio/waveanalyser.h"

#include "sound/audio/waveinput.h"

void TWaveAnalyser::attachInput(TWaveInput *input)
{
    m_input = input;
}

void TWaveAnalyser::setExpectedNote(int midiNumber, int lengthMs)
{
    m_expectedNote = midiNumber;
    m_expectedLengthMs = lengthMs;
}

void TWaveAnalyser::setNoteRange(int lowMidi, int highMidi)
{
    m_lowNote = lowMidi;
    m_highNote = highMidi;
}
