#ifndef SOUND_MEDIA_ENCODERINPUT_H
#define SOUND_MEDIA_ENCODERINPUT_H

#include <QtGlobal>

// One link of the chain through which the Ogg Opus encoder pulls its
// frames: the source, the padder that completes its end and the resampler.
class TEncoderInput
{
public:
    TEncoderInput(int channels, quint32 rate) : m_channels(channels), m_rate(rate) {}
    virtual ~TEncoderInput() = default;
    TEncoderInput(const TEncoderInput &) = delete;
    TEncoderInput &operator=(const TEncoderInput &) = delete;

    // Reads up to frames frames, channel after channel, into buffer; the
    // number read, fewer only at the end.
    virtual int read(float *buffer, int frames) = 0;

    int channels() const { return m_channels; }
    quint32 rate() const { return m_rate; }

private:
    int m_channels;
    quint32 m_rate;
};

#endif // SOUND_MEDIA_ENCODERINPUT_H
