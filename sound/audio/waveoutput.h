#ifndef SOUND_AUDIO_WAVEOUTPUT_H
#define SOUND_AUDIO_WAVEOUTPUT_H

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>

class TPcmSource;
class TTaskResult;
class TVolumeControl;

// One audio output device. The platform derives it and plays PCM sources
// on it, reporting the play states.
class TWaveOutput : public QObject
{
    Q_OBJECT

public:
    enum PlayState { Started = 0, Progress = 1, Paused = 2, Resumed = 3, Finished = 4, Stopped = 5 };
    Q_ENUM(PlayState)

    explicit TWaveOutput(const QString &name, QObject *parent = nullptr);

    // Empty on success, else the error text. A play opens the device
    // itself when it is closed.
    virtual QString open() = 0;
    // Ends any play and closes the device, the secondary's too.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual bool play(TPcmSource *source, TTaskResult &result, bool loop, float gain) = 0;
    virtual bool playOnSecondary(TPcmSource *source, TTaskResult &result, float gain) = 0;
    virtual void setFadeIn(bool on, int ms) = 0;
    // Ends playing, reported as Stopped when it was playing.
    virtual void stop(bool withSecondary);

    // Through the volume control; 1.0 without one.
    void setVolume(float value);
    float volume() const;

    QString name;
    // Written by the caller's thread and by the device's when a play ends.
    std::atomic<bool> isPlaying{false};
    QPointer<TVolumeControl> volumeControl;

signals:
    void playProgress(quint32 ms, int state);
    // The device failed or stopped answering: what was playing has stopped
    // (reported as Stopped after this), never as Finished.
    void playFailed(const QString &message);
};

#endif // SOUND_AUDIO_WAVEOUTPUT_H
