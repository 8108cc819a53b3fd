#ifndef SOUND_MEDIA_PCMSOURCE_H
#define SOUND_MEDIA_PCMSOURCE_H

#include "sound/media/mediasource.h"

#include <QStringList>
#include <QVector>

// Sound data decoded to PCM frames: recordings, WAV, Ogg and the formats
// of the system decoders. Readers take the frames one by one: readFrame
// makes the next frame current in frame and advances position.
class TPcmSource : public TMediaSource
{
    Q_OBJECT

public:
    using TMediaSource::TMediaSource;

    // The source for the data on the device, or null for data it does not
    // know. Without anyFormat it tells the formats apart by their first
    // bytes; with it the system decoder tries the data. No format is
    // recognised yet, so the answer is always null.
    static TPcmSource *create(QIODevice *device, QObject *parent, bool anyFormat);

    // The extensions of the sound files that can be played, built once:
    // the program's own formats, then those of the system decoders (none on
    // this platform yet). With withWildcard each reads "*.<extension>".
    static QStringList fileExtensions(bool withWildcard);

    int channels = 0;
    // Frames the source will deliver.
    qint64 frameCount = 0;
    // Index of the next frame to read.
    qint64 position = 0;
    // Frames per second.
    quint32 samplingRate = 0;
    // The current frame, one value per channel, full scale 1.0.
    QVector<float> frame;

signals:
    void readProgress(int percent);
};

#endif // SOUND_MEDIA_PCMSOURCE_H
