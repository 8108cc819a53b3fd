#include "sound/audio/fadein.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStartGain = 0.001F;
// The ramp's rise: 60 dB.
constexpr double kRise = 1000.0;
constexpr quint32 kFadeMsPerSecond = 1000;
// The ramp ends at the latest after this many frames per millisecond-second
// product, one ninth past its length.
constexpr quint32 kBoundDivisor = 900;

} // namespace

void TFadeIn::start(bool enabled, int ms, quint32 sampleRate)
{
    m_enabled = enabled;
    m_frames = 0;
    if (!enabled) {
        m_gain = 1.0F;
        return;
    }
    const quint32 product = quint32(std::max(ms, 0)) * sampleRate;
    const quint32 length = product / kFadeMsPerSecond;
    m_boundFrames = product / kBoundDivisor;
    m_gain = kStartGain;
    m_factor = float(std::pow(kRise, 1.0 / double(length)));
}

float TFadeIn::next()
{
    if (!m_enabled || m_gain >= 1.0F)
        return 1.0F;
    m_gain = std::min(1.0F, m_gain * m_factor);
    if (++m_frames > m_boundFrames)
        m_gain = 1.0F;
    return m_gain;
}
