#ifndef SOUND_AUDIO_VOLUMECONTROL_H
#define SOUND_AUDIO_VOLUMECONTROL_H

#include <QObject>

// The volume of one audio device, 0.0 to 1.0. This base keeps the value
// itself; a platform's control derives it to reach the system's mixer.
class TVolumeControl : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Kept within 0.0..1.0; a change is reported.
    virtual void setVolume(float value);
    virtual float volume() const { return m_volume; }

signals:
    void volumeLevelChanged(float level);

private:
    float m_volume = 1.0f;
};

#endif // SOUND_AUDIO_VOLUMECONTROL_H
