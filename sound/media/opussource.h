#ifndef SOUND_MEDIA_OPUSSOURCE_H
#define SOUND_MEDIA_OPUSSOURCE_H

#include "sound/media/pcmsource.h"

#include <array>

struct OggOpusFile;

// Ogg Opus decoded with opusfile, always as 2 channels at 48000 frames per
// second, one packet at a time. The device must be able to seek.
class TOpusSource : public TPcmSource
{
    Q_OBJECT

public:
    TOpusSource(QIODevice *device, QObject *parent);
    ~TOpusSource() override;

    bool open(TTaskResult &result) override;
    // Delivers the frames up to and including endFrame; code 26 after them
    // and at the end of the stream.
    bool readFrame(TTaskResult &result) override;
    bool rewind(TTaskResult &result) override;

private:
    static constexpr int outputChannels = 2;
    // 120 ms at 48 kHz in stereo: the longest packet.
    static constexpr int bufferSamples = 11520;

    OggOpusFile *m_opusFile = nullptr;
    std::array<float, bufferSamples> m_buffer{};
    int m_bufferFrames = 0;
    int m_bufferIndex = 0;
};

#endif // SOUND_MEDIA_OPUSSOURCE_H
