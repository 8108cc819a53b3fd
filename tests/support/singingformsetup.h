#ifndef TESTS_SUPPORT_SINGINGFORMSETUP_H
#define TESTS_SUPPORT_SINGINGFORMSETUP_H

#include "data/settings/programsettings.h"
#include "drill/instruments/pianowidgetdesktop.h"
#include "support/messageboxrecorder.h"
#include "support/sounddevicelists.h"

#include <QList>
#include <QWidget>

#include <memory>

class RecordingMidiOutput;
class ScriptedWaveInput;

// What a test of a singing form stands on: a short play delay and no stop
// delay after singing, a recording MIDI output and a scripted microphone
// opened as the sound facade's devices, a recorder of message boxes, the
// desktop piano shown and giving its notes to the note input hub (as a
// sung note reaches the form), and a shown anchor window for the form.
// The program settings are restored and the sound stopped when it goes.
class SingingFormSetup
{
    Q_DISABLE_COPY(SingingFormSetup)

public:
    static constexpr int playDelayMs = 50;

    SingingFormSetup();
    ~SingingFormSetup();

    // Both devices opened.
    bool isValid() const { return m_valid; }
    // The note of that MIDI number, spelled with sharps, from the piano.
    void sing(int midiNumber);
    // The note numbers of the note-ons the output was sent.
    QList<int> playedNotes() const;

    TProgramSettings savedSettings;
    SoundDeviceLists devices;
    RecordingMidiOutput *output = nullptr;
    ScriptedWaveInput *microphone = nullptr;
    TMessageBoxRecorder boxes;
    std::unique_ptr<TPianoWidgetDesktop> piano;
    QWidget anchor;

private:
    bool m_valid = false;
};

#endif // TESTS_SUPPORT_SINGINGFORMSETUP_H
