#ifndef TESTS_SUPPORT_PROFILEDMIDIOUTPUT_H
#define TESTS_SUPPORT_PROFILEDMIDIOUTPUT_H

#include "recordingmidioutput.h"

// A recording MIDI output whose traits the test chooses: its latency,
// whether it takes a master volume and whether it counts as the built-in
// synthesizer.
class ProfiledMidiOutput : public RecordingMidiOutput
{
public:
    struct Profile
    {
        int latencyMs = 0;
        bool masterVolume = true;
        bool builtInSynth = false;
    };

    ProfiledMidiOutput(const QString &name, const Profile &profile);

    // Appends a new output to the process's MIDI system, which owns it (and
    // SoundDeviceLists empties at its end).
    static ProfiledMidiOutput *addToMidiSystem(const QString &name, const Profile &profile);

    bool hasMasterVolume() override { return m_profile.masterVolume; }
    int latencyMs() override { return m_profile.latencyMs; }
    bool isBuiltInSynth() override { return m_profile.builtInSynth; }

private:
    const Profile m_profile;
};

#endif // TESTS_SUPPORT_PROFILEDMIDIOUTPUT_H
