#ifndef SOUND_ALSA_WAVESYSTEMALSA_H
#define SOUND_ALSA_WAVESYSTEMALSA_H

#include "sound/audio/wavesystem.h"

// The audio devices on Linux. Its lists stay empty until the ALSA devices
// are listed.
class TWaveSystemAlsa : public TWaveSystem
{
    Q_OBJECT

public:
    using TWaveSystem::TWaveSystem;
};

#endif // SOUND_ALSA_WAVESYSTEMALSA_H
