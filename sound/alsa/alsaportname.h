#ifndef SOUND_ALSA_ALSAPORTNAME_H
#define SOUND_ALSA_ALSAPORTNAME_H

#include <QString>

// The name under which a sequencer port is listed: the client's name, a
// blank and the port's name, or the port's name alone when it begins with
// the client's. No client or port numbers, which change from run to run,
// since the settings store the name.
QString alsaPortDisplayName(const QString &clientName, const QString &portName);

#endif // SOUND_ALSA_ALSAPORTNAME_H
