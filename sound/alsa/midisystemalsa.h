#ifndef SOUND_ALSA_MIDISYSTEMALSA_H
#define SOUND_ALSA_MIDISYSTEMALSA_H

#include "sound/midi/midisystem.h"

// The MIDI system on Linux. Its device lists stay empty until the ALSA
// sequencer devices are listed.
class TMidiSystemAlsa : public TMidiSystem
{
    Q_OBJECT

public:
    using TMidiSystem::TMidiSystem;

    void refreshInputs() override;
    void refreshOutputs() override;
    bool loadSounds(TTaskResult &result) override;
};

#endif // SOUND_ALSA_MIDISYSTEMALSA_H
