#ifndef SOUND_MEDIA_ENCODERRESAMPLER_H
#define SOUND_MEDIA_ENCODERRESAMPLER_H

#include "sound/media/encoderinput.h"

#include <memory>
#include <vector>

struct SpeexResamplerState_;

// Converts its input to another rate with the speexdsp resampler, taking
// the input in blocks of at most 1024 frames.
class TEncoderResampler : public TEncoderInput
{
public:
    // Check isValid: a resampler that could not be set up reads nothing.
    TEncoderResampler(TEncoderInput &input, quint32 rate, int quality);
    ~TEncoderResampler() override;

    int read(float *buffer, int frames) override;

    bool isValid() const { return m_resampler != nullptr; }
    // The set-up error's text.
    const char *errorText() const;
    // Output frames by which the resampler delays the sound.
    int outputLatency() const;

private:
    struct Destroyer {
        void operator()(SpeexResamplerState_ *resampler) const;
    };

    TEncoderInput &m_input;
    std::unique_ptr<SpeexResamplerState_, Destroyer> m_resampler;
    int m_error = 0;
    std::vector<float> m_held;
    int m_heldFrames = 0;
};

#endif // SOUND_MEDIA_ENCODERRESAMPLER_H
