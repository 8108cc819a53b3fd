#ifndef SOUND_ALSA_ALSAPCMOFDEVICE_H
#define SOUND_ALSA_ALSAPCMOFDEVICE_H

#include "sound/alsa/alsadevice.h"

#include <QList>
#include <QString>

// The PCM name of the device listed under that display name; ALSA's
// default PCM when the name is empty or not listed, with a warning in the
// log for a name that is not listed.
QString alsaPcmOfDevice(const QList<TAlsaDevice> &devices, const QString &displayName);

#endif // SOUND_ALSA_ALSAPCMOFDEVICE_H
