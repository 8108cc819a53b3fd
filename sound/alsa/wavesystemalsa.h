#ifndef SOUND_ALSA_WAVESYSTEMALSA_H
#define SOUND_ALSA_WAVESYSTEMALSA_H

#include "sound/alsa/alsadevice.h"
#include "sound/audio/wavesystem.h"

class QFileSystemWatcher;

// The audio devices on Linux through ALSA, as alsaListDevices lists them:
// "Default" first (the default device) whenever ALSA's default PCM opens,
// with or without a card, then the shared devices, the exclusive ones
// last. Cards coming and going show in the folder of the sound device
// nodes, which it watches while the folder exists.
class TWaveSystemAlsa : public TWaveSystem
{
    Q_OBJECT

public:
    explicit TWaveSystemAlsa(QObject *parent = nullptr);

    void refreshInputDevices() override;
    void refreshOutputDevices() override;
    QStringList hardwareInputNames() const override;
    QStringList hardwareOutputNames() const override;

private:
    QFileSystemWatcher *m_nodeWatcher;
};

#endif // SOUND_ALSA_WAVESYSTEMALSA_H
