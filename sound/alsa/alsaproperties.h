#ifndef SOUND_ALSA_ALSAPROPERTIES_H
#define SOUND_ALSA_ALSAPROPERTIES_H

#include "sound/alsa/alsadevice.h"
#include "sound/alsa/alsahint.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <functional>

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

// ALSA's list of PCM names with their descriptions, in ALSA's order.
QList<TAlsaHint> alsaPcmHints();

// Whether the PCM opens in the direction; one that another program holds
// counts as opening.
bool alsaPcmOpens(const QString &pcmName, bool isInput);

// The devices of the list that can play (or, with isInput, record), as the
// program offers them: "Default" first when ALSA's default PCM opens, then
// the PCMs that share the sound with other programs (a card's default, its
// system default and its mixing or snooping device, and the sound servers
// that answer), named by their descriptions; last the plug devices that
// take a card for the program alone, marked as exclusive. Cards are named
// by ALSA's card ids, so the names stay the same from run to run; a
// display name that repeats gets its PCM name added, and a PCM listed
// twice is offered once. opens answers whether a PCM opens in the
// direction.
QList<TAlsaDevice> alsaDevicesOfHints(const QList<TAlsaHint> &hints, bool isInput,
                                      const std::function<bool(const QString &)> &opens);

// The devices of the machine as alsaDevicesOfHints lists them.
QList<TAlsaDevice> alsaListDevices(bool isInput);

#endif // SOUND_ALSA_ALSAPROPERTIES_H
