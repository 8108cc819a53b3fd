#ifndef SOUND_MEDIA_SNDFILESOURCE_H
#define SOUND_MEDIA_SNDFILESOURCE_H

#include "sound/media/pcmsource.h"

#include <QStringList>

#include <memory>
#include <vector>

struct sf_private_tag;
struct SpeexResamplerState_;

// The system decoder: whatever libsndfile reads (WAV, AIFF, CAF, FLAC, Ogg,
// MP3 and more) and MPEG-4 audio (AAC, Apple Lossless) through FFmpeg's
// libraries, delivered as 2 channels of floats at 48000 frames per second.
// Mono is duplicated, of more channels the first two are played, other
// rates are resampled. The device must be able to seek.
class TMpeg4Decoder;

class TSndfileSource : public TPcmSource
{
    Q_OBJECT

public:
    TSndfileSource(QIODevice *device, int kind, QObject *parent);
    ~TSndfileSource() override;

    bool open(TTaskResult &result) override;
    // Delivers the frames up to and including endFrame; code 26 after them,
    // at the end of the sound and when decoding fails.
    bool readFrame(TTaskResult &result) override;
    bool rewind(TTaskResult &result) override;

    // Whether the MPEG-4 file on the device holds Apple Lossless, read from
    // its sample description without decoding; the position is kept.
    static bool isAppleLossless(QIODevice *device, TTaskResult &result);
    // The extensions of the files this decoder opens besides WAV and Ogg.
    static QStringList systemDecoderExtensions();

    // The rate of the file's own data.
    int fileSamplingRate = 0;

private:
    struct FileCloser {
        void operator()(sf_private_tag *file) const;
    };
    struct ResamplerDestroyer {
        void operator()(SpeexResamplerState_ *resampler) const;
    };

    // Opens the device with FFmpeg's libraries in place of libsndfile.
    bool openMpeg4(TTaskResult &result, qint64 &fileFrames);
    // Positions the open file at the file frame; 0 or the library's error.
    int seekFile(qint64 fileFrame);
    bool decodeBlock(TTaskResult &result);
    // Reads file frames as stereo behind those held; false at the end.
    bool fillInput();
    void restartDecoding();

    std::unique_ptr<sf_private_tag, FileCloser> m_file;
    std::unique_ptr<TMpeg4Decoder> m_mpeg4;
    // The error of the last read of the MPEG-4 decoder.
    int m_mpeg4Error = 0;
    std::unique_ptr<SpeexResamplerState_, ResamplerDestroyer> m_resampler;
    int m_fileChannels = 0;
    std::vector<float> m_fileBlock;
    // Stereo input waiting for the resampler.
    std::vector<float> m_input;
    qint64 m_inputFrames = 0;
    bool m_fileEnded = false;
    std::vector<float> m_decoded;
    int m_decodeFrames = 0;
    int m_decodeIndex = 0;
    // Output frames decoded so far, counted from the start of the sound.
    qint64 m_producedFrames = 0;
    // Decoded frames before the start frame, dropped after a seek.
    qint64 m_skipFrames = 0;
};

#endif // SOUND_MEDIA_SNDFILESOURCE_H
