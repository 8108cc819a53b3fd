#ifndef SOUND_ALSA_ALSAHINT_H
#define SOUND_ALSA_ALSAHINT_H

#include <QString>

// One entry of ALSA's list of PCM names: the name that opens it, its
// description (a card's name and device on the first line, what the PCM
// does on the second, or one line for a plugin) and the one direction it
// serves, "Input" or "Output", empty when it serves both.
class TAlsaHint
{
public:
    QString name;
    QString description;
    QString direction;
};

#endif // SOUND_ALSA_ALSAHINT_H
