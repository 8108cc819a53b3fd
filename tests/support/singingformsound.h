#ifndef TESTS_SUPPORT_SINGINGFORMSOUND_H
#define TESTS_SUPPORT_SINGINGFORMSOUND_H

#include "data/settings/programsettings.h"
#include "drill/instruments/pianowidget.h"
#include "support/messageboxrecorder.h"
#include "support/sounddevicelists.h"
#include "theory/notename.h"

class RecordingMidiOutput;
class ScriptedWaveInput;

// What a test of a form that listens for sung notes stands on: the program
// settings with a short play delay, no stop delay and the microphone on; a
// recording MIDI output and a scripted microphone opened as the sound
// facade's; the note input hub active, with an on-screen piano through
// which the test sings, its notes reaching the hub's listeners as sung
// notes do; and the message boxes kept. A test destroys its form first;
// this restores the settings, stops the sound and lets the hub's devices
// go.
class SingingFormSound
{
    Q_DISABLE_COPY(SingingFormSound)

public:
    static constexpr int playDelayMs = 50;

    SingingFormSound();
    ~SingingFormSound();

    // The output and the microphone opened.
    bool isValid() const { return m_valid; }
    void sing(TNoteName name, int octave);

    TProgramSettings savedSettings;
    SoundDeviceLists devices;
    RecordingMidiOutput *output;
    ScriptedWaveInput *microphone;
    TMessageBoxRecorder boxes;
    TPianoWidget piano;

private:
    bool m_valid = false;
};

#endif // TESTS_SUPPORT_SINGINGFORMSOUND_H
