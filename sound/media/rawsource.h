#ifndef SOUND_MEDIA_RAWSOURCE_H
#define SOUND_MEDIA_RAWSOURCE_H

#include "sound/media/pcmsource.h"

#include <QVector>

// Interleaved float samples held in memory as a PCM source: recordings and
// signals made by the program.
class TRawSource : public TPcmSource
{
    Q_OBJECT

public:
    // Mono at 44100 frames per second.
    TRawSource(const QVector<float> &samples, QObject *parent);
    TRawSource(const QVector<float> &samples, int samplingRate, int channels, QObject *parent);
    ~TRawSource() override;

    // Fails (code 16) without channels or without a rate.
    bool open(TTaskResult &result) override;
    // At the end of the data or the range: readProgress(100), a frame of
    // zeros, code 26.
    bool readFrame(TTaskResult &result) override;
    bool rewind(TTaskResult &result) override;

    const QVector<float> &samples() const { return m_samples; }

private:
    QVector<float> m_samples;
    // Whole frames in the samples; reading never passes them.
    qint64 m_heldFrames = 0;
};

#endif // SOUND_MEDIA_RAWSOURCE_H
