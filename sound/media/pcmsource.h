#ifndef SOUND_MEDIA_PCMSOURCE_H
#define SOUND_MEDIA_PCMSOURCE_H

#include "sound/media/mediasource.h"

#include <QStringList>
#include <QVector>

// Sound data decoded to PCM frames: recordings, WAV, Ogg and the formats
// of the system decoder. Readers take the frames one by one: readFrame
// makes the next frame current in frame and advances position. The play
// range (startPos and endPos, in milliseconds) becomes startFrame and
// endFrame when the source opens.
class TPcmSource : public TMediaSource
{
    Q_OBJECT

public:
    // What the first bytes of the data say it is. Value 6 is not used.
    enum Kind {
        pkWav = 0,
        pkOggVorbis = 1,
        pkOggOpus = 2,
        pkMp3 = 3,
        pkMpeg4 = 4,
        pkMpeg4Lossless = 5,
        pkOther = 7
    };
    Q_ENUM(Kind)

    // readProgress is emitted whenever the position has none of these bits.
    static constexpr qint64 progressMask = 16383;

    TPcmSource(QIODevice *device, int kind, QObject *parent);

    // The source for the data on the device, or null for data it does not
    // know; the caller owns it (and parent does). Without useSystemDecoder
    // the kind is told from the first bytes and the source is not opened;
    // with it the system decoder tries the data and the source comes back
    // opened.
    static TPcmSource *create(QIODevice *device, QObject *parent, bool useSystemDecoder);
    // The kind from the first 40 bytes, pkOther when none matches; the
    // device's position is kept.
    static int detectKind(QIODevice *device);
    // The extensions of the sound files that can be played, built once:
    // the program's own formats, then those of the system decoder. With
    // withWildcard each reads "*.<extension>".
    static QStringList fileExtensions(bool withWildcard);
    // Whether the media library converts sounds of the kind to Ogg Opus.
    static bool needsEncoding(int kind);

    int durationMs() const override;
    // Converts the opened source from its current position to Ogg Opus;
    // kinds that are compressed already write nothing and succeed.
    bool encode(QIODevice *out, TTaskResult &result) override;
    // Every sample of one channel (the last one for a channel out of range)
    // from the start of the range; "Source has no data" for an empty sound.
    QVector<float> channelSamples(int channel, TTaskResult &result);

    const int kind;
    int channels = 1;
    // Frames the source will deliver.
    qint64 frameCount = 0;
    // Index of the next frame to read, counted from the start of the sound.
    qint64 position = 0;
    // Frames per second.
    quint32 samplingRate = 44100;
    // The range in frames; an endFrame of 0 runs to the end of the sound.
    qint64 startFrame = 0;
    qint64 endFrame = 0;
    // Opening moves the start to a nearby zero crossing of the first channel.
    bool adjustStartToZero = false;
    // The current frame, one value per channel, full scale 1.0.
    QVector<float> frame;

signals:
    void readProgress(int percent);

protected:
    // The last step of every open: the range in frames from the range in
    // milliseconds, checked against the sound.
    bool applyRange(TTaskResult &result);
    bool adjustStartToZeroCrossing(TTaskResult &result);
    // The rewind of a device that cannot seek back: reads on to one frame
    // before startFrame.
    bool skipToStart(TTaskResult &result);
    // One frame further, with the progress signal every 16384 frames.
    void advancePosition();
};

#endif // SOUND_MEDIA_PCMSOURCE_H
