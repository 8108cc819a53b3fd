#ifndef SOUND_AUDIO_WAVEINPUT_H
#define SOUND_AUDIO_WAVEINPUT_H

#include "sound/audio/wavemono.h"

#include <QObject>
#include <QPointer>
#include <QString>

class TVolumeControl;

// One audio input device. The platform derives it; its buffers arrive as
// bufferIn while it records.
class TWaveInput : public QObject
{
    Q_OBJECT

public:
    explicit TWaveInput(const QString &name, QObject *parent = nullptr);

    // Empty on success, else the error text.
    virtual QString open() = 0;
    virtual void close() = 0;
    virtual QString start() = 0;
    virtual void stop() = 0;

    QString name;
    bool isRecording = false;
    QPointer<TVolumeControl> volumeControl;

signals:
    void bufferIn(const TWaveMono &buffer);
    // The sample rate the device delivers, in Hz.
    void recordingStarted(uint sampleRate);
    void recordingStopped();
    // The device failed while recording; the recording stops after this.
    void recordingFailed(const QString &message);
};

#endif // SOUND_AUDIO_WAVEINPUT_H
