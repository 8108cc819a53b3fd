#ifndef SOUND_AUDIO_WAVERECORDER_H
#define SOUND_AUDIO_WAVERECORDER_H

#include "sound/audio/wavemono.h"

#include <QObject>
#include <QPointer>

class TMediaSource;
class TWaveInput;

// Records the buffers of an audio input while recording is enabled, for
// replay as a media source.
class TWaveRecorder : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Takes the buffers of the input, leaving any input attached before.
    void attach(TWaveInput *input);
    void detach();
    // Keeps or ignores the input's buffers.
    void setRecordEnabled(bool enabled) { m_enabled = enabled; }
    bool isRecordEnabled() const { return m_enabled; }
    // Discards the recording.
    void clear();
    // The recording so far as a raw PCM source, a child of the recorder.
    TMediaSource *source();

    int sampleCount() const { return m_samples.size(); }

private:
    void takeBuffer(const TWaveMono &buffer);

    QPointer<TWaveInput> m_input;
    QMetaObject::Connection m_connection;
    QVector<qint16> m_samples;
    int m_sampleRate = 0;
    bool m_enabled = false;
};

#endif // SOUND_AUDIO_WAVERECORDER_H
