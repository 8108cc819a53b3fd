#ifndef SOUND_ALSA_ALSADEVICE_H
#define SOUND_ALSA_ALSADEVICE_H

#include <QString>

// One ALSA PCM device as the device lists show it: the name the user sees
// (and the settings store), the PCM name that opens it and the mixer of
// its volume.
class TAlsaDevice
{
public:
    QString displayName;
    QString pcmName;
    QString mixerName;
};

#endif // SOUND_ALSA_ALSADEVICE_H
