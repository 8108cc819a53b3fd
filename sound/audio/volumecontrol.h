#ifndef SOUND_AUDIO_VOLUMECONTROL_H
#define SOUND_AUDIO_VOLUMECONTROL_H

#include <QObject>

// The volume of one audio device, 0.0 to 1.0.
class TVolumeControl : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Kept within 0.0..1.0; a change is reported.
    void setVolume(float value);
    float volume() const { return m_volume; }

signals:
    void volumeLevelChanged(float level);

private:
    float m_volume = 1.0f;
};

#endif // SOUND_AUDIO_VOLUMECONTROL_H
