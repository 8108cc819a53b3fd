#ifndef SOUND_ALSA_VOLUMECONTROLALSA_H
#define SOUND_ALSA_VOLUMECONTROLALSA_H

#include "sound/audio/volumecontrol.h"

struct _snd_mixer;
struct _snd_mixer_elem;

// The volume of one side of an ALSA device through a simple mixer element
// of its card ("Master", else "PCM", for playback; "Capture" for
// recording). Changes made elsewhere arrive through the mixer's poll
// descriptors on the control's thread and leave as volumeLevelChanged.
class TVolumeControlAlsa : public TVolumeControl
{
    Q_OBJECT

public:
    // The control of the card's mixer ("default" for the default device),
    // or null when it has no such element: the device has no volume
    // control then.
    static TVolumeControlAlsa *create(const QString &mixerName, bool isInput,
                                      QObject *parent = nullptr);
    ~TVolumeControlAlsa() override;

    void setVolume(float value) override;
    float volume() const override;

private:
    TVolumeControlAlsa(_snd_mixer *mixer, _snd_mixer_elem *element, bool isInput,
                       QObject *parent);
    void watchChanges();

    _snd_mixer *m_mixer;
    _snd_mixer_elem *m_element;
    bool m_isInput;
};

#endif // SOUND_ALSA_VOLUMECONTROLALSA_H
