#ifndef SOUND_MEDIA_MPEG4DECODER_H
#define SOUND_MEDIA_MPEG4DECODER_H

#include <QtGlobal>

#include <memory>

class QIODevice;

// The first audio track of an MPEG-4 file (AAC, Apple Lossless), or AAC in
// ADTS frames, decoded through FFmpeg's libraries from a device that can
// seek, as interleaved floats in the file's own channels and rate. Data
// that begins with an ADTS header is read as ADTS, anything else as the
// MPEG-4 container, whatever the bytes claim to be. The device must outlive
// the decoder.
class TMpeg4Decoder
{
    Q_DISABLE_COPY(TMpeg4Decoder)

public:
    enum OpenStatus { Opened, Unreadable, CodecMissing };

    explicit TMpeg4Decoder(QIODevice *device);
    ~TMpeg4Decoder();

    // error is FFmpeg's (negative) when the file cannot be read.
    OpenStatus open(int &error);
    int sampleRate() const;
    int channels() const;
    // The length in frames, as the file states it; for ADTS, which states
    // none, its frames counted at opening.
    qint64 frames() const;

    // Reads up to count frames into samples (count times channels floats);
    // the number read, 0 at the end, FFmpeg's negative error when the data
    // cannot be decoded.
    qint64 read(float *samples, qint64 count);
    // The next frame read is the frame given; 0 or FFmpeg's error. Near
    // the start the file is opened afresh, so that what follows is what a
    // first reading gives, the encoder's delay dropped as at opening.
    int seek(qint64 frame);

private:
    struct Private;

    std::unique_ptr<Private> d;
};

#endif // SOUND_MEDIA_MPEG4DECODER_H
