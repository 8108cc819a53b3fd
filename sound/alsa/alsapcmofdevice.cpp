/*
 * Maps a display name to a PCM name by a search in list order, so the first of equal names wins
 * and a search without a match falls through to the default PCM.
 */
#include "sound/alsa/alsapcmofdevice.h"

#include "sound/alsa/alsaproperties.h"

QString alsaPcmOfDevice(const QList<TAlsaDevice> &devices, const QString &displayName)
{
    if (!displayName.isEmpty()) {
        for (const TAlsaDevice &device : devices) {
            if (device.displayName == displayName)
                return device.pcmName;
        }
        qCWarning(lcAlsa, "The sound output device \"%s\" is not available; \"%s\" plays instead.",
                  qUtf8Printable(displayName), kAlsaDefaultDeviceName);
    }
    return QString::fromLatin1(kAlsaDefaultPcmName);
}
