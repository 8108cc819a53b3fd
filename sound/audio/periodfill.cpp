/*
 * Copies waiting ring samples through a scratch buffer into a device period, scaling and spreading
 * channels on the way.
 */
#include "sound/audio/periodfill.h"

#include "sound/audio/fadein.h"
#include "sound/audio/pcmring.h"

#include <algorithm>

// Each size is at least 1, so the division and the modulo in fill() never meet a zero.
TPeriodFill::TPeriodFill(int sourceChannels, int deviceChannels, int periodFrames)
    : m_sourceChannels(std::max(sourceChannels, 1)),
      m_deviceChannels(std::max(deviceChannels, 1)),
      m_periodFrames(std::max(periodFrames, 1)),
      m_source(m_sourceChannels * m_periodFrames),
      m_period(m_deviceChannels * m_periodFrames)
{
}

int TPeriodFill::fill(TPcmRing &ring, float gain, TFadeIn &fadeIn)
{
    float *source = m_source.data();
    float *out = m_period.data();
    const int frames = ring.read(source, m_sourceChannels * m_periodFrames) / m_sourceChannels;
    for (int i = 0; i < frames; ++i) {
        // The fade-in advances once per frame, so a frame's channels share one gain.
        const float g = gain * fadeIn.next();
        const float *frame = source + i * m_sourceChannels;
        float *target = out + i * m_deviceChannels;
        for (int channel = 0; channel < m_deviceChannels; ++channel)
            target[channel] = frame[channel % m_sourceChannels] * g;
    }
    // Without this, a short read would replay the tail of the previous period.
    std::fill(out + frames * m_deviceChannels, out + m_period.size(), 0.0F);
    return frames;
}
