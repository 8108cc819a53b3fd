#ifndef SOUND_AUDIO_WAVERECORDER_H
#define SOUND_AUDIO_WAVERECORDER_H

#include "sound/audio/wavemono.h"
#include "sound/media/rawsource.h"

#include <QObject>
#include <QPointer>

class TWaveInput;

// Keeps what an input delivers between its start and stop, for replay: at
// most the last five minutes, in a ring whose room is kept across
// recordings. At the stop the recording becomes a raw PCM source, a child
// of the recorder, holding the kept samples in order.
class TWaveRecorder : public QObject
{
    Q_OBJECT

public:
    // The longest recording kept, in seconds; older samples give way.
    static constexpr int kKeptSeconds = 300;

    using QObject::QObject;

    // Takes the start, stop and buffers of the input, leaving any input
    // attached before.
    void attach(TWaveInput *input);
    void detach();
    // Keeps or ignores the input's buffers.
    void setRecordEnabled(bool enabled) { m_enabled = enabled; }
    bool isRecordEnabled() const { return m_enabled; }
    // Discards the recording and its replay source.
    void clear();
    // The replay source made at the last stop; null before one and after
    // clear.
    TRawSource *source() const { return m_source; }

    int sampleCount() const { return m_kept; }
    quint32 sampleRate() const { return m_sampleRate; }

public slots:
    void bufferIn(const TWaveMono &buffer);
    void recordingStarted(uint sampleRate);
    void recordingStopped();

private:
    void dropSamples();
    int capacity() const;

    QPointer<TWaveInput> m_input;
    QList<QMetaObject::Connection> m_connections;
    // A ring once full: m_next is where the oldest sample is.
    QVector<qint16> m_samples;
    int m_next = 0;
    int m_kept = 0;
    quint32 m_sampleRate = 0;
    QPointer<TRawSource> m_source;
    bool m_enabled = true;
};

#endif // SOUND_AUDIO_WAVERECORDER_H
