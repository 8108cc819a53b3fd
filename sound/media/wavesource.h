#ifndef SOUND_MEDIA_WAVESOURCE_H
#define SOUND_MEDIA_WAVESOURCE_H

#include "sound/media/pcmsource.h"

#include <QByteArray>

// RIFF WAVE data read frame by frame: integer PCM of 1 to 4 bytes per
// sample and 32-bit float, also as the sub-format of the extensible format,
// converted to floats of full scale 1.0.
class TWaveSource : public TPcmSource
{
    Q_OBJECT

public:
    TWaveSource(QIODevice *device, QObject *parent);
    ~TWaveSource() override;

    bool open(TTaskResult &result) override;
    // Past the data or the range: readProgress(100), a frame of zeros and
    // code 26.
    bool readFrame(TTaskResult &result) override;
    bool rewind(TTaskResult &result) override;

    // A 16-bit mono file of the samples (scaled by 32767, not clipped);
    // opens the device for writing and closes it. False on a short write.
    static bool writeMonoWav(const QVector<float> &samples, QIODevice *device, int samplingRate);

    // Device offset of the first sample byte.
    qint64 dataStart = 0;
    // The divisor of float samples.
    float scale = 1.0F;
    int blockAlign = 0;
    int bytesPerSample = 2;
    int bitsPerSample = 0;
    // 1 integer PCM, 3 IEEE float (for the extensible format, its
    // sub-format).
    int formatTag = 0;

private:
    bool readFormat(qint64 chunkLength, TTaskResult &result);
    bool startData(qint64 dataLength, TTaskResult &result);
    float sampleAt(int channel) const;

    QByteArray m_block;
};

#endif // SOUND_MEDIA_WAVESOURCE_H
