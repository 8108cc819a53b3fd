#ifndef SOUND_MEDIA_RAWSOURCE_H
#define SOUND_MEDIA_RAWSOURCE_H

#include "sound/media/pcmsource.h"

#include <QVector>

// Recorded mono samples held in memory as a PCM source. It measures its
// length; it yields no frames until the sound sources decode them.
class TRawSource : public TPcmSource
{
    Q_OBJECT

public:
    TRawSource(const QVector<qint16> &samples, int sampleRate, QObject *parent);

    int durationMs() const override;
    bool open(TTaskResult &result) override;
    // At the end at once (code 26).
    bool readFrame(TTaskResult &result) override;
    bool rewind(TTaskResult &result) override;

    const QVector<qint16> &samples() const { return m_samples; }
    int sampleRate() const { return m_sampleRate; }

private:
    QVector<qint16> m_samples;
    int m_sampleRate;
};

#endif // SOUND_MEDIA_RAWSOURCE_H
