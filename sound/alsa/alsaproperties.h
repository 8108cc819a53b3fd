#ifndef SOUND_ALSA_ALSAPROPERTIES_H
#define SOUND_ALSA_ALSAPROPERTIES_H

#include "sound/alsa/alsadevice.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcAlsa)

// The display name of ALSA's "default" PCM, listed first.
extern const char *const kAlsaDefaultDeviceName;
// The PCM name of the default device.
extern const char *const kAlsaDefaultPcmName;

// "context: text" with ALSA's text for a negative error code; the context
// and ": " alone for 0.
QString alsaErrorText(const QString &context, int error);

// ALSA writes its own complaints to standard error; from the first call on
// they go to the program's log under lcAlsa instead. Safe from any thread.
void alsaRouteErrorsToLog();

// The PCM devices that can play (or, with isInput, record): ALSA's
// "default" first, then every device of every card through the plug layer,
// named "<card>: <device>" from their descriptions and opened by card id,
// so the names stay the same from run to run. Empty without any card.
QList<TAlsaDevice> alsaListDevices(bool isInput);

#endif // SOUND_ALSA_ALSAPROPERTIES_H
