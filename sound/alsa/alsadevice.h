#ifndef SOUND_ALSA_ALSADEVICE_H
#define SOUND_ALSA_ALSADEVICE_H

#include <QString>

// One ALSA PCM device as the device lists show it: the name the user sees
// (and the settings store) and the PCM name that opens it.
class TAlsaDevice
{
public:
    QString displayName;
    QString pcmName;
};

#endif // SOUND_ALSA_ALSADEVICE_H
