#ifndef SOUND_MEDIA_PCMSOURCE_H
#define SOUND_MEDIA_PCMSOURCE_H

#include "sound/media/mediasource.h"

// Sound data decoded to PCM frames: recordings, WAV, Ogg and the formats
// of the system decoders.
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

signals:
    void readProgress(int percent);
};

#endif // SOUND_MEDIA_PCMSOURCE_H
